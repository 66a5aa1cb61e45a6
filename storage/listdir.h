#pragma once
#include "storage/dirdata.h"

#include <functional>

class QWidget;

// The walk that every list reader makes over its data directory: a blue
// progress dialog with label over parent (no cancel button, shown at once,
// maximum the number of entries of the kind), then onEntry(name) for each
// entry of that kind in listing order, called inside the directory so that
// the name is a bare name there. The progress value is the number of entries
// handled before the current one, whatever their kind. Hidden names (the
// temporary files of AtomicFile) are passed over, as by walkCurrentDir: no
// record name begins with a dot. The directory is listed once, by its entry
// types, and the count is taken from that listing.
// False, without showing the dialog, when the directory cannot be entered.
bool listDataDir(const char* dir, _countFile kind, const char* label, QWidget* parent,
                 const std::function<void(const char* name)>& onEntry);
