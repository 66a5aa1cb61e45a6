#pragma once

#define RAMP_POINTS 512

// One I-V curve: 512 currents (A) then 512 voltages (V). For a module sweep
// index 0 is the open-circuit end and index 511 the short-circuit end.
struct _ramp_iv {
    float i[RAMP_POINTS];
    float v[RAMP_POINTS];
};
static_assert(sizeof(_ramp_iv) == 4096, "the curve record keeps its layout");

// Kind of measurement; every value other than MEA_STRING acts as MEA_PANEL.
enum _meaType : int { MEA_PANEL = 0, MEA_STRING = 1 };

// Source of the cell temperature.
enum _probeTemp : int { PROBE_AMBIENT = 0, PROBE_MODULE = 1, PROBE_AUTO = 2, PROBE_MANUAL = 3 };

// Rated data of one module model.
struct _panelFeature {
    float pmax;   // W
    float impp;   // A
    float vmpp;   // V
    float isc;    // A
    float voc;    // V
    int type;     // cell technology
    float noct;   // C
    float kisc;   // %/C
    float kvoc;   // %/C
    float kpmax;  // %/C
    float tollp;  // %
    float tollm;  // %
};
static_assert(sizeof(_panelFeature) == 48, "the rated data keep their layout");
