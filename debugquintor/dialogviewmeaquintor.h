#pragma once
#include "debugquintor/dataview.h"
#include "drivers/powerdevice.h"
#include "storage/config.h"

// The 512 points of a sweep, counts and the current and voltage converted
// with calibration set 1, saved with the sweep's status and temperatures.
class DialogViewDataMeaQuintor : public DebugDataView {
    Q_OBJECT
public:
    DialogViewDataMeaQuintor(QWidget* parent, _raw_ramp_iv* raw, _info_last* info, float tempStart, float tempStop);

    void addValueOnList();

    _configParam config;
    _raw_ramp_iv rawRamp;
    _info_last infoLast;
    float tempStart;
    float tempStop;

protected:
    int write(char* date, char* time, char* comment) override;
};

// The same for a debug sweep, with its two gate columns.
class DialogViewDataMeaQuintorDebug : public DebugDataView {
    Q_OBJECT
public:
    DialogViewDataMeaQuintorDebug(QWidget* parent, _raw_ramp_vgate* raw, _info_last* info, float tempStart,
                                  float tempStop);

    void addValueOnList();

    _configParam config;
    _raw_ramp_vgate rawRamp;
    _info_last infoLast;
    float tempStart;
    float tempStop;

protected:
    int write(char* date, char* time, char* comment) override;
};

// One row of a sweep view: k, the counts, then amperes and volts from the
// first two counts with calibration set 1.
QString sweepRowText(const _configParam& config, int k, std::initializer_list<int32_t> counts);
