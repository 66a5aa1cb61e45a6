#pragma once
#include "pvcalc/evaluation.h"
#include "pvcalc/sweep.h"

#include <QByteArray>
#include <limits>

// One measurement from the readings to the saved record: the values a
// measuring screen keeps, and the record built from them.

// The reference model chosen to judge the curve.
struct ChosenReference {
    QByteArray brandDir;
    QByteArray brandName;
    QByteArray modelFile;
    QByteArray modelName;
    _panelFeature feature{};
    bool chosen = false;
};

// The temperature and irradiance of a measurement.
struct EnvironmentReading {
    // The last valid readings of the passes now running.
    float temperatureRead = std::numeric_limits<float>::quiet_NaN();
    float irradianceRead = std::numeric_limits<float>::quiet_NaN();
    // The values the curve is judged at: the readings before the sweep,
    // then the cell temperature.
    float temperature = std::numeric_limits<float>::quiet_NaN();
    float irradiance = std::numeric_limits<float>::quiet_NaN();
    bool temperatureValid = false;
    bool irradianceValid = false;
    // The readings before and after the sweep agree.
    bool irradianceStable = false;
};

struct Ageing {
    bool applied = false;
    float years = 0.0f;
    float percent = 0.0f;
};

// The series resistance of a module and the irradiances of its two phases.
struct SeriesResistance {
    float rs = 0.0f;
    float irradiance1 = 0.0f;
    float irradiance2 = 0.0f;
    bool measured = false;
};

struct Measurement {
    Measurement();

    // What the board gave for the sweep.
    _raw_ramp_iv raw{};
    _info_last info{};
    SweepCurves opc;
    // The sweep gave a curve at operating conditions.
    bool curveDone = false;
    StcResult stc;
    Verdict verdict;
    ChosenReference reference;
    EnvironmentReading environment;
    Ageing ageing;
    SeriesResistance resistance;

    // The curve was judged at standard conditions.
    bool compared() const { return environment.irradianceStable && reference.chosen; }
};

// The evaluation in the measuring screens' order. First the values the
// curve is judged at (the valid readings of the Start), the cell temperature
// from the configured source and the translation to standard conditions; a
// cell temperature out of limits drops the reference (its model stays) and
// leaves the temperature at the lower limit.
enum class StcStep {
    NotJudged,   // no reading, no reference or no curve
    OutOfRange,  // the cell temperature is out of limits
    Unstable,    // the cell temperature only
    Translated,
};
StcStep translateMeasurement(Measurement& m, int probe, int modules);
// Then, once its ageing is known, the verdict of the translated measurement.
void judgeMeasurement(Measurement& m, _meaType type, int modules);

// What the save adds to a measurement.
struct RecordHeader {
    const char* date;
    const char* time;
    const char* comment;  // an empty one is none
    int modules;
    int probe;  // the configured temperature source
};

// The record saved for a measurement; its texts point into m and header.
// Only a compared measurement carries STC values and its reference.
_measure measureRecord(const Measurement& m, const RecordHeader& header);
