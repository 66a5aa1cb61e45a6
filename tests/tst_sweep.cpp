// The processing of a module sweep without a screen: calibration, rounding,
// key values, the plotted copy and its scales, and the irradiance tests.
#include "pvcalc/pvcompute.h"
#include "pvcalc/sweep.h"
#include "sim/powerboard.h"
#include "tests/kit/exactfloat.h"
#include "tests/kit/testkit.h"

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Any comparison with NaN is false, so a rule written as "reject when above the limit" would let
// it pass. The irradiance rows use these two values to pin down that they are refused.
const float NaN = std::numeric_limits<float>::quiet_NaN();
const float Inf = std::numeric_limits<float>::infinity();

// Counts that convert to exactly the given values with unit-free gains.
_configParam decimalGains()
{
    // The zeroed rest leaves both offsets at 0, so counts are ten-thousandths: 84567 becomes
    // 8.4567 A.
    _configParam cfg{};
    cfg.adci1 = 0.0001f;
    cfg.adcv1 = 0.0001f;
    return cfg;
}

// Within a few units of the last place: the plotted ends are products.
bool nearly(float a, float b) { return std::fabs(a - b) <= 4 * std::numeric_limits<float>::epsilon() * std::fabs(b); }

}  // namespace

// Two kinds of input are used. Sweeps of the simulated board are compared with the model's curve,
// while hand-made counts with decimalGains hit chosen rounding cases, ties and ends exactly.
class TestSweep : public QObject {
    Q_OBJECT

