/*
 * Scales measured current, voltage and power to reference conditions, estimates cell temperature
 * and judges power against tolerances. The compensazione functions round their inputs and results,
 * and compensazione_curva applies the point forms along a curve before searching it for maximum
 * power. The OPCtoSTC functions work without rounding. Coefficients and tolerances are stored in
 * percent, hence the divisions by 100.
 */
#include "pvcalc/stc.h"

#include "pvcalc/pvcompute.h"

#include <cmath>

// Where an expression mixes float inputs with double literals, C++ evaluates
// it in double from left to right, as the results require; the casts mark
// where a step narrows to float.

float compensazione_pto_corrente(float I, float, float G, float T, const _panelFeature* feature)
{
    // The negated test also catches a G that is not a number.
    if (!(G > 0.0f))
        return 0.0f;
    float k = feature->kisc / 100.0f;
    float Tr = rndTemperature(T);
    float Gr = rndIrradiation(G);
    // With kisc 0.05, T 45, G 800 and I 8, this gives 8 * 0.99 * 1.25 = 9.9 before rounding.
    return rndCurrent(static_cast<float>(I * (k * (25.0 - Tr) + 1.0) * (1000.0 / Gr)));
}

float compensazione_pto_tensione(float V, float Voc, float, float, float G, float T, const _panelFeature* feature)
{
    if (!(G > 0.0f))
        return 0.0f;
    float k = feature->kvoc / 100.0f;
    float Tr = rndTemperature(T);
    float Gr = rndIrradiation(G);
    float Vocr = rndVoltage(Voc);
    double L = std::log(1000.0 / Gr);
    // The shift depends on Voc and not on V, so a whole curve moves by one amount. With kvoc -0.3,
    // Voc 40, T 45 and G 1000 it is 40 * 0.06 = 2.4 V.
    float r = static_cast<float>(V + Vocr * (k * (25.0 - Tr) + L * 0.06));
    if (r < 0.0f)
        r = 0.0f;
    return rndVoltage(r);
}

float compensazione_potenza_secondo_qk(float P, float G, float T, const _panelFeature* feature)
{
    float Tr = rndTemperature(T);
    float Gr = rndIrradiation(G);
    // Without irradiance the power comes back rounded but not translated, whereas the point
    // functions return zero.
    if (!(Gr > 0.0f))
        return rndPower(P);
    return rndPower(static_cast<float>(P * (1.0 + feature->kpmax / 100.0 * (25.0 - Tr)) * (1000.0 / Gr)));
}

float compensazione_vmpp_secondo_qk(float Impp, float Pmax) { return rndVoltage(Pmax / Impp); }

void compensazione_curva(const _ramp_iv* in, _ramp_iv* out, float Isc, float Voc, float G, float T,
                         const _panelFeature* feature, float* Vmpp, float* Impp, float* Pmax, float* Vmax,
                         float* Imax)
{
    *Imax = *Vmax = 0.0f;
    for (int k = 0; k < RAMP_POINTS; ++k) {
        // The current is read before out is written, because in and out may be the same curve.
        float I = in->i[k];
        out->i[k] = compensazione_pto_corrente(I, Isc, G, T, feature);
        out->v[k] = compensazione_pto_tensione(in->v[k], Voc, I, out->i[k], G, T, feature);
        if (out->v[k] > *Vmax)
            *Vmax = out->v[k];
        if (out->i[k] > *Imax)
            *Imax = out->i[k];
    }
    maximumPowerPoint(*out, Impp, Vmpp, Pmax);
}

float calcola_temperatura(int probe, int n, float T, float G, float Voc, const _panelFeature* feature)
{
    // The string voltage is divided by n to compare with one module's rated voc: 400 V over 10
    // modules is 40 V.
    float Vn = Voc / static_cast<float>(n);
    float Tr = rndTemperature(T);
    float Gr = rndIrradiation(G);
    float Vr = rndVoltage(Vn);
    switch (probe) {
    case PROBE_AMBIENT:
        // With noct 45, an ambient reading of 30 at 800 W/m2 gives 30 + 25 = 55.
        return static_cast<float>(Tr + ((feature->noct - 20.0) * Gr) / 800.0);
    case PROBE_AUTO:
        if (Gr > 300.0f) {
            float k = feature->kvoc / 100.0f;
            return static_cast<float>((Vr / feature->voc - 1.0) + k * (feature->noct - 20.0) * (Gr / 800.0)) / k;
        }
        // At 300 W/m2 or less the voltage is not used: noct 45 at 200 W/m2 gives 6.25 + 25 =
        // 31.25.
        return static_cast<float>((feature->noct - 20.0) * (Gr / 800.0) + 25.0);
    default:
        return T;
    }
}

float calcola_temperatura_ambiente_da_modulo(float Tmodule, float G, const _panelFeature* feature)
{
    // Undoes the PROBE_AMBIENT formula; the negative divisor turns the added rise into a
    // subtraction, so 55 at 800 W/m2 with noct 45 returns 30.
    return rndTemperature(static_cast<float>(rndTemperature(Tmodule) + (feature->noct - 20.0) * G / -800.0));
}

int evaluateTest(int n, float P, const _panelFeature* feature, float d)
{
    float expected = static_cast<float>(static_cast<double>(static_cast<float>(n) * feature->pmax) * (1.0 - d));
    float diff = P - expected;
    // The absolute values accept a tolerance stored with either sign. An expected 225 W with 5 %
    // gives -11.25 W here, which the slack widens to -11.3625 W.
    double low = expected * (-std::fabs(feature->tollm) / 100.0);
    double high = expected * (std::fabs(feature->tollp) / 100.0);
    // The lower limit has 1 % of itself as slack, the upper limit none.
    return static_cast<float>(1.01 * low) <= diff && diff <= static_cast<float>(high) ? 1 : 0;
}

int evaluateTestPannello(float P, const _panelFeature* feature, float d) { return evaluateTest(1, P, feature, d); }

int evaluateTestStringa(float deltaP, const _panelFeature* feature, float)
{
    float minus = std::fabs(feature->tollm);
    float plus = std::fabs(feature->tollp);
    // Both limits have 0.01 percentage points of slack, so -5.005 passes a 5 % tolerance.
    return deltaP >= -minus - 0.01 && deltaP <= plus + 0.01 ? 1 : 0;
}

float currentOPCtoSTC(float I, float G, float T, const _panelFeature* feature)
{
    if (G <= 0.0f)
        return I;
    return static_cast<float>(I * (1000.0 / G) + feature->kisc / 100.0 * (T - 25.0) * feature->isc);
}

float powerOPCtoSTC(int n, float P, float G, float T, const _panelFeature* feature)
{
    if (G <= 0.0f)
        return P;
    // The temperature term uses the rated power of n modules, not P. With kpmax -0.4, pmax 250, n
    // 1, T 45 and G 800, 200 W becomes 250 + 20 = 270 W.
    return static_cast<float>(P * (1000.0 / G) + feature->kpmax / -100.0 * (T - 25.0) * feature->pmax * n);
}

float voltageOPCtoSTC(float a, float b) { return a / b; }
