/*
 * Turns a measured curve into figures at standard conditions and a pass or fail, working only on
 * the values passed in and keeping no state. A caller translates first and hands the resulting
 * pmax to judge, which derives the expected power itself. The power curve is built separately,
 * from whichever I-V curve it is given.
 */
#include "pvcalc/evaluation.h"

#include "pvcalc/pvcompute.h"
#include "pvcalc/smoothing.h"
#include "pvcalc/stc.h"
#include "pvcalc/sweep.h"

#include <cmath>

namespace {

constexpr double PowerCurvePeak = 9.5;

}  // namespace

bool cellTemperatureInRange(float t) { return t >= CellTemperatureMin && t <= CellTemperatureMax; }

StcResult translateToStc(const _ramp_iv& rounded, const KeyValues& opc, float G, float T,
                         const _panelFeature& ref)
{
    StcResult out{};
    KeyValues& s = out.values;
    float vmax = 0.0f, imax = 0.0f;
    compensazione_curva(&rounded, &out.curve, opc.isc, opc.voc, G, T, &ref, &s.vmpp, &s.impp, &s.pmax, &vmax,
                        &imax);
    // From here the key values replace the vmpp, impp and pmax that compensazione_curva found on
    // the curve. Isc comes first because the voltage translation takes it.
    s.isc = compensazione_pto_corrente(opc.isc, opc.isc, G, T, &ref);
    s.voc = compensazione_pto_tensione(opc.voc, opc.voc, 0, s.isc, G, T, &ref);
    s.impp = compensazione_pto_corrente(opc.impp, opc.isc, G, T, &ref);
    s.pmax = compensazione_potenza_secondo_qk(opc.pmax, G, T, &ref);
    s.vmpp = compensazione_vmpp_secondo_qk(s.impp, s.pmax);
    // Truncating the product and then dividing it ties vmpp to pmax: 8 A and 30.123 V give 240.98
    // W, then 30.12 V.
    s.pmax = rndf(s.vmpp * s.impp, 2);
    s.vmpp = rndf(s.pmax / s.impp, 2);
    s.voc = rndf(rndf(s.isc * s.voc, 2) / s.isc, 2);
    plotCurve(out.curve, s.isc, s.voc, &out.plot);
    return out;
}

float expectedPower(int modules, const _panelFeature& ref, float ageing)
{
    return static_cast<float>(static_cast<double>(static_cast<float>(modules) * ref.pmax) * (1.0 - ageing));
}

Verdict judge(_meaType type, int modules, float pmaxStc, const _panelFeature& ref, float ageing)
{
    Verdict v{};
    v.expectedPower = expectedPower(modules, ref, ageing);
    v.deltaPmax = DELTAPMAX(pmaxStc, v.expectedPower);
    // Any type but MEA_STRING takes the module test, which gets no module count.
    v.testResult = type == MEA_STRING ? evaluateTestStringa(v.deltaPmax, &ref, ageing)
                                      : evaluateTestPannello(pmaxStc, &ref, ageing);
    return v;
}

QVector<QPointF> powerCurvePoints(const _ramp_iv& curve)
{
    double maxP = 0.0;
    for (int k = 0; k < RAMP_POINTS; ++k) {
        float p = curve.i[k] * curve.v[k];
        // A NaN product fails this comparison and is passed over; an infinite one becomes maxP and
        // leaves the result empty.
        if (p > maxP)
            maxP = p;
    }
    QVector<QPointF> points;
    if (!(maxP > 0.0) || !std::isfinite(maxP))
        return points;
    points.reserve(RAMP_POINTS);
    for (int k = 0; k < RAMP_POINTS; ++k) {
        double v = curve.v[k];
        // With maxP at 200 W, a point of 5 A and 20 V lands at 4.75.
        double p = static_cast<float>(curve.i[k] * PowerCurvePeak * curve.v[k] / maxP);
        if (std::isfinite(v) && std::isfinite(p))
            points.append(QPointF(v, p));
    }
    return points;
}
