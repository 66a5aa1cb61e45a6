/*
 * Takes a module sweep from raw counts to calibrated and rounded curves, the maximum-power point
 * and a scaled plot, and holds the checks and messages that go with a sweep. Within processSweep
 * each stage feeds the next: power is searched in the rounded curve, the plot is made from that
 * same curve, and the axis scales come from the finished plot. The irradiance tests and error
 * texts stand apart and share no state with it.
 */
#include "pvcalc/pvcompute.h"
#include "pvcalc/smoothing.h"
#include "pvcalc/sweep.h"

#include <QCoreApplication>
#include <cmath>

SweepCurves processSweep(const _raw_ramp_iv& raw, const _info_last& info, const _configParam& config,
                         const std::function<void(int)>& progress)
{
    SweepCurves out{};
    float isc = correzCorrente(info.icc, config.adci1, config.adci1offset);
    // This needs the unrounded isc, so it comes before the rounded value is stored in out.
    out.voc = truncatedVoc(correzTensione(info.voc, config.adcv1, config.adcv1offset), isc);
    out.isc = rndCurrent(isc);

    for (int k = 0; k < RAMP_POINTS; ++k) {
        out.measured.i[k] = correzCorrente(raw.i[k], config.adci1, config.adci1offset);
        out.measured.v[k] = correzTensione(raw.v[k], config.adcv1, config.adcv1offset);
        out.rounded.i[k] = rndCurrent(out.measured.i[k]);
        out.rounded.v[k] = rndVoltage(out.measured.v[k]);
        // Called within the conversion loop, so the callback's running time adds to the sweep's
        // processing.
        if (progress)
            progress(k);
    }
    maximumPowerPoint(out.rounded, &out.impp, &out.vmpp, &out.pmax);
    pinMaximumPower(out.impp, &out.vmpp, &out.pmax);

    plotCurve(out.rounded, out.isc, out.voc, &out.plot);
    double maxV = 0.0;
    double maxI = 0.0;
    out.points = curvePoints(out.plot, &maxV, &maxI);
    out.scaleV = panelVScale(maxV);
    out.scaleI = panelIScale(maxI);
    return out;
}

// For 37.456 V and 8.5 A the product 318.376 is cut to 318.37, and dividing back gives 37.45 V.
float truncatedVoc(float voc, float isc) { return rndf(rndf(voc * isc, 2) / isc, 2); }

// The incoming vmpp is needed for the product before it is replaced. With 8.13 A and 30.27 V, pmax
// becomes 246.09 and vmpp 30.26.
void pinMaximumPower(float impp, float* vmpp, float* pmax)
{
    *pmax = rndf(impp * *vmpp, 2);
    *vmpp = rndf(*pmax / impp, 2);
}

void plotCurve(const _ramp_iv& curve, float isc, float voc, _ramp_iv* plot, int mode)
{
    // Smoothing comes first because averaging and pinning change the end values that the rescaling
    // measures. MEA_PANEL also sets the direction rescaleCurve relies on, with short circuit at
    // the last index.
    smoothing(&curve, plot, MEA_PANEL, mode);
    rescaleCurve(plot, isc, voc);
}

void rescaleCurve(_ramp_iv* curve, float isc, float voc)
{
    for (int k = RAMP_POINTS - 1; k >= 0; --k) {
        if (curve->i[k] > 0.0f) {
            // The factor is fixed before the loop changes the array. For isc 9 and a found current
            // of 7.5 it is 1.2, so 5 A becomes 6 A.
            float factor = isc / curve->i[k];
            for (float& i : curve->i)
                i *= factor;
            // Leaving here keeps the currents from being scaled again at the next positive point.
            break;
        }
    }
    for (float end : curve->v) {
        if (end > 0.0f) {
            float factor = voc / end;
            for (float& v : curve->v)
                v *= factor;
            break;
        }
    }
}

QVector<QPointF> curvePoints(const _ramp_iv& curve, double* maxV, double* maxI)
{
    QVector<QPointF> points;
    points.reserve(RAMP_POINTS);
    *maxV = 0.0;
    *maxI = 0.0;
    for (int k = 0; k < RAMP_POINTS; ++k) {
        points.append(QPointF(curve.v[k], curve.i[k]));
        *maxV = std::max(*maxV, double(curve.v[k]));
        *maxI = std::max(*maxI, double(curve.i[k]));
    }
    return points;
}

bool irradianceSufficient(float irradiance, float minimum)
{
    // A reading equal to the minimum is enough.
    return std::isfinite(irradiance) && !(irradiance < minimum);
}

bool irradianceStable(float g1, float g2)
{
    if (!std::isfinite(g1) || !std::isfinite(g2))
        return false;
    float second = rndIrradiation(g2);
    float d = (rndIrradiation(g1) - second) / second * 100.0f;
    // The limit is chosen by the unrounded first reading, and exactly 700 still gets 3 %. Readings
    // of 800 and 790 differ by about 1.27 % and are stable.
    double limit = g1 > 700.0f ? 1.7 : 3.0;
    // A second reading that rounds to zero makes d infinite or not a number, which the finite test
    // rejects.
    return std::isfinite(d) && std::fabs(double(d)) < limit;
}

QString sweepErrorText(int status, bool boardRestored)
{
    // The literals are only marked for translation here; the lookup at the end uses the language
    // active at the call, and its context must match theirs.
    const char* text = nullptr;
    switch (status) {
    case PD_OVER_VOLTAGE:
        text = QT_TRANSLATE_NOOP("PanelIV", "Tensione Eccessiva.");
        break;
    case PD_OVER_CURRENT:
        text = QT_TRANSLATE_NOOP("PanelIV", "Corrente Eccessiva.");
        break;
    case PD_OVER_POWER:
        text = QT_TRANSLATE_NOOP("PanelIV", "Potenza Eccessiva.");
        break;
    case PD_OVER_ENERGY:
        text = QT_TRANSLATE_NOOP("PanelIV", "Energia Eccessiva.");
        break;
    case PD_REVERSE_POLARITY:
        text = QT_TRANSLATE_NOOP("PanelIV", "Polarità Inversa.");
        break;
    case PD_FLOATING_NEGATIVE:
        text = QT_TRANSLATE_NOOP("PanelIV", "Negativo Flottante.");
        break;
    case PD_LOW_VOLTAGE:
        text = QT_TRANSLATE_NOOP("PanelIV", "Tensione troppo bassa.");
        break;
    case PD_LOW_CURRENT:
        text = QT_TRANSLATE_NOOP("PanelIV", "Corrente troppo bassa.");
        break;
    case PD_OVERHEAT:
        text = QT_TRANSLATE_NOOP(
            "PanelIV", "Attendere raffreddamento...\nStrumento surriscaldato.\nAttendere prima di riprendere i test.");
        break;
    case PD_NO_REPLY:
        text = boardRestored ? QT_TRANSLATE_NOOP("PanelIV", "Eseguito ripristino modulo potenza.")
                             : QT_TRANSLATE_NOOP("PanelIV", "Problema di connessione al Power Device.");
        break;
    default:
        return {};
    }
    return QCoreApplication::translate("PanelIV", text);
}
