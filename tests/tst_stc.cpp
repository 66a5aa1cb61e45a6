// Translation to standard conditions, cell temperature and pass/fail tests.
#include "pvcalc/evaluation.h"
#include "pvcalc/pvcompute.h"
#include "pvcalc/stc.h"
#include "pvcalc/sweep.h"
#include "sim/pvmodel.h"
#include "tests/kit/exactfloat.h"
#include "tests/kit/modelkit.h"
#include "tests/kit/testkit.h"

#include <cmath>
#include <limits>

namespace {

// Expected where an irradiance above zero rounds to 0 and is then divided by; NaN also serves as
// bad input.
const float Inf = std::numeric_limits<float>::infinity();
const float NaN = std::numeric_limits<float>::quiet_NaN();

// A 250 W crystalline module.
_panelFeature refModule()
{
    // The braces set every field not named below to zero. The temperature coefficients are in
    // percent per degree and the tolerances in percent.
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

// Counts that convert to the given amperes and volts with decimal gains.
_configParam decimalGains()
{
    // One count is 0.0001 A or V, the inverse of the factor in counts, so a value survives the way
    // into counts and back. The other fields stay zero.
    _configParam cfg{};
    cfg.adci1 = 0.0001f;
    cfg.adcv1 = 0.0001f;
    return cfg;
}

// Rounds rather than casts, because a product such as 7.12 x 10000 may fall just under the whole
// number and a cast would lose a count.
int counts(double value) { return static_cast<int>(std::lround(value * 10000.0)); }

// The sweep of a measured curve and the board's short-circuit current and
// open-circuit voltage, as the measuring screens process it.
SweepCurves sweepOf(const _ramp_iv& measured, double isc, double voc)
{
    // The curve goes back into raw counts so that the screens' own conversion is under test. The
    // board's short-circuit and open-circuit readings travel apart from the curve and need not
    // equal its end points.
    _raw_ramp_iv raw{};
    for (int k = 0; k < RAMP_POINTS; ++k) {
        raw.i[k] = counts(measured.i[k]);
        raw.v[k] = counts(measured.v[k]);
    }
    _info_last info{};
    info.icc = counts(isc);
    info.voc = counts(voc);
    return processSweep(raw, info, decimalGains());
}

// Filled by position, so the order has to follow the fields of KeyValues: isc, voc, impp, vmpp,
// pmax. The tables below rely on the same order.
KeyValues keyValues(const SweepCurves& s) { return {s.isc, s.voc, s.impp, s.vmpp, s.pmax}; }

// Points of a curve: index, current, voltage.
struct CurvePoint {
    int k;
    float i;
    float v;
};
using CurvePoints = QVector<CurvePoint>;

// A sweep of the model from open circuit (index 0) to short circuit.
_ramp_iv sweep(const sim::PvCurve& curve)
{
    _ramp_iv r;
    for (int k = 0; k < RAMP_POINTS; ++k) {
        // Evenly spaced voltages, from voc at index 0 down to 0 at the last index. The current is
        // computed from the double, before the voltage is narrowed to float.
        double v = curve.voc() * (RAMP_POINTS - 1 - k) / (RAMP_POINTS - 1);
        r.v[k] = static_cast<float>(v);
        r.i[k] = static_cast<float>(curve.current(v));
    }
    return r;
}

using modelkit::modelFeature;

void compareKeyValues(const KeyValues& actual, const KeyValues& expected)
{
    COMPARE_FLOAT(actual.isc, expected.isc);
    COMPARE_FLOAT(actual.voc, expected.voc);
    COMPARE_FLOAT(actual.impp, expected.impp);
    COMPARE_FLOAT(actual.vmpp, expected.vmpp);
    COMPARE_FLOAT(actual.pmax, expected.pmax);
}

// Signed deviation from the reference, which must not be zero: 97 against 100 gives -3.
double percent(double value, double reference) { return (value - reference) / reference * 100.0; }

}  // namespace

// QFETCH needs these types known to Qt's meta-type system. The macro specialises a global
// template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(KeyValues)
Q_DECLARE_METATYPE(CurvePoints)

class TestStc : public QObject {
    Q_OBJECT
private slots:
    void currentPoint_data()
    {
        QTest::addColumn<float>("I");
        QTest::addColumn<float>("G");
        QTest::addColumn<float>("T");
        QTest::addColumn<float>("expected");
        // The irradiance enters as 812 and the temperature as 47.3. The factor is 1000/812 x (1 -
        // 0.0005 x 22.3) = 1.2178, so 7.12 A becomes 8.6707 and ends as 8.67. In the knee row 3.2
        // A becomes 3.897 and ends as 3.89: hundredths are cut, not rounded.
        QTest::newRow("worked Isc") << 7.12f << 812.4f << 47.26f << 8.67f;
        QTest::newRow("worked Impp") << 6.55f << 812.4f << 47.26f << 7.97f;
        QTest::newRow("worked knee") << 3.2f << 812.4f << 47.26f << 3.89f;
        QTest::newRow("worked open end") << 0.05f << 812.4f << 47.26f << 0.06f;
        QTest::newRow("at STC: rndCurrent") << 8.999f << 1000.0f << 25.0f << 8.99f;
        // Shows that the conditions are rounded first. With 1000.4 and 25.04 as they stand the
        // result would be about 1.2390 and end as 1.23; with 1000 and 25.0 it stays 1.2395, which
        // ends as 1.24.
        QTest::newRow("at STC, rounded conditions") << 1.2395f << 1000.4f << 25.04f << 1.24f;
        QTest::newRow("no irradiance") << 7.12f << 0.0f << 25.0f << 0.0f;
        QTest::newRow("negative irradiance") << 7.12f << -5.0f << 25.0f << 0.0f;
        // NaN is not greater than zero, so it has to end like a missing irradiance.
        QTest::newRow("NaN irradiance") << 7.12f << NaN << 25.0f << 0.0f;
        // 0.3 is above zero and so isn't treated as no irradiance, but it rounds to 0 and the
        // division gives infinity. With no current, as in the next row, the same step gives NaN.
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
        // The second argument is the same 99 in each row and plays no part in the expected values.
        COMPARE_FLOAT(compensazione_pto_corrente(I, 99.0f, G, T, &f), expected);
    }

