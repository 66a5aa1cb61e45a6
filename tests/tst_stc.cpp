// Translation to standard conditions, cell temperature and pass/fail tests.
#include "pvcalc/pvcompute.h"
#include "pvcalc/stc.h"
#include "sim/pvmodel.h"
#include "tests/kit/exactfloat.h"
#include "tests/kit/modelkit.h"
#include "tests/kit/testkit.h"

#include <limits>

namespace {

// Checks the translation of measured currents, voltages, powers and whole curves to 1000 W/m2 and
// 25 C, together with the cell temperature and the pass/fail decisions. The table tests call
// single functions with the data of refModule. The helpers operatingValues and translate repeat
// the longer chain: a sweep is rounded and reduced to operating values, which are then translated
// both as a curve and as single values. workedModuleValues runs that chain on fixed numbers,
// modelTranslation on a simulated module. Rounded results feed the next step, so the order of the
// steps affects the last digits.
const float Inf = std::numeric_limits<float>::infinity();
// NaN is unequal to itself under ==, so rows that expect it rely on COMPARE_FLOAT accepting two
// NaNs as a match.
const float NaN = std::numeric_limits<float>::quiet_NaN();

// A 250 W crystalline module.
_panelFeature refModule()
{
    // The braces zero the fields that are not set here. Coefficients are in percent per degree and
    // tolerances in percent: kpmax = -0.43 acts as 0.0043 per degree, and 3 % of 250 W is 7.5 W.
    _panelFeature f{};
    f.pmax = 250.0f;
    f.impp = 8.15f;
    f.vmpp = 30.7f;
    f.isc = 8.75f;
    f.voc = 37.4f;
    f.type = 1;
    f.noct = 45.0f;
    f.kisc = 0.05f;
    f.kvoc = -0.32f;
    f.kpmax = -0.43f;
    f.tollp = 3.0f;
    f.tollm = 3.0f;
    return f;
}

// The operating values of a sweep as the measuring screens form them from
// the calibrated curve and the board's short-circuit current and
// open-circuit voltage.
struct OperatingValues {
    _ramp_iv ramp;  // rounded
    float isc, voc, impp, vmpp, pmax;
};

OperatingValues operatingValues(const _ramp_iv& measured, float isc, float voc)
{
    OperatingValues o{};
    // The voltage takes a detour through a power cut to two decimals: 33.87 * 7.123 = 241.256
    // becomes 241.25, and 241.25 / 7.123 = 33.869 becomes 33.86. The current is a divisor, so it
    // must not be 0.
    o.voc = rndf(rndf(voc * isc, 2) / isc, 2);
    o.isc = rndCurrent(isc);
    for (int k = 0; k < RAMP_POINTS; ++k) {
        o.ramp.i[k] = rndCurrent(measured.i[k]);
        o.ramp.v[k] = rndVoltage(measured.v[k]);
        float p = rndPower(o.ramp.v[k] * o.ramp.i[k]);
        // Compares rounded powers, starting from the 0 set by the initialisation. The strict
        // comparison keeps the first of several points that round to the same power.
        if (p > o.pmax) {
            o.impp = o.ramp.i[k];
            o.vmpp = o.ramp.v[k];
            o.pmax = p;
        }
    }
    // The coarser rndPower value only served to pick the point; here 6.55 * 27.6 gives 180.78. The
    // voltage is then derived back from it and ends at 27.59 instead of 27.6. A sweep without a
    // point of positive power would divide 0 by 0 here.
    o.pmax = rndf(o.impp * o.vmpp, 2);
    o.vmpp = rndf(o.pmax / o.impp, 2);
    return o;
}

// The standard-condition values the screens derive from the operating ones.
struct StcValues {
    // Holds two separate results for the maximum power point, one searched on the translated curve
    // and one from the single values. They need not agree: the worked point gives 242 W on the
    // curve and 243.88 W by the other way.
    _ramp_iv ramp;
    float curveVmpp, curveImpp, curvePmax, vmax, imax;  // of the translated curve
    float isc, voc, impp, vmpp, pmax;
};

StcValues translate(const OperatingValues& o, float G, float T, const _panelFeature& f)
{
    StcValues s{};
    // Takes the operating current and voltage as references, not the translated ones, so it does
    // not depend on the steps below.
    compensazione_curva(&o.ramp, &s.ramp, o.isc, o.voc, G, T, &f, &s.curveVmpp, &s.curveImpp, &s.curvePmax, &s.vmax,
                        &s.imax);
    s.isc = compensazione_pto_corrente(o.isc, o.isc, G, T, &f);
    // Passes the translated short-circuit current, so s.isc has to be set before this call.
    s.voc = compensazione_pto_tensione(o.voc, o.voc, 0, s.isc, G, T, &f);
    s.impp = compensazione_pto_corrente(o.impp, o.isc, G, T, &f);
    s.pmax = compensazione_potenza_secondo_qk(o.pmax, G, T, &f);
    // The voltage is not translated from o.vmpp but follows from power over current, 244 / 7.97 =
    // 30.6, so both must already be translated.
    s.vmpp = compensazione_vmpp_secondo_qk(s.impp, s.pmax);
    // The same detour as for the operating values: 30.6 * 7.97 = 243.882 is cut to 243.88 and
    // replaces the 244, then 243.88 / 7.97 = 30.5998 is cut to 30.59.
    s.pmax = rndf(s.vmpp * s.impp, 2);
    s.vmpp = rndf(s.pmax / s.impp, 2);
    // In the worked case 8.67 * 36.7 = 318.189 is cut to 318.18, and dividing by 8.67 gives
    // 36.698, cut to 36.69.
    s.voc = rndf(rndf(s.isc * s.voc, 2) / s.isc, 2);
    return s;
}

// A sweep of the model from open circuit (index 0) to short circuit.
_ramp_iv sweep(const sim::PvCurve& curve)
{
    _ramp_iv r;
    for (int k = 0; k < RAMP_POINTS; ++k) {
        // Index 0 gets the full open-circuit voltage and the last index exactly 0 V. Multiplying
        // before dividing keeps the calculation in floating point; the integer ratio on its own
        // would be 0 for every index but the first.
        double v = curve.voc() * (RAMP_POINTS - 1 - k) / (RAMP_POINTS - 1);
        r.v[k] = static_cast<float>(v);
        r.i[k] = static_cast<float>(curve.current(v));
    }
    return r;
}

using modelkit::modelFeature;

// The sign is kept: a positive result means the value lies above the reference, which must not be
// 0.
double percent(double value, double reference) { return (value - reference) / reference * 100.0; }

}  // namespace

