#pragma once

// The board's discrete lines: six front-panel keys (a pressed key reads 0),
// the mains-adapter sense and the power board's enable line.

#define GPIO_SET_INPUT 0x4700
#define GPIO_SET_OUTPUT 0x4702
#define GPIO_READ 0x80044701UL
#define GPIO_WRITE 0x40044703UL

#define GPIO_KEY_COUNT 6
#define GPIO_MAINS "/dev/gpio/105"
#define GPIO_POWER_ENABLE "/dev/gpio/106"

extern const char* const gpio_key_pin[GPIO_KEY_COUNT];

void initKeyGpio();
int isKeyOpened();
int openGpio(const char* path);
int getGpioKey(int line, int* level);
int closeGpio(int fd);
int isPowerSupply();
// 0 lets the power board run, 1 holds it off.
int powerDeviceStart(int value);