    void voltagePoint_data()
    {
        QTest::addColumn<float>("V");
        QTest::addColumn<float>("Voc");
        QTest::addColumn<float>("G");
        QTest::addColumn<float>("T");
        QTest::addColumn<float>("expected");
        // The four worked rows share one shift of 2.84 V, added to each voltage whatever its size:
        // 33.86 gives 36.7, 27.6 gives 30.44 and so 30.4, 31.9 gives 34.7, and 0 gives 2.8.
        // Voltages end rounded to tenths.
        QTest::newRow("worked Voc") << 33.86f << 33.86f << 812.4f << 47.26f << 36.7f;
        QTest::newRow("worked Vmpp") << 27.6f << 33.86f << 812.4f << 47.26f << 30.4f;
        QTest::newRow("worked knee") << 31.9f << 33.86f << 812.4f << 47.26f << 34.7f;
        QTest::newRow("worked short-circuit end") << 0.0f << 33.86f << 812.4f << 47.26f << 2.8f;
        // The open-circuit voltage enters rounded: 35.4 V, not 35.37 V.
        QTest::newRow("rounded Voc") << 30.59f << 35.37f << 834.5f << 76.0f << 36.8f;
        QTest::newRow("at STC: rndVoltage") << 12.35f << 37.0f << 1000.0f << 25.0f << 12.4f;
        // 45 degrees below 25 at -0.32 percent of 30 V takes 4.32 V off, which would leave 1 V at
        // -3.32; the result is held at 0.
        QTest::newRow("below zero") << 1.0f << 30.0f << 1000.0f << -20.0f << 0.0f;
        QTest::newRow("no irradiance") << 30.0f << 37.0f << 0.0f << 25.0f << 0.0f;
        QTest::newRow("negative irradiance") << 30.0f << 37.0f << -1.0f << 25.0f << 0.0f;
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
        // The 5 and 6 stay the same in each row; the expected values follow from the other
        // arguments alone.
        COMPARE_FLOAT(compensazione_pto_tensione(V, Voc, 5.0f, 6.0f, G, T, &f), expected);
    }