class TestStc : public QObject {
    Q_OBJECT
private slots:
    void currentPoint_data()
    {
        QTest::addColumn<float>("I");
        QTest::addColumn<float>("G");
        QTest::addColumn<float>("T");
        QTest::addColumn<float>("expected");
        // The conditions enter as 812 W/m2 and 47.3 C. Scaling gives 7.12 * 1000 / 812 = 8.768,
        // and 22.3 degrees at 0.05 % each take off about 1.1 %, leaving 8.67.
        QTest::newRow("worked Isc") << 7.12f << 812.4f << 47.26f << 8.67f;
        QTest::newRow("worked Impp") << 6.55f << 812.4f << 47.26f << 7.97f;
        QTest::newRow("worked knee") << 3.2f << 812.4f << 47.26f << 3.89f;
        QTest::newRow("worked open end") << 0.05f << 812.4f << 47.26f << 0.06f;
        QTest::newRow("at STC: rndCurrent") << 8.999f << 1000.0f << 25.0f << 8.99f;
        QTest::newRow("at STC, rounded conditions") << 1.2395f << 1000.4f << 25.04f << 1.24f;
        QTest::newRow("no irradiance") << 7.12f << 0.0f << 25.0f << 0.0f;
        QTest::newRow("negative irradiance") << 7.12f << -5.0f << 25.0f << 0.0f;
        QTest::newRow("NaN irradiance") << 7.12f << NaN << 25.0f << 0.0f;
        // The test for missing irradiance looks at the value before rounding. 0.3 passes it, then
        // rounds to 0 and divides, which gives Inf, or NaN when the current is 0 as well.
        QTest::newRow("irradiance rounds to 0") << 7.12f << 0.3f << 25.0f << Inf;
        QTest::newRow("no current, irradiance rounds to 0") << 0.0f << 0.3f << 25.0f << NaN;
    }
    void currentPoint()
    {
        QFETCH(float, I);
        QFETCH(float, G);
        QFETCH(float, T);
        QFETCH(float, expected);
        _panelFeature f = refModule();
        // The second argument is 99 in all rows, although the worked conditions belong to an Isc
        // of 7.12. The expected values therefore also pin that it has no influence.
        COMPARE_FLOAT(compensazione_pto_corrente(I, 99.0f, G, T, &f), expected);
    }

