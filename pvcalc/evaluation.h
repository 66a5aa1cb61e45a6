#pragma once
#include "pvcalc/pvtypes.h"

#include <QPointF>
#include <QVector>

// The device-free judgement of a measured module or string against its
// reference model: cell temperature, translation to standard conditions,
// expected power, deviation and pass/fail. The measuring screens and the
// archive viewer share it.

// The key values of one curve.
struct KeyValues {
    float isc;
    float voc;
    float impp;
    float vmpp;
    float pmax;
};

// The curve and key values at standard conditions.
struct StcResult {
    KeyValues values;
    _ramp_iv curve;  // the rounded curve translated point by point
    _ramp_iv plot;   // curve smoothed and rescaled to isc and voc
};

// The judgement of the STC maximum power.
struct Verdict {
    float expectedPower;
    float deltaPmax;  // percent
    int testResult;   // 1 pass, 0 fail
};

constexpr float CellTemperatureMin = -20.0f;
constexpr float CellTemperatureMax = 100.0f;
// The limits themselves are accepted; a value that is not a number is not.
bool cellTemperatureInRange(float t);

// The curve and the key values at STC; the key values recomputed from the
// operating values in the order that fixes their rounding.
StcResult translateToStc(const _ramp_iv& rounded, const KeyValues& opc, float G, float T,
                         const _panelFeature& ref);
// The rated power of the modules less the ageing share.
float expectedPower(int modules, const _panelFeature& ref, float ageing);
// A module is judged on its power, a string on its deviation.
Verdict judge(_meaType type, int modules, float pmaxStc, const _panelFeature& ref, float ageing);

// The power curve of an I-V curve, peaking at 9.5 on the current axis;
// empty when the largest power is not a positive number. Points that are
// not finite are left out.
QVector<QPointF> powerCurvePoints(const _ramp_iv& curve);
