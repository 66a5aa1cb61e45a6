// The judgement of a measurement without a device: cell temperature and its
// limits, the STC key values in their rounding order, the expected power
// with ageing, pass/fail of modules and strings, the power curve, and the
// record saved for a measurement.
#include "pvcalc/evaluation.h"
#include "pvcalc/measurement.h"
#include "pvcalc/pvcompute.h"
#include "tests/kit/exactfloat.h"

#include <QTest>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace {

// 250 W, Isc 8.8 A, Voc 37.6 V, noct 45, kisc 0.05, kvoc -0.3, kpmax -0.45,
// tolerances 3 %.
const _panelFeature Reference{250, 8.2f, 30.5f, 8.8f, 37.6f, 1, 45, 0.05f, -0.3f, -0.45f, 3, 3};
// Pmax agrees with the other two values: 7.01 A * 29.43 V = 206.304 W. These values are set apart
// from roundedCurve(), whose own peak is only about 201 W, so a test can tell whether a result
// came from the key values or from the curve.
const KeyValues Measured{7.52f, 35.87f, 7.01f, 29.43f, 206.30f};

_ramp_iv roundedCurve()
{
    _ramp_iv c{};
    for (int k = 0; k < RAMP_POINTS; ++k) {
        // The voltage falls with k: index 0 is the open-circuit end at 35.87 V, the last index the
        // short-circuit end at 0 V. The checks on plot.v[0] and plot.i[RAMP_POINTS - 1] rely on
        // this order. The 1.0f keeps the division in floating point.
        float v = 35.87f * (RAMP_POINTS - 1 - k) / (RAMP_POINTS - 1.0f);
        c.v[k] = rndVoltage(v);
        // The current follows the unrounded v, not c.v[k]. The twelfth power keeps it nearly flat
        // up to a sharp knee: at 80 % of Voc it is still about 7.0 A, at v = 35.87 V it is exactly
        // 0 and at 0 V the full 7.52 A.
        c.i[k] = rndCurrent(7.52f * (1 - powf(v / 35.87f, 12)));
    }
    return c;
}

// A swept module with the reference chosen, read at temperature and
// 850.4 W/m2.
Measurement sweptModule(float temperature, bool stable)
{
    Measurement m;
    m.opc.rounded = roundedCurve();
    m.opc.isc = Measured.isc;
    m.opc.voc = Measured.voc;
    m.opc.impp = Measured.impp;
    m.opc.vmpp = Measured.vmpp;
    m.opc.pmax = Measured.pmax;
    m.curveDone = true;
    m.reference = {"sim", "Sim Solar", "m1", "SIM 60", Reference, true};
    // Only the raw readings are filled in. The values judged at, temperature and irradiance, are
    // left to translateMeasurement(), which the tests check by comparing them afterwards.
    EnvironmentReading& env = m.environment;
    env.temperatureRead = temperature;
    env.irradianceRead = 850.4f;
    env.temperatureValid = env.irradianceValid = true;
    env.irradianceStable = stable;
    return m;
}

// A measured, judged module: the unrounded curve is the one to save.
Measurement judgedMeasurement()
{
    Measurement m = sweptModule(43.27f, true);
    // The small offsets make the measured curve differ from the rounded one at each point, so that
    // savedRecord() can tell which of the two was stored.
    for (int k = 0; k < RAMP_POINTS; ++k) {
        m.opc.measured.i[k] = m.opc.rounded.i[k] + 0.001f;
        m.opc.measured.v[k] = m.opc.rounded.v[k] + 0.002f;
    }
    m.stc.values = {8.76f, 38.19f, 8.17f, 32.19f, 263.0f};
    // Set by hand, as are the STC values: neither translateMeasurement() nor judgeMeasurement()
    // runs here. The numbers only have to be recognisable when they turn up in the record, so the
    // result need not follow from the deviation.
    m.verdict = {250.0f, 5.2f, 1};
    m.environment.temperature = 43.27f;
    m.environment.irradiance = 850.4f;
    m.ageing = {true, 10.0f, 0.5f};
    return m;
}

}  // namespace

// Lets an Ageing be a column of test data, which QTest keeps in type-erased form. The macro has to
// stand at global scope, hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(Ageing)