    void voltagePoint_data()
    {
        QTest::addColumn<float>("V");
        QTest::addColumn<float>("Voc");
        QTest::addColumn<float>("G");
        QTest::addColumn<float>("T");
        QTest::addColumn<float>("expected");
        QTest::newRow("worked Voc") << 33.86f << 33.86f << 812.4f << 47.26f << 36.7f;
        QTest::newRow("worked Vmpp") << 27.6f << 33.86f << 812.4f << 47.26f << 30.4f;
        QTest::newRow("worked knee") << 31.9f << 33.86f << 812.4f << 47.26f << 34.7f;
        // At given conditions the translation adds the same offset along the curve: 0 V becomes
        // 2.8 V just as 27.6 V becomes 30.4 V. The short-circuit end therefore does not stay at 0.
        QTest::newRow("worked short-circuit end") << 0.0f << 33.86f << 812.4f << 47.26f << 2.8f;
        // The open-circuit voltage enters rounded: 35.4 V, not 35.37 V.
        QTest::newRow("rounded Voc") << 30.59f << 35.37f << 834.5f << 76.0f << 36.8f;
        QTest::newRow("at STC: rndVoltage") << 12.35f << 37.0f << 1000.0f << 25.0f << 12.4f;
        // 45 degrees below the reference at 0.32 % of 30 V each lower the voltage by about 4.3 V.
        // That would take 1 V below zero, so the result is held at 0.
        QTest::newRow("below zero") << 1.0f << 30.0f << 1000.0f << -20.0f << 0.0f;
        QTest::newRow("no irradiance") << 30.0f << 37.0f << 0.0f << 25.0f << 0.0f;
        QTest::newRow("negative irradiance") << 30.0f << 37.0f << -1.0f << 25.0f << 0.0f;
        // As with the current, an irradiance that is positive but rounds to 0 gets past the check
        // and divides by zero.
        QTest::newRow("irradiance rounds to 0") << 30.0f << 37.0f << 0.4f << 25.0f << Inf;
    }
    void voltagePoint()
    {
        QFETCH(float, V);
        QFETCH(float, Voc);
        QFETCH(float, G);
        QFETCH(float, T);
        QFETCH(float, expected);
        _panelFeature f = refModule();
        // The two currents are arbitrary here, while translate passes 0 and the translated Isc.
        // The worked rows still give the values that workedModuleValues builds on.
        COMPARE_FLOAT(compensazione_pto_tensione(V, Voc, 5.0f, 6.0f, G, T, &f), expected);
    }

