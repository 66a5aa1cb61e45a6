#pragma once

// The AD7795 converter of the local probes and the battery voltage.
#define AD7795_DEVICE "/dev/spidev0.0"

enum _probe : int { AD_REFERENCE = 0, AD_PT100 = 1, AD_PYRANOMETER = 2, AD_BATTERY = 3 };

// Module state.
extern float k_pyrano;            // pyranometer scale
extern float s_pyrano;            // pyranometer sensitivity, mV/(kW/m2)
extern unsigned char g_ad_pyrano;  // gain code of the pyranometer input (gain 2^code)
extern int lettura_in_corso;      // 1 while the converter is open for a reading
extern int adlevel_old;           // last battery counts (a full battery until read)
extern float irr_old;             // last irradiance
extern float temperature_old;     // last temperature

// Status polls give up after this long (ms, through the time scale).
constexpr int AD7795_POLL_MS = 500;

int init_ad7795();
int open_ad7795();
// Counts 0..65535 of one conversion, 0 when it fails.
int read_probe(int fd, _probe input);
// The same with the failure told apart: false when a transfer failed or no
// result came within the poll bound.
bool readProbe(int fd, _probe input, int* counts);
void close_ad7795(int fd);

void setKforPyrano(float k);
void setGforPyrano(float sensitivity);
unsigned char getGforPyrano();
float getSensPyrano();
float calc_irr(unsigned int counts);

float irradiationAcquire(char* valid);
float temperatureAcquire(char* valid, float gain, float offset);
// 0 (full) .. 7 (empty).
int batteryLevel();
int batteryLevelOf(int counts);

// Whether a finite converted reading counts, for the local probes and the
// remote unit's counts alike.
bool irradianceValid(int counts, float g);
bool pt100Valid(int pt, float celsius);

// The PT100 law against the reference resistor, single precision; not a
// number when ref is 0.
float pt100Celsius(int pt, int ref);