class TestEvaluation : public QObject {
    Q_OBJECT
private slots:
    // The curve's own maximum-power point would give 31.5 V, 8.02 A, 253 W;
    // the single-value translation 38.2 V and 32.2 V, 263 W before the last
    // truncations. Aged 10 years at 0.5 %, 237.5 W are expected.
    void workedCase_data()
    {
        QTest::addColumn<Ageing>("ageing");
        QTest::addColumn<float>("expected");
        QTest::addColumn<float>("deviation");
        // The deviation is in percent of the expected power: (263.07 - 250) / 250 = 5.228 %. For
        // the aged row it is (263.07 - 237.5) / 237.5 = 10.766 %.
        QTest::newRow("not aged") << Ageing{} << 250.0f << 5.228f;
        // The years and the rate are filled in but the flag is false, so they must have no effect
        // on the expected power.
        QTest::newRow("aged, not applied") << Ageing{false, 10.0f, 0.5f} << 250.0f << 5.228f;
        QTest::newRow("aged") << Ageing{true, 10.0f, 0.5f} << 237.5f << 10.766f;
    }
    void workedCase()
    {
        QFETCH(Ageing, ageing);
        QFETCH(float, expected);
        QFETCH(float, deviation);
        Measurement m = sweptModule(43.27f, true);
        QVERIFY(translateMeasurement(m, PROBE_MODULE, 1) == StcStep::Translated);
        COMPARE_FLOAT(m.environment.temperature, 43.27f);
        COMPARE_FLOAT(m.environment.irradiance, 850.4f);
        QVERIFY(m.reference.chosen);
        const KeyValues& s = m.stc.values;
        COMPARE_FLOAT(s.isc, 8.76f);
        COMPARE_FLOAT(s.voc, 38.19f);
        COMPARE_FLOAT(s.impp, 8.17f);
        COMPARE_FLOAT(s.vmpp, 32.19f);
        // Pmax is not the product of the two values above: 8.17 * 32.19 is 262.99. It has to be
        // formed before Impp and Vmpp lose their last digits, so changing the order of the
        // rounding steps breaks this line.
        COMPARE_FLOAT(s.pmax, 263.07f);
        // The plotted STC curve ends at the STC key values.
        const _ramp_iv& plot = m.stc.plot;
        QVERIFY(std::fabs(plot.i[RAMP_POINTS - 1] - s.isc) < 1e-4f);
        QVERIFY(std::fabs(plot.v[0] - s.voc) < 1e-4f);

        // Ageing is set after the translation and before the judgement: it changes the expected
        // power, not the STC values.
        m.ageing = ageing;
        judgeMeasurement(m, MEA_PANEL, 1);
        COMPARE_FLOAT(m.verdict.expectedPower, expected);
        QVERIFY(std::fabs(m.verdict.deltaPmax - deviation) < 1e-3f);
        // Both deviations exceed the 3 % tolerance, so each row fails. An unjudged measurement
        // also holds 0, as unstableIrradiance() shows; the expected power and the deviation above
        // are what prove that the judgement ran.
        QCOMPARE(m.verdict.testResult, 0);
    }

    // Nothing is judged without a reading, a reference or a curve; the valid
    // readings become the values judged at all the same.
    void notJudged_data()
    {
        QTest::addColumn<bool>("temperatureValid");
        QTest::addColumn<bool>("irradianceValid");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("curveDone");
        QTest::newRow("no reading") << false << false << true << true;
        QTest::newRow("no reference") << true << true << false << true;
        QTest::newRow("no curve") << true << true << true << false;
        // Each reading is taken over on its own: the missing temperature must not keep the valid
        // irradiance from being copied.
        QTest::newRow("no temperature, no curve") << false << true << true << false;
    }
    void notJudged()
    {
        QFETCH(bool, temperatureValid);
        QFETCH(bool, irradianceValid);
        QFETCH(bool, chosen);
        QFETCH(bool, curveDone);
        Measurement m = sweptModule(43.27f, true);
        m.environment.temperatureValid = temperatureValid;
        m.environment.irradianceValid = irradianceValid;
        m.reference.chosen = chosen;
        m.curveDone = curveDone;
        QVERIFY(translateMeasurement(m, PROBE_MODULE, 1) == StcStep::NotJudged);
        QCOMPARE(std::isnan(m.environment.temperature), !temperatureValid);
        QCOMPARE(std::isnan(m.environment.irradiance), !irradianceValid);
        // A Pmax that is not a number marks STC values that were never computed; a 0 here would
        // read as a result.
        QVERIFY(std::isnan(m.stc.values.pmax));
    }

