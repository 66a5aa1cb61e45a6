// The local probes and the battery level against the simulated AD7795: the
// bytes of each reading, the formulas at their boundaries, the cached values
// on a busy or missing converter and the bounded status poll.
#include "drivers/ad7795.h"
#include "platform/timescale.h"
#include "sim/ad7795.h"
#include "storage/config.h"
#include "tests/kit/exactfloat.h"
#include "tests/kit/serialkit.h"
#include "tests/kit/testkit.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using Reading = std::function<void()>;
// Lets a std::function travel through the test data columns as a QVariant.
Q_DECLARE_METATYPE(Reading)

namespace {

// As a QStringList, a logged sequence compares whole and QCOMPARE names the first difference.
QStringList list(const std::vector<std::string>& lines)
{
    QStringList out;
    for (const std::string& line : lines)
        out << QString::fromStdString(line);
    return out;
}

// Each full reading logs four transfers: these mode bytes, a configuration that depends on the
// probe, then a status poll and the data. The tests that fail a transfer count them in this order
// from 0.
const QStringList ModeBytes = {"08 00 09"};
const QStringList PollAndData = {"40 00", "58 00 00"};

// The driver keeps its state in globals, which would otherwise carry over from one test to the
// next. The starting adlevel_old of 65535 stands for battery level 0, the answer before anything
// has been read.
void resetModule()
{
    k_pyrano = 26.17963f;
    setGforPyrano(DefaultPyranometerSensitivity);
    lettura_in_corso = 0;
    adlevel_old = 65535;
    irr_old = 0.0f;
    temperature_old = 0.0f;
}

}  // namespace

class TestAd7795 : public QObject {
    Q_OBJECT
    std::unique_ptr<testkit::FreshRoot> root;
    // Declared after root and reset before it in cleanup(), so the converter never outlives the
    // directory tree it was opened in.
    std::unique_ptr<sim::Ad7795> converter;

    QStringList sent() const { return list(converter->transfers()); }

private slots:
    // QtTest runs this before every test function and every data row, so each row starts with an
    // empty log and fresh driver state. The root comes first, to be the current one when the
    // converter opens.
    void init()
    {
        root = std::make_unique<testkit::FreshRoot>();
        QVERIFY(root->isValid());
        converter = std::make_unique<sim::Ad7795>();
        QVERIFY(converter->open());
        converter->start();
        resetModule();
    }
    void cleanup()
    {
        converter.reset();
        root.reset();
    }

    void initProgramsTheConverter()
    {
        QCOMPARE(init_ad7795(), 2);
        QCOMPARE(sent(), QStringList({"08 00 09", "10 14 33", "28 03"}));
        QCOMPARE(list(converter->settings()), QStringList({"mode 3", "bits 8", "speed 4000000"}));
        // The flag must be down again after each call: while it is up, readings hand out cached
        // values and leave the converter alone, as cachedValues() shows.
        QCOMPARE(lettura_in_corso, 0);
    }

    void initFailures()
    {
        // Transfers count from 0, so the second one fails. It still appears in the log, and the
        // third, "28 03", is never sent.
        converter->failTransfer(1);
        QVERIFY(init_ad7795() < 0);
        QCOMPARE(sent(), QStringList({"08 00 09", "10 14 33"}));
        QCOMPARE(lettura_in_corso, 0);

        // Without clearing the log, the transfers of the first part would hide whether this call
        // sent any.
        converter->clearLog();
        converter->setFailSettings(true);
        QCOMPARE(init_ad7795(), -1);
        QVERIFY(sent().isEmpty());
        QCOMPARE(lettura_in_corso, 0);

        // With the converter gone the call ends with -1, as it does when the settings fail.
        converter.reset();
        QCOMPARE(init_ad7795(), -1);
        QCOMPARE(lettura_in_corso, 0);
    }

