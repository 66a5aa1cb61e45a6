#pragma once

// The backlight dimmer on I2C; register 0x02 holds the dimming, 0 is full
// brightness.
#define MONITOR_I2C_BUS "/dev/i2c-1"
#define MONITOR_I2C_ADDRESS 0x60

int monitor_pwm_set_default();
int monitor_set_value(int percent);