    void cellTemperatureLimits_data()
    {
        QTest::addColumn<float>("reading");
        QTest::addColumn<bool>("inRange");
        // Both limits belong to the allowed range; the rows 0.01 beyond them must already be
        // refused.
        QTest::newRow("-20") << -20.0f << true;
        QTest::newRow("100") << 100.0f << true;
        QTest::newRow("just below -20") << -20.01f << false;
        QTest::newRow("just above 100") << 100.01f << false;
        // The reading is still flagged valid, so the range check itself has to refuse it. Every
        // ordered comparison with a NaN is false, so a test written as "below -20 or above 100"
        // would let it through.
        QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << false;
        QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << false;
    }
    // Out of limits the reference is dropped, its model kept.
    void cellTemperatureLimits()
    {
        QFETCH(float, reading);
        QFETCH(bool, inRange);
        Measurement m = sweptModule(reading, true);
        const StcStep step = translateMeasurement(m, PROBE_MODULE, 1);
        QVERIFY(step == (inRange ? StcStep::Translated : StcStep::OutOfRange));
        QCOMPARE(m.reference.chosen, inRange);
        // Names and brand directory are cleared together with the chosen flag; only the model file
        // survives.
        QCOMPARE(m.reference.modelName.isEmpty(), !inRange);
        QCOMPARE(m.reference.brandName.isEmpty(), !inRange);
        QCOMPARE(m.reference.brandDir.isEmpty(), !inRange);
        QCOMPARE(m.reference.modelFile, QByteArray("m1"));
        // Any refused reading leaves -20, whichever side it was on: 100.01 also becomes -20, not
        // 100.
        COMPARE_FLOAT(m.environment.temperature, inRange ? reading : -20.0f);
        QCOMPARE(std::isnan(m.stc.values.pmax), !inRange);
    }

    // The automatic source derives the temperature from Voc: a module whose
    // Voc stays at its rating in dim light is far above 100 C.
    void automaticSourceOutOfRange()
    {
        // The reading of 0 is within the limits, so OutOfRange can only come from the derived
        // temperature. With kvoc at -0.3 % per degree, the drop from 37.6 V to 25 V, about 33.5 %,
        // stands for some 112 degrees above the 25 C of the rating.
        Measurement m = sweptModule(0.0f, true);
        m.environment.irradianceRead = 1000.0f;
        m.opc.voc = 25.0f;
        QVERIFY(translateMeasurement(m, PROBE_AUTO, 1) == StcStep::OutOfRange);
        QVERIFY(!m.reference.chosen);
        COMPARE_FLOAT(m.environment.temperature, -20.0f);
        QVERIFY(std::isnan(m.stc.values.pmax));
    }

    // Without stable irradiance the cell temperature stays, nothing else.
    void unstableIrradiance()
    {
        Measurement m = sweptModule(43.27f, false);
        QVERIFY(translateMeasurement(m, PROBE_MODULE, 1) == StcStep::Unstable);
        // Unlike an out-of-range temperature, unstable irradiance does not drop the reference.
        QVERIFY(m.reference.chosen);
        COMPARE_FLOAT(m.environment.temperature, 43.27f);
        QVERIFY(std::isnan(m.stc.values.pmax));
        QCOMPARE(m.verdict.testResult, 0);
    }

    void moduleLimits_data()
    {
        QTest::addColumn<float>("ageing");
        QTest::addColumn<float>("pmax");
        QTest::addColumn<int>("result");
        // The limits around 250 W are not symmetric: 242.43 W is 7.57 W below and passes, while
        // above only 7.50 W are allowed. The rows 0.01 W apart pin each edge, so a change of
        // rounding or tolerance shows up here.
        QTest::newRow("242.43 passes") << 0.0f << 242.43f << 1;
        QTest::newRow("242.42 fails") << 0.0f << 242.42f << 0;
        QTest::newRow("257.5 passes") << 0.0f << 257.5f << 1;
        QTest::newRow("257.51 fails") << 0.0f << 257.51f << 0;
        // Here ageing is the lost fraction itself, not years and a yearly rate: 0.1 leaves 225 W.
        // Against that, 220 W is -2.2 % and 231 W is +2.7 %, while 213 W is -5.3 % and 232 W is
        // +3.1 %.
        QTest::newRow("aged, 220 passes") << 0.1f << 220.0f << 1;
        QTest::newRow("aged, 213 fails") << 0.1f << 213.0f << 0;
        QTest::newRow("aged, 231 passes") << 0.1f << 231.0f << 1;
        QTest::newRow("aged, 232 fails") << 0.1f << 232.0f << 0;
    }
    void moduleLimits()
    {
        QFETCH(float, ageing);
        QFETCH(float, pmax);
        QFETCH(int, result);
        Verdict v = judge(MEA_PANEL, 1, pmax, Reference, ageing);
        QCOMPARE(v.testResult, result);
        COMPARE_FLOAT(v.expectedPower, ageing == 0.0f ? 250.0f : 225.0f);
        COMPARE_FLOAT(v.deltaPmax, DELTAPMAX(pmax, v.expectedPower));
    }