    void power_data()
    {
        QTest::addColumn<float>("P");
        QTest::addColumn<float>("G");
        QTest::addColumn<float>("T");
        QTest::addColumn<float>("expected");
        // 180.78 * 1000 / 812 = 222.6, and 22.3 degrees at 0.43 % raise it by the factor 1.0959 to
        // 243.98, rounded to 244.
        QTest::newRow("worked") << 180.78f << 812.4f << 47.26f << 244.0f;
        QTest::newRow("at STC: rndPower") << 249.5f << 1000.0f << 25.0f << 250.0f;
        QTest::newRow("no irradiance") << 249.5f << 0.0f << 25.0f << 250.0f;
        // Unlike current and voltage, the power is returned merely rounded when there is no usable
        // irradiance, and a value that rounds to 0 counts as none, so no Inf appears.
        QTest::newRow("irradiance rounds to 0") << 249.4f << 0.4f << 25.0f << 249.0f;
        QTest::newRow("negative irradiance") << 249.4f << -3.0f << 25.0f << 249.0f;
    }
    void power()
    {
        QFETCH(float, P);
        QFETCH(float, G);
        QFETCH(float, T);
        QFETCH(float, expected);
        _panelFeature f = refModule();
        COMPARE_FLOAT(compensazione_potenza_secondo_qk(P, G, T, &f), expected);
    }

    void vmppFromPower()
    {
        COMPARE_FLOAT(compensazione_vmpp_secondo_qk(7.97f, 244.0f), 30.6f);
        // A zero current is not caught, so the division gives Inf.
        COMPARE_FLOAT(compensazione_vmpp_secondo_qk(0.0f, 244.0f), Inf);
    }

    void workedModuleValues()
    {
        // A sweep at 812.4 W/m2 and 47.26 C: the screens' operating values, then
        // their translation.
        _panelFeature f = refModule();
        // The other points stay at 0 A and 0 V, so index 100 is the only one with power and must
        // be chosen as the maximum.
        _ramp_iv measured{};
        measured.i[100] = 6.55f;
        measured.v[100] = 27.6f;
        OperatingValues o = operatingValues(measured, 7.123f, 33.87f);
        COMPARE_FLOAT(o.isc, 7.12f);
        COMPARE_FLOAT(o.voc, 33.86f);  // truncated through the product with the current
        COMPARE_FLOAT(o.pmax, 180.78f);
        COMPARE_FLOAT(o.vmpp, 27.59f);
        StcValues s = translate(o, 812.4f, 47.26f, f);
        COMPARE_FLOAT(s.isc, 8.67f);
        COMPARE_FLOAT(s.voc, 36.69f);
        COMPARE_FLOAT(s.impp, 7.97f);
        COMPARE_FLOAT(s.vmpp, 30.59f);
        COMPARE_FLOAT(s.pmax, 243.88f);
    }

    void curveTranslation()
    {
        _panelFeature f = refModule();
        _ramp_iv in{};
        in.i[0] = 0.05f;
        in.v[0] = 33.9f;
        in.i[100] = 3.2f;
        in.v[100] = 31.9f;
        in.i[300] = 6.55f;
        in.v[300] = 27.6f;
        in.i[511] = 7.12f;
        in.v[511] = 0.0f;
        _ramp_iv out;
        // Starting from -1, which is not a valid result here, shows an output that the function
        // fails to write.
        float vmpp = -1, impp = -1, pmax = -1, vmax = -1, imax = -1;
        compensazione_curva(&in, &out, 7.12f, 33.86f, 812.4f, 47.26f, &f, &vmpp, &impp, &pmax, &vmax, &imax);
        // Index 200 was never filled in. Its 0 A stays 0 A, but its 0 V still receives the 2.8 V
        // offset.
        const int points[] = {0, 100, 300, 511, 200};
        const float currents[] = {0.06f, 3.89f, 7.97f, 8.67f, 0.0f};
        const float voltages[] = {36.7f, 34.7f, 30.4f, 2.8f, 2.8f};
        for (int n = 0; n < 5; ++n) {
            COMPARE_FLOAT(out.i[points[n]], currents[n]);
            COMPARE_FLOAT(out.v[points[n]], voltages[n]);
        }
        COMPARE_FLOAT(pmax, 242.0f);  // rndPower(30.4 * 7.97)
        COMPARE_FLOAT(vmpp, 30.4f);
        COMPARE_FLOAT(impp, 7.97f);
        COMPARE_FLOAT(vmax, 36.7f);
        COMPARE_FLOAT(imax, 8.67f);
    }