    void power_data()
    {
        QTest::addColumn<float>("P");
        QTest::addColumn<float>("G");
        QTest::addColumn<float>("T");
        QTest::addColumn<float>("expected");
        // Here 180.78 x 1000/812 x (1 + 0.0043 x 22.3) = 180.78 x 1.3496, about 243.98, which
        // rounds to whole watts as 244.
        QTest::newRow("worked") << 180.78f << 812.4f << 47.26f << 244.0f;
        QTest::newRow("at STC: rndPower") << 249.5f << 1000.0f << 25.0f << 250.0f;
        QTest::newRow("no irradiance") << 249.5f << 0.0f << 25.0f << 250.0f;
        // Unlike current and voltage, power at an irradiance that rounds to 0 is only rounded:
        // 249.4 gives 249, not infinity. The same holds for zero and negative irradiance.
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
        // 244 / 7.97 is 30.61, rounded to 30.6. A zero current isn't caught and gives infinity.
        COMPARE_FLOAT(compensazione_vmpp_secondo_qk(7.97f, 244.0f), 30.6f);
        COMPARE_FLOAT(compensazione_vmpp_secondo_qk(0.0f, 244.0f), Inf);
    }

    // Sweeps at 812.4 W/m2 and 47.26 C and at STC through the screens'
    // processing and translation, worked by hand. The knee at 300 gives the
    // operating maximum (181 W against 180 W at 320); translated point by
    // point 320 gives the larger power (8.4 A x 28.9 V against 7.97 A x
    // 30.4 V), yet the key values come from the operating ones.
    void workedModule_data()
    {
        QTest::addColumn<CurvePoints>("measured");
        QTest::addColumn<float>("G");
        QTest::addColumn<float>("T");
        QTest::addColumn<KeyValues>("opc");
        QTest::addColumn<KeyValues>("stc");
        QTest::addColumn<CurvePoints>("translated");
        const CurvePoints knee{{0, 0.05f, 33.9f}, {100, 3.2f, 31.9f}, {300, 6.55f, 27.6f}, {511, 7.12f, 0.0f}};
        // Adds a point of 6.9 x 26.1 = 180.09 W, just under the 180.78 W at index 300. The key
        // values therefore stay the same in both warm rows.
        const CurvePoints secondKnee = knee + CurvePoints{{320, 6.9f, 26.1f}};
        // Voc is truncated through the product with Isc, then Pmax from the
        // maximum-power point and Vmpp back from it.
        const KeyValues opc{7.12f, 33.86f, 6.55f, 27.59f, 180.78f};
        // Isc 7.12 x 1.2178; Voc 33.86 + 2.84 = 36.7, then 36.69 through
        // 8.67 x 36.7 = 318.18; Impp 6.55 x 1.2178; Pmax 180.78 x 1.3496 = 244,
        // Vmpp 244 / 7.97 = 30.6, Pmax 30.6 x 7.97 = 243.88, Vmpp 243.88 / 7.97.
        const KeyValues warm{8.67f, 36.69f, 7.97f, 30.59f, 243.88f};
        // Index 200 is in no measured list, so it enters as 0 A and 0 V. Translation leaves its
        // current at 0 but shifts its voltage to 2.8, like that of every other point.
        const CurvePoints warmCurve{{0, 0.06f, 36.7f},  {100, 3.89f, 34.7f}, {300, 7.97f, 30.4f},
                                    {511, 8.67f, 2.8f}, {200, 0.0f, 2.8f}};
        QTest::newRow("warm, knee") << knee << 812.4f << 47.26f << opc << warm << warmCurve;
        QTest::newRow("warm, second knee") << secondKnee << 812.4f << 47.26f << opc << warm
                                           << warmCurve + CurvePoints{{320, 8.4f, 28.9f}};
        // Only rounded: Voc 33.9, then 33.89 through 7.12 x 33.9 = 241.36;
        // Pmax 181, Vmpp 181 / 6.55 = 27.6, Pmax 27.6 x 6.55, Vmpp 180.78 / 6.55.
        const KeyValues atStc{7.12f, 33.89f, 6.55f, 27.59f, 180.78f};
        const CurvePoints stcCurve{{0, 0.05f, 33.9f}, {100, 3.2f, 31.9f}, {300, 6.55f, 27.6f},
                                   {511, 7.12f, 0.0f}, {200, 0.0f, 0.0f}};
        QTest::newRow("at STC, knee") << knee << 1000.0f << 25.0f << opc << atStc << stcCurve;
    }
    void workedModule()
    {
        QFETCH(CurvePoints, measured);
        QFETCH(float, G);
        QFETCH(float, T);
        QFETCH(KeyValues, opc);
        QFETCH(KeyValues, stc);
        QFETCH(CurvePoints, translated);
        // Starts at zero, so the points not listed in the row can't carry leftovers into the
        // search for the maximum.
        _ramp_iv curve{};
        for (const CurvePoint& p : measured)
            curve.i[p.k] = p.i, curve.v[p.k] = p.v;
        // The board's readings differ on purpose from the curve's ends, 7.12 A and 33.9 V. The
        // expected 33.86 V can come only from 33.87, so this shows which source the key values
        // use.
        const SweepCurves o = sweepOf(curve, 7.123, 33.87);
        compareKeyValues(keyValues(o), opc);

        // Takes the rounded curve and the operating key values, the same pair the screens hand on.
        // Using other inputs here would shift the last digits of the table.
        const StcResult s = translateToStc(o.rounded, keyValues(o), G, T, refModule());
        compareKeyValues(s.values, stc);
        for (const CurvePoint& p : translated) {
            COMPARE_FLOAT(s.curve.i[p.k], p.i);
            COMPARE_FLOAT(s.curve.v[p.k], p.v);
        }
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
        // Starting from -1 makes an output that the call leaves unwritten fail its comparison.
        float vmpp = -1, impp = -1, pmax = -1, vmax = -1, imax = -1;
        compensazione_curva(&in, &out, 7.12f, 33.86f, 812.4f, 47.26f, &f, &vmpp, &impp, &pmax, &vmax, &imax);
        const int points[] = {0, 100, 300, 511, 200};
        const float currents[] = {0.06f, 3.89f, 7.97f, 8.67f, 0.0f};
        const float voltages[] = {36.7f, 34.7f, 30.4f, 2.8f, 2.8f};
        for (int n = 0; n < 5; ++n) {
            COMPARE_FLOAT(out.i[points[n]], currents[n]);
            COMPARE_FLOAT(out.v[points[n]], voltages[n]);
        }
        // Here the maximum is searched on the translated points, so it is 242 W and not the 243.88
        // W that translateToStc derives from the operating maximum.
        COMPARE_FLOAT(pmax, 242.0f);  // rndPower(30.4 * 7.97)
        COMPARE_FLOAT(vmpp, 30.4f);
        COMPARE_FLOAT(impp, 7.97f);
        COMPARE_FLOAT(vmax, 36.7f);
        COMPARE_FLOAT(imax, 8.67f);
    }

