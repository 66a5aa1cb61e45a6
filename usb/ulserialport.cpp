/*
 * Opens, sets up and closes the power board's serial line and moves bytes over it. Reading is
 * layered: UlReadSerialData collects a reply of known length from the pieces that
 * UlReadAtomicSerialPort brings.
 */
#include "usb/ulserialport.h"

#include "drivers/serialport.h"
#include "platform/handoff.h"
#include "platform/paths.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

int UlOpenSerialPort()
{
    // O_NOCTTY keeps the port from becoming the controlling terminal. With O_NONBLOCK a read does
    // not wait by itself; waitForBytes does that.
    return ::open(platform::rootedPath(std::string(POWER_DEVICE_PORT)).c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
}

int UlSettingSerialPort(int fd, termios* saved, termios* applied)
{
    if (fd < 0)
        return 0;
    const LineSettings settings = {B38400, PARENB | PARODD | CRTSCTS | CSIZE, CREAD | CLOCAL | CS8,
                                   static_cast<tcflag_t>(~0u)};
    applyLineSettings(fd, saved, applied, settings);
    return 1;
}

int UlCloseSerialPort(int fd, termios* saved)
{
    // The found settings go back while the descriptor is still open.
    tcsetattr(fd, TCSANOW, saved);
    ::close(fd);
    return 0;
}

int UlWriteSerialBlock(int fd, const char* buf, int len)
{
    if (fd < 0 || len <= 0)
        return 0;
    return platform::writeLine(fd, buf, static_cast<size_t>(len)) == len ? 1 : 0;
}

int UlReadAtomicSerialPort(int fd, char* buf, int* n)
{
    if (fd < 0 || !waitForBytes(fd, 1000))
        return -1;
    ssize_t got = ::read(fd, buf, static_cast<size_t>(*n));
    if (got <= 0)
        return -1;
    // The NUL goes behind the last byte read, so buf needs room for *n + 1.
    buf[got] = 0;
    *n = static_cast<int>(got);
    return *n;
}

int UlReadSerialData(int fd, char* buf, int count)
{
    int total = 0;
    int failed = 0;
    while (total < count) {
        int n = count - total;
        if (UlReadAtomicSerialPort(fd, buf + total, &n) <= 0) {
            // Failures add up over the whole reply; bytes arriving in between do not reset the
            // count.
            if (++failed >= UlReplyWaits) {
                std::printf("-- %s : timeout expired --\n", "UlReadSerialData");
                return 0;
            }
            continue;
        }
        total += n;
    }
    return 1;
}
