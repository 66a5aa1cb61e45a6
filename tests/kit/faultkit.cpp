/*
 * Makes file operations fail on purpose while a guard object lives, and records the progress
 * dialogs shown meanwhile. The guards change the state of a directory, the thread or the process
 * in their constructors and put it back in their destructors, so nested ones should end in reverse
 * order. ReadOnlyDir and OrdinaryPermissions both lower root's override, without which permission
 * bits would not stop a test run as root.
 */
#include "tests/kit/faultkit.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <csignal>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testkit {

namespace {

// Raises or lowers root's override of file permissions in the effective set
// of this thread; false when it is not permitted at all.
bool setDacOverride(bool on)
{
    // Version 3 of the interface fills two 32-bit blocks, and both capabilities used here lie in
    // the first. The pid 0 means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    const unsigned bits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    if (!(data[0].permitted & bits))
        return false;
    // Changes the effective set and leaves the permitted one alone, which is what lets a later
    // call raise the bits again.
    data[0].effective = on ? (data[0].effective | (data[0].permitted & bits)) : (data[0].effective & ~bits);
    return syscall(SYS_capset, &header, data) == 0;
}

// Tries a real creation, because the mode bits alone do not tell what a process with root's
// override may do.
bool canCreateIn(const QString& dir)
{
    QFile probe(dir + QStringLiteral("/.probe"));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.remove();
    return true;
}

}  // namespace

ReadOnlyDir::ReadOnlyDir(const QString& dirPath) : path(dirPath)
{
    if (::chmod(QFile::encodeName(path).constData(), 0555) != 0)
        return;
    if (geteuid() == 0)
        droppedOverride = setDacOverride(false);
    // The guard counts as valid once a creation has actually been refused.
    valid = !canCreateIn(path);
}

ReadOnlyDir::~ReadOnlyDir()
{
    // Raised again only if this object lowered it, so a guard inside another one leaves the outer
    // state as it was.
    if (droppedOverride)
        setDacOverride(true);
    ::chmod(QFile::encodeName(path).constData(), 0755);
}

OrdinaryPermissions::OrdinaryPermissions() { dropped = geteuid() == 0 && setDacOverride(false); }

OrdinaryPermissions::~OrdinaryPermissions()
{
    if (dropped)
        setDacOverride(true);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &saved);
    // With the signal ignored, a write beyond the limit fails with an error; by default the signal
    // would end the process.
    savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = saved;
    // Lowers the soft limit alone: the hard one stays, so the destructor can raise the soft limit
    // again without privilege.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    // The limit is lifted before the handler returns, so no write in between can meet the small
    // limit with the signal active.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);
}

QStringList dirEntries(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                QDir::Name);
}

ProgressWatch::ProgressWatch() { qApp->installEventFilter(this); }

ProgressWatch::~ProgressWatch() { qApp->removeEventFilter(this); }

// Records a progress dialog as it is shown and returns false on each path, so that the event still
// reaches its target.
bool ProgressWatch::eventFilter(QObject* watched, QEvent* event)
{
    auto* dialog = qobject_cast<QProgressDialog*>(watched);
    if (event->type() != QEvent::Show || !dialog)
        return false;
    Seen s;
    s.label = dialog->labelText();
    s.styleSheet = dialog->styleSheet();
    s.parent = dialog->parent();
    s.hasCancelButton = dialog->findChild<QPushButton*>() != nullptr;
    s.maximum = dialog->maximum();
    s.values << dialog->value();
    seen << s;
    int index = seen.size() - 1;
    // The slot keeps the index, not a reference, because seen may move its elements when another
    // dialog is added. The values follow the one taken at the show.
    if (auto* bar = dialog->findChild<QProgressBar*>())
        connect(bar, &QProgressBar::valueChanged, this, [this, index](int value) { seen[index].values << value; });
    return false;
}

}  // namespace testkit
