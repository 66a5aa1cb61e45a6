/*
 * Passes the base dialog its texts, the starting comment and the addresses of the three buffers
 * that carry the result to the opener.
 */
#include "measurement/dialoginfo.h"

DialogInfo::DialogInfo(QWidget* parent, _typeDialog type, const QString& comment)
    : SaveDialog(parent, QStringLiteral("DialogInfo"),
                 {type == DIALOG_STRING ? tr("Salvataggio Misure Stringhe") : tr("Salvataggio Misure Modulo"),
                  tr("Data"), tr("Ora"), tr("Commento"), tr("Salva"), tr("Reset"), tr("Exit")},
                 comment, {dateText, timeText, commentText}, true)
{
    // Must stay in the body: the buffers' own initialisers run after the base constructor and zero
    // them, so anything written there earlier would be lost.
    resetParameters();
}
