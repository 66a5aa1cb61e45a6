/*
 * Makes sure the directory for debug files exists, moving aside anything else that holds its name.
 */
#include "debugquintor/debugdir.h"

#include "platform/paths.h"

#include <cstdio>
#include <sys/stat.h>

std::string debugDirStamp(std::time_t now)
{
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, ".%04d%02d%02d-%02d%02d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour + 1, utc.tm_min);
    return stamp;
}

int checkDebugDirAt(std::time_t now)
{
    const std::string path = platform::rootedPath(std::string(DIR_DEBUG));
    struct stat st;
    // stat follows links, so a link to a directory is accepted.
    if (stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return 0;
        // If the rename fails, the name is still taken, mkdir fails too and the caller gets -1.
        std::rename(path.c_str(), (path + debugDirStamp(now)).c_str());
    }
    return mkdir(path.c_str(), 0777) == 0 ? 0 : -1;
}

int checkDebugDir() { return checkDebugDirAt(std::time(nullptr)); }