    // A sweep of the simulated module through the real driver.
    struct BoardSweep {
        // raw and info hold nothing usable until sweepBoard has returned true.
        _raw_ramp_iv raw;
        _info_last info;
        _configParam config;
        sim::PvCurve curve{sim::PvModule(), sim::PvConditions()};
    };
    // Reports failure by its result, so that the caller's QVERIFY ends the test. The temporary
    // root is declared first and therefore outlives the board and the device that are opened after
    // it.
    static bool sweepBoard(const sim::PvConditions& conditions, BoardSweep* out)
    {
        testkit::FreshRoot root;
        if (!root.isValid())
            return false;
        readConfigFile(&out->config);
        sim::PowerBoard board;
        board.setConditions(conditions);
        if (!board.open(POWER_DEVICE_PORT))
            return false;
        board.start();
        out->curve = sim::PvCurve(sim::PvModule(), conditions);
        PowerDevice device;
        // The status record describes the last sweep, so it is read second, and the && skips it
        // when the sweep fails.
        return device.acquireQuintor(&out->raw, nullptr) == PD_OK && device.acquireLastInfo(&out->info) == PD_OK;
    }

private slots:
    void simulatedModule_data()
    {
        QTest::addColumn<double>("irradiance");
        QTest::addColumn<double>("cellTemp");
        QTest::addColumn<float>("scaleV");
        // Current follows irradiance and voltage rises as cells cool, so the rows move both ends
        // of the curve; all three must still fit the 50 V and 10 A scales.
        QTest::newRow("STC") << 1000.0 << 25.0 << 50.0f;
        QTest::newRow("dim and hot") << 420.0 << 58.0 << 50.0f;
        QTest::newRow("cold") << 900.0 << 5.0 << 50.0f;
    }
    void simulatedModule()
    {
        QFETCH(double, irradiance);
        QFETCH(double, cellTemp);
        QFETCH(float, scaleV);
        BoardSweep sweep;
        QVERIFY(sweepBoard({irradiance, cellTemp, 1}, &sweep));
        const _configParam& cfg = sweep.config;
        QVector<int> seen;
        // The callback gets the index of each processed point; 512 calls from 0 to 511 are
        // expected.
        SweepCurves s = processSweep(sweep.raw, sweep.info, cfg, [&](int k) { seen.append(k); });
        QCOMPARE(seen.size(), RAMP_POINTS);
        QCOMPARE(seen.first(), 0);
        QCOMPARE(seen.last(), RAMP_POINTS - 1);

        // Kept for saving: the conversion alone; the rounded copy of it.
        for (int k = 0; k < RAMP_POINTS; ++k) {
            COMPARE_FLOAT(s.measured.i[k], correzCorrente(sweep.raw.i[k], cfg.adci1, cfg.adci1offset));
            COMPARE_FLOAT(s.measured.v[k], correzTensione(sweep.raw.v[k], cfg.adcv1, cfg.adcv1offset));
            COMPARE_FLOAT(s.rounded.i[k], rndCurrent(s.measured.i[k]));
            COMPARE_FLOAT(s.rounded.v[k], rndVoltage(s.measured.v[k]));
        }
        // Guards the loop above: if both end values were already round, measured and rounded could
        // be the same data and nobody would notice.
        QVERIFY(s.measured.v[0] != rndVoltage(s.measured.v[0]) || s.measured.i[511] != rndCurrent(s.measured.i[511]));

        // The key values by the rounding rules, close to the model's.
        float iscRaw = correzCorrente(sweep.info.icc, cfg.adci1, cfg.adci1offset);
        // Isc and Voc come from the status record, not from the ends of the ramp.
        COMPARE_FLOAT(s.isc, rndCurrent(iscRaw));
        float vocRaw = correzTensione(sweep.info.voc, cfg.adcv1, cfg.adcv1offset);
        // Voc is cut twice, by way of the power, with the unrounded current in both steps. For
        // 37.4891 V and 8.4567 A: 317.034 W becomes 317.03, divided by 8.4567 gives 37.4886, cut
        // to 37.48.
        COMPARE_FLOAT(s.voc, rndf(rndf(vocRaw * iscRaw, 2) / iscRaw, 2));
        QVERIFY(std::fabs(s.isc - sweep.curve.isc()) < 0.02);
        QVERIFY(std::fabs(s.voc - sweep.curve.voc()) < 0.3);
        QVERIFY(std::fabs(s.pmax - sweep.curve.pmax()) < 0.02 * sweep.curve.pmax());

        // The maximum-power point is the first rounded point of greatest rounded power.
        int mpp = -1;
        float best = 0.0f;
        for (int k = 0; k < RAMP_POINTS; ++k) {
            // Both factors are rounded before the product is rounded again. The strict comparison
            // keeps the earliest point on a tie, which is the one nearer open circuit.
            float p = rndPower(s.rounded.v[k] * s.rounded.i[k]);
            if (p > best)
                best = p, mpp = k;
        }
        // Point 0 is the open-circuit end, where there is next to no power; this also catches a
        // search that found nothing and stayed at -1.
        QVERIFY(mpp > 0);
        COMPARE_FLOAT(s.impp, s.rounded.i[mpp]);
        float pmax = rndf(s.rounded.i[mpp] * s.rounded.v[mpp], 2);
        COMPARE_FLOAT(s.pmax, pmax);
        // Vmpp is derived from the recomputed Pmax and Impp, so it need not equal the rounded
        // voltage of the point itself.
        COMPARE_FLOAT(s.vmpp, rndf(pmax / s.impp, 2));

        // The plotted curve ends at the key values and is what the points show.
        QVERIFY2(nearly(s.plot.i[511], s.isc), qPrintable(QString::number(s.plot.i[511], 'g', 9)));
        QVERIFY2(nearly(s.plot.v[0], s.voc), qPrintable(QString::number(s.plot.v[0], 'g', 9)));
        // The opposite ends are exactly zero, so the plotted curve touches both axes.
        COMPARE_FLOAT(s.plot.i[0], 0.0f);
        COMPARE_FLOAT(s.plot.v[511], 0.0f);
        QCOMPARE(s.points.size(), RAMP_POINTS);
        for (int k = 0; k < RAMP_POINTS; ++k)
            QCOMPARE(s.points[k], QPointF(s.plot.v[k], s.plot.i[k]));
        COMPARE_FLOAT(s.scaleV, scaleV);
        COMPARE_FLOAT(s.scaleI, 10.0f);
    }

