/*
 * Reads the front-panel keys and the mains sense and drives the power board's enable line through
 * GPIO device files. The key descriptors are opened once by initKeyGpio and kept for getGpioKey,
 * so initKeyGpio must run before keys are read. The mains and enable lines are opened and closed
 * within each call.
 */
#include "drivers/gpio.h"

#include "platform/device.h"

#include <cstdio>
#include <fcntl.h>

const char* const gpio_key_pin[GPIO_KEY_COUNT] = {"/dev/gpio/93", "/dev/gpio/86", "/dev/gpio/89",
                                                  "/dev/gpio/75", "/dev/gpio/81", "/dev/gpio/88"};

namespace {
// 0 marks a line not opened yet, a negative value one whose open failed.
int fd_gpio_key[GPIO_KEY_COUNT];
int keyboard_open;
}  // namespace

void initKeyGpio()
{
    if (keyboard_open)
        return;
    for (int i = 0; i < GPIO_KEY_COUNT; ++i)
        if (fd_gpio_key[i] == 0)
            fd_gpio_key[i] = openGpio(gpio_key_pin[i]);
    // Set even if some lines failed to open, so they are not tried again.
    keyboard_open = 1;
}

int isKeyOpened() { return keyboard_open; }

int openGpio(const char* path)
{
    int fd = platform::devOpen(path, O_RDONLY);
    // One immediate second attempt before the failure is passed on.
    if (fd < 0)
        fd = platform::devOpen(path, O_RDONLY);
    if (fd >= 0)
        platform::devIoctl(fd, GPIO_SET_INPUT, nullptr);
    return fd;
}

int getGpioKey(int line, int* level)
{
    if (line < 0 || line >= GPIO_KEY_COUNT || !level)
        return -1;
    int fd = fd_gpio_key[line];
    int rc = fd < 0 ? -1 : platform::devIoctl(fd, GPIO_READ, level);
    // The negative code also goes into *level, so a failed read cannot look like 0, a pressed key.
    if (rc < 0)
        *level = rc;
    return rc;
}

int closeGpio(int fd)
{
    int rc = platform::devClose(fd);
    std::printf("close = %d\n", rc);
    return rc;
}

int isPowerSupply()
{
    int fd = platform::devOpen(GPIO_MAINS, O_RDWR);
    if (fd < 0)
        return -1;
    int result = platform::devIoctl(fd, GPIO_SET_INPUT, nullptr);
    if (result >= 0) {
        int level = 0;
        result = platform::devIoctl(fd, GPIO_READ, &level);
        // The result is the line level on success and negative on any failure, so callers must
        // test for negative before using it as a flag.
        if (result >= 0)
            result = level;
    }
    platform::devClose(fd);
    return result;
}

int powerDeviceStart(int value)
{
    // Each failure has its own code: -4 for a value other than 0 or 1, -3 for the open, -2 for the
    // direction; after that the write's own result is returned.
    if (static_cast<unsigned int>(value) > 1)
        return -4;
    int fd = platform::devOpen(GPIO_POWER_ENABLE, O_RDWR);
    if (fd < 0)
        return -3;
    if (platform::devIoctl(fd, GPIO_SET_OUTPUT, nullptr) < 0) {
        platform::devClose(fd);
        return -2;
    }
    int rc = platform::devIoctl(fd, GPIO_WRITE, &value);
    platform::devClose(fd);
    return rc;
}