    void curveMaximumPowerIsFirstOfTies()
    {
        // The three candidates share one rounded power, so the search has to keep the first and
        // replace it only for a strictly larger one. Taking equals as well would end with 4 A
        // instead of 2 A.
        _panelFeature f = refModule();
        _ramp_iv in;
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
        // Gives 30 W, and index 450 gives 4.5 W, so the largest voltage and current have to be
        // found independently of the maximum-power point.
        in.i[400] = 0.5f;
        in.v[400] = 60.0f;  // the largest voltage
        in.i[450] = 9.0f;
        in.v[450] = 0.5f;   // the largest current
        float vmpp, impp, pmax, vmax, imax;
        // At STC the curve is only rounded, and in and out may be the same curve.
        compensazione_curva(&in, &in, 9.0f, 60.0f, 1000.0f, 25.0f, &f, &vmpp, &impp, &pmax, &vmax, &imax);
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
        // The outputs start at 9 so that the zeros below prove they were written, even though no
        // point has any power.
        float vmpp = 9, impp = 9, pmax = 9, vmax = 9, imax = 9;
        compensazione_curva(&in, &out, 0.0f, 51.1f, 1000.0f, 25.0f, &f, &vmpp, &impp, &pmax, &vmax, &imax);
        COMPARE_FLOAT(pmax, 0.0f);
        COMPARE_FLOAT(vmpp, 0.0f);
        COMPARE_FLOAT(impp, 0.0f);
        COMPARE_FLOAT(imax, 0.0f);
        // Reached by the last point, 0.1 x 511.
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
        // A measured or entered temperature passes through unchanged, without the rounding the
        // other sources apply, and so does that of an unknown source number such as 9.
        QTest::newRow("module probe, not rounded") << int(PROBE_MODULE) << 1 << 45.678f << 800.0f << 36.0f << 45.678f;
        QTest::newRow("manual, not rounded") << int(PROBE_MANUAL) << 1 << 33.333f << 0.0f << 0.0f << 33.333f;
        QTest::newRow("other source") << 9 << 4 << -12.34f << 500.0f << 30.0f << -12.34f;
        QTest::newRow("ambient, NOCT example") << int(PROBE_AMBIENT) << 1 << 20.0f << 800.0f << 0.0f << 45.0f;
        // The inputs are rounded but the result is not: 21.3 + (45 - 20) x 812 / 800 = 46.675.
        QTest::newRow("ambient, rounded inputs") << int(PROBE_AMBIENT) << 1 << 21.34f << 812.4f << 0.0f << 46.6749992f;
        // 300.4 rounds to 300 and 300.5 to 301, and the calculation changes between them: the same
        // 36 V gives 34.375 on one side and 21.104 on the other. The 99 passed as temperature
        // plays no part.
        QTest::newRow("auto at 300 W/m2") << int(PROBE_AUTO) << 1 << 99.0f << 300.4f << 36.0f << 34.375f;
        QTest::newRow("auto at 301 W/m2") << int(PROBE_AUTO) << 1 << 99.0f << 300.5f << 36.0f << 21.1041279f;
        // 72 V over two modules is 36 V each, so the result has to equal the row above.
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
        // The inverse of the NOCT example: 45 - (45 - 20) x 800 / 800 = 20.
        COMPARE_FLOAT(calcola_temperatura_ambiente_da_modulo(45.0f, 800.0f, &f), 20.0f);
        // Back from the cell temperature of an ambient reading of 21.34 C; G is not rounded.
        float cell = calcola_temperatura(PROBE_AMBIENT, 1, 21.34f, 812.4f, 0.0f, &f);
        // The cell temperature 46.675 enters as 46.7, and 46.7 - 25 x 812.4 / 800 = 21.31, which
        // ends as 21.3. The round trip returns the rounded reading, not 21.34.
        COMPARE_FLOAT(calcola_temperatura_ambiente_da_modulo(cell, 812.4f, &f), 21.3f);
        COMPARE_FLOAT(calcola_temperatura_ambiente_da_modulo(25.0f, 0.0f, &f), 25.0f);
        // The cell temperature enters rounded, the irradiance does not.
        COMPARE_FLOAT(calcola_temperatura_ambiente_da_modulo(29.05f, 1059.7f, &f), -4.0f);
        // With the irradiance as given, 59.8 - 25 x 1048.2 / 800 = 27.04 and ends as 27.0.
        // Rounding it to 1048 first would give 27.05 and end as 27.1.
        COMPARE_FLOAT(calcola_temperatura_ambiente_da_modulo(59.8f, 1048.2f, &f), 27.0f);
    }

