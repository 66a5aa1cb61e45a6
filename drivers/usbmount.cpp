/*
 * Tells whether a USB stick is mounted, where, and whether a disk node can be opened. The first
 * two answers come from the last line of the mount-check script, which runs anew on each call;
 * usbCheckSD tries the device nodes itself.
 */
#include "drivers/usbmount.h"

#include "platform/paths.h"
#include "platform/runner.h"

#include <QByteArrayList>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr std::size_t PieceSize = 127;

std::string mountCheckLine()
{
    std::string output;
    // A failed run gives an empty line, which callers read as not mounted and no mount point.
    if (platform::runProgram("/usr/bin/checkmountusb.sh", {}, &output) < 0)
        return {};
    return lastLineOfMountCheck(output);
}
}  // namespace

std::string lastLineOfMountCheck(const std::string& output) { return platform::lastOutputLine(output, PieceSize); }

int usbMounted() { return mountCheckLine().find("sd") != std::string::npos ? 1 : 0; }

std::string mountPointOfLine(const std::string& line)
{
    QByteArray text = QByteArray::fromStdString(line);
    if (text.endsWith('\n'))
        text.chop(1);
    // "/dev/sda1 /media/usb vfat" gives "/media/usb". Lower case serves only the test; the field
    // is returned as written.
    for (const QByteArray& field : text.split(' '))
        if (field.toLower().contains("media"))
            return field.toStdString();
    return {};
}

std::string usbMountPoint() { return mountPointOfLine(mountCheckLine()); }

int usbCheckSD()
{
    for (char letter = 'a'; letter <= 'y'; ++letter) {
        // The number is part of each name tried, so a bare "/dev/sda" does not count. Without a
        // stick all 25 * 20 = 500 opens are made.
        for (int number = 0; number < 20; ++number) {
            char node[16];
            std::snprintf(node, sizeof node, "/dev/sd%c%d", letter, number);
            int fd = ::open(platform::rootedPath(std::string(node)).c_str(), O_RDONLY);
            if (fd >= 0) {
                ::close(fd);
                return 1;
            }
        }
    }
    return 0;
}
