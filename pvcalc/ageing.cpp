/*
 * Checks the ageing inputs and turns them into a lost share of power: 0.8 percent over 10 years
 * gives 0.08.
 */
#include "pvcalc/ageing.h"

#include <cmath>

bool validAgeingYears(float years) { return std::isfinite(years) && years >= 0; }

bool validAgeingPercent(float percent) { return percent >= 0 && percent <= 100; }

float ageingFraction(bool applied, float years, float percent)
{
    if (!applied)
        return 0;
    auto d = static_cast<float>(percent / 100.0 * years);
    // The negated test also catches NaN.
    if (!(d > 0))
        return 0;
    return d > 1 ? 1 : d;
}