    void moduleTest_data()
    {
        QTest::addColumn<float>("P");
        QTest::addColumn<float>("tollm");
        QTest::addColumn<float>("d");
        QTest::addColumn<int>("result");
        // 250 W less 3 percent is 242.5, yet 242.43 passes and 242.42 doesn't, so the lower limit
        // has a slack of between 0.07 and 0.08 W. The upper limit has none: 257.5 passes and
        // 257.51 fails.
        QTest::newRow("lower limit with slack") << 242.43f << 3.0f << 0.0f << 1;
        QTest::newRow("below lower limit") << 242.42f << 3.0f << 0.0f << 0;
        QTest::newRow("negative tolerance, inside") << 242.43f << -3.0f << 0.0f << 1;
        QTest::newRow("negative tolerance, below") << 242.42f << -3.0f << 0.0f << 0;
        QTest::newRow("upper limit") << 257.5f << 3.0f << 0.0f << 1;
        QTest::newRow("above upper limit") << 257.51f << 3.0f << 0.0f << 0;
        QTest::newRow("rated") << 250.0f << 3.0f << 0.0f << 1;
        // The ageing is a fraction, not a percentage: 0.1 lowers the rating to 225 W, and the
        // window then runs from about 218 to 231.75 W.
        QTest::newRow("aged, inside") << 220.0f << 3.0f << 0.1f << 1;
        QTest::newRow("aged, below") << 213.0f << 3.0f << 0.1f << 0;
        QTest::newRow("aged, upper inside") << 231.0f << 3.0f << 0.1f << 1;
        QTest::newRow("aged, above") << 232.0f << 3.0f << 0.1f << 0;
        // Every comparison with NaN is false, so the test has to be written so that this ends in a
        // fail.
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
        // With both tolerances at zero the slack of the lower limit goes as well: 249.99 fails,
        // and only the exact rating passes.
        f.tollp = 0.0f;
        f.tollm = 0.0f;
        QCOMPARE(evaluateTestPannello(250.0f, &f, 0.0f), 1);
        QCOMPARE(evaluateTestPannello(250.01f, &f, 0.0f), 0);
        QCOMPARE(evaluateTestPannello(249.99f, &f, 0.0f), 0);
    }

