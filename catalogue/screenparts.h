#pragma once
#include "storage/catalogue.h"

#include <QStringList>

class QComboBox;
class QPushButton;
class QWidget;

// A button of a catalogue screen: text and a 16 x 16 icon.
QPushButton* newScreenButton(QWidget* parent, const QString& text, const char* icon);

// The display names of a brand list as the catalogue's combos offer them:
// sorted by character code, duplicates kept; a brand without a name is an
// empty entry.
QStringList sortedBrandNames(const _listBrand* list);
// Fills combo with them and chooses the first.
void insertBrandNames(QComboBox* combo, const _listBrand* list);
// The brand whose display name is the shown text, or null; a brand without
// a name is never found.
_listBrand* brandOfText(_listBrand* list, const QString& shown);
