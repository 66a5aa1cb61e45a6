/*
 * Has checkDirData make the data directories in a valid fresh root, and lists the files or
 * directories under a system path, mapped into that root, in name order.
 */
#include "tests/kit/datatree.h"

#include "storage/dirdata.h"

#include <QDir>

namespace testkit {

DataTree::DataTree()
{
    if (isValid())
        checkDirData();
}

QStringList DataTree::files(const QString& dir) const
{
    return QDir(path(dir)).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QStringList DataTree::dirs(const QString& dir) const
{
    return QDir(path(dir)).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

}  // namespace testkit
