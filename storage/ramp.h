#pragma once

// Points of a stored or measured I-V curve.
constexpr int RAMP_POINTS = 512;

// One I-V curve, held by value: currents in A, then voltages in V; index 0
// is the open-circuit end.
struct _ramp_iv {
    float i[RAMP_POINTS];
    float v[RAMP_POINTS];
};
