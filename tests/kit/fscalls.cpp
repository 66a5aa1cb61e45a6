/*
 * Puts its own mkdir, rename, unlink, rmdir and fsync in front of the C library's, so that a test
 * can see, refuse or cut short the changes a program makes. Each wrapper first reports to
 * change(), which may kill the process or record the call, and then forwards it. What happens is
 * steered by one shared state, which the testkit classes and cutBefore() set, so two logs or two
 * refusals at a time share the same fields.
 */
#include "tests/kit/fscalls.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Changes {
    bool logging = false;
    std::vector<std::string> calls;
    // Zero means no cut, and count then stands still.
    int cutAt = 0;
    int count = 0;
    std::string refused;
};

Changes& changes()
{
    static Changes state;
    return state;
}

void change(const std::string& call)
{
    Changes& state = changes();
    // The count starts with the first change after cutAt is set. With cutAt 3 the first two calls
    // reach the C library and the third dies here, before it has any effect. SIGKILL cannot be
    // caught, so no cleanup runs.
    if (state.cutAt && ++state.count == state.cutAt)
        kill(getpid(), SIGKILL);
    if (state.logging)
        state.calls.push_back(call);
}

// Whether the removal of path is refused.
bool refused(const char* path)
{
    const std::string& name = changes().refused;
    // The whole string is compared, so the name "b" does not refuse "a/b".
    if (name.empty() || name != path)
        return false;
    errno = EPERM;
    return true;
}

template <typename Function>
Function next(const char* name)
{
    // RTLD_NEXT looks past this definition; an ordinary lookup could find the wrapper itself and
    // recurse without end.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

std::string fdPath(int fd)
{
    char link[64];
    char target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t length = readlink(link, target, sizeof target - 1);
    // readlink() writes no terminator, so the length bounds the string; a failure gives an empty
    // path.
    return std::string(target, length > 0 ? static_cast<size_t>(length) : 0);
}

}  // namespace

extern "C" int mkdir(const char* path, mode_t mode) noexcept
{
    static auto real = next<int (*)(const char*, mode_t)>("mkdir");
    change(std::string("mkdir ") + path);
    return real(path, mode);
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    static auto real = next<int (*)(const char*, const char*)>("rename");
    change(std::string("rename ") + from + " " + to);
    return real(from, to);
}

extern "C" int unlink(const char* path) noexcept
{
    static auto real = next<int (*)(const char*)>("unlink");
    change(std::string("unlink ") + path);
    // The call is logged before the refusal is decided, so a refused removal appears in the log
    // too.
    return refused(path) ? -1 : real(path);
}

extern "C" int rmdir(const char* path) noexcept
{
    static auto real = next<int (*)(const char*)>("rmdir");
    change(std::string("rmdir ") + path);
    return refused(path) ? -1 : real(path);
}

extern "C" int fsync(int fd)
{
    static auto real = next<int (*)(int)>("fsync");
    change("fsync " + fdPath(fd));
    return real(fd);
}

namespace testkit {

FsCallLog::FsCallLog()
{
    changes().calls.clear();
    changes().logging = true;
}

FsCallLog::~FsCallLog() { changes().logging = false; }

RefusedRemoval::RefusedRemoval(const QString& name) { changes().refused = name.toStdString(); }

RefusedRemoval::~RefusedRemoval() { changes().refused.clear(); }

QStringList FsCallLog::calls() const
{
    QStringList out;
    for (const std::string& call : changes().calls)
        out << QString::fromStdString(call);
    return out;
}

CutResult cutBefore(int n, const std::function<void()>& work)
{
    // Output still buffered at the fork would be copied into the child and could then be written
    // twice.
    std::fflush(nullptr);
    pid_t child = fork();
    if (child < 0)
        return CutResult::Failed;
    if (child == 0) {
        // Set in the child's own copy of the state; the parent's stays as it was.
        changes().cutAt = n;
        work();
        // _exit() skips the exit handlers and static destructors inherited from the parent.
        _exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return CutResult::Failed;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return CutResult::Cut;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? CutResult::Completed : CutResult::Failed;
}

}  // namespace testkit