    void keyValues_data()
    {
        QTest::addColumn<int>("icc");
        QTest::addColumn<int>("vocCounts");
        QTest::addColumn<float>("isc");
        QTest::addColumn<float>("voc");
        QTest::newRow("8.4567 A, 37.4891 V") << 84567 << 374891 << 8.45f << 37.48f;
        // 8.4596 A goes up to 8.46 because 0.96 of a hundredth is left over. Its voltage does not:
        // 37.48 x 8.4596 = 317.0658, cut to 317.06, gives 37.4793 and so 37.47.
        QTest::newRow("up from .95 of a hundredth") << 84596 << 374800 << 8.46f << 37.47f;
        // 11.2 x 45.5 = 509.6 needs no third decimal, so both values must return unchanged. A cut
        // to 509.59 through float error would give 45.49.
        QTest::newRow("above 10 A") << 112000 << 455000 << 11.2f << 45.5f;
    }
    void keyValues()
    {
        QFETCH(int, icc);
        QFETCH(int, vocCounts);
        QFETCH(float, isc);
        QFETCH(float, voc);
        // The ramp stays all zero, which shows that the two key values need only the status
        // record.
        _raw_ramp_iv raw{};
        _info_last info{};
        info.icc = icc;
        info.voc = vocCounts;
        SweepCurves s = processSweep(raw, info, decimalGains());
        COMPARE_FLOAT(s.isc, isc);
        COMPARE_FLOAT(s.voc, voc);
    }

    // Two points of the same rounded power: the one nearer open circuit wins,
    // then Pmax and Vmpp are recomputed by truncation.
    void maximumPowerPoint()
    {
        _raw_ramp_iv raw{};
        _info_last info{};
        info.icc = 90000;
        info.voc = 380000;
        // Every other point is 1 A at 1 V, so its 1 W cannot compete with the three set below.
        for (int k = 0; k < RAMP_POINTS; ++k) {
            raw.i[k] = 10000;
            raw.v[k] = 10000;
        }
        raw.i[100] = 70000, raw.v[100] = 300000;  // 7.00 A x 30.0 V = 210 W
        raw.i[200] = 75000, raw.v[200] = 280000;  // 7.50 A x 28.0 V = 210 W
        raw.i[150] = 69990, raw.v[150] = 300400;  // 6.99 A x 30.0 V = 209.7 W, rounds to 210 too
        SweepCurves s = processSweep(raw, info, decimalGains());
        // The current tells which point won: point 150 would give 6.99 and point 200 would give
        // 7.5.
        COMPARE_FLOAT(s.impp, 7.0f);
        COMPARE_FLOAT(s.vmpp, rndf(rndf(7.0f * 30.0f, 2) / 7.0f, 2));
        COMPARE_FLOAT(s.pmax, 210.0f);
    }

    void rescaling_data()
    {
        QTest::addColumn<float>("lastCurrent");
        QTest::addColumn<float>("firstVoltage");
        QTest::addColumn<float>("factorI");
        QTest::addColumn<float>("factorV");
        // The targets passed below are 8 A and 10 V, so the factors are 8 / 4 = 2 and 10 / 20 =
        // 0.5. An axis without a positive end keeps factor 1.
        QTest::newRow("both ends positive") << 4.0f << 20.0f << 2.0f << 0.5f;
        QTest::newRow("no positive current") << 0.0f << 20.0f << 1.0f << 0.5f;
        QTest::newRow("no positive voltage") << 4.0f << 0.0f << 2.0f << 1.0f;
    }
    void rescaling()
    {
        QFETCH(float, lastCurrent);
        QFETCH(float, firstVoltage);
        QFETCH(float, factorI);
        QFETCH(float, factorV);
        _ramp_iv curve{};
        // The second value turns negative with the end value, so that no positive one is left to
        // scale by. When positive, it must not be chosen: 8 / 1 would give 8 instead of 2.
        curve.i[300] = lastCurrent > 0 ? 1.0f : -1.0f;
        curve.i[400] = lastCurrent;  // the last positive current from the short-circuit end
        curve.v[10] = firstVoltage;  // the first positive voltage from the open-circuit end
        curve.v[20] = firstVoltage > 0 ? 3.0f : -3.0f;
        rescaleCurve(&curve, 8.0f, 10.0f);
        COMPARE_FLOAT(curve.i[400], lastCurrent * factorI);
        COMPARE_FLOAT(curve.i[300], (lastCurrent > 0 ? 1.0f : -1.0f) * factorI);
        COMPARE_FLOAT(curve.v[10], firstVoltage * factorV);
        COMPARE_FLOAT(curve.v[20], (firstVoltage > 0 ? 3.0f : -3.0f) * factorV);
    }

