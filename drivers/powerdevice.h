#pragma once
#include "drivers/serialport.h"
#include "storage/measures.h"
#include "storage/ramp.h"

#include <cstddef>
#include <cstdint>

class QProgressDialog;

#define SWEEP_ROWS 128

// The status every command returns; any other number the board sends is
// returned unchanged.
enum _pdError {
    PD_OK = 0,
    PD_NO_REPLY = -1,
    PD_OVER_VOLTAGE = 3,
    PD_OVER_CURRENT = 4,
    PD_OVER_POWER = 5,
    PD_OVER_ENERGY = 6,
    PD_REVERSE_POLARITY = 7,
    PD_FLOATING_NEGATIVE = 8,
    PD_LOW_VOLTAGE = 9,
    PD_LOW_CURRENT = 10,
    PD_OVERHEAT = 11,
};

// At or above this heat-sink temperature (C) no sweep is started.
constexpr float HeatSinkLimit = 65.0f;

// Raw sweep: index 0 is the open-circuit end.
struct _raw_ramp_iv {
    int32_t i[RAMP_POINTS];
    int32_t v[RAMP_POINTS];
};

struct _raw_ramp_vgate {
    int32_t i[RAMP_POINTS];
    int32_t v[RAMP_POINTS];
    int32_t vGate1[RAMP_POINTS];
    int32_t vGate2[RAMP_POINTS];
};

struct _tstQuintor {
    int32_t adi[SWEEP_ROWS];
    int32_t adv[SWEEP_ROWS];
    int32_t vGateImp[SWEEP_ROWS];
    int32_t vGateEff[SWEEP_ROWS];
};

// The board's status after a sweep.
struct _info_last {
    int32_t range;
    int32_t testmode;
    int32_t gatestep;
    int32_t timestep;
    int32_t lastpoint;
    int32_t icc;
    int32_t voc;
    int32_t gateLastPoint;
    int32_t ntc_dac;
};

struct _ramp_param {
    int32_t points;
    int32_t range;
    int32_t step;
    int32_t start;
    int32_t stop;
};

struct _string_param {
    int32_t points;
    int32_t mode;
};

enum _powerCommand {
    CMD_VER,
    CMD_RAMP,
    CMD_CHARGE,
    CMD_CURR_MEAN,
    CMD_VOLT_MEAN,
    CMD_MEA_UTROQUE,
    CMD_INFO_LAST,
    CMD_VOLT_SUM,
    CMD_VOLT_SPOT,
    CMD_MEA_QUINTOR,
    CMD_Z_TST_QUINTOR,
    CMD_Z_KILL_QUINTOR,
    CMD_TEMP_HSINK,
    CMD_Z_SWEEP_QUINTOR,
};

extern const char* const power_cmd[];

// True when a measurement file of this version (a `_mea_version`) was made
// with the board's own sweep.
inline bool isMeaMadeByQuintor(_mea_version version)
{
    return version.major > 1 || version.minor > 5;
}

// The power-measurement board. The base object holds the line open as
// well, so that destroying the device brings back the settings found
// before it was made; all traffic goes through serialPort.
class PowerDevice : public SerialPort {
public:
    PowerDevice();
    ~PowerDevice();

    int getVersion();
    int acquireTempHSink(float* celsius);
    int acquireLastInfo(_info_last* info);
    int acquireQuintor(_raw_ramp_iv* raw, QProgressDialog* progress);
    int acquireQuintorDebug(_raw_ramp_vgate* raw, QProgressDialog* progress);
    int acquireIsc(unsigned char range, int* counts);
    int acquireVoc(unsigned char range, int* counts);
    int acquireZTstQuintor(_tstQuintor* rec, int target, int list, QProgressDialog* progress);
    int acquireZKillQuintor(_tstQuintor* rec, int target, int list, QProgressDialog* progress);
    int acquireSweepQuintor(_tstQuintor* rec, int target, int list, QProgressDialog* progress);
    int acquireUtroque(_raw_ramp_iv* raw, QProgressDialog* progress);
    int acquirePanel(_ramp_param p, _raw_ramp_iv* raw, QProgressDialog* progress);
    int acquireString(_string_param p, _raw_ramp_iv* raw, QProgressDialog* progress);
    int acquireVoltSum(unsigned char channel, unsigned long* value);
    int acquireVoltSpot(unsigned char channel, unsigned long* value);

    SerialPort* serialPort;
    int versionMajor = 0;
    int versionMinor = 0;
    int versionProto = 0;

private:
    struct Exchange;
    int run(const Exchange& exchange, char* reply, int size);
    int meaQuintor(char* reply, void* record, size_t size, QProgressDialog* progress);
    int mean(int command, unsigned char range, int* counts);
    int gateTest(int command, _tstQuintor* rec, int target, int list, int maximum, QProgressDialog* progress);
    int pairRows(const Exchange& exchange, int size, _raw_ramp_iv* raw);
};
