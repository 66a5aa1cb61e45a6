#include "storage/dirdata.h"

#include "platform/paths.h"
#include "storage/atomicfile.h"
#include "storage/config.h"

#include <climits>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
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

enum class EntryKind { File, Dir, Other };

// The kind of an entry of the current directory as its status gives it
// (links followed): from the listing's entry type, read by stat only where
// the listing gives none or a link; false when the status cannot be read.
bool entryKind(const dirent* entry, EntryKind* kind)
{
    unsigned char type = entry->d_type;
    if (type == DT_UNKNOWN || type == DT_LNK) {
        struct stat st;
        if (stat(entry->d_name, &st) != 0)
            return false;
        type = S_ISREG(st.st_mode) ? DT_REG : S_ISDIR(st.st_mode) ? DT_DIR : DT_UNKNOWN;
    }
    *kind = type == DT_REG ? EntryKind::File : type == DT_DIR ? EntryKind::Dir : EntryKind::Other;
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

// The temporary files that cut writes left in the current directory.
void removeTemporaryFiles()
{
    listCurrent([](const char* name, EntryKind kind) {
        if (kind == EntryKind::File && isTemporaryName(name))
            unlink(name);
        return false;
    });
}

// What cut writes left in data directory dir: the temporary files, and in
// the catalogue also those of each brand and the hidden directories of
// brands not made whole.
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
        if (kind == EntryKind::Dir && isTemporaryName(name))
            removeTemporaryDir(name);
        else if (kind == EntryKind::Dir)
            brands.emplace_back(name);
        return false;
    });
    for (const std::string& brand : brands) {
        WorkDir inBrand;
        if (inBrand.enterSub(brand.c_str()))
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

// Removes an entry of the current directory and, when it is a directory of
// its own, what it holds down to depth levels; a link is never followed.
bool removeEntry(const char* name, int depth, const std::function<void()>& onEntry)
{
    struct stat st;
    if (lstat(name, &st) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode))
        return unlink(name) == 0;
    if (depth > 0) {
        WorkDir work;
        if (work.enterSub(name))
            for (const std::string& entry : entryNames()) {
                removeEntry(entry.c_str(), depth - 1, {});
                if (onEntry)
                    onEntry();
            }
    }
    return rmdir(name) == 0;
}

constexpr int BrandDepth = 4;

}  // namespace

bool removeTemporaryDir(const char* name, const std::function<void()>& onEntry)
{
    if (!isBareName(name) || !isTemporaryName(name))
        return false;
    return removeEntry(name, BrandDepth, onEntry);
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
