#pragma once
#include <QString>
#include <memory>
#include <string>
#include <vector>

class QProgressDialog;
class QWidget;

// What the USB screens share: the stick's mount point as a real directory,
// the test that keeps every program on the stick, and the program runs.

// The canonical path of path when that is an existing directory, else empty.
QString canonicalDir(const QString& path);

// True when the canonical path lies at or below the canonical base: the
// base itself or a path that continues it after a '/'.
bool liesWithin(const QString& path, const QString& base);

// The stick's mount point (under the instrument root) as a canonical
// directory; empty when the mount check names none or it is no directory.
QString stickMountPoint();

// A window-modal progress over parent without style sheet, from 0 to
// maximum (a null cancelText: no cancel button), shown at value 0.
std::unique_ptr<QProgressDialog> showUsbProgress(const QString& label, const QString& cancelText, int maximum,
                                                 QWidget* parent, int minimumDuration);

// Runs program with args (no shell), its output into *output when given,
// prints its exit status on the console and returns it.
int runUsbProgram(const std::string& program, const std::vector<std::string>& args = {},
                  std::string* output = nullptr);
