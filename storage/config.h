#pragma once
#include <cstdint>

enum _displayClock : int { CLOCK_DATE_TIME = 0, CLOCK_DATE = 1, CLOCK_TIME = 2 };
enum _language : int { LANG_IT = 0, LANG_EN = 1, LANG_FR = 2, LANG_DE = 3, LANG_ES = 4, LANG_DEFAULT = 5 };

#define CONFIG_FILE "/etc/merido.conf"
#define CONFIG_DIR "/etc"
#define CONFIG_NAME "merido.conf"

// The settings of the instrument, copied by value.
struct _configParam {
    uint32_t sn;
    int tclock;
    int lang;
    float adci0;
    float adci1;
    int adci0offset;
    int adci1offset;
    float adcv0;
    float adcv1;
    float adcv0offset;
    float adcv1offset;
    float kpyra;
    float cpyar;
    float tmmod;
    float tomod;
    float tmenv;
    float toenv;
    float irrmin;
    float utemp;
    int tprobe;
    int remote;
    int bright;
    char bluemac[20];
    char bluename[64];
};
static_assert(sizeof(_configParam) == 172, "the configuration record keeps its layout");

// 0 read, -2 "/etc" cannot be entered, -1 the file cannot be opened; *cfg
// holds at least the defaults.
int readConfigFile(_configParam* cfg);
// Characters written, -3 "/etc" cannot be entered, -2 the file cannot be
// written (the old file then stays as it was).
int saveConfigFile(_configParam cfg);
