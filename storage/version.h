#pragma once

// The software version: the version tag of every file the system creates,
// and shown by the settings screen after "IV ".
constexpr const char* SoftwareVersion = "2.0.2";
