#pragma once
#include <cstdint>

enum _displayClock : int { CLOCK_DATE_TIME = 0, CLOCK_DATE = 1, CLOCK_TIME = 2 };
enum _language : int { LANG_IT = 0, LANG_EN = 1, LANG_FR = 2, LANG_DE = 3, LANG_ES = 4, LANG_DEFAULT = 5 };
// The code of each language up to LANG_ES, in the file and in the names of
// the translation files.
inline constexpr const char* LanguageCodes[] = {"it", "en", "fr", "de", "es"};
// Values of tprobe: the source of the cell temperature.
enum _probeTemp : int { PROBE_AMBIENT = 0, PROBE_MODULE = 1, PROBE_AUTO = 2, PROBE_MANUAL = 3 };
// Values of remote: where irradiance and temperatures come from.
enum _remoteUnitLink : int { LINK_LOCAL = 0, LINK_SERIAL = 1, LINK_BLUETOOTH = 2 };

#define CONFIG_DIR "/etc"
#define CONFIG_NAME "merido.conf"

// The pyranometer's sensitivity (cpyar) until the file gives one, in
// mV/(kW/m2).
constexpr float DefaultPyranometerSensitivity = 10.54f;
// The length of a Bluetooth address (bluemac) and the longest device name
// (bluename).
constexpr int BlueMacLength = 17;
constexpr int BlueNameMaxLength = 60;
// The address of settings never applied.
constexpr const char* DefaultBlueMac = "00:00:00:00:00:00";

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
