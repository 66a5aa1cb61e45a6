#pragma once
#include <ctime>
#include <string>

// The service tools' debug files, inside the data root.
#define DIR_DEBUG "/meridodata/datadebug"

// Makes sure the debug directory exists: 0 when it was there, otherwise the
// result of making it (0, or -1). An entry of that name that is not a
// directory is first renamed aside with the stamp of now.
int checkDebugDir();
int checkDebugDirAt(std::time_t now);

// ".yyyymmdd-hhmm" of a UTC time, the hour one ahead and never wrapped
// (23:30 gives "24").
std::string debugDirStamp(std::time_t now);
