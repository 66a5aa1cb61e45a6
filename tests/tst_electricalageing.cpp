// The electrical-data table and the ageing dialog: value texts, fill factor,
// ageing limits and the ageing share of the rated power.
#include "measurement/ageing.h"
#include "measurement/electricaldata.h"
#include "tests/kit/testkit.h"

#include <limits>

namespace {
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();
}  // namespace

// QtTest runs each private slot as a test; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class TestElectricalAgeing : public QObject {
    Q_OBJECT
private slots:
    void valueText_data();
    void valueText();
    void fillFactorIsSinglePrecision();
    void ageingLimits_data();
    void ageingLimits();
    void ageingFraction_data();
    void ageingFraction();
};

void TestElectricalAgeing::valueText_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("isFillFactor");
    QTest::addColumn<QString>("text");
    QTest::newRow("two decimals") << 75.456f << false << "75.46";
    QTest::newRow("zero") << 0.0f << false << "0.00";
    QTest::newRow("negative") << -3.256f << false << "-3.26";
    // Values that are not finite have no digits to show, so the text is four dashes, whatever the
    // sign.
    QTest::newRow("not a number") << NaN << false << "----";
    QTest::newRow("infinite") << Inf << false << "----";
    QTest::newRow("minus infinite") << -Inf << false << "----";
    QTest::newRow("fill factor") << 0.7512f << true << "0.75 (75 %)";
    // 75 / 99 is 0.7576, so the percentage must round up to 76; cutting off the decimals would
    // give 75.
    QTest::newRow("fill factor rounds its percentage") << 75.0f / (22.0f * 4.5f) << true << "0.76 (76 %)";
    // In this row and the next two the product of Voc and Isc is 0, so there is no ratio, and what
    // fillFactor returns must print as dashes.
    QTest::newRow("fill factor of no power") << fillFactor(0, 0, 4.5f) << true << "----";
    QTest::newRow("fill factor without Isc") << fillFactor(75, 22, 0) << true << "----";
    QTest::newRow("fill factor without Voc") << fillFactor(75, 0, 4.5f) << true << "----";
}

void TestElectricalAgeing::valueText()
{
    QFETCH(float, value);
    QFETCH(bool, isFillFactor);
    QFETCH(QString, text);
    QCOMPARE(electricalValueText(value, isFillFactor), text);
}

void TestElectricalAgeing::fillFactorIsSinglePrecision()
{
    // volatile makes the values be read at run time, so the compiler cannot work out the quotient
    // in advance.
    volatile float voc = 37.3f, isc = 8.71f, pmax = 243.7f;
    // Storing the product in a float rounds it before the division.
    float product = voc * isc;
    QCOMPARE(fillFactor(pmax, voc, isc), pmax / product);
}

void TestElectricalAgeing::ageingLimits_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("years");
    QTest::addColumn<bool>("percent");
    QTest::newRow("0") << 0.0f << true << true;
    QTest::newRow("2.4") << 2.4f << true << true;
    QTest::newRow("100") << 100.0f << true << true;
    // Just above 100 the two checks part: a percentage stops at 100 inclusive, while years go on,
    // here up to 1000.
    QTest::newRow("100.5") << 100.5f << true << false;
    QTest::newRow("1000 years") << 1000.0f << true << false;
    QTest::newRow("-1") << -1.0f << false << false;
    QTest::newRow("-0.01") << -0.01f << false << false;
    // NaN compares false with everything, so a check that only looks for values out of range would
    // let it through.
    QTest::newRow("nan") << NaN << false << false;
    QTest::newRow("inf") << Inf << false << false;
}

void TestElectricalAgeing::ageingLimits()
{
    QFETCH(float, value);
    QFETCH(bool, years);
    QFETCH(bool, percent);
    QCOMPARE(validAgeingYears(value), years);
    QCOMPARE(validAgeingPercent(value), percent);
}

void TestElectricalAgeing::ageingFraction_data()
{
    QTest::addColumn<bool>("applied");
    QTest::addColumn<float>("years");
    QTest::addColumn<float>("percent");
    QTest::addColumn<float>("fraction");
    QTest::newRow("not applied") << false << 10.0f << 0.5f << 0.0f;
    // 10 years at 0.5 percent lose 5 percent, a fraction of 0.05.
    QTest::newRow("half a percent over ten years") << true << 10.0f << 0.5f << 0.05f;
    QTest::newRow("no years") << true << 0.0f << 10.0f << 0.0f;
    QTest::newRow("exactly all") << true << 10.0f << 10.0f << 1.0f;
    // 20 * 10 / 100 would be 2, so the result is held at 1.
    QTest::newRow("more than all is all") << true << 20.0f << 10.0f << 1.0f;
    QTest::newRow("everything a year for long") << true << 1e30f << 100.0f << 1.0f;
}

void TestElectricalAgeing::ageingFraction()
{
    QFETCH(bool, applied);
    QFETCH(float, years);
    QFETCH(float, percent);
    QFETCH(float, fraction);
    // The leading :: is needed because the test slot of the same name hides the free function
    // inside the class.
    float d = ::ageingFraction(applied, years, percent);
    QCOMPARE(d, fraction);
    // A fraction above 1 would turn the remaining power negative.
    QVERIFY(250.0 * (1.0 - d) >= 0);
}

MERIDO_TEST_MAIN(TestElectricalAgeing)
#include "tst_electricalageing.moc"
