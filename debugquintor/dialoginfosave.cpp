/*
 * Gives SaveDialog this screen's captions and its three result arrays; this->comment is the array,
 * plain comment the parameter.
 */
#include "debugquintor/dialoginfosave.h"

DialogInfoSave::DialogInfoSave(QWidget* parent, QString comment)
    : SaveDialog(parent, QStringLiteral("DialogInfoSave"),
                 {tr("Salvataggio"), tr("Data"), tr("Ora"), tr("Commento"), tr("Salva"), tr("Reset"), tr("Exit")},
                 comment, {date, time, this->comment}, false)
{
    resetParameters();
}