    void curveMaximumPowerIsFirstOfTies()
    {
        _panelFeature f = refModule();
        _ramp_iv in;
        // Gives the remaining points 1 W, well below the 100 W candidates set next.
        for (int k = 0; k < RAMP_POINTS; ++k) {
            in.i[k] = 1.0f;
            in.v[k] = 1.0f;
        }
        in.i[100] = 2.0f;
        in.v[100] = 50.0f;  // 100 W
        in.i[200] = 4.0f;
        in.v[200] = 25.0f;  // 100 W
        in.i[300] = 4.0f;
        in.v[300] = 24.9f;  // 99.6 W, rounds to 100 too
        in.i[400] = 0.5f;
        in.v[400] = 60.0f;  // the largest voltage
        in.i[450] = 9.0f;
        in.v[450] = 0.5f;   // the largest current
        float vmpp, impp, pmax, vmax, imax;
        // At STC the curve is only rounded, and in and out may be the same curve.
        compensazione_curva(&in, &in, 9.0f, 60.0f, 1000.0f, 25.0f, &f, &vmpp, &impp, &pmax, &vmax, &imax);
        // Three points round to 100 W, and the values of index 100 are expected because later ties
        // do not replace the first.
        COMPARE_FLOAT(pmax, 100.0f);
        COMPARE_FLOAT(vmpp, 50.0f);
        COMPARE_FLOAT(impp, 2.0f);
        COMPARE_FLOAT(vmax, 60.0f);
        COMPARE_FLOAT(imax, 9.0f);
        COMPARE_FLOAT(in.v[300], 24.9f);
    }

    void curveWithoutPower()
    {
        _panelFeature f = refModule();
        _ramp_iv in{};
        for (int k = 0; k < RAMP_POINTS; ++k)
            in.v[k] = 0.1f * k;
        _ramp_iv out;
        // The outputs start at 9, so each 0 below must have been written by the call even though
        // no point has power.
        float vmpp = 9, impp = 9, pmax = 9, vmax = 9, imax = 9;
        compensazione_curva(&in, &out, 0.0f, 51.1f, 1000.0f, 25.0f, &f, &vmpp, &impp, &pmax, &vmax, &imax);
        COMPARE_FLOAT(pmax, 0.0f);
        COMPARE_FLOAT(vmpp, 0.0f);
        COMPARE_FLOAT(impp, 0.0f);
        COMPARE_FLOAT(imax, 0.0f);
        // The largest voltage is tracked apart from the power, so it is found on a curve without
        // current: 0.1 * 511 = 51.1.
        COMPARE_FLOAT(vmax, 51.1f);
        // No irradiance: every point is 0.
        compensazione_curva(&in, &out, 0.0f, 51.1f, 0.0f, 25.0f, &f, &vmpp, &impp, &pmax, &vmax, &imax);
        COMPARE_FLOAT(vmax, 0.0f);
        COMPARE_FLOAT(out.v[511], 0.0f);
    }

