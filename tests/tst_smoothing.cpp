// Curve smoothing: bad-point cleaning, moving average and end fix.
#include "pvcalc/smoothing.h"
#include "tests/kit/exactfloat.h"
#include "tests/kit/testkit.h"

#include <cstring>

namespace {

// Module direction: current rising and voltage falling from index 0; all
// values multiples of 1/8, so that every ten-point sum is exact.
_ramp_iv moduleRamp()
{
    // Point 0 has 1 A and 150 V, point 511 has 64.875 A and 22.25 V. No value comes near 0.1 or
    // below zero, so the cleaning finds nothing unless a test plants a bad point.
    _ramp_iv r;
    for (int k = 0; k < RAMP_POINTS; ++k) {
        r.i[k] = 1.0f + k / 8.0f;
        r.v[k] = (600 - k) / 4.0f;
    }
    return r;
}

// The mean of w[k..k+9]: a float sum in index order, divided in float.
float mean(const float* w, int k)
{
    // The order and the float type matter: each addition rounds, and the results are compared
    // without a tolerance.
    float sum = 0.0f;
    for (int j = k; j < k + 10; ++j)
        sum += w[j];
    return sum / 10.0f;
}

// The same, exact and narrowed once: equal to mean() where every sum is exact.
float exactMean(const float* w, int k)
{
    double sum = 0.0;
    for (int j = k; j < k + 10; ++j)
        sum += w[j];
    return static_cast<float>(sum / 10.0);
}

// What the smoothing must give for a cleaned working copy w of in: the
// forward mean over the first points, the input beyond them.
_ramp_iv expectedAverage(const _ramp_iv& in, const _ramp_iv& w, int points)
{
    // Starts from in and not from w, so a bad point beyond the average comes out with its raw
    // values even though w holds it cleaned. The last window for 502 points is 501..510 and never
    // reaches 511.
    _ramp_iv out = in;
    for (int k = 0; k < points; ++k) {
        out.i[k] = mean(w.i, k);
        out.v[k] = mean(w.v, k);
    }
    return out;
}

// A module sweep starts at open circuit, without current, and ends at short circuit, without
// voltage. The current at 511 repeats point 510, which lies beyond the average and so is still the
// input.
void pinPanelEnds(_ramp_iv* out)
{
    out->v[511] = 0.0f;
    out->i[511] = out->i[510];
    out->i[0] = 0.0f;
}

// The mirror image for a string, whose sweep starts at short circuit and ends at open circuit.
void pinStringEnds(_ramp_iv* out)
{
    out->i[511] = 0.0f;
    out->v[511] = out->v[510];
    out->v[0] = 0.0f;
}

// First differing point as a message, or empty.
QByteArray difference(const _ramp_iv& actual, const _ramp_iv& expected)
{
    // Goes through sameFloat, because QCOMPARE would let floats differ slightly. It stops at the
    // first difference, as one wrong point often spoils its neighbours too.
    for (int k = 0; k < RAMP_POINTS; ++k) {
        if (!testkit::sameFloat(actual.i[k], expected.i[k]) || !testkit::sameFloat(actual.v[k], expected.v[k]))
            return "point " + QByteArray::number(k) + ": (" + testkit::floatText(actual.i[k]) + " A, " +
                   testkit::floatText(actual.v[k]) + " V), expected (" + testkit::floatText(expected.i[k]) + " A, " +
                   testkit::floatText(expected.v[k]) + " V)";
    }
    return {};
}

// A macro and not a function, so that QVERIFY2 returns from the test itself and reports its line.
// The loop that runs once makes it a single statement.
#define COMPARE_CURVE(actual, expected)                          \
    do {                                                         \
        QByteArray d_ = difference((actual), (expected));        \
        QVERIFY2(d_.isEmpty(), d_.constData());                  \
    } while (false)

// Every byte of out is set to 0xff first, which makes each float a NaN, so a point that smoothing
// leaves unwritten cannot look right by chance. qFatal stands in for QVERIFY, which cannot return
// from a function with a result.
_ramp_iv smoothed(const _ramp_iv& in, _meaType type, int mode)
{
    _ramp_iv out;
    std::memset(&out, 0xff, sizeof out);
    if (smoothing(&in, &out, type, mode) != 1)
        qFatal("smoothing did not return 1");
    return out;
}

}  // namespace

