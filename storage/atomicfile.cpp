/*
 * Writes a file under a hidden temporary name and gives it its real name only after its content is
 * synced. Writers use the stream and report through add; finish closes the file, then renames or
 * links it. The names are relative, so the working directory must stay the same from construction
 * to commit or destruction.
 */
#include "storage/atomicfile.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

const char TemporarySuffix[] = ".tmp";

}  // namespace

// The target shortened so that one of the longest length still has a
// temporary name.
std::string temporaryName(const std::string& target)
{
    // With a NAME_MAX of 255 the target keeps 250 characters; the dot and ".tmp" add the other 5.
    return "." + target.substr(0, NAME_MAX - 5) + TemporarySuffix;
}

bool isTemporaryName(const char* name)
{
    size_t length = std::strlen(name);
    const size_t suffix = sizeof TemporarySuffix - 1;
    // ".a.tmp" passes, while "..tmp", with nothing between dot and suffix, does not.
    return name[0] == '.' && length > suffix + 1 && std::strcmp(name + length - suffix, TemporarySuffix) == 0;
}

bool syncDir(const char* path)
{
    int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool synced = fsync(fd) == 0;
    return (::close(fd) == 0) && synced;
}

AtomicFile::AtomicFile(const char* name) : target(name), temporary(temporaryName(target))
{
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return;
    file = fdopen(fd, "w");
    if (!file) {
        ::close(fd);
        ::unlink(temporary.c_str());
    }
}

AtomicFile::~AtomicFile() { discard(); }

int AtomicFile::add(int written)
{
    if (written < 0)
        writeFailed = true;
    return written;
}

bool AtomicFile::commit() { return finish(true); }

bool AtomicFile::commitNew() { return finish(false); }

bool AtomicFile::finish(bool replace)
{
    if (!file)
        return false;
    // The sync comes before the rename; otherwise a power cut could leave the target's name on
    // incomplete data.
    bool ok = !writeFailed && !std::ferror(file) && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // fclose stands first so that it runs even when an earlier step failed.
    ok = (std::fclose(file) == 0) && ok;
    file = nullptr;
    if (replace) {
        ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
        if (!ok)
            ::unlink(temporary.c_str());
        return ok && syncDir(".");
    }
    // A hard link is made only under a free name.
    ok = ok && ::link(temporary.c_str(), target.c_str()) == 0;
    ::unlink(temporary.c_str());
    return ok && syncDir(".");
}

void AtomicFile::discard()
{
    if (!file)
        return;
    std::fclose(file);
    file = nullptr;
    ::unlink(temporary.c_str());
}
