#pragma once
#include <QIcon>
#include <QPixmap>
#include <QString>

// The resource pictures that every screen shows again (button icons, the
// status bar's icons): each decoded once and then shared, for as long as the
// application lives.
namespace screenkit {

QIcon resourceIcon(const QString& path);
QPixmap resourcePixmap(const QString& path);

}  // namespace screenkit
