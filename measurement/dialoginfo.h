#pragma once
#include "screenkit/savedialog.h"

// The title variant of the save dialog; every value other than
// DIALOG_STRING acts as DIALOG_PANEL.
enum _typeDialog : int { DIALOG_PANEL = 0, DIALOG_STRING = 1 };

// The date, time and comment under which a new measurement is saved. After
// Accepted the opener reads dateText, timeText and commentText (empty: no
// comment), 8-bit local texts of at most 255 bytes.
class DialogInfo : public SaveDialog {
    Q_OBJECT
public:
    DialogInfo(QWidget* parent, _typeDialog type, const QString& comment);

    char dateText[ResultSize] = {};
    char timeText[ResultSize] = {};
    char commentText[ResultSize] = {};
};
