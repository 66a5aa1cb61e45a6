#pragma once

// The software version, the project's in CMakeLists.txt: the version tag of
// every file the system creates, and shown by the settings screen after "IV ".
constexpr const char* SoftwareVersion = MERIDO_VERSION;
