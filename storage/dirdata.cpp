#include "storage/dirdata.h"

#include "platform/paths.h"
#include "storage/atomicfile.h"
#include "storage/config.h"

#include <algorithm>
#include <climits>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

WorkDir::WorkDir()
{
    char buffer[PATH_MAX];
    if (getcwd(buffer, sizeof buffer))
        saved = buffer;
}

WorkDir::~WorkDir()
{
    if (!saved.empty() && chdir(saved.c_str()) != 0)
        std::perror("chdir back");
}

bool WorkDir::enter(const char* path)
{
    return path && chdir(platform::rootedPath(std::string(path)).c_str()) == 0;
}

bool WorkDir::enterSub(const char* name) { return name && chdir(name) == 0; }

namespace {

enum class EntryKind { File, Dir, Link, Other };

// The kind of an entry of the current directory itself (a link is a link):
// from the listing's entry type, read by lstat only where the listing gives
// none; false when the status cannot be read.
bool entryKind(const dirent* entry, EntryKind* kind)
{
    unsigned char type = entry->d_type;
    if (type == DT_UNKNOWN) {
        struct stat st;
        if (lstat(entry->d_name, &st) != 0)
            return false;
        type = S_ISREG(st.st_mode) ? DT_REG : S_ISDIR(st.st_mode) ? DT_DIR : S_ISLNK(st.st_mode) ? DT_LNK : DT_UNKNOWN;
    }
    *kind = type == DT_REG   ? EntryKind::File
            : type == DT_DIR ? EntryKind::Dir
            : type == DT_LNK ? EntryKind::Link
                             : EntryKind::Other;
    return true;
}

// Calls onEntry(name, kind) for every entry of the current directory, "."
// and ".." excluded, whose status can be read; stops when onEntry returns
// true. False when the directory cannot be listed.
template <typename Visit>
bool listCurrent(Visit onEntry)
{
    DIR* dir = opendir(".");
    if (!dir)
        return false;
    while (dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        EntryKind kind;
        if (entryKind(entry, &kind) && onEntry(entry->d_name, kind))
            break;
    }
    closedir(dir);
    return true;
}

bool isOfKind(EntryKind entry, _countFile kind)
{
    return (kind == COUNT_FILES && entry == EntryKind::File) || (kind == COUNT_DIRS && entry == EntryKind::Dir);
}

// Changes into the current directory's sub-directory name when it is a
// directory of its own, never through a link.
bool enterOwnDir(const char* name)
{
    int fd = open(name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    bool entered = fd >= 0 && fchdir(fd) == 0;
    if (fd >= 0)
        close(fd);
    return entered;
}

void makeDataDir(const char* path)
{
    std::string full = platform::rootedPath(std::string(path));
    struct stat st;
    if (stat(full.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return;
        time_t now = time(nullptr);
        struct tm utc;
        gmtime_r(&now, &utc);
        char aside[PATH_MAX + 32];
        std::snprintf(aside, sizeof aside, "%s.%04d%02d%02d-%02d%02d", full.c_str(), utc.tm_year + 1900,
                      utc.tm_mon + 1, utc.tm_mday, utc.tm_hour + 1, utc.tm_min);
        std::rename(full.c_str(), aside);
    }
    mkdir(full.c_str(), 0777);
}

// The temporary files that cut writes left in the current directory; a link
// of that name goes as a link.
void removeTemporaryFiles()
{
    listCurrent([](const char* name, EntryKind kind) {
        if ((kind == EntryKind::File || kind == EntryKind::Link) && isTemporaryName(name))
            unlink(name);
        return false;
    });
}

// What cut writes left in data directory dir: the temporary files, and in
// the catalogue also those of each brand and the hidden directories of
// brands not made whole. Only entries of their own are taken: a link is
// never entered, and a hidden one goes as a link.
void removeTemporaries(const char* dir)
{
    WorkDir work;
    if (!work.enter(dir))
        return;
    removeTemporaryFiles();
    if (std::strcmp(dir, DIR_PANEL) != 0)
        return;
    std::vector<std::string> brands;
    listCurrent([&brands](const char* name, EntryKind kind) {
        if ((kind == EntryKind::Dir || kind == EntryKind::Link) && isTemporaryName(name))
            removeTemporaryDir(name);
        else if (kind == EntryKind::Dir)
            brands.emplace_back(name);
        return false;
    });
    for (const std::string& brand : brands) {
        WorkDir inBrand;
        if (enterOwnDir(brand.c_str()))
            removeTemporaryFiles();
    }
}

}  // namespace

void checkDirData()
{
    for (const char* dir : {DIR_PANEL, DIR_COMPANY, DIR_INSTALLATION, DIR_MEAPANEL, DIR_MEASTRING}) {
        makeDataDir(dir);
        removeTemporaries(dir);
    }
    removeTemporaryFileOf(CONFIG_DIR, CONFIG_NAME);
}

void removeTemporaryFilesIn(const char* dir)
{
    WorkDir work;
    if (work.enter(dir))
        removeTemporaryFiles();
}

void removeTemporaryFileOf(const char* dir, const char* name)
{
    WorkDir work;
    std::string temporary = temporaryName(name);
    struct stat st;
    if (work.enter(dir) && lstat(temporary.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        unlink(temporary.c_str());
}

namespace {

// The names of the current directory, "." and ".." excluded.
std::vector<std::string> entryNames()
{
    std::vector<std::string> names;
    if (DIR* dir = opendir(".")) {
        while (dirent* entry = readdir(dir))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names.emplace_back(entry->d_name);
        closedir(dir);
    }
    return names;
}

// Visits every entry below the current directory, depth first, at any
// depth: onEntry(name, type, depth) runs in the entry's directory once all
// below it is visited (type as in st_mode, depth 0 for the entries of the
// current directory). Only directories of their own are entered, never a
// link. The entries of the current directory come in listing order, the one
// called last (when given) at their end. False when the way back up failed.
bool walkTree(const char* last, const std::function<void(const char* name, mode_t type, size_t depth)>& onEntry)
{
    struct Level {
        std::string name;
        std::vector<std::string> left;  // taken from the back
    };
    std::vector<std::string> top = entryNames();
    std::reverse(top.begin(), top.end());
    if (last)
        std::stable_partition(top.begin(), top.end(), [last](const std::string& name) { return name == last; });
    std::vector<Level> levels;
    levels.push_back({std::string(), std::move(top)});
    while (true) {
        if (levels.back().left.empty()) {
            std::string done = std::move(levels.back().name);
            levels.pop_back();
            if (levels.empty())
                return true;
            if (chdir("..") != 0)
                return false;
            onEntry(done.c_str(), S_IFDIR, levels.size() - 1);
            continue;
        }
        std::string name = std::move(levels.back().left.back());
        levels.back().left.pop_back();
        struct stat st;
        if (lstat(name.c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode) && enterOwnDir(name.c_str()))
            levels.push_back({std::move(name), entryNames()});
        else
            onEntry(name.c_str(), st.st_mode & S_IFMT, levels.size() - 1);
    }
}

// Runs walkTree inside the current directory's own sub-directory name and
// comes back; false when it could not be entered or left.
bool walkTreeOf(const char* name, const char* last,
                const std::function<void(const char* name, mode_t type, size_t depth)>& onEntry)
{
    int here = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool walked = here >= 0 && enterOwnDir(name) && walkTree(last, onEntry);
    bool back = here >= 0 && fchdir(here) == 0;
    if (here >= 0)
        close(here);
    return walked && back;
}

}  // namespace

bool removeTree(const char* name, const char* last, const std::function<void()>& onEntry)
{
    if (!isBareName(name))
        return false;
    struct stat st;
    if (lstat(name, &st) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode))
        return unlink(name) == 0;
    // What cannot be removed stays, and so do last and the directory.
    bool all = true;
    walkTreeOf(name, last, [&](const char* entry, mode_t type, size_t depth) {
        if (depth > 0 || !last || all || std::strcmp(entry, last) != 0)
            all = (type == S_IFDIR ? rmdir(entry) : unlink(entry)) == 0 && all;
        if (depth == 0 && onEntry)
            onEntry();
    });
    return rmdir(name) == 0;
}

bool removeTemporaryDir(const char* name, const std::function<void()>& onEntry)
{
    if (!isBareName(name) || !isTemporaryName(name))
        return false;
    return removeTree(name, nullptr, onEntry);
}

void removeLinksIn(const char* dir)
{
    const std::string full = platform::rootedPath(std::string(dir));
    struct stat st;
    if (lstat(full.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        unlink(full.c_str());
        makeDataDir(dir);
    }
    WorkDir work;
    if (!work.enter(dir))
        return;
    walkTree(nullptr, [](const char* name, mode_t type, size_t) {
        if (type == S_IFLNK)
            unlink(name);
    });
}

int countFileDir(const char* path, _countFile kind)
{
    WorkDir work;
    if (!work.enter(path))
        return 0;
    int count = 0;
    walkCurrentDir(kind, [&](const char*, bool ofKind) { count += ofKind ? 1 : 0; });
    return count;
}

bool walkCurrentDir(_countFile kind, const std::function<void(const char* name, bool ofKind)>& onEntry)
{
    return listCurrent([&](const char* name, EntryKind entry) {
        // Hidden names are no records: the temporary files of cut writes.
        if (name[0] != '.')
            onEntry(name, isOfKind(entry, kind));
        return false;
    });
}

bool isBareName(const char* name)
{
    return name && *name && !std::strchr(name, '/') && std::strcmp(name, ".") != 0 &&
           std::strcmp(name, "..") != 0;
}

namespace {

// Whether the current directory holds an entry name of the given kind; a
// name that is not a bare name is held by no directory.
bool holds(const char* name, mode_t kind)
{
    if (!isBareName(name))
        return false;
    struct stat st;
    return stat(name, &st) == 0 && (st.st_mode & S_IFMT) == kind;
}

}  // namespace

int existDir(const char* path, const char* name)
{
    WorkDir work;
    if (!work.enter(path))
        return -1;
    return holds(name, S_IFDIR) ? -1 : 0;
}

int existFile(const char* name) { return holds(name, S_IFREG) ? -1 : 0; }

int myUnlink(const char* path)
{
    if (!path || std::strcmp(path, ".") == 0 || std::strcmp(path, "..") == 0)
        return -1;
    std::string full = platform::rootedPath(std::string(path));
    struct stat st;
    if (stat(full.c_str(), &st) != 0)
        return -1;
    if (S_ISREG(st.st_mode))
        return unlink(full.c_str()) == 0 ? 0 : -1;
    if (S_ISDIR(st.st_mode))
        return rmdir(full.c_str()) == 0 ? 0 : -1;
    return -1;
}

float get_use_space_percentage(const char* path)
{
    struct statvfs fs;
    if (!path || statvfs(platform::rootedPath(std::string(path)).c_str(), &fs) != 0)
        return 0.0f;
    return usedSharePercent(fs.f_blocks, fs.f_bfree);
}

float usedSharePercent(unsigned long long totalBlocks, unsigned long long freeBlocks)
{
    // A full disk is 100 %; a file system without blocks is 0.
    if (totalBlocks == 0 || freeBlocks > totalBlocks)
        return 0.0f;
    return static_cast<float>(totalBlocks - freeBlocks) / static_cast<float>(totalBlocks) * 100.0f;
}
