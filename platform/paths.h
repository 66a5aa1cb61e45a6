#pragma once
#include <QString>
#include <string>

namespace platform {

// The one place where a system path meets the instrument root: an absolute
// path is placed under $MERIDO_ROOT when that is set; relative paths and
// everything without MERIDO_ROOT are returned as written.
std::string rootedPath(const std::string& path);
QString rootedPath(const QString& path);

// $MERIDO_ROOT, or empty.
std::string instrumentRoot();

}  // namespace platform
