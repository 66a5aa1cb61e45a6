#include "storage/listdir.h"

#include "platform/screen.h"

#include <QProgressDialog>
#include <memory>

bool listDataDir(const char* dir, _countFile kind, const char* label, QWidget* parent,
                 const std::function<void(const char* name)>& onEntry)
{
    std::unique_ptr<QProgressDialog> progress(platform::newProgressDialog(
        QString::fromLatin1(label), QString(), 0, 100, parent, platform::ProgressColour::Blue));
    int count = countFileDir(dir, kind);

    WorkDir work;
    if (!work.enter(dir))
        return false;
    progress->setMinimumDuration(1500);
    progress->setMaximum(count);
    progress->setValue(0);
    progress->show();

    int handled = 0;
    walkCurrentDir(kind, [&](const char* name, bool ofKind) {
        if (ofKind)
            onEntry(name);
        progress->setValue(handled++);
    });
    return true;
}
