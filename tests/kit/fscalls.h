#pragma once
#include <QStringList>
#include <functional>

namespace testkit {

// The file-system changes that a test program makes, as they happen. A
// program that uses this kit piece has its mkdir, rename and fsync calls go
// through it to the C library's, and so do its unlink and rmdir calls.

// The changes made while it lives, in order: "mkdir NAME", "rename FROM TO",
// "unlink NAME", "rmdir NAME" (names as the program gave them) and "fsync
// PATH" (the canonical path of the file or directory synced).
class FsCallLog {
public:
    FsCallLog();
    ~FsCallLog();
    FsCallLog(const FsCallLog&) = delete;
    FsCallLog& operator=(const FsCallLog&) = delete;
    QStringList calls() const;
};

// While it lives, removing an entry called name (unlink or rmdir, by its
// bare name) fails with EPERM, as for an entry that the program has no
// right to remove; root is refused too.
class RefusedRemoval {
public:
    explicit RefusedRemoval(const QString& name);
    ~RefusedRemoval();
    RefusedRemoval(const RefusedRemoval&) = delete;
    RefusedRemoval& operator=(const RefusedRemoval&) = delete;
};

enum class CutResult { Cut, Completed, Failed };

// Runs work in a child process that is killed, as by a power cut, right
// before its n-th change (n from 1): Cut, or Completed when work ended
// before it; Failed when the child ended otherwise.
CutResult cutBefore(int n, const std::function<void()>& work);

}  // namespace testkit
