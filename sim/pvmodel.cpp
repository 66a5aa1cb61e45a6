/*
 * Solves the single-diode equation for one module and extends it to a series string. The
 * constructor fits the photocurrent and saturation current to the conditions, then finds open
 * circuit and the maximum power point through the same solver later queries use, so the fitted
 * values must be set before its first call.
 */
#include "sim/pvmodel.h"

#include <algorithm>
#include <cmath>

namespace sim {
namespace {

constexpr double Boltzmann = 1.380649e-23;
constexpr double Charge = 1.602176634e-19;

double thermalVoltage(double celsius) { return Boltzmann * (celsius + 273.15) / Charge; }

}  // namespace

PvCurve::PvCurve(const PvModule& module, const PvConditions& conditions)
    : modules(std::max(1, conditions.modules)), rs(module.rs), rsh(module.rsh)
{
    double dt = conditions.cellTemp - 25.0;
    double g = std::max(0.0, conditions.irradiance) / 1000.0;
    nsVt = module.idealFactor * module.cells * thermalVoltage(conditions.cellTemp);
    // Saturation current that gives the rated Voc at 1000 W/m2 and this temperature.
    double iscFull = module.iscStc * (1.0 + module.kisc / 100.0 * dt);
    double vocFull = module.vocStc * (1.0 + module.kvoc / 100.0 * dt);
    i0 = (iscFull - vocFull / rsh) / (std::exp(vocFull / nsVt) - 1.0);
    // Irradiance scales only the photocurrent, as i0 is fitted at full sun; in the dark Voc and
    // power stay 0.
    iph = iscFull * g;

    iscValue = current(0.0);
    // Open-circuit voltage of one module by bisection on I(V) = 0.
    double lo = 0.0, hi = vocFull * 1.5;
    if (iph <= 0.0) {
        hi = 0.0;
    } else {
        for (int k = 0; k < 100; ++k) {
            double mid = 0.5 * (lo + hi);
            (moduleCurrent(mid) > 0.0 ? lo : hi) = mid;
        }
    }
    vocValue = lo * modules;
    for (int k = 1; k < 4000; ++k) {
        double v = vocValue * k / 4000.0;
        double p = v * current(v);
        if (p > pmaxValue) {
            pmaxValue = p;
            vmppValue = v;
        }
    }
}

double PvCurve::moduleCurrent(double volts) const
{
    // Newton on f(I) = Iph - I0 (e^((V + I Rs)/nVt) - 1) - (V + I Rs)/Rsh - I
    double i = iph;
    for (int k = 0; k < 60; ++k) {
        double e = std::exp((volts + i * rs) / nsVt);
        double f = iph - i0 * (e - 1.0) - (volts + i * rs) / rsh - i;
        // With positive i0, rs and rsh the slope stays below -1, so the step never divides by
        // zero.
        double df = -i0 * e * rs / nsVt - rs / rsh - 1.0;
        double step = f / df;
        i -= step;
        if (std::fabs(step) < 1e-12)
            break;
    }
    return i;
}

double PvCurve::current(double volts) const
{
    // Series modules share the voltage: 60 V over 2 modules is solved at 30 V each. The negative
    // current past Voc, which the bisection needs, is cut to 0 here.
    double i = moduleCurrent(volts / modules);
    return i > 0.0 ? i : 0.0;
}

}  // namespace sim
