#pragma once
#include "usb/dialogcopy.h"

// The archive copy back from a "meridodata" folder of the stick.
class DialogCopyFrom : public DialogCopy {
    Q_OBJECT
public:
    explicit DialogCopyFrom(QWidget* parent);
};