    void stringTest_data()
    {
        QTest::addColumn<float>("deltaP");
        QTest::addColumn<float>("tollp");
        QTest::addColumn<float>("tollm");
        QTest::addColumn<int>("result");
        // The deviation is already in percent, and here both limits have a slack of 0.01: 3.01
        // passes on either side, while -3.0101 and 3.011 fail.
        QTest::newRow("lower slack") << -3.01f << 3.0f << 3.0f << 1;
        QTest::newRow("upper slack") << 3.01f << 3.0f << 3.0f << 1;
        QTest::newRow("below") << -3.0101f << 3.0f << 3.0f << 0;
        QTest::newRow("above") << 3.011f << 3.0f << 3.0f << 0;
        QTest::newRow("signs ignored") << -3.01f << -3.0f << -3.0f << 1;
        QTest::newRow("signs ignored, above") << 3.011f << -3.0f << -3.0f << 0;
        // The two limits are separate: -5 lies within the lower 5, while 0.02 is beyond an upper
        // limit of 0 plus the slack of 0.01.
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
        // Without irradiance these functions return their input unchanged, whereas the point
        // translation above gives 0 amperes.
        COMPARE_FLOAT(currentOPCtoSTC(7.12f, 0.0f, 45.0f, &f), 7.12f);
        // The coefficient applies to the rating of both modules: 200 / 0.8 = 250, plus 0.0043 x 20
        // x 500 = 43, makes 293.
        COMPARE_FLOAT(powerOPCtoSTC(2, 200.0f, 800.0f, 45.0f, &f), 293.0f);
        COMPARE_FLOAT(powerOPCtoSTC(2, 200.0f, -1.0f, 45.0f, &f), 200.0f);
        COMPARE_FLOAT(voltageOPCtoSTC(10.0f, 4.0f), 2.5f);
    }

