#pragma once
#include <string>

// The stick probes.

// The last line of the mount-check script's output as the script's reader
// sees it: output is read in pieces of at most 127 bytes, each ending at a
// newline at the latest; the last piece, newline included, is the last line.
std::string lastLineOfMountCheck(const std::string& output);

// 1 when "/usr/bin/checkmountusb.sh" reports a mounted stick (its last line
// holds "sd"), else 0; also 0 when the script cannot run or prints nothing.
int usbMounted();

// The mount point in a last line: its first field (fields part at single
// blanks; the line end belongs to none) holding "media" in any case; empty
// when there is none.
std::string mountPointOfLine(const std::string& line);

// The stick's mount point as "/usr/bin/checkmountusb.sh" reports it, as
// written (a system path); empty when it names none.
std::string usbMountPoint();

// 1 when one of the nodes "/dev/sda0" .. "/dev/sdy19" opens read-only.
int usbCheckSD();