    void cellTemperature_data()
    {
        QTest::addColumn<int>("probe");
        QTest::addColumn<int>("n");
        QTest::addColumn<float>("T");
        QTest::addColumn<float>("G");
        QTest::addColumn<float>("Voc");
        QTest::addColumn<float>("expected");
        QTest::newRow("module probe, not rounded") << int(PROBE_MODULE) << 1 << 45.678f << 800.0f << 36.0f << 45.678f;
        QTest::newRow("manual, not rounded") << int(PROBE_MANUAL) << 1 << 33.333f << 0.0f << 0.0f << 33.333f;
        // A source number that is not one of the known probes falls back to the measured
        // temperature, unchanged.
        QTest::newRow("other source") << 9 << 4 << -12.34f << 500.0f << 30.0f << -12.34f;
        // The module warms by (noct - 20) * G / 800 above ambient: 20 + 25 * 800 / 800 = 45. In
        // the next row the inputs round to 21.3 and 812, which gives 21.3 + 25.375 = 46.675.
        QTest::newRow("ambient, NOCT example") << int(PROBE_AMBIENT) << 1 << 20.0f << 800.0f << 0.0f << 45.0f;
        QTest::newRow("ambient, rounded inputs") << int(PROBE_AMBIENT) << 1 << 21.34f << 812.4f << 0.0f << 46.6749992f;
        // Up to a rounded 300 W/m2 the automatic mode assumes 25 C ambient: 25 + 25 * 300 / 800 =
        // 34.375. Above that it works from the open-circuit voltage. The measured 99 C plays no
        // part in either case.
        QTest::newRow("auto at 300 W/m2") << int(PROBE_AUTO) << 1 << 99.0f << 300.4f << 36.0f << 34.375f;
        QTest::newRow("auto at 301 W/m2") << int(PROBE_AUTO) << 1 << 99.0f << 300.5f << 36.0f << 21.1041279f;
        // 72 V over two modules gives the same temperature as 36 V over one, so the voltage counts
        // per module.
        QTest::newRow("auto, string of 2") << int(PROBE_AUTO) << 2 << 99.0f << 300.5f << 72.0f << 21.1041279f;
        QTest::newRow("auto, string of 3") << int(PROBE_AUTO) << 3 << 0.0f << 812.4f << 101.37f << 55.4552307f;
    }
    void cellTemperature()
    {
        QFETCH(int, probe);
        QFETCH(int, n);
        QFETCH(float, T);
        QFETCH(float, G);
        QFETCH(float, Voc);
        QFETCH(float, expected);
        _panelFeature f = refModule();
        COMPARE_FLOAT(calcola_temperatura(probe, n, T, G, Voc, &f), expected);
    }

    void ambientFromCellTemperature()
    {
        _panelFeature f = refModule();
        COMPARE_FLOAT(calcola_temperatura_ambiente_da_modulo(45.0f, 800.0f, &f), 20.0f);
        // Back from the cell temperature of an ambient reading of 21.34 C; G is not rounded.
        float cell = calcola_temperatura(PROBE_AMBIENT, 1, 21.34f, 812.4f, 0.0f, &f);
        // The cell temperature of 46.675 enters as 46.7, and 46.7 - 25 * 812.4 / 800 = 21.31 is
        // rounded to 21.3.
        COMPARE_FLOAT(calcola_temperatura_ambiente_da_modulo(cell, 812.4f, &f), 21.3f);
        COMPARE_FLOAT(calcola_temperatura_ambiente_da_modulo(25.0f, 0.0f, &f), 25.0f);
        // The cell temperature enters rounded, the irradiance does not.
        COMPARE_FLOAT(calcola_temperatura_ambiente_da_modulo(29.05f, 1059.7f, &f), -4.0f);
        // With the unrounded irradiance the rise is 32.756 and the result 27.04, which rounds to
        // 27.0. A rounded 1048 would give 27.05, right on the rounding boundary.
        COMPARE_FLOAT(calcola_temperatura_ambiente_da_modulo(59.8f, 1048.2f, &f), 27.0f);
    }