    void scales()
    {
        _ramp_iv curve{};
        curve.v[0] = 28.58f;
        curve.i[511] = 10.01f;
        double maxV = -1, maxI = -1;
        QVector<QPointF> points = curvePoints(curve, &maxV, &maxI);
        QCOMPARE(points.size(), RAMP_POINTS);
        QCOMPARE(maxV, double(28.58f));
        QCOMPARE(maxI, double(10.01f));
        _ramp_iv negative{};
        negative.v[3] = -2.0f;
        curvePoints(negative, &maxV, &maxI);
        // maxV and maxI still hold the first curve's values here, so zero shows that each call
        // starts afresh and that -2 V does not count by its size.
        QCOMPARE(maxV, 0.0);
        QCOMPARE(maxI, 0.0);
    }

    void stability_data()
    {
        QTest::addColumn<float>("g1");
        QTest::addColumn<float>("g2");
        QTest::addColumn<bool>("stable");
        // The percentage is taken of the second reading: 13 / 787 = 1.65 %.
        QTest::newRow("800/787: 1.65 %") << 800.0f << 787.0f << true;
        QTest::newRow("800/786: 1.78 %") << 800.0f << 786.0f << false;
        QTest::newRow("700/680: 2.94 % under 3 %") << 700.0f << 680.0f << true;
        QTest::newRow("700/679: 3.09 %") << 700.0f << 679.0f << false;
        // The stricter limit applies as soon as the unrounded first reading exceeds 700; rounded
        // to 700 it would have been allowed 3 %.
        QTest::newRow("700.1/688: 1.74 % above 700") << 700.1f << 688.0f << false;
        // Rounded, this is 800 against 787 and passes; unrounded, 13.8 / 786.6 = 1.75 % would be
        // too much.
        QTest::newRow("rounded before comparing") << 800.4f << 786.6f << true;
        QTest::newRow("falling as rising") << 787.0f << 800.0f << true;
        QTest::newRow("equal") << 950.0f << 950.0f << true;
        QTest::newRow("first not a number") << NaN << 800.0f << false;
        QTest::newRow("second not a number") << 800.0f << NaN << false;
        QTest::newRow("second infinite") << 800.0f << Inf << false;
        // Both round to 0, so the difference would be divided by zero; the answer must be unstable
        // even though the readings look equal.
        QTest::newRow("second rounds to 0") << 0.2f << 0.3f << false;
    }
    void stability()
    {
        QFETCH(float, g1);
        QFETCH(float, g2);
        QFETCH(bool, stable);
        QCOMPARE(irradianceStable(g1, g2), stable);
    }

    void minimumIrradiance_data()
    {
        QTest::addColumn<float>("reading");
        QTest::addColumn<bool>("sufficient");
        QTest::newRow("at the minimum") << 600.0f << true;
        QTest::newRow("above") << 1000.0f << true;
        QTest::newRow("below") << 599.99f << false;
        QTest::newRow("not a number") << NaN << false;
        // Infinity is greater than 600, so a plain comparison would accept it; it has to be
        // refused as no real reading.
        QTest::newRow("infinite") << Inf << false;
        QTest::newRow("minus infinite") << -Inf << false;
    }
    void minimumIrradiance()
    {
        QFETCH(float, reading);
        QFETCH(bool, sufficient);
        QCOMPARE(irradianceSufficient(reading, 600.0f), sufficient);
    }
};

// The moc file is included below because a class with Q_OBJECT declared in a source file needs its
// generated code in the same translation unit.
MERIDO_TEST_MAIN(TestSweep)
#include "tst_sweep.moc"
