/*
 * Supplies the shared copy dialog with its texts, script path and a false flag; DialogCopy does
 * the rest.
 */
#include "usb/dialogcopyto.h"

namespace {
const CopyDirection ToStick = {"Copy To", QT_TRANSLATE_NOOP("DialogCopy", "Copia In..."),
                               QT_TRANSLATE_NOOP("DialogCopy", "Selezionare la destinazione"),
                               "/usr/bin/mrdcopyto.sh", false};
}

DialogCopyTo::DialogCopyTo(QWidget* parent) : DialogCopy(parent, ToStick) {}