    void moduleTest_data()
    {
        QTest::addColumn<float>("P");
        QTest::addColumn<float>("tollm");
        QTest::addColumn<float>("d");
        QTest::addColumn<int>("result");
        // The plain limit is 250 * 0.97 = 242.5, yet 242.43 passes and 242.42 fails, so the lower
        // side has a slack of about 0.07 W. The upper side has none: 257.5 passes and 257.51
        // fails.
        QTest::newRow("lower limit with slack") << 242.43f << 3.0f << 0.0f << 1;
        QTest::newRow("below lower limit") << 242.42f << 3.0f << 0.0f << 0;
        // Only the size of the tolerance counts; a negative sign does not move the limit to the
        // other side of the rating.
        QTest::newRow("negative tolerance, inside") << 242.43f << -3.0f << 0.0f << 1;
        QTest::newRow("negative tolerance, below") << 242.42f << -3.0f << 0.0f << 0;
        QTest::newRow("upper limit") << 257.5f << 3.0f << 0.0f << 1;
        QTest::newRow("above upper limit") << 257.51f << 3.0f << 0.0f << 0;
        QTest::newRow("rated") << 250.0f << 3.0f << 0.0f << 1;
        // The last argument is the ageing as a fraction. At 0.1 the rating drops to 225 W, which
        // puts the limits near 218 W and at 231.75 W.
        QTest::newRow("aged, inside") << 220.0f << 3.0f << 0.1f << 1;
        QTest::newRow("aged, below") << 213.0f << 3.0f << 0.1f << 0;
        QTest::newRow("aged, upper inside") << 231.0f << 3.0f << 0.1f << 1;
        QTest::newRow("aged, above") << 232.0f << 3.0f << 0.1f << 0;
        // Comparisons with NaN are false, and the expected result is a failed test, not a pass by
        // default.
        QTest::newRow("NaN power") << NaN << 3.0f << 0.0f << 0;
    }
    void moduleTest()
    {
        QFETCH(float, P);
        QFETCH(float, tollm);
        QFETCH(float, d);
        QFETCH(int, result);
        _panelFeature f = refModule();
        f.tollm = tollm;
        QCOMPARE(evaluateTestPannello(P, &f, d), result);
        QCOMPARE(evaluateTest(1, P, &f, d), result);
        // Two modules: twice the power against twice the rating.
        QCOMPARE(evaluateTest(2, 2 * P, &f, d), result);
    }

    void moduleTestWithoutTolerance()
    {
        _panelFeature f = refModule();
        f.tollp = 0.0f;
        f.tollm = 0.0f;
        QCOMPARE(evaluateTestPannello(250.0f, &f, 0.0f), 1);
        QCOMPARE(evaluateTestPannello(250.01f, &f, 0.0f), 0);
        // With a tolerance of 0 the lower slack is gone too, so it depends on the tolerance and is
        // not a fixed number of watts.
        QCOMPARE(evaluateTestPannello(249.99f, &f, 0.0f), 0);
    }

    void stringTest_data()
    {
        QTest::addColumn<float>("deltaP");
        QTest::addColumn<float>("tollp");
        QTest::addColumn<float>("tollm");
        QTest::addColumn<int>("result");
        // The deviation is already in percent, and both sides allow 0.01 points beyond the
        // tolerance: 3.01 passes while 3.011 and -3.0101 fail. The module test has slack on the
        // lower side only.
        QTest::newRow("lower slack") << -3.01f << 3.0f << 3.0f << 1;
        QTest::newRow("upper slack") << 3.01f << 3.0f << 3.0f << 1;
        QTest::newRow("below") << -3.0101f << 3.0f << 3.0f << 0;
        QTest::newRow("above") << 3.011f << 3.0f << 3.0f << 0;
        QTest::newRow("signs ignored") << -3.01f << -3.0f << -3.0f << 1;
        QTest::newRow("signs ignored, above") << 3.011f << -3.0f << -3.0f << 0;
        // The two sides are independent. With 0 above and 5 below, -5 passes, while 0.02 already
        // exceeds the upper slack of 0.01.
        QTest::newRow("uneven window") << -5.0f << 0.0f << 5.0f << 1;
        QTest::newRow("uneven window, above") << 0.02f << 0.0f << 5.0f << 0;
        QTest::newRow("infinite") << Inf << 3.0f << 3.0f << 0;
        QTest::newRow("NaN") << NaN << 3.0f << 3.0f << 0;
    }
    void stringTest()
    {
        QFETCH(float, deltaP);
        QFETCH(float, tollp);
        QFETCH(float, tollm);
        QFETCH(int, result);
        _panelFeature f = refModule();
        f.tollp = tollp;
        f.tollm = tollm;
        QCOMPARE(evaluateTestStringa(deltaP, &f, 0.0f), result);
        QCOMPARE(evaluateTestStringa(deltaP, &f, 0.5f), result);  // ageing plays no part
    }