    void readingBytes_data()
    {
        QTest::addColumn<Reading>("reading");
        QTest::addColumn<float>("sensitivity");
        QTest::addColumn<QStringList>("bytes");
        auto irradiance = [] {
            char valid = 0;
            irradiationAcquire(&valid);
        };
        // The gain code chosen from the sensitivity is the last digit of the second configuration
        // byte: 10.54 gives code 6 and "10 16 30", 700 gives 0 and "10 10 30", 5 gives 7 and "10
        // 17 30".
        QTest::newRow("pyranometer, gain code 6") << Reading(irradiance) << 10.54f
                                                  << (ModeBytes + QStringList{"10 16 30"} + PollAndData);
        QTest::newRow("pyranometer, gain code 0") << Reading(irradiance) << 700.0f
                                                  << (ModeBytes + QStringList{"10 10 30"} + PollAndData);
        QTest::newRow("pyranometer, gain code 7") << Reading(irradiance) << 5.0f
                                                  << (ModeBytes + QStringList{"10 17 30"} + PollAndData);
        // One temperature takes two complete readings, the reference before the PT100. Their
        // configuration bytes, like the battery's, do not follow the pyranometer's gain code,
        // which is 6 here too.
        QTest::newRow("reference, then PT100")
            << Reading([] {
                   char valid = 0;
                   temperatureAcquire(&valid, 1.0f, 0.0f);
               })
            << 10.54f
            << (ModeBytes + QStringList{"10 14 33"} + PollAndData + ModeBytes + QStringList{"10 14 32"} +
                PollAndData);
        QTest::newRow("battery") << Reading([] { batteryLevel(); }) << 10.54f
                                 << (ModeBytes + QStringList{"10 10 35"} + PollAndData);
    }
    void readingBytes()
    {
        QFETCH(Reading, reading);
        QFETCH(float, sensitivity);
        QFETCH(QStringList, bytes);
        // Must come before the reading, which takes its gain code from the sensitivity in force.
        setGforPyrano(sensitivity);
        reading();
        QCOMPARE(sent(), bytes);
        QCOMPARE(list(converter->settings()), QStringList({"mode 3", "bits 8", "speed 4000000"}));
        QCOMPARE(lettura_in_corso, 0);
    }

    void readProbeResult()
    {
        // Each channel gets a count of its own, so that a mixed-up channel shows. 0x1234 would
        // reveal swapped bytes, and 0xfedc and 0x8000 a result taken as negative.
        converter->setChannelCounts(3, 0x1234);
        converter->setChannelCounts(2, 0xfedc);
        converter->setChannelCounts(0, 0x00ff);
        converter->setChannelCounts(5, 0x8000);
        int fd = open_ad7795();
        QVERIFY(fd >= 0);
        QCOMPARE(read_probe(fd, AD_REFERENCE), 0x1234);
        QCOMPARE(read_probe(fd, AD_PT100), 0xfedc);
        QCOMPARE(read_probe(fd, AD_PYRANOMETER), 0x00ff);
        QCOMPARE(read_probe(fd, AD_BATTERY), 0x8000);
        converter->clearLog();
        // A probe value outside the four named ones is read as the reference: same count, same
        // configuration bytes.
        QCOMPARE(read_probe(fd, static_cast<_probe>(9)), 0x1234);
        QCOMPARE(sent()[1], QString("10 14 33"));
        // Transfer 3, counted from this call, is the data read. A failed reading gives 0, which
        // the result alone cannot tell from a true count of 0.
        converter->failTransfer(3);
        QCOMPARE(read_probe(fd, AD_BATTERY), 0);
        QCOMPARE(lettura_in_corso, 0);
        close_ad7795(fd);
    }

    // A higher sensitivity gets a lower code. The limits are doubles while the argument is a
    // float: 9.76f lies just above 9.76 and reaches code 6, but 156.2f lies just below 156.2 and
    // stays at 3.
    void gainCode_data()
    {
        QTest::addColumn<float>("sensitivity");
        QTest::addColumn<int>("code");
        QTest::newRow("10.54") << 10.54f << 6;
        QTest::newRow("9.76 (float above the double)") << 9.76f << 6;
        QTest::newRow("9.75") << 9.75f << 7;
        QTest::newRow("0") << 0.0f << 7;
        QTest::newRow("negative") << -3.0f << 7;
        QTest::newRow("19.53") << 19.53f << 5;
        QTest::newRow("39.06") << 39.06f << 4;
        QTest::newRow("78.124") << 78.124f << 4;
        QTest::newRow("78.125") << 78.125f << 3;
        QTest::newRow("156.2 (float below the double)") << 156.2f << 3;
        QTest::newRow("156.21") << 156.21f << 2;
        QTest::newRow("312.2") << 312.2f << 1;
        QTest::newRow("624.9") << 624.9f << 1;
        QTest::newRow("625") << 625.0f << 0;
        QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << 0;
        QTest::newRow("not a number keeps 3") << std::numeric_limits<float>::quiet_NaN() << 3;
    }
    void gainCode()
    {
        QFETCH(float, sensitivity);
        QFETCH(int, code);
        // Sets code 3 first, as 100 lies between 78.125 and 156.2. A NaN meets no limit and leaves
        // the code as it was, so its row needs a known starting point.
        setGforPyrano(100.0f);
        setGforPyrano(sensitivity);
        QCOMPARE(int(getGforPyrano()), code);
        COMPARE_FLOAT(getSensPyrano(), sensitivity);
    }

