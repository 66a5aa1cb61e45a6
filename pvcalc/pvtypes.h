#pragma once

#include "storage/catalogue.h"
#include "storage/config.h"
#include "storage/measures.h"
#include "storage/ramp.h"

// The curve record, the kind of measurement, the rated data and the
// temperature source are the storage's.
static_assert(sizeof(_ramp_iv) == 4096, "the curve record keeps its layout");
