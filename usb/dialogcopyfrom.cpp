/*
 * Supplies the shared copy dialog with its texts, script path and a true flag; DialogCopy does the
 * rest.
 */
#include "usb/dialogcopyfrom.h"

namespace {
const CopyDirection FromStick = {"Copy From", QT_TRANSLATE_NOOP("DialogCopy", "Copia Da..."),
                                 QT_TRANSLATE_NOOP("DialogCopy", "Selezionare la sorgente"),
                                 "/usr/bin/mrdcopyfrom.sh", true};
}

DialogCopyFrom::DialogCopyFrom(QWidget* parent) : DialogCopy(parent, FromStick) {}
