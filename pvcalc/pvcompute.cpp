/*
 * Rounds values, turns raw counts into amperes and volts, finds the maximum-power point and picks
 * plot scales, without keeping state between calls. Where a step runs in double and is then cut to
 * float can decide the last digit, so the casts are part of the result.
 */
#include "pvcalc/pvcompute.h"

#include <cmath>
#include <cstdint>

float rndVoltage(float x)
{
    float scaled = static_cast<float>(static_cast<double>(x) * 10.0 + 0.5);
    return floorf(scaled) / 10.0f;
}

float rndTemperature(float x) { return rndVoltage(x); }

float rndCurrent(float x)
{
    // 1.234 gives 1.23, while 1.2396 gives 1.24 because 123.96 + 0.05 passes 124.
    float scaled = static_cast<float>(static_cast<double>(x) * 100.0 + 0.05);
    return floorf(scaled) / 100.0f;
}

float rndPower(float x) { return floorf(x + 0.5f); }

float rndIrradiation(float x) { return rndPower(x); }

void maximumPowerPoint(const _ramp_iv& curve, float* impp, float* vmpp, float* pmax, float (*power)(float))
{
    *impp = *vmpp = *pmax = 0.0f;
    for (int k = 0; k < RAMP_POINTS; ++k) {
        float p = power(curve.v[k] * curve.i[k]);
        // The strict comparison keeps the first of equal peaks and skips a NaN power.
        if (p > *pmax) {
            *impp = curve.i[k];
            *vmpp = curve.v[k];
            *pmax = p;
        }
    }
}

float rndf(float x, int n)
{
    float p = powf(10.0f, static_cast<float>(n));
    float scaled = p * x;
    // NaN fails both comparisons.
    if (!(scaled >= -2147483648.0f && scaled < 2147483648.0f))
        return x;
    // With n = 2, 3.149 becomes 314 and then 3.14, and -3.149 becomes -3.14.
    return static_cast<float>(static_cast<int32_t>(scaled)) / p;
}

float rndDPmax(float x) { return static_cast<float>(std::floor(static_cast<double>(x) * 10.0 + 0.5) / 10.0); }

// A count of 520 with offset 500 and gain 0.01 gives 0.2 A; a count of 490 would come out negative
// and gives 0.
float correzCorrente(int raw, float gain, int offset)
{
    // The difference in 64 bits: the same value wherever an int holds it.
    float amperes = static_cast<float>(static_cast<int64_t>(raw) - offset) * gain;
    return amperes < 0.0f ? 0.0f : amperes;
}

float correzTensione(int raw, float gain, float offset)
{
    float volts = static_cast<float>(raw) * gain + offset;
    return volts < 0.0f ? 0.0f : volts;
}

float DELTAPMAX(float measured, float expected)
{
    float d = measured - expected;
    if (std::fabs(static_cast<double>(d)) < 0.001)
        return 0.0f;
    return d / expected * 100.0f;
}

float panelVScale(double maxV)
{
    static const float steps[] = {30, 50, 70, 100, 150, 200, 300, 500, 700, 1000};
    // The 5 percent margin keeps the curve off the edge: 48 V becomes 50.4 and takes the 70 scale.
    // Once the widened value reaches 1000, no step fits and 1500 is returned.
    double a = maxV * 1.05;
    for (float step : steps) {
        if (step > a)
            return step;
    }
    return 1500.0f;
}

float panelIScale(double maxI) { return maxI > 10.0 ? 12.0f : 10.0f; }

float stringVScale(double maxV) { return panelVScale(maxV); }

float stringIScale(double maxI) { return panelIScale(maxI); }
