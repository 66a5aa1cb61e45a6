/*
 * Reads the names of a directory into memory before it handles any of them, then passes those of
 * the wanted kind to a callback while a progress dialog follows along.
 */
#include "storage/listdir.h"

#include "platform/screen.h"

#include <QProgressDialog>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

bool listDataDir(const char* dir, _countFile kind, const char* label, QWidget* parent,
                 const std::function<void(const char* name)>& onEntry)
{
    std::unique_ptr<QProgressDialog> progress(platform::newProgressDialog(
        QString::fromLatin1(label), QString(), 0, 100, parent, platform::ProgressColour::Blue));
    WorkDir work;
    if (!work.enter(dir))
        return false;
    // One walk gives the entries and the count of the dialog.
    std::vector<std::pair<std::string, bool>> entries;
    // The names are copied and the walk ends before the first onEntry call, so a callback that
    // adds or removes files cannot disturb the listing.
    walkCurrentDir(kind, [&entries](const char* name, bool ofKind) { entries.emplace_back(name, ofKind); });
    progress->setMinimumDuration(1500);
    progress->setMaximum(static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [](const auto& entry) { return entry.second; })));
    progress->setValue(0);
    progress->show();

    int handled = 0;
    for (const auto& [name, ofKind] : entries) {
        if (ofKind)
            onEntry(name.c_str());
        progress->setValue(handled++);
    }
    return true;
}
