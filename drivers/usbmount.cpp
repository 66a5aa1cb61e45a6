#include "drivers/usbmount.h"

#include "platform/runner.h"

namespace {
constexpr std::size_t PieceSize = 127;
}

std::string lastLineOfMountCheck(const std::string& output) { return platform::lastOutputLine(output, PieceSize); }

int usbMounted()
{
    std::string output;
    if (platform::runProgram("/usr/bin/checkmountusb.sh", {}, &output) < 0)
        return 0;
    return lastLineOfMountCheck(output).find("sd") != std::string::npos ? 1 : 0;
}
