#pragma once
#include "screenkit/savedialog.h"

// The date, time and comment of a debug file. After Accepted the opener
// reads date, time and comment (empty: no comment), 8-bit local texts of at
// most 255 bytes. Reset leaves "Salva" as it is.
class DialogInfoSave : public SaveDialog {
    Q_OBJECT
public:
    DialogInfoSave(QWidget* parent, QString comment);

    char date[ResultSize] = {};
    char time[ResultSize] = {};
    char comment[ResultSize] = {};
};
