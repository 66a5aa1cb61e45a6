/*
 * Builds the catalogue screens' buttons and turns brand records into combo texts and back.
 */
#include "catalogue/screenparts.h"

#include "screenkit/pictures.h"
#include <QComboBox>
#include <QPushButton>
#include <algorithm>

// Only the copied texts are sorted; the linked list keeps its order. Capitals precede small
// letters: "Zeta" comes before "alpha".
QStringList sortedBrandNames(const _listBrand* list)
{
    QStringList names;
    for (const _listBrand* node = list; node; node = node->next)
        names << panelText(node->name);
    // Latin-1 texts: UTF-16 order is byte order.
    std::sort(names.begin(), names.end());
    return names;
}

void insertBrandNames(QComboBox* combo, const _listBrand* list)
{
    combo->clear();
    combo->addItems(sortedBrandNames(list));
    // With an empty list the index stays -1.
    combo->setCurrentIndex(0);
}

_listBrand* brandOfText(_listBrand* list, const QString& shown)
{
    return findBrandPanel(list, panelBytes(shown).constData());
}

QPushButton* newScreenButton(QWidget* parent, const QString& text, const char* icon)
{
    auto* button = new QPushButton(screenkit::resourceIcon(QString::fromLatin1(icon)), text, parent);
    button->setIconSize(QSize(16, 16));
    return button;
}