// Each test builds a raw curve, writes down by hand the cleaned copy w it expects, averages that
// with the helpers above and pins the ends. Mode 1 repeats the point before a bad one; the other
// modes remove bounces, and there the type decides how.
class TestSmoothing : public QObject {
    Q_OBJECT
private slots:
    // Mode 1 averages ten points more than the others, and an unknown mode such as 7 acts like 0.
    void cleanCurveIsOnlyAveraged_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("points");
        QTest::newRow("bounce removal") << 0 << 492;
        QTest::newRow("curve only") << 1 << 502;
        QTest::newRow("other mode") << 7 << 492;
    }
    void cleanCurveIsOnlyAveraged()
    {
        QFETCH(int, mode);
        QFETCH(int, points);
        _ramp_iv in = moduleRamp();
        // The input is its own cleaned copy here, since it has no bad point.
        _ramp_iv expected = expectedAverage(in, in, points);
        pinPanelEnds(&expected);
        _ramp_iv out = smoothed(in, MEA_PANEL, mode);
        COMPARE_CURVE(out, expected);
        COMPARE_FLOAT(out.i[511], in.i[510]);
        COMPARE_FLOAT(out.v[points], in.v[points]);
        // Starts at 1 because the current of point 0 is pinned to zero and is no average.
        for (int k = 1; k < points; ++k) {
            COMPARE_FLOAT(out.i[k], exactMean(in.i, k));
            COMPARE_FLOAT(out.v[k], exactMean(in.v, k));
        }
        // Worked by hand, apart from the helpers: points 0..9 average (600 - 4.5) / 4 = 148.875 V,
        // and points 1..10 average 1 + 5.5 / 8 = 1.6875 A.
        COMPARE_FLOAT(out.v[0], 148.875f);
        COMPARE_FLOAT(out.i[1], 1.6875f);
    }

    void sameRecordInAndOut_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mode");
        QTest::newRow("module, bounce removal") << 0 << 0;
        QTest::newRow("module, curve only") << 0 << 1;
        QTest::newRow("string, bounce removal") << 1 << 0;
        QTest::newRow("string, curve only") << 1 << 1;
    }
    // Smoothing in place must give the same as smoothing into a second record. One point bad by
    // current and one by voltage make sure that the cleaning has work to do as well.
    void sameRecordInAndOut()
    {
        QFETCH(int, type);
        QFETCH(int, mode);
        _ramp_iv in = moduleRamp();
        in.i[40] = 0.02f;
        in.v[300] = -0.3f;
        _ramp_iv expected = smoothed(in, static_cast<_meaType>(type), mode);
        _ramp_iv curve = in;
        QCOMPARE(smoothing(&curve, &curve, static_cast<_meaType>(type), mode), 1);
        COMPARE_CURVE(curve, expected);
    }

    void bouncesAtOpenCircuitEnd()
    {
        // Points 1..20 lost their current; the highest voltage, 37.2 V, is at point 3.
        _ramp_iv in = moduleRamp();
        in.i[0] = 0.0f;
        in.v[0] = 36.0f;
        const float bounce[] = {36.5f, 37.0f, 37.2f};
        for (int k = 1; k <= 20; ++k) {
            in.i[k] = 0.05f;
            in.v[k] = k <= 3 ? bounce[k - 1] : 37.1f - k * 0.01f;
        }
        // Brings the rest of the curve under 37.2 V and keeps it above zero, so the highest
        // voltage stays at point 3 and no further point turns bad.
        for (int k = 21; k < RAMP_POINTS; ++k)
            in.v[k] = 36.0f - k / 16.0f;
        _ramp_iv w = in;
        // Every bad point takes 0 A and the highest voltage of the curve, and point 0 is set along
        // with them.
        for (int k = 0; k <= 20; ++k) {
            w.i[k] = 0.0f;
            w.v[k] = 37.2f;
        }
        _ramp_iv expected = expectedAverage(in, w, 492);
        pinPanelEnds(&expected);
        COMPARE_CURVE(smoothed(in, MEA_PANEL, 0), expected);
    }

    void bounceRemovalCarriesVoltageAndSetsTheHighest()
    {
        // Point 0 is never tested and its voltage does not count for the highest one.
        _ramp_iv in = moduleRamp();
        in.v[0] = 200.0f;
        in.i[0] = 0.0f;
        in.v[300] = -0.5f;               // bad by its voltage
        in.i[301] = 0.0625f;             // bad by its current
        in.i[302] = 0.1f;                // 0.1f is not below 0.1
        in.i[495] = 0.0f;                // beyond the average: out keeps the input
        _ramp_iv w = in;
        // 149.75 V, the highest once the 200 V of point 0 is left out.
        const float maxV = 599 / 4.0f;  // point 1
        w.i[0] = 0.0f;
        w.v[0] = maxV;
        w.i[300] = w.i[301] = 0.0f;
        w.v[300] = w.v[301] = maxV;
        // Although point 495 comes out raw, its cleaned values count in the windows that start at
        // 486 to 491.
        w.i[495] = 0.0f;
        w.v[495] = maxV;
        _ramp_iv expected = expectedAverage(in, w, 492);
        pinPanelEnds(&expected);
        _ramp_iv out = smoothed(in, MEA_PANEL, 0);
        COMPARE_CURVE(out, expected);
        COMPARE_FLOAT(out.i[495], 0.0f);
        COMPARE_FLOAT(out.v[495], in.v[495]);
    }

    // The highest voltage is used only if it is above 0.1; otherwise a bad point keeps the voltage
    // of the point before it.
    void lowVoltagesStayWithoutHighest_data()
    {
        QTest::addColumn<float>("voltage");
        QTest::addColumn<bool>("moved");
        QTest::newRow("below 0.1") << 0.0999f << false;
        QTest::newRow("zero") << 0.0f << false;
        // Widened to double 0.1f lies above 0.1.
        QTest::newRow("0.1f") << 0.1f << true;
    }
    void lowVoltagesStayWithoutHighest()
    {
        QFETCH(float, voltage);
        QFETCH(bool, moved);
        _ramp_iv in = moduleRamp();
        // Point 200 alone holds the highest voltage, all others half of it.
        for (int k = 0; k < RAMP_POINTS; ++k)
            in.v[k] = k == 200 ? voltage : voltage / 2;
        in.i[100] = 0.0f;
        in.i[201] = 0.0f;
        _ramp_iv w = in;
        // This point tells the two cases apart: 0.0999 leaves it half of that, from point 99,
        // while 0.1f lifts it to the full value. Point 201 gets the same either way, as point 200
        // before it is the highest.
        w.v[100] = moved ? voltage : in.v[99];
        w.v[201] = moved ? voltage : in.v[200];
        _ramp_iv expected = expectedAverage(in, w, 492);
        pinPanelEnds(&expected);
        COMPARE_CURVE(smoothed(in, MEA_PANEL, 0), expected);
    }

    void curveOnlyRepeatsThePointBefore()
    {
        _ramp_iv in = moduleRamp();
        in.v[300] = -0.2f;
        in.i[301] = 0.05f;
        in.v[302] = -1.0f;
        in.i[0] = 0.0f;         // point 0 is never tested
        in.v[505] = -3.0f;      // beyond the average: kept
        _ramp_iv w = in;
        // Three bad points in a row all take the values of 299: each repeats the one before it,
        // which is already repaired.
        for (int k = 300; k <= 302; ++k) {
            w.i[k] = in.i[299];
            w.v[k] = in.v[299];
        }
        // Counts in the windows that start at 496 to 501, while the output at 505 stays raw.
        w.i[505] = in.i[504];
        w.v[505] = in.v[504];
        _ramp_iv expected = expectedAverage(in, w, 502);
        pinPanelEnds(&expected);
        _ramp_iv out = smoothed(in, MEA_PANEL, 1);
        COMPARE_CURVE(out, expected);
        COMPARE_FLOAT(out.v[505], -3.0f);
    }

    void curveOnlyStringEnds_data()
    {
        // With mode 1 any type but the module gets the string ends; with bounce removal the
        // unknown type 2 acts as a module instead.
        QTest::addColumn<int>("type");
        QTest::newRow("string") << 1;
        QTest::newRow("other type") << 2;
    }
    void curveOnlyStringEnds()
    {
        QFETCH(int, type);
        _ramp_iv in = moduleRamp();
        _ramp_iv expected = expectedAverage(in, in, 502);
        pinStringEnds(&expected);
        COMPARE_CURVE(smoothed(in, static_cast<_meaType>(type), 1), expected);
    }

    void bounceRemovalOtherTypeActsAsModule()
    {
        _ramp_iv in = moduleRamp();
        // One bad point, so that the cleaning is compared too and not just the average and the
        // ends.
        in.i[50] = 0.0f;
        COMPARE_CURVE(smoothed(in, static_cast<_meaType>(2), 0), smoothed(in, MEA_PANEL, 0));
    }

    void bounceRemovalString()
    {
        // String direction: current falling from index 0; from point 400 on the current is gone.
        _ramp_iv in;
        for (int k = 0; k < RAMP_POINTS; ++k) {
            in.i[k] = k < 400 ? (600 - k) / 8.0f : 0.05f;
            in.v[k] = 1.0f + k / 4.0f;
        }
        in.i[450] = 3.0f;  // after the first bad point it no longer counts
        _ramp_iv w = in;
        // Point 400, the first bad one, keeps its 0.05 A and 101 V. All after it get 0 A and the
        // 100.75 V of point 399, the last good one, and so the 3 A planted at 450 vanish.
        for (int k = 401; k < RAMP_POINTS; ++k) {
            w.i[k] = 0.0f;
            w.v[k] = in.v[399];
        }
        _ramp_iv expected = expectedAverage(in, w, 492);
        // Window 400..409 is the first averaged point below 0.1 A.
        QVERIFY(expected.i[399] >= 0.1f && expected.i[400] < 0.1f);
        // A second cut follows the average: behind the first averaged point below 0.1 A the
        // current is zero and the voltage stays at that point's, here 100.775 V. It runs to the
        // end of the record, past the 492 averaged points.
        for (int k = 401; k < RAMP_POINTS; ++k) {
            expected.i[k] = 0.0f;
            expected.v[k] = expected.v[400];
        }
        pinStringEnds(&expected);
        COMPARE_CURVE(smoothed(in, MEA_STRING, 0), expected);
    }

    void bounceRemovalStringWithoutBadPoints()
    {
        // The current is still 11.125 A at point 511, so neither cut applies and only the average
        // and the ends change the curve.
        _ramp_iv in;
        for (int k = 0; k < RAMP_POINTS; ++k) {
            in.i[k] = (600 - k) / 8.0f;
            in.v[k] = 1.0f + k / 4.0f;
        }
        _ramp_iv expected = expectedAverage(in, in, 492);
        pinStringEnds(&expected);
        COMPARE_CURVE(smoothed(in, MEA_STRING, 0), expected);
    }

    // NaN, infinity and negative values for every type and mode, unknown ones included: only the
    // return value is checked, as the curve itself has no meaning then. The two functions called
    // last are tried directly as well.
    void anyInputReturnsOne()
    {
        _ramp_iv in;
        for (int k = 0; k < RAMP_POINTS; ++k) {
            in.i[k] = k % 3 ? std::nanf("") : -1.0f;
            in.v[k] = k % 2 ? -5.0f : std::numeric_limits<float>::infinity();
        }
        _ramp_iv out;
        for (int type = 0; type < 3; ++type) {
            for (int mode = -1; mode < 3; ++mode)
                QCOMPARE(smoothing(&in, &out, static_cast<_meaType>(type), mode), 1);
        }
        QCOMPARE(smoothing_solo_curva(&in, &out, MEA_PANEL), 1);
        QCOMPARE(smoothing_senza_rimbalzi(&in, &out, MEA_STRING), 1);
    }
};

MERIDO_TEST_MAIN(TestSmoothing)
#include "tst_smoothing.moc"
