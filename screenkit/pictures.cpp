/*
 * Looks a picture up by its resource path in one of two hashes and builds it from that path only
 * on a miss, so that later requests share the stored data.
 */
#include "screenkit/pictures.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>

namespace screenkit {
namespace {

// Released with the application, before the painting system goes.
class PictureCache : public QObject {
public:
    using QObject::QObject;
    QHash<QString, QIcon> icons;
    QHash<QString, QPixmap> pixmaps;
};

PictureCache* cache()
{
    static QPointer<PictureCache> pictures;
    // The cache dies with its parent, the application object; the QPointer then reads null, so a
    // later application object gets a new cache.
    if (!pictures)
        pictures = new PictureCache(QCoreApplication::instance());
    return pictures;
}

template <typename Picture>
Picture cached(QHash<QString, Picture>& pictures, const QString& path)
{
    auto found = pictures.constFind(path);
    if (found == pictures.constEnd())
        found = pictures.insert(path, Picture(path));
    return *found;
}

}  // namespace

QIcon resourceIcon(const QString& path) { return cached(cache()->icons, path); }

QPixmap resourcePixmap(const QString& path) { return cached(cache()->pixmaps, path); }

}  // namespace screenkit
