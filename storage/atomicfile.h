#pragma once
#include <cstdio>
#include <string>

// Writes a file of the current directory so that it is replaced only as a
// whole: the content goes to a temporary file beside it, which commit()
// flushes, syncs and renames over the target. Without a successful commit the
// temporary file is removed and the old file stays as it was.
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
