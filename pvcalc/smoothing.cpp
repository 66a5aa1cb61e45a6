/*
 * Turns a measured curve into one fit for plotting in three stages: a working copy is cleaned, its
 * forward mean goes to out, and the ends of out are fixed. The working copy is taken before out is
 * written, which lets one curve serve as both. Since out starts as the uncleaned input, points
 * beyond the mean's range keep those values unless a later step overwrites them.
 */
#include "pvcalc/smoothing.h"

namespace {

constexpr int Window = 10;
// Points the moving average writes in each mode.
constexpr int CurvePoints = 502;
constexpr int BouncePoints = 492;

// The comparison is made in double, so a reading of 0.1f, stored slightly above 0.1, counts as
// good.
bool isBad(const _ramp_iv& w, int k) { return static_cast<double>(w.i[k]) < 0.1 || w.v[k] < 0.0f; }

bool lowCurrent(const _ramp_iv& w, int k) { return static_cast<double>(w.i[k]) < 0.1; }

// Forward 10-point mean of w into out[0..points-1]; the rest of out stays.
void movingAverage(const _ramp_iv& w, _ramp_iv* out, int points)
{
    for (int idx = 0; idx < points; ++idx) {
        float sumI = 0.0f;
        float sumV = 0.0f;
        for (int k = idx; k < idx + Window; ++k) {
            sumI += w.i[k];
            sumV += w.v[k];
        }
        out->i[idx] = sumI / 10.0f;
        out->v[idx] = sumV / 10.0f;
    }
}

// The other coordinate is taken from the neighbouring point, so the curve meets that axis at a
// right angle.
void pinEnds(_ramp_iv* out, bool panel)
{
    const int last = RAMP_POINTS - 1;
    if (panel) {
        out->v[last] = 0.0f;
        out->i[last] = out->i[last - 1];
        out->i[0] = 0.0f;
    } else {
        out->i[last] = 0.0f;
        out->v[last] = out->v[last - 1];
        out->v[0] = 0.0f;
    }
}

// Every point after the first one with too little current carries that
// point's voltage at zero current.
void flattenAfterFirstLow(_ramp_iv* out)
{
    int k = 0;
    while (k < RAMP_POINTS && !lowCurrent(*out, k))
        ++k;
    if (k == RAMP_POINTS)
        return;
    float s = out->v[k];
    for (++k; k < RAMP_POINTS; ++k) {
        out->i[k] = 0.0f;
        out->v[k] = s;
    }
}

void clearBouncesPanel(_ramp_iv& w)
{
    float maxV = 0.0f;
    for (int j = 1; j < RAMP_POINTS; ++j) {
        // The maximum is updated before the point is judged, so the voltage of a low-current point
        // counts too.
        if (w.v[j] > maxV)
            maxV = w.v[j];
        if (isBad(w, j)) {
            w.i[j] = 0.0f;
            w.v[j] = w.v[j - 1];
        }
    }
    // Points zeroed above now have low current and take maxV here; their repeated voltage survives
    // only if maxV is 0.1 or less.
    if (static_cast<double>(maxV) > 0.1) {
        for (int k = 0; k < RAMP_POINTS; ++k) {
            if (lowCurrent(w, k))
                w.v[k] = maxV;
        }
    }
}

void clearBouncesString(_ramp_iv& w)
{
    int j0 = 1;
    while (j0 < RAMP_POINTS && !isBad(w, j0))
        ++j0;
    if (j0 == RAMP_POINTS)
        return;
    float s = w.v[j0 - 1];
    for (int j = j0 + 1; j < RAMP_POINTS; ++j) {
        w.i[j] = 0.0f;
        w.v[j] = s;
    }
}

}  // namespace

int smoothing(const _ramp_iv* in, _ramp_iv* out, _meaType type, int mode)
{
    if (mode == 1)
        return smoothing_solo_curva(in, out, type);
    return smoothing_senza_rimbalzi(in, out, type);
}

int smoothing_solo_curva(const _ramp_iv* in, _ramp_iv* out, _meaType type)
{
    _ramp_iv w = *in;
    *out = w;
    // Going upwards lets a run of bad points repeat the last good one: currents 5, 0, 0 become 5,
    // 5, 5.
    for (int j = 1; j < RAMP_POINTS; ++j) {
        if (isBad(w, j)) {
            w.i[j] = w.i[j - 1];
            w.v[j] = w.v[j - 1];
        }
    }
    movingAverage(w, out, CurvePoints);
    pinEnds(out, type == MEA_PANEL);
    return 1;
}

int smoothing_senza_rimbalzi(const _ramp_iv* in, _ramp_iv* out, _meaType type)
{
    _ramp_iv w = *in;
    *out = w;
    if (type == MEA_STRING) {
        clearBouncesString(w);
        movingAverage(w, out, BouncePoints);
        // The mean spreads the drop to zero current over several points; this cuts that slope at
        // its first value below 0.1 A.
        flattenAfterFirstLow(out);
    } else {
        clearBouncesPanel(w);
        movingAverage(w, out, BouncePoints);
    }
    pinEnds(out, type != MEA_STRING);
    return 1;
}
