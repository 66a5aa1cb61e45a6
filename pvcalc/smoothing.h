#pragma once
#include "pvcalc/pvtypes.h"

// Cleans the bad points of a plotted curve (current below 0.1 A or voltage
// below 0), applies a 10-point moving average and pins the two ends to the
// axes. type gives the sweep direction: for MEA_PANEL index 0 is the
// open-circuit end. in and out may be the same curve. All return 1.

// Mode 1: smoothing_solo_curva, any other mode: smoothing_senza_rimbalzi.
int smoothing(const _ramp_iv* in, _ramp_iv* out, _meaType type, int mode);
// A bad point repeats the point before it.
int smoothing_solo_curva(const _ramp_iv* in, _ramp_iv* out, _meaType type);
// Bounce removal: a bad point gets zero current and the curve's highest
// voltage.
int smoothing_senza_rimbalzi(const _ramp_iv* in, _ramp_iv* out, _meaType type);