    // Ten modules of 250 W: judged on the deviation from 2500 W.
    void stringLimits_data()
    {
        QTest::addColumn<float>("pmax");
        QTest::addColumn<int>("result");
        // 2424.75 W is 75.25 W short of 2500 W, or -3.01 %. The string edge is not the module
        // edge: a string fails at -3.02 %, whereas a single module at 242.43 W, which is -3.03 %,
        // passes.
        QTest::newRow("-3.01 % passes") << 2424.75f << 1;
        QTest::newRow("-3.02 % fails") << 2424.5f << 0;
        QTest::newRow("at the rating") << 2500.0f << 1;
    }
    void stringLimits()
    {
        QFETCH(float, pmax);
        QFETCH(int, result);
        Verdict v = judge(MEA_STRING, 10, pmax, Reference, 0.0f);
        COMPARE_FLOAT(v.expectedPower, 2500.0f);
        QCOMPARE(v.testResult, result);
    }

    void expectedPowerWithAgeing()
    {
        COMPARE_FLOAT(expectedPower(1, Reference, 0.05f), 237.5f);
        COMPARE_FLOAT(expectedPower(1, Reference, 0.0f), 250.0f);
        COMPARE_FLOAT(expectedPower(10, Reference, 0.0f), 2500.0f);
    }

    void powerCurve()
    {
        _ramp_iv curve = roundedCurve();
        QVector<QPointF> points = powerCurvePoints(curve);
        QCOMPARE(points.size(), RAMP_POINTS);
        double peak = 0.0;
        for (const QPointF& p : points)
            peak = std::max(peak, p.y());
        // The power is scaled for drawing, not given in watts: the highest point lands on 9.5
        // whatever the real peak. The x values stay plain volts.
        QVERIFY(std::fabs(peak - 9.5) < 1e-5);
        QCOMPARE(points.first().x(), double(curve.v[0]));
    }

