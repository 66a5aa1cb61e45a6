#pragma once
#include "drivers/powerdevice.h"
#include "pvcalc/pvtypes.h"
#include "storage/config.h"

#include <QPointF>
#include <QString>
#include <QVector>
#include <functional>

// The device-free processing of one module sweep: raw counts to amperes and
// volts, rounding, the maximum-power point, the plotted copy and its scales.

// One processed sweep at operating conditions.
struct SweepCurves {
    _ramp_iv measured;  // calibrated, unrounded: the curve that is saved
    _ramp_iv rounded;   // calibrated, every point rounded
    _ramp_iv plot;      // rounded, smoothed and rescaled to isc and voc
    float isc;          // rounded short-circuit current
    float voc;          // open-circuit voltage truncated through the product with isc
    float impp;
    float vmpp;
    float pmax;
    QVector<QPointF> points;  // (v, i) of plot
    float scaleV;             // full scales of the plot axes
    float scaleI;
};

// Converts with calibration set 1 of config; progress (when given) receives
// the index of every point converted.
SweepCurves processSweep(const _raw_ramp_iv& raw, const _info_last& info, const _configParam& config,
                         const std::function<void(int)>& progress = {});

// rndf(rndf(voc * isc, 2) / isc, 2), isc unrounded.
float truncatedVoc(float voc, float isc);
// Pmax from the maximum-power point, then Vmpp back from Pmax, both truncated.
void pinMaximumPower(float impp, float* vmpp, float* pmax);
// A curve smoothed for the plot (by the smoothing mode; a sweep's rounded
// curve by mode 0) and stretched so that it ends exactly at isc and voc.
void plotCurve(const _ramp_iv& curve, float isc, float voc, _ramp_iv* plot, int mode = 0);
// Multiplies currents by isc over the first positive current from the
// short-circuit end and voltages by voc over the first positive voltage from
// the open-circuit end; a kind without a positive value stays as it is.
void rescaleCurve(_ramp_iv* curve, float isc, float voc);
// The points (v, i) of a curve and their largest coordinates (from 0).
QVector<QPointF> curvePoints(const _ramp_iv& curve, double* maxV, double* maxI);

// The reading reaches the minimum irradiance; a reading that is not a
// finite number does not.
bool irradianceSufficient(float irradiance, float minimum);
// The two readings, rounded to whole W/m2, differ by less than 1.7 % of the
// second (above 700 W/m2 at the first) or 3 %; readings or a deviation that
// are not finite numbers are not stable.
bool irradianceStable(float g1, float g2);

// The message of a failed sweep's status (in the context "PanelIV"); none
// for a status without one. No reply tells whether a lock-out cut the board.
QString sweepErrorText(int status, bool boardRestored = false);
