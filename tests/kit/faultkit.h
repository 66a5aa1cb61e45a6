#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <sys/resource.h>

class QProgressDialog;

namespace testkit {

// A directory that the process cannot write into for the object's
// lifetime, also when it runs as root (the override capability is dropped
// from the effective set meanwhile). isValid() is false when that could not
// be arranged.
class ReadOnlyDir {
public:
    explicit ReadOnlyDir(const QString& path);
    ~ReadOnlyDir();
    ReadOnlyDir(const ReadOnlyDir&) = delete;
    ReadOnlyDir& operator=(const ReadOnlyDir&) = delete;
    bool isValid() const { return valid; }

private:
    QString path;
    bool droppedOverride = false;
    bool valid = false;
};

// For its lifetime the process meets file permissions as an ordinary user
// does, also when the suite runs as root: a read-only directory refuses new
// files and a mode-0 file cannot be opened.
class OrdinaryPermissions {
public:
    OrdinaryPermissions();
    ~OrdinaryPermissions();
    OrdinaryPermissions(const OrdinaryPermissions&) = delete;
    OrdinaryPermissions& operator=(const OrdinaryPermissions&) = delete;

private:
    bool dropped = false;
};

// A full disk for the object's lifetime: no file grows beyond bytes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct rlimit saved;
    void (*savedHandler)(int);
};

// Every entry of a directory, hidden ones included, sorted.
QStringList dirEntries(const QString& path);

// Watches the progress dialogs that are shown while it lives: the label, the
// maximum and every value each one takes from its showing on.
class ProgressWatch : public QObject {
public:
    ProgressWatch();
    ~ProgressWatch() override;

    struct Seen {
        QString label;
        QString styleSheet;
        QObject* parent = nullptr;
        bool hasCancelButton = false;
        int maximum = 0;
        QList<int> values;
    };
    QList<Seen> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace testkit
