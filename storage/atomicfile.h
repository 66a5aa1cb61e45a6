#pragma once
#include <cstdio>
#include <string>

// The hidden name under which target is written before it takes its name:
// "." target ".tmp". No record name begins with a dot.
std::string temporaryName(const std::string& target);
bool isTemporaryName(const char* name);

// Makes the names of directory path (added, renamed, removed) last through
// a power cut; false when that fails.
bool syncDir(const char* path);

// Writes a file of the current directory so that it is replaced only as a
// whole: the content goes to a temporary file beside it, which commit()
// flushes, syncs and renames over the target, then syncs the directory.
// Without a successful rename the temporary file is removed and the old
// file stays as it was; commit() is also false when the directory cannot be
// synced, since the new file may then not last a power cut.
class AtomicFile {
public:
    explicit AtomicFile(const char* name);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Null when the temporary file cannot be created.
    FILE* stream() const { return file; }
    // Counts a writer's result; a negative one makes the commit fail.
    int add(int written);
    bool failed() const { return writeFailed; }
    bool commit();
    // As commit(), but never replaces: false, and the target untouched, when
    // an entry of the target's name is already there.
    bool commitNew();

private:
    void discard();
    bool finish(bool replace);

    std::string target;
    std::string temporary;
    FILE* file = nullptr;
    bool writeFailed = false;
};
