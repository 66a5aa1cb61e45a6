#pragma once
#include <functional>
#include <string>

// The data tree: the root must exist, the five directories are made by
// checkDirData.
#define DATA_ROOT "/meridodata"
#define DIR_COMPANY "/meridodata/datacompany"
#define DIR_INSTALLATION "/meridodata/datainstallation"
#define DIR_MEAPANEL "/meridodata/datameapanel"
#define DIR_MEASTRING "/meridodata/datameastring"
#define DIR_PANEL "/meridodata/datapanel"

enum _countFile : int { COUNT_FILES = 0, COUNT_DIRS = 1 };

// Makes the five directories exist and removes what cut writes left: the
// temporary files of AtomicFile in them, in the brand directories and of the
// configuration, and the hidden directories of brands not made whole.
void checkDirData();
// What a cut AtomicFile write leaves in directory dir (a system path): every
// temporary file, or only that of the file name.
void removeTemporaryFilesIn(const char* dir);
void removeTemporaryFileOf(const char* dir, const char* name);
// Removes the current directory's entry name whole: a directory with all it
// holds at any depth, entering only directories of their own, links going as
// links; the directory's entry last is removed after the others, and kept
// when one of them stays; onEntry runs after each of its entries. False when
// something stays.
bool removeTree(const char* name, const char* last, const std::function<void()>& onEntry = {});
// removeTree of a hidden directory of a brand not made whole or not deleted
// whole (a temporary name of the current directory).
bool removeTemporaryDir(const char* name, const std::function<void()>& onEntry = {});
// Removes every symbolic link in data directory dir, at any depth, as a link;
// a directory dir that is a link is made a directory again.
void removeLinksIn(const char* dir);
// Hidden names and links are not counted.
int countFileDir(const char* path, _countFile kind);
// Calls onEntry(name, ofKind) for every entry of the current directory in
// listing order, "." and ".." and hidden names excluded and entries whose
// status cannot be read skipped; ofKind tells whether the entry itself is of
// the given kind (a link is no file and no directory). False when the
// directory cannot be listed.
bool walkCurrentDir(_countFile kind, const std::function<void(const char* name, bool ofKind)>& onEntry);
int existDir(const char* path, const char* name);
int existFile(const char* name);
int myUnlink(const char* path);
float get_use_space_percentage(const char* path);
// The used share of totalBlocks in percent; 0 for no blocks.
float usedSharePercent(unsigned long long totalBlocks, unsigned long long freeBlocks);

// A file name that stays inside its directory: not empty, no '/', not "."
// or "..". Names read from file content are used only when they are bare.
bool isBareName(const char* name);

// The working-directory rule of every storage function: enter a directory
// (a system path, placed under the instrument root), work with bare names,
// and be back in the saved directory on every way out.
class WorkDir {
public:
    WorkDir();
    ~WorkDir();
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;

    // Changes into path; false when the directory cannot be entered.
    bool enter(const char* path);
    // Then into a sub-directory by its bare name.
    bool enterSub(const char* name);

private:
    std::string saved;
};
