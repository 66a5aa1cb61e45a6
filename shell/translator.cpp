#include "shell/translator.h"

#include "platform/paths.h"
#include "storage/config.h"

#include <QTranslator>

QTranslator* qTranslator = nullptr;

QString getFileTraslator(int lang)
{
    static const char* const codes[] = {"it", "en", "fr", "de", "es", "it"};
    QString name = QStringLiteral("/etc/flang") + QStringLiteral("/merido_");
    if (lang >= LANG_IT && lang <= LANG_DEFAULT)
        name += QLatin1String(codes[lang]);
    return name;
}

bool loadTranslation(QTranslator* translator, const QString& name)
{
    // Null directory, delimiters and suffix: the standard search with ".qm".
    return translator && translator->load(platform::rootedPath(name), QString(), QString(), QString());
}