    void unroundedTranslation()
    {
        _panelFeature f = refModule();
        COMPARE_FLOAT(currentOPCtoSTC(7.12f, 800.0f, 45.0f, &f), 8.98750019f);
        // Without irradiance these functions return the input unchanged, where
        // compensazione_pto_corrente returns 0.
        COMPARE_FLOAT(currentOPCtoSTC(7.12f, 0.0f, 45.0f, &f), 7.12f);
        // Scaling gives 200 * 1000 / 800 = 250. The other 43 W are 2 * 0.0043 * 20 * 250, so the
        // module count enters through the temperature term.
        COMPARE_FLOAT(powerOPCtoSTC(2, 200.0f, 800.0f, 45.0f, &f), 293.0f);
        COMPARE_FLOAT(powerOPCtoSTC(2, 200.0f, -1.0f, 45.0f, &f), 200.0f);
        // The voltage is simply the first argument, a power, divided by the second, a current.
        COMPARE_FLOAT(voltageOPCtoSTC(10.0f, 4.0f), 2.5f);
    }

    // The translation of a simulated module against the same model at
    // 1000 W/m2 and 25 C: how close the procedure comes.
    void modelTranslation_data()
    {
        QTest::addColumn<double>("irradiance");
        QTest::addColumn<double>("cellTemp");
        QTest::addColumn<double>("pmaxLimit");  // %
        // Only the power limit depends on the irradiance. It widens from 4 % to 6 % below 800 W/m2
        // and to 9 % below 500 W/m2.
        for (double g : {1000.0, 800.0, 600.0, 400.0}) {
            for (double t : {15.0, 25.0, 45.0, 60.0})
                QTest::addRow("%g W/m2, %g C", g, t) << g << t << (g >= 800 ? 4.0 : g >= 500 ? 6.0 : 9.0);
        }
        QTest::newRow("300 W/m2, 45 C") << 300.0 << 45.0 << 9.0;
    }
    void modelTranslation()
    {
        QFETCH(double, irradiance);
        QFETCH(double, cellTemp);
        QFETCH(double, pmaxLimit);
        sim::PvModule module;
        sim::PvCurve stc(module, {1000.0, 25.0, 1});
        _panelFeature f = modelFeature(module);
        sim::PvCurve opc(module, {irradiance, cellTemp, 1});
        OperatingValues o = operatingValues(sweep(opc), static_cast<float>(opc.isc()), static_cast<float>(opc.voc()));
        float G = static_cast<float>(irradiance);
        // The module probe returns its reading as it is, so the model's cell temperature reaches
        // the translation without another estimate in between.
        float T = calcola_temperatura(PROBE_MODULE, 1, static_cast<float>(cellTemp), G, o.voc, &f);
        StcValues s = translate(o, G, T, f);
        double isc = percent(s.isc, stc.isc());
        double voc = percent(s.voc, stc.voc());
        double pmax = percent(s.pmax, stc.pmax());
        double curvePmax = percent(s.curvePmax, stc.pmax());
        qInfo("Isc %+.2f%%, Voc %+.2f%%, Pmax %+.2f%% (of the translated curve %+.2f%%)", isc, voc, pmax, curvePmax);
        QVERIFY(std::fabs(isc) <= 0.5);
        QVERIFY(std::fabs(voc) <= 3.0);
        QVERIFY(std::fabs(pmax) <= pmaxLimit);
        QVERIFY(std::fabs(curvePmax) <= pmaxLimit);
        // The sweep runs from open circuit to 0 V, so the largest current and voltage of the
        // translated curve stand for Isc and Voc and get the same limits.
        QVERIFY(std::fabs(percent(s.imax, stc.isc())) <= 0.5);
        QVERIFY(std::fabs(percent(s.vmax, stc.voc())) <= 3.0);
        // At the reference conditions nothing is left to translate, so only rounding may separate
        // the two and the limit tightens to 0.1 %. The exact comparison works because the row
        // values are these same literals.
        if (irradiance == 1000.0 && cellTemp == 25.0) {
            QVERIFY(std::fabs(isc) <= 0.1 && std::fabs(voc) <= 0.1 && std::fabs(pmax) <= 0.1);
            QVERIFY(std::fabs(curvePmax) <= 0.1);
        }
    }
};

MERIDO_TEST_MAIN(TestStc)
#include "tst_stc.moc"
