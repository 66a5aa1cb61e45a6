/*
 * Maps a language number to its translation file and loads that file into a translator.
 */
#include "shell/translator.h"

#include "platform/paths.h"
#include "storage/config.h"

#include <QTranslator>

QTranslator* qTranslator = nullptr;

QString getFileTraslator(int lang)
{
    QString name = QStringLiteral("/etc/flang") + QStringLiteral("/merido_");
    // The range test guards the LanguageCodes index; LANG_DEFAULT passes it and becomes LANG_IT
    // before indexing.
    if (lang >= LANG_IT && lang <= LANG_DEFAULT)
        name += QLatin1String(LanguageCodes[lang == LANG_DEFAULT ? LANG_IT : lang]);
    return name;
}

bool loadTranslation(QTranslator* translator, const QString& name)
{
    // Null directory, delimiters and suffix: the standard search with ".qm".
    return translator && translator->load(platform::rootedPath(name), QString(), QString(), QString());
}
