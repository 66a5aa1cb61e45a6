/*
 * Tells whether the stick is mounted by running a check script and looking for "sd" in the last
 * piece of its output; a negative run result counts as not mounted.
 */
#include "usb/usbmount.h"

#include "platform/runner.h"

namespace {
constexpr std::size_t PieceSize = 127;
}

std::string lastLineOfMountCheck(const std::string& output)
{
    std::string last;
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t newline = output.find('\n', start);
        std::size_t end = newline == std::string::npos ? output.size() : newline + 1;
        // Longer lines are cut: 300 bytes without a newline give pieces of 127, 127 and 46, and
        // the last is returned.
        if (end - start > PieceSize)
            end = start + PieceSize;
        last = output.substr(start, end - start);
        start = end;
    }
    return last;
}

int usbMounted()
{
    std::string output;
    if (platform::runProgram("/usr/bin/checkmountusb.sh", {}, &output) < 0)
        return 0;
    return lastLineOfMountCheck(output).find("sd") != std::string::npos ? 1 : 0;
}