    // No power, or a power that is not a number: nothing to draw, and no
    // point that is not a number.
    void powerCurveWithoutPower_data()
    {
        QTest::addColumn<float>("current");
        QTest::addColumn<int>("points");
        QTest::newRow("zero") << 0.0f << 0;
        QTest::newRow("negative") << -1.0f << 0;
        QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << 0;
        QTest::newRow("one point not a number") << std::numeric_limits<float>::quiet_NaN() << RAMP_POINTS - 1;
    }
    void powerCurveWithoutPower()
    {
        QFETCH(float, current);
        QFETCH(int, points);
        _ramp_iv curve{};
        if (points > 0)
            curve = roundedCurve();
        // Points at 0 V are lifted to 10 V so that the current alone decides the power. Otherwise
        // the row with infinite current would give infinity times 0, which is not a number,
        // instead of an infinite power.
        for (float& v : curve.v)
            v = v > 0 ? v : 10.0f;
        // The expected count also picks the case: above 0 a single point of a good curve is spoilt
        // and only that one may be missing; at 0 the whole curve carries the bad current.
        if (points > 0)
            curve.i[7] = current;
        else
            for (float& i : curve.i)
                i = current;
        QVector<QPointF> drawn = powerCurvePoints(curve);
        QCOMPARE(drawn.size(), points);
        for (const QPointF& p : drawn)
            QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));
    }
    // The saved record: the STC values and the reference only when the
    // curve was compared, the resistance only when it was measured.
    void savedRecord_data()
    {
        QTest::addColumn<bool>("stable");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("withRs");
        QTest::newRow("compared, with Rs") << true << true << true;
        QTest::newRow("compared, without Rs") << true << true << false;
        QTest::newRow("unstable irradiance, with Rs") << false << true << true;
        QTest::newRow("no reference, without Rs") << true << false << false;
    }
    void savedRecord()
    {
        QFETCH(bool, stable);
        QFETCH(bool, chosen);
        QFETCH(bool, withRs);
        Measurement m = judgedMeasurement();
        // The STC values and the reference's names stay filled in whatever the flags say. Empty
        // fields in the record therefore show that measureRecord() left them out, not that there
        // was nothing to copy.
        m.environment.irradianceStable = stable;
        m.reference.chosen = chosen;
        if (withRs)
            m.resistance = {0.42f, 905.0f, 903.0f, true};
        const bool compared = stable && chosen;
        QCOMPARE(m.compared(), compared);

        const _measure r = measureRecord(m, {"19/12/2026", "10:15", "roof east", 3, PROBE_MODULE});
        QCOMPARE(QByteArray(r.mdata), QByteArray("19/12/2026"));
        QCOMPARE(QByteArray(r.mtime), QByteArray("10:15"));
        QCOMPARE(QByteArray(r.mcom), QByteArray("roof east"));
        QCOMPARE(r.mnpan, 3);
        QCOMPARE(r.mprobe, int(PROBE_MODULE));
        QCOMPARE(r.mcomp, compared ? 1 : 0);
        QCOMPARE(r.mtest, 1);
        QCOMPARE(r.rrimb, 0);
        // These are saved in every row, compared or not, as is the verdict in mtest.
        const std::pair<float, float> kept[] = {
            {r.misc, Measured.isc},   {r.mvoc, Measured.voc}, {r.mimpp, Measured.impp}, {r.mvmpp, Measured.vmpp},
            {r.mpmax, Measured.pmax}, {r.mdpmax, 5.2f},       {r.mtemp, 43.27f},        {r.mirr, 850.4f},
            {r.mdegy, 10.0f},         {r.mdegp, 0.5f},
        };
        for (const auto& [saved, value] : kept)
            COMPARE_FLOAT(saved, value);

        const KeyValues stc = compared ? m.stc.values : KeyValues{};
        COMPARE_FLOAT(r.sisc, stc.isc);
        COMPARE_FLOAT(r.svoc, stc.voc);
        COMPARE_FLOAT(r.simpp, stc.impp);
        COMPARE_FLOAT(r.svmpp, stc.vmpp);
        COMPARE_FLOAT(r.spmax, stc.pmax);
        QCOMPARE(QByteArray(r.rname), compared ? QByteArray("SIM 60") : QByteArray());
        QCOMPARE(QByteArray(r.rbname), compared ? QByteArray("Sim Solar") : QByteArray());
        // A QByteArray made from a null pointer equals an empty one, so the two lines above cannot
        // tell null from an empty string. This one requires a null name.
        QCOMPARE(r.rname == nullptr, !compared);
        COMPARE_FLOAT(r.refFeature.pmax, compared ? Reference.pmax : 0.0f);
        COMPARE_FLOAT(r.refFeature.kpmax, compared ? Reference.kpmax : 0.0f);

        QCOMPARE(r.mrstest, withRs ? 1 : 0);
        COMPARE_FLOAT(r.mrs, withRs ? 0.42f : 0.0f);
        COMPARE_FLOAT(r.mrsi1, withRs ? 905.0f : 0.0f);
        COMPARE_FLOAT(r.mrsi2, withRs ? 903.0f : 0.0f);

        // The unrounded curve, not the rounded one.
        QVERIFY(std::memcmp(&r.curve, &m.opc.measured, sizeof r.curve) == 0);
        // Gives the check above its force: were the two curves equal, it would pass for either of
        // them.
        QVERIFY(std::memcmp(&r.curve, &m.opc.rounded, sizeof r.curve) != 0);
    }

    // Before any sweep: no key values, no verdict; an empty comment is none.
    void recordOfNoMeasurement()
    {
        const _measure r = measureRecord(Measurement(), {"19/12/2026", "10:15", "", 1, PROBE_AUTO});
        QCOMPARE(r.mcom, nullptr);
        QCOMPARE(r.mcomp, 0);
        QCOMPARE(r.mtest, 0);
        QCOMPARE(r.mrstest, 0);
        QVERIFY(std::isnan(r.misc) && std::isnan(r.mvoc));
        // Missing values are not uniform in the record: Isc, Voc, the deviation and the readings
        // are not a number, while Impp, Pmax and the STC current are 0. Code that reads a record
        // has to expect both.
        COMPARE_FLOAT(r.mimpp, 0.0f);
        COMPARE_FLOAT(r.mpmax, 0.0f);
        QVERIFY(std::isnan(r.mdpmax) && std::isnan(r.mtemp) && std::isnan(r.mirr));
        COMPARE_FLOAT(r.sisc, 0.0f);
        QCOMPARE(r.rname, nullptr);
    }
};

// Creates a main() without an application object, so nothing tested here may depend on an event
// loop. The moc file is included below because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_APPLESS_MAIN(TestEvaluation)
#include "tst_evaluation.moc"
