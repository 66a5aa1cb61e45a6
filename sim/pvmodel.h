#pragma once

// A physical model of a PV module or string: the single-diode equation
//   I = Iph - I0 (exp((V + I Rs) / (n Ns Vt)) - 1) - (V + I Rs) / Rsh
// per module, modules in series, fitted to the rated short-circuit current
// and open-circuit voltage and their temperature coefficients.
namespace sim {

struct PvModule {
    double iscStc = 8.90;      // A at 1000 W/m2, 25 C
    double vocStc = 37.60;     // V
    int cells = 60;            // cells in series
    double idealFactor = 1.3;
    double rs = 0.30;          // ohm, series resistance of the module
    double rsh = 300.0;        // ohm, shunt resistance of the module
    double kisc = 0.05;        // %/C of Isc
    double kvoc = -0.31;       // %/C of Voc
};

struct PvConditions {
    double irradiance = 1000.0;  // W/m2
    double cellTemp = 25.0;      // C
    int modules = 1;             // in series
};

class PvCurve {
public:
    PvCurve(const PvModule& module, const PvConditions& conditions);

    // Current (A) at the string's terminal voltage volts; 0 beyond Voc.
    double current(double volts) const;
    double isc() const { return iscValue; }
    double voc() const { return vocValue; }
    // Maximum power point, found on a fine voltage grid.
    double pmax() const { return pmaxValue; }
    double vmpp() const { return vmppValue; }
    double impp() const { return pmaxValue > 0 ? pmaxValue / vmppValue : 0.0; }

private:
    double moduleCurrent(double volts) const;

    int modules;
    double iph = 0, i0 = 0, nsVt = 1, rs = 0, rsh = 1;
    double iscValue = 0, vocValue = 0, pmaxValue = 0, vmppValue = 0;
};

}  // namespace sim