    // The translation of a simulated module against the same model at
    // 1000 W/m2 and 25 C: how close the procedure comes.
    void modelTranslation_data()
    {
        QTest::addColumn<double>("irradiance");
        QTest::addColumn<double>("cellTemp");
        QTest::addColumn<double>("pmaxLimit");  // %
        for (double g : {1000.0, 800.0, 600.0, 400.0}) {
            // The accepted deviation of the power widens as the irradiance moves away from 1000: 4
            // percent from 800 up, 6 at 600 and 9 at 400. The row names carry the conditions, so a
            // failing pair can be read from the log.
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
        // The rated values and coefficients come from the same module that is simulated, so what
        // deviates is due to the procedure and its rounding, not to a mismatched data sheet.
        _panelFeature f = modelFeature(module);
        sim::PvCurve opc(module, {irradiance, cellTemp, 1});
        const SweepCurves o = sweepOf(sweep(opc), opc.isc(), opc.voc());
        float G = static_cast<float>(irradiance);
        // PROBE_MODULE hands the cell temperature through unchanged, so no error of a temperature
        // estimate enters the comparison.
        float T = calcola_temperatura(PROBE_MODULE, 1, static_cast<float>(cellTemp), G, o.voc, &f);
        const StcResult s = translateToStc(o.rounded, keyValues(o), G, T, f);
        double vmax = 0.0, imax = 0.0;
        curvePoints(s.curve, &vmax, &imax);
        float impp = 0.0f, vmpp = 0.0f, curvePmax = 0.0f;
        // The maximum is also searched on the translated curve, beside the one in the key values.
        // The two are reached by different ways and are held to the same limit.
        maximumPowerPoint(s.curve, &impp, &vmpp, &curvePmax);
        const KeyValues& v = s.values;
        // The plotted copy ends at the key values.
        QVERIFY(std::fabs(s.plot.i[RAMP_POINTS - 1] - v.isc) < 1e-4f);
        QVERIFY(std::fabs(s.plot.v[0] - v.voc) < 1e-4f);
        double isc = percent(v.isc, stc.isc());
        double voc = percent(v.voc, stc.voc());
        double pmax = percent(v.pmax, stc.pmax());
        double curvePower = percent(curvePmax, stc.pmax());
        // Logged before the checks, so the figures are there for a row that fails as well as for
        // one that passes narrowly.
        qInfo("Isc %+.2f%%, Voc %+.2f%%, Pmax %+.2f%% (of the translated curve %+.2f%%)", isc, voc, pmax, curvePower);
        QVERIFY(std::fabs(isc) <= 0.5);
        QVERIFY(std::fabs(voc) <= 3.0);
        QVERIFY(std::fabs(pmax) <= pmaxLimit);
        QVERIFY(std::fabs(curvePower) <= pmaxLimit);
        QVERIFY(std::fabs(percent(imax, stc.isc())) <= 0.5);
        QVERIFY(std::fabs(percent(vmax, stc.voc())) <= 3.0);
        // At standard conditions the translation only rounds, so a tenth of a percent is all that
        // may be lost.
        if (irradiance == 1000.0 && cellTemp == 25.0) {
            QVERIFY(std::fabs(isc) <= 0.1 && std::fabs(voc) <= 0.1 && std::fabs(pmax) <= 0.1);
            QVERIFY(std::fabs(curvePower) <= 0.1);
        }
    }
};

MERIDO_TEST_MAIN(TestStc)
#include "tst_stc.moc"
