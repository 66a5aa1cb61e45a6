/*
 * Sets the backlight dimmer over I2C, opening and closing the bus on each call. Both public
 * functions go through openMonitor, which selects the device, and writeRegister, which sends a
 * register number and its value as one two-byte write. They return -1 when the bus cannot be
 * prepared; a failed register write is only reported on stderr.
 */
#include "drivers/backlight.h"

#include "platform/device.h"

#include <cstdio>
#include <fcntl.h>
#include <linux/i2c-dev.h>

namespace {

const unsigned char cmd[5][2] = {{0x01, 0x00}, {0x02, 0x00}, {0x03, 0x00}, {0x04, 0x40}, {0x05, 0x0E}};

// Opens the bus with the dimmer selected; negative on failure.
int openMonitor()
{
    char bus[19];
    std::snprintf(bus, sizeof bus, "%s", MONITOR_I2C_BUS);
    int fd = platform::devOpen(bus, O_RDWR);
    if (fd < 0)
        return -1;
    if (platform::devIoctlValue(fd, I2C_SLAVE, MONITOR_I2C_ADDRESS) < 0) {
        platform::devClose(fd);
        return -1;
    }
    // I2C_TIMEOUT counts in units of 10 ms. These two settings are optional: their failure does
    // not stop the open.
    platform::devIoctlValue(fd, I2C_TIMEOUT, 1);
    platform::devIoctlValue(fd, I2C_RETRIES, 1);
    return fd;
}

void writeRegister(int fd, const unsigned char pair[2])
{
    platform::devIoctlValue(fd, I2C_SLAVE, MONITOR_I2C_ADDRESS);
    if (platform::devWrite(fd, pair, 2) != 2)
        std::fprintf(stderr, "backlight: write of register 0x%02x failed\n", pair[0]);
}

}  // namespace

int monitor_pwm_set_default()
{
    int fd = openMonitor();
    if (fd < 0)
        return -1;
    for (const auto& pair : cmd)
        writeRegister(fd, pair);
    platform::devClose(fd);
    return 0;
}

int monitor_set_value(int percent)
{
    // The unsigned cast turns negative values into large ones, so one test covers both ends of
    // 0..100.
    if (static_cast<unsigned int>(percent) > 100)
        return -1;
    // Brightness is inverted into dimming and truncated: 100 gives 0, and 50 gives 127.
    unsigned char value = static_cast<unsigned char>(static_cast<unsigned int>((100 - percent) * 2.55));
    int fd = openMonitor();
    if (fd < 0)
        return -1;
    const unsigned char pair[2] = {0x02, value};
    writeRegister(fd, pair);
    platform::devClose(fd);
    return 0;
}