    // The rows fit counts * 1000 / (scale * sensitivity * 2^code). For the first, 17656000 /
    // (26.17963 * 10.54 * 64) is 999.79. A result below 0.01 is invalid, so 999 counts at 0.00999
    // fail where 1002 at 0.01002 pass, and a scale of 0 gives 0 instead of a division by zero.
    void irradiance_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<float>("sensitivity");
        QTest::addColumn<int>("counts");
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("valid");
        QTest::newRow("17656 counts") << 26.17963f << 10.54f << 17656 << 999.79 << true;
        QTest::newRow("0 counts") << 26.17963f << 10.54f << 0 << 0.0 << false;
        QTest::newRow("1 count") << 26.17963f << 10.54f << 1 << 0.0566 << true;
        QTest::newRow("below 0.01") << 100000.0f << 1000.0f << 999 << 0.00999 << false;
        QTest::newRow("above 0.01") << 100000.0f << 1000.0f << 1002 << 0.01002 << true;
        QTest::newRow("scale 0") << 0.0f << 10.54f << 100 << 0.0 << false;
    }
    void irradiance()
    {
        QFETCH(float, scale);
        QFETCH(float, sensitivity);
        QFETCH(int, counts);
        QFETCH(double, expected);
        QFETCH(bool, valid);
        setKforPyrano(scale);
        setGforPyrano(sensitivity);
        converter->setChannelCounts(0, counts);
        // Starts at 2, which counts as true, so a call that left the flag untouched would fail the
        // rows expecting false.
        char flag = 2;
        float g = irradiationAcquire(&flag);
        QCOMPARE(bool(flag), valid);
        QVERIFY2(std::fabs(g - expected) <= 0.005, qPrintable(QString::number(g, 'g', 9)));
        // The result is cached even when it is marked invalid.
        COMPARE_FLOAT(irr_old, g);
    }

    void irradianceFromPhysicalValue()
    {
        converter->setIrradiance(850.0);
        char valid = 0;
        float g = irradiationAcquire(&valid);
        QVERIFY(valid);
        // The simulator turns 850 into whole counts and the driver turns them back, so the match
        // is only as fine as a count.
        QVERIFY(std::fabs(g - 850.0f) < 0.1f);
    }

    // The rows fit (pt / ref - 1) / 0.00385 with gain and offset applied: 32888 / 30000 is
    // 1.09627, which gives 25.0. The lower limit of -10 is checked after the offset and is itself
    // still valid, so an offset of -10.5 alone makes 0 degrees invalid.
    void temperature_data()
    {
        QTest::addColumn<int>("pt");
        QTest::addColumn<int>("ref");
        QTest::addColumn<float>("gain");
        QTest::addColumn<float>("offset");
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("valid");
        QTest::newRow("pt equals ref") << 30000 << 30000 << 1.0f << 0.0f << 0.0 << true;
        QTest::newRow("gain and offset") << 30000 << 30000 << 2.0f << 3.0f << 3.0 << true;
        QTest::newRow("25 degrees") << 32888 << 30000 << 1.0f << 0.0f << 25.0 << true;
        QTest::newRow("pt 65535") << 65535 << 30000 << 1.0f << 0.0f << 307.66 << false;
        QTest::newRow("below -10") << 26500 << 30000 << 1.0f << 0.0f << -30.3 << false;
        QTest::newRow("offset brings it below -10") << 30000 << 30000 << 1.0f << -10.5f << -10.5 << false;
        QTest::newRow("-10 itself") << 30000 << 30000 << 1.0f << -10.0f << -10.0 << true;
    }
    void temperature()
    {
        QFETCH(int, pt);
        QFETCH(int, ref);
        QFETCH(float, gain);
        QFETCH(float, offset);
        QFETCH(double, expected);
        QFETCH(bool, valid);
        converter->setChannelCounts(2, pt);
        converter->setChannelCounts(3, ref);
        char flag = 2;
        float t = temperatureAcquire(&flag, gain, offset);
        QCOMPARE(bool(flag), valid);
        QVERIFY2(std::fabs(t - expected) < 0.05, qPrintable(QString::number(t, 'g', 9)));
        COMPARE_FLOAT(temperature_old, t);
    }

    // A zero reference or a gain that is no finite number gives no usable temperature. Unlike the
    // out-of-range results of temperature(), which do replace temperature_old, these leave it as
    // it was and return it with the flag cleared.
    void temperatureWithoutNumberKeepsTheLast_data()
    {
        QTest::addColumn<int>("ref");
        QTest::addColumn<float>("gain");
        QTest::newRow("reference 0") << 0 << 1.0f;
        QTest::newRow("gain not a number") << 30000 << std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("gain infinite") << 30000 << std::numeric_limits<float>::infinity();
    }
    void temperatureWithoutNumberKeepsTheLast()
    {
        QFETCH(int, ref);
        QFETCH(float, gain);
        temperature_old = 21.5f;
        converter->setChannelCounts(2, 31000);
        converter->setChannelCounts(3, ref);
        char flag = 2;
        COMPARE_FLOAT(temperatureAcquire(&flag, gain, 0.0f), 21.5f);
        QVERIFY(!flag);
        COMPARE_FLOAT(temperature_old, 21.5f);
    }

    void batteryLevels_data()
    {
        QTest::addColumn<int>("counts");
        QTest::addColumn<int>("level");
        // Seven bounds make eight levels, 0 the fullest. A count on a bound belongs to the emptier
        // side: 33687 gives level 0, 33686 gives 1, and 27930 gives 7.
        const int bounds[] = {33686, 32784, 32064, 31112, 30080, 29184, 27930};
        for (int k = 0; k < 7; ++k) {
            QTest::addRow("%d", bounds[k] + 1) << bounds[k] + 1 << k;
            QTest::addRow("%d", bounds[k]) << bounds[k] << k + 1;
        }
        QTest::newRow("65535") << 65535 << 0;
        QTest::newRow("0") << 0 << 7;
    }
    void batteryLevels()
    {
        QFETCH(int, counts);
        QFETCH(int, level);
        converter->setChannelCounts(5, counts);
        QCOMPARE(batteryLevel(), level);
        QCOMPARE(adlevel_old, counts);
    }

    void batteryFromVolts()
    {
        // The ends of the scale, this time through the simulator's conversion from volts to
        // counts.
        converter->setBatteryVolts(6.5);
        QCOMPARE(batteryLevel(), 7);
        converter->setBatteryVolts(8.4);
        QCOMPARE(batteryLevel(), 0);
    }

    void failedBatteryReadingKeepsTheLevel()
    {
        converter->setFailAll(true);
        QCOMPARE(batteryLevel(), 0);  // nothing read yet
        converter->setFailAll(false);
        converter->setChannelCounts(5, 31000);
        // 31000 lies between the bounds 30080 and 31112, hence level 4, which every failure below
        // must leave standing.
        QCOMPARE(batteryLevel(), 4);
        // Fails the mode, configuration, status and data transfers in turn.
        for (int transfer = 0; transfer < 4; ++transfer) {
            converter->failTransfer(transfer);
            QCOMPARE(batteryLevel(), 4);
        }
        // With -1 the converter stays busy, so the reading ends at the poll bound. It is set back
        // to 0 before the next failure, so that only the settings are at fault there.
        converter->setBusyPolls(-1);
        QCOMPARE(batteryLevel(), 4);
        converter->setBusyPolls(0);
        converter->setFailSettings(true);
        QCOMPARE(batteryLevel(), 4);
        QCOMPARE(adlevel_old, 31000);
    }

    void failedTransferMakesTheIrradianceInvalid()
    {
        converter->setChannelCounts(0, 17656);
        char valid = 0;
        irradiationAcquire(&valid);
        QVERIFY(valid);
        // Transfer 2 is the status poll. Unlike the battery level, a failed irradiance reading
        // does not fall back on the last value: it gives 0, marked invalid.
        converter->failTransfer(2);
        valid = 2;
        COMPARE_FLOAT(irradiationAcquire(&valid), 0.0f);
        QVERIFY(!valid);
        QCOMPARE(lettura_in_corso, 0);
    }

    void cachedValues_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::newRow("converter busy") << true;
        QTest::newRow("converter missing") << false;
    }
    void cachedValues()
    {
        QFETCH(bool, busy);
        // Raising the flag by hand stands in for a reading in progress; closing the converter
        // leaves nothing to open. Both must give the cached values without a single transfer.
        if (busy)
            lettura_in_corso = 1;
        else
            converter->close();
        irr_old = 812.5f;
        temperature_old = 33.25f;
        adlevel_old = 30000;
        char valid = 2;
        COMPARE_FLOAT(irradiationAcquire(&valid), 812.5f);
        QVERIFY(!valid);
        valid = 2;
        COMPARE_FLOAT(temperatureAcquire(&valid, 1.0f, 0.0f), 33.25f);
        QVERIFY(!valid);
        // The cached 30000 goes through the same bounds as a fresh count: above 29184 and not
        // above 30080 is level 5.
        QCOMPARE(batteryLevel(), 5);
        QVERIFY(sent().isEmpty());
        QCOMPARE(converter->connections(), 0);
        // A call turned away must not lower a flag that another reading raised.
        QCOMPARE(lettura_in_corso, busy ? 1 : 0);
    }

    void statusPollWaitsForTheResult()
    {
        // The poll bound lasts seconds: the converter's answer decides, not
        // how fast the polls go.
        testkit::ScopedTimeScale longer(testkit::LongTimeScale);
        converter->setBusyPolls(3);
        converter->setChannelCounts(5, 33000);
        QCOMPARE(batteryLevel(), 1);
        // Three busy answers and the one that reports the result make four polls, and the data is
        // read only after the last.
        QCOMPARE(sent(), QStringList({"08 00 09", "10 10 35", "40 00", "40 00", "40 00", "40 00", "58 00 00"}));
    }

    void statusPollIsBounded()
    {
        converter->setBusyPolls(-1);
        converter->setChannelCounts(0, 17656);
        // A cached value other than 0 shows that giving up returns 0 and not the last irradiance.
        irr_old = 500.0f;
        char valid = 2;
        float g = -1.0f;
        QElapsedTimer clock;
        clock.start();
        // Given up while the converter is still busy, after the poll bound.
        QVERIFY(testkit::endsByItself([this] { converter->setBusyPolls(0); },
                                      [&] { g = irradiationAcquire(&valid); }));
        qint64 elapsed = clock.elapsed();
        COMPARE_FLOAT(g, 0.0f);
        QVERIFY(!valid);
        // Only the lower limit is checked here, since a busy machine may stretch the call.
        QVERIFY(elapsed >= platform::scaledMs(AD7795_POLL_MS));
        // Status polls only after the set-up, as many as the bound let in
        // (the repeats are statusPollWaitsForTheResult's), and no data read.
        QStringList bytes = sent();
        QVERIFY(bytes.size() >= 3);
        // The first two transfers are the mode and the configuration; from there on each one must
        // be a status poll.
        QCOMPARE(bytes.mid(2), QStringList(bytes.size() - 2, "40 00"));
        QCOMPARE(lettura_in_corso, 0);
    }

    void servedBySimulator()
    {
        // The in-process converter goes first, so that the node server.start() waits for is the
        // child's own.
        converter.reset();
        if (testkit::SimServer::program().isEmpty())
            QSKIP("merido-sim is not built beside the tests");
        testkit::SimServer server;
        QVERIFY(server.start(root->dir(), AD7795_DEVICE));
        // The child process takes no part in the hand-off, so time-outs run at their real length
        // here.
        testkit::ScopedTimeScale pace(testkit::ServedTimeScale);
        QVERIFY(init_ad7795() >= 0);
        char valid = 0;
        // The expected values are those the simulator serves when nothing has set them: 850, 25
        // degrees and a full battery.
        QVERIFY(std::fabs(irradiationAcquire(&valid) - 850.0f) < 0.1f);
        QVERIFY(valid);
        QVERIFY(std::fabs(temperatureAcquire(&valid, 1.0f, 0.0f) - 25.0f) < 0.05f);
        QVERIFY(valid);
        QCOMPARE(batteryLevel(), 0);
        // stop() also checks for a normal exit with status 0; only after it can the node be
        // expected to be gone.
        QVERIFY(server.stop());
        QVERIFY(!QFileInfo::exists(root->path(AD7795_DEVICE)));
    }
};

MERIDO_TEST_MAIN(TestAd7795)
#include "tst_ad7795.moc"
