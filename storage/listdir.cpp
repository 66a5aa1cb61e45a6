#include "storage/listdir.h"

#include "platform/screen.h"

#include <QProgressDialog>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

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

    DIR* listing = opendir(".");
    if (!listing)
        return true;
    int handled = 0;
    while (dirent* entry = readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        // A temporary file that a power cut left behind is no record.
        if (entry->d_name[0] == '.')
            continue;
        struct stat st;
        if (stat(entry->d_name, &st) != 0)
            continue;
        if ((kind == COUNT_FILES && S_ISREG(st.st_mode)) || (kind == COUNT_DIRS && S_ISDIR(st.st_mode)))
            onEntry(entry->d_name);
        progress->setValue(handled++);
    }
    closedir(listing);
    return true;
}
