#pragma once
#include "usb/dialogcopy.h"

// The archive copy to a directory of the stick that the user chooses.
class DialogCopyTo : public DialogCopy {
    Q_OBJECT
public:
    explicit DialogCopyTo(QWidget* parent);
};
