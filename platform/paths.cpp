/*
 * Puts absolute paths under a root read from the environment at each call.
 */
#include "platform/paths.h"

#include <cstdlib>

namespace platform {

std::string instrumentRoot()
{
    const char* root = std::getenv("MERIDO_ROOT");
    return root ? std::string(root) : std::string();
}

std::string rootedPath(const std::string& path)
{
    std::string root = instrumentRoot();
    if (root.empty() || path.empty() || path[0] != '/')
        return path;
    // A root of "/mnt/" and a path of "/etc/x" give "/mnt/etc/x"; a root of "/" shrinks to
    // nothing.
    while (!root.empty() && root.back() == '/')
        root.pop_back();
    return root + path;
}

QString rootedPath(const QString& path)
{
    return QString::fromStdString(rootedPath(path.toStdString()));
}

}  // namespace platform
