// Rounding, calibration, power deviation and plot scales.
#include "pvcalc/pvcompute.h"
#include "tests/kit/exactfloat.h"
#include "tests/kit/testkit.h"

#include <climits>
#include <limits>
#include <map>

namespace {
// Both serve as inputs and as expected results. Since == is false for NaN against NaN, the NaN
// rows depend on COMPARE_FLOAT accepting two NaNs as a match.
const float Inf = std::numeric_limits<float>::infinity();
const float NaN = std::numeric_limits<float>::quiet_NaN();

// Data rows carry the function's name as text, and this turns it back into a pointer. at() throws
// std::out_of_range for a name that isn't in the map, so a new rounding function must be added
// here before a row can use it.
float (*roundingFunction(const QString& name))(float)
{
    static const std::map<QString, float (*)(float)> functions = {
        {"rndVoltage", rndVoltage}, {"rndTemperature", rndTemperature}, {"rndCurrent", rndCurrent},
        {"rndPower", rndPower},     {"rndIrradiation", rndIrradiation}, {"rndDPmax", rndDPmax},
    };
    return functions.at(name);
}
}  // namespace

// Qt Test runs each slot ending in _data first, then calls the slot of the same name once per row.
// The names and types given to QFETCH must match the addColumn calls.
class TestPvCompute : public QObject {
    Q_OBJECT
private slots:
    void rounding_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("expected");
        auto row = [](const char* function, float x, float expected) {
            QTest::addRow("%s(%s)", function, testkit::floatText(x).constData()) << QString(function) << x << expected;
        };
        row("rndVoltage", 12.34f, 12.3f);
        row("rndVoltage", 12.35f, 12.4f);
        row("rndVoltage", 37.25f, 37.3f);
        // Ties go up, not away from zero: the rows fit floor(10x + 0.5) / 10. Here -2.5 + 0.5 = -2
        // gives -0.2, while -0.26 gives floor(-2.1) = -3, so -0.3.
        row("rndVoltage", -0.25f, -0.2f);
        row("rndVoltage", -0.26f, -0.3f);
        row("rndVoltage", 99.95f, 100.0f);
        // 0.35f is just below 0.35: the sum lands on 4.0 only once narrowed to float.
        row("rndVoltage", 0.35f, 0.4f);
        row("rndVoltage", 0.0f, 0.0f);
        row("rndTemperature", 45.678f, 45.7f);
        // The float nearest -20.05 lies slightly above it, so this is no exact tie and goes up to
        // -20.0.
        row("rndTemperature", -20.05f, -20.0f);
        row("rndTemperature", 0.35f, 0.4f);
        // Currents are nearly truncated: the rows fit floor(100x + 0.05) / 100. 1.2394 gives
        // 123.99 and stays at 1.23, while 1.2395 reaches 124 and becomes 1.24. Ordinary rounding
        // would turn 8.999 into 9.0, not 8.99.
        row("rndCurrent", 1.2349f, 1.23f);
        row("rndCurrent", 1.2394f, 1.23f);
        row("rndCurrent", 1.2395f, 1.24f);
        row("rndCurrent", 8.999f, 8.99f);
        // The floor also applies below zero: -123.95 + 0.05 = -123.9 goes down to -124.
        row("rndCurrent", -1.2395f, -1.24f);
        row("rndCurrent", -1.23f, -1.23f);
        // Up through the narrowing to float, not in double alone ...
        row("rndCurrent", 0.0495f, 0.05f);
        // ... and not up when the product is also taken in float.
        row("rndCurrent", 0.0095f, 0.0f);
        row("rndPower", 249.49f, 249.0f);
        row("rndPower", 249.5f, 250.0f);
        row("rndPower", 0.5f, 1.0f);
        // A tie again goes up, here to zero; just past it, -0.51 + 0.5 = -0.01 floors to -1.
        row("rndPower", -0.5f, 0.0f);
        row("rndPower", -0.51f, -1.0f);
        row("rndIrradiation", 812.4f, 812.0f);
        row("rndIrradiation", 299.5f, 300.0f);
        row("rndDPmax", 1.25f, 1.3f);
        // The float nearest -5.05 lies slightly below it, so it's past the tie and goes down to
        // -5.1.
        row("rndDPmax", -5.05f, -5.1f);
        row("rndDPmax", 2.449f, 2.4f);
    }
    void rounding()
    {
        QFETCH(QString, function);
        QFETCH(float, x);
        QFETCH(float, expected);
        COMPARE_FLOAT(roundingFunction(function)(x), expected);
    }

    void roundingPassesInfinityAndNaN()
    {
        for (auto f : {rndVoltage, rndTemperature, rndCurrent, rndPower, rndIrradiation, rndDPmax}) {
            COMPARE_FLOAT(f(Inf), Inf);
            COMPARE_FLOAT(f(-Inf), -Inf);
            COMPARE_FLOAT(f(NaN), NaN);
        }
    }

    void rndfTruncates_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<int>("n");
        QTest::addColumn<float>("expected");
        QTest::newRow("pi") << 3.14159f << 2 << 3.14f;
        QTest::newRow("1.239") << 1.239f << 2 << 1.23f;
        QTest::newRow("-1.239") << -1.239f << 2 << -1.23f;
        QTest::newRow("8.999") << 8.999f << 2 << 8.99f;
        QTest::newRow("one decimal") << 2.78f << 1 << 2.7f;
        // Truncation is toward zero; a floor would give -3.
        QTest::newRow("no decimal") << -2.78f << 0 << -2.0f;
        QTest::newRow("zero") << 0.0f << 2 << 0.0f;
        // The scaled product is 2000000000, still below the 32-bit limit of 2147483647.
        QTest::newRow("large, fits") << 20000000.0f << 2 << 20000000.0f;
        // Scaled products that are not finite or leave the 32-bit range: the value itself.
        QTest::newRow("infinite") << Inf << 2 << Inf;
        QTest::newRow("-infinite") << -Inf << 2 << -Inf;
        QTest::newRow("NaN") << NaN << 2 << NaN;
        // 21474836 * 100 is 2147483600, but floats are 128 apart just below 2^31, so the product
        // rounds to 2^31, one more than a 32-bit int holds.
        QTest::newRow("product is 2^31") << 21474836.0f << 2 << 21474836.0f;
        QTest::newRow("too large") << 1.0e30f << 2 << 1.0e30f;
        QTest::newRow("too small") << -3.0e7f << 2 << -3.0e7f;
        // 10^40 exceeds the largest float, about 3.4e38, so the scale itself is infinite even
        // though x is small.
        QTest::newRow("scale overflows") << 5.0f << 40 << 5.0f;
    }
    void rndfTruncates()
    {
        QFETCH(float, x);
        QFETCH(int, n);
        QFETCH(float, expected);
        COMPARE_FLOAT(rndf(x, n), expected);
    }

    void rndfNeverMovesAwayFromZero()
    {
        // Sweeps about -41.1 to 41.1, both signs and zero, checking that the result loses less
        // than one hundredth and never grows in magnitude.
        for (int k = -3000; k <= 3000; ++k) {
            float x = k * 0.0137f;
            float r = rndf(x, 2);
            QVERIFY2(std::fabs(r) <= std::fabs(x), testkit::floatText(x).constData());
            QVERIFY(std::fabs(x - r) < 0.01f);
        }
    }

    void rndfOfAZeroCurrent()
    {
        // Vmpp = rndf(rndf(I * V, 2) / I, 2) with I = 0 and with a power over no current.
        float current = 0.0f;
        // 0 / 0 is NaN and 250 / 0 is infinity in IEEE arithmetic; rndf must hand both on
        // unchanged.
        COMPARE_FLOAT(rndf(rndf(current * 37.2f, 2) / current, 2), NaN);
        COMPARE_FLOAT(rndf(250.0f / current, 2), Inf);
    }

    void currentCalibration_data()
    {
        QTest::addColumn<int>("raw");
        QTest::addColumn<float>("gain");
        QTest::addColumn<int>("offset");
        QTest::addColumn<float>("expected");
        // The offset is in raw counts and comes off before the gain: (1000 - 10) * 0.01 = 9.9.
        QTest::newRow("scaled after offset") << 1000 << 0.01f << 10 << 9.89999962f;
        QTest::newRow("at offset") << 10 << 0.01f << 10 << 0.0f;
        QTest::newRow("below offset") << 5 << 0.01f << 10 << 0.0f;
        // The clamp at zero applies to the scaled result, not just to raw minus offset: 1000 *
        // -0.01 = -10 becomes 0.
        QTest::newRow("negative gain") << 1000 << -0.01f << 0 << 0.0f;
        // NaN must survive the clamp, so how the comparison with zero is written matters: every
        // ordered comparison with NaN is false.
        QTest::newRow("NaN gain passes") << 1000 << NaN << 0 << NaN;
        // 0 - INT_MIN is 2147483648, which overflows a 32-bit int, so the difference needs a wider
        // type. In the next row, a wrapped INT_MIN - 1 would show up as a large positive current
        // instead of 0.
        QTest::newRow("extreme offset") << 0 << 1.0e-9f << INT_MIN << 2.14748365f;
        QTest::newRow("extreme raw") << INT_MIN << 1.0f << 1 << 0.0f;
    }
    void currentCalibration()
    {
        QFETCH(int, raw);
        QFETCH(float, gain);
        QFETCH(int, offset);
        QFETCH(float, expected);
        COMPARE_FLOAT(correzCorrente(raw, gain, offset), expected);
    }

    void voltageCalibration_data()
    {
        QTest::addColumn<int>("raw");
        QTest::addColumn<float>("gain");
        QTest::addColumn<float>("offset");
        QTest::addColumn<float>("expected");
        QTest::newRow("default at 0") << 0 << 0.282624f << 0.147721f << 0.147721f;
        // Unlike the current, the voltage offset is added after the gain: 100 * 0.282624 +
        // 0.147721 = 28.410121. At raw -10 the sum is about -2.68 and is clamped to 0.
        QTest::newRow("default at 100") << 100 << 0.282624f << 0.147721f << 28.4101219f;
        QTest::newRow("below zero") << -10 << 0.282624f << 0.147721f << 0.0f;
        QTest::newRow("negative offset") << 0 << 0.282624f << -0.5f << 0.0f;
        QTest::newRow("NaN passes") << 100 << NaN << 0.0f << NaN;
    }
    void voltageCalibration()
    {
        QFETCH(int, raw);
        QFETCH(float, gain);
        QFETCH(float, offset);
        QFETCH(float, expected);
        COMPARE_FLOAT(correzTensione(raw, gain, offset), expected);
    }

    void powerDeviation_data()
    {
        QTest::addColumn<float>("measured");
        QTest::addColumn<float>("expected");
        QTest::addColumn<float>("percent");
        QTest::newRow("within 0.001") << 100.0005f << 100.0f << 0.0f;
        // The float nearest 100.001 is about 100.0009995, so the difference stays under the 0.001
        // dead band and counts as zero.
        QTest::newRow("just below 0.001") << 100.001f << 100.0f << 0.0f;
        QTest::newRow("just above 0.001") << 100.0011f << 100.0f << 0.00109863281f;
        QTest::newRow("short") << 95.0f << 100.0f << -5.0f;
        // The deviation is relative to the expected power: 7.5 / 250 * 100 = 3 percent.
        QTest::newRow("over") << 257.5f << 250.0f << 3.0f;
        QTest::newRow("no expected power") << 0.002f << 0.0f << Inf;
        QTest::newRow("no expected power, short") << -0.002f << 0.0f << -Inf;
        // The dead band has to be tested before the division, otherwise 0.0005 / 0 would give
        // infinity.
        QTest::newRow("nothing either way") << 0.0005f << 0.0f << 0.0f;
        // 0.001f lies above 0.001.
        QTest::newRow("0.001f over nothing") << 0.001f << 0.0f << Inf;
    }
    void powerDeviation()
    {
        QFETCH(float, measured);
        QFETCH(float, expected);
        QFETCH(float, percent);
        COMPARE_FLOAT(DELTAPMAX(measured, expected), percent);
    }

    void voltageScale_data()
    {
        QTest::addColumn<double>("maxV");
        QTest::addColumn<float>("scale");
        QTest::newRow("zero") << 0.0 << 30.0f;
        // A scale fits when maxV * 1.05 is strictly below it: 28.57 gives 29.9985 and keeps 30,
        // 28.58 gives 30.009 and needs 50.
        QTest::newRow("28.57") << 28.57 << 30.0f;
        QTest::newRow("28.58") << 28.58 << 50.0f;
        QTest::newRow("exactly 30 after the margin") << 30.0 / 1.05 << 50.0f;
        QTest::newRow("float 28.57") << static_cast<double>(28.57f) << 30.0f;
        QTest::newRow("47.6") << 47.6 << 50.0f;
        QTest::newRow("47.62") << 47.62 << 70.0f;
        QTest::newRow("100") << 100.0 << 150.0f;
        QTest::newRow("500") << 500.0 << 700.0f;
        QTest::newRow("952.38") << 952.38 << 1000.0f;
        QTest::newRow("953") << 953.0 << 1500.0f;
        // 2100 after the margin exceeds the whole ladder, so the last step serves as the fallback.
        // NaN ends there too, because no comparison with it succeeds.
        QTest::newRow("2000") << 2000.0 << 1500.0f;
        QTest::newRow("NaN") << std::nan("") << 1500.0f;
    }
    void voltageScale()
    {
        QFETCH(double, maxV);
        QFETCH(float, scale);
        COMPARE_FLOAT(panelVScale(maxV), scale);
        COMPARE_FLOAT(stringVScale(maxV), scale);
    }

    void voltageScaleLadder()
    {
        const float ladder[] = {30, 50, 70, 100, 150, 200, 300, 500, 700, 1000, 1500};
        float previous = 0.0f;
        for (float step : ladder) {
            // Just below step / 1.05 the step is chosen, at it the next one.
            double edge = step / 1.05;
            // The 1e-9 shift is far larger than double rounding error at these sizes, so the
            // result doesn't depend on how step / 1.05 rounds.
            COMPARE_FLOAT(panelVScale(edge - 1e-9), step);
            // 1500 is the top step, so there is no larger one to expect above its edge.
            if (step < 1500.0f)
                QVERIFY(panelVScale(edge + 1e-9) > step);
            QVERIFY(step > previous);
            previous = step;
        }
    }

    void currentScale_data()
    {
        QTest::addColumn<double>("maxI");
        QTest::addColumn<float>("scale");
        QTest::newRow("zero") << 0.0 << 10.0f;
        // No margin here, and the limit is inclusive: 10 stays on 10, anything above goes to 12,
        // even 15.
        QTest::newRow("10") << 10.0 << 10.0f;
        QTest::newRow("10.01") << 10.01 << 12.0f;
        QTest::newRow("above 12") << 15.0 << 12.0f;
        // NaN gets the smaller scale, the reverse of the voltage case, which fits a test of the
        // form maxI > 10.
        QTest::newRow("NaN") << std::nan("") << 10.0f;
    }
    void currentScale()
    {
        QFETCH(double, maxI);
        QFETCH(float, scale);
        COMPARE_FLOAT(panelIScale(maxI), scale);
        COMPARE_FLOAT(stringIScale(maxI), scale);
    }
};

// Q_OBJECT sits in a .cpp file, so the moc output must be included after the class definition for
// the test to link.
MERIDO_TEST_MAIN(TestPvCompute)
#include "tst_pvcompute.moc"
