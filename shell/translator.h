#pragma once
#include <QString>

class QTranslator;

// The one translator of the program: made and installed by main, reloaded
// by the main window when the settings change language.
extern QTranslator* qTranslator;

// "/etc/flang/merido_" and the language code ("it" also for LANG_DEFAULT);
// nothing after the underscore for a value without a code.
QString getFileTraslator(int lang);

// Loads name with the translator's standard search and ".qm" suffix; the
// name is a system path and is placed under the instrument root.
bool loadTranslation(QTranslator* translator, const QString& name);
