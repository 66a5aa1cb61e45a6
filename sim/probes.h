#pragma once
#include <algorithm>
#include <cmath>

// The counts a 16-bit converter gives for the instrument's probes, shared by
// the simulated local converter and the remote unit's first dialect.
namespace sim {

// 0..65535; 0 for a value that is not a number.
inline int clipCounts(double counts)
{
    if (!std::isfinite(counts))
        return 0;
    return static_cast<int>(std::lround(std::clamp(counts, 0.0, 65535.0)));
}

// gain: the input's amplification (2 to the gain code).
inline int pyranometerCounts(double irradiance, double sensitivity, int gain, double scale)
{
    return clipCounts(irradiance / 1000.0 * sensitivity * gain * scale);
}

inline int pt100Counts(int referenceCounts, double celsius)
{
    return clipCounts(referenceCounts * (1.0 + 0.00385 * celsius));
}

}  // namespace sim
