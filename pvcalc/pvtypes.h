#pragma once

#include "storage/catalogue.h"
#include "storage/measures.h"
#include "storage/ramp.h"

// The curve record, the kind of measurement and the rated data are the
// storage's; the computations add the temperature source.
static_assert(sizeof(_ramp_iv) == 4096, "the curve record keeps its layout");

// Source of the cell temperature.
enum _probeTemp : int { PROBE_AMBIENT = 0, PROBE_MODULE = 1, PROBE_AUTO = 2, PROBE_MANUAL = 3 };
