// The discrete lines (keys, mains sense, power-board enable) and the
// backlight dimmer, against the simulated nodes.
#include "drivers/backlight.h"
#include "drivers/gpio.h"
#include "sim/devices.h"
#include "tests/kit/testkit.h"

namespace {
// Gives what a simulated node has recorded as a QStringList, so that a test can compare a whole
// sequence in one QCOMPARE.
QStringList log(const char* node)
{
    QStringList lines;
    for (const std::string& line : sim::nodeLog(node))
        lines << QString::fromStdString(line);
    return lines;
}
}  // namespace

// Each test builds its own FreshRoot, so node changes do not carry over to the next one; the
// opened key lines do. Qt Test runs the slots in declaration order, which the first test depends
// on.
class TestLines : public QObject {
    Q_OBJECT
private slots:
    // The key lines are process-wide and opened once: this runs first and
    // leaves key 3 unopenable for the rest of the program.
    void keysOpenOnceAndReadLevels()
    {
        testkit::FreshRoot root;
        sim::removeNode(sim::KeyNodes[3]);
        QCOMPARE(isKeyOpened(), 0);
        initKeyGpio();
        QCOMPARE(isKeyOpened(), 1);
        for (int i = 0; i < GPIO_KEY_COUNT; ++i)
            if (i != 3)
                QCOMPARE(log(sim::KeyNodes[i]), QStringList{"direction in"});
        // Created only now: a line whose open failed is not tried again.
        sim::createNode(sim::KeyNodes[3], "direction=in level=1");
        // The second call adds no further "direction in" to the lines already open, and key 3
        // keeps an empty log although its node now exists.
        initKeyGpio();
        for (int i = 0; i < GPIO_KEY_COUNT; ++i)
            QCOMPARE(log(sim::KeyNodes[i]).size(), i == 3 ? 0 : 1);

        // 9 is neither level, so a call that left the variable untouched would show.
        int level = 9;
        QCOMPARE(getGpioKey(0, &level), 0);
        QCOMPARE(level, 1);
        sim::setGpioLevel(sim::KeyNodes[0], 0);
        QCOMPARE(getGpioKey(0, &level), 0);
        QCOMPARE(level, 0);

        // level still holds 0 from key 0, so a failed read has to overwrite it with a negative
        // value instead of leaving a plausible level behind.
        QVERIFY(getGpioKey(3, &level) < 0);
        QVERIFY(level < 0);
        sim::setNodeFailures(sim::KeyNodes[5], "read");
        QVERIFY(getGpioKey(5, &level) < 0);
        QVERIFY(level < 0);
        // level is already negative from the call before, so only the result says anything here.
        QVERIFY(getGpioKey(6, &level) < 0);
    }

    void mainsSense()
    {
        testkit::FreshRoot root;
        QCOMPARE(isPowerSupply(), 1);
        sim::setGpioLevel(sim::MainsNode, 0);
        QCOMPARE(isPowerSupply(), 0);
        sim::setNodeFailures(sim::MainsNode, "read");
        QVERIFY(isPowerSupply() < 0);
        sim::setNodeFailures(sim::MainsNode, "input");
        QVERIFY(isPowerSupply() < 0);
        sim::removeNode(sim::MainsNode);
        // With the node gone the result must be exactly -1, while the failures above may give any
        // negative value.
        QCOMPARE(isPowerSupply(), -1);
    }

    void enableLine_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("failures");
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("level");
        QTest::newRow("run") << 0 << "" << true << 0 << 0;
        QTest::newRow("hold") << 1 << "" << true << 0 << 1;
        QTest::newRow("2") << 2 << "" << true << -4 << 7;
        QTest::newRow("-1") << -1 << "" << true << -4 << 7;
        QTest::newRow("missing") << 0 << "" << false << -3 << 7;
        QTest::newRow("output refused") << 0 << "output" << true << -2 << 7;
        QTest::newRow("write fails") << 0 << "write" << true << -1 << 7;
    }
    void enableLine()
    {
        QFETCH(int, value);
        QFETCH(QString, failures);
        QFETCH(bool, present);
        QFETCH(int, result);
        QFETCH(int, level);
        testkit::FreshRoot root;
        // 7 is neither of the levels that can be driven, so a refused or failed call is recognised
        // by the 7 still being there. Starting as an input makes the later "out" proof of a
        // switch.
        sim::createNode(sim::EnableNode, "direction=in level=7 fail=" + failures.toStdString());
        if (!present)
            sim::removeNode(sim::EnableNode);
        QCOMPARE(powerDeviceStart(value), result);
        if (present) {
            QCOMPARE(sim::gpioLevel(sim::EnableNode), level);
            if (result == 0)
                QCOMPARE(QString::fromStdString(sim::gpioDirection(sim::EnableNode)), QString("out"));
        }
    }

    void backlightDefaults()
    {
        testkit::FreshRoot root;
        QCOMPARE(monitor_pwm_set_default(), 0);
        // The first three entries prepare the bus; after them every write is preceded by its own
        // slave selection.
        QCOMPARE(log(sim::BacklightBus),
                 (QStringList{"slave 0x60", "timeout 1", "retries 1", "slave 0x60", "write 01 00",
                              "slave 0x60", "write 02 00", "slave 0x60", "write 03 00", "slave 0x60",
                              "write 04 40", "slave 0x60", "write 05 0e"}));
    }

    void brightness_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("write");
        // The byte runs against the percentage, from 00 at 100 to fe at 0. For 90 the remaining 10
        // percent of 255 is 25.5, cut to 25, which is hex 19.
        QTest::newRow("100") << 100 << 0 << "write 02 00";
        QTest::newRow("90") << 90 << 0 << "write 02 19";
        QTest::newRow("50") << 50 << 0 << "write 02 7f";
        QTest::newRow("10") << 10 << 0 << "write 02 e5";
        QTest::newRow("1") << 1 << 0 << "write 02 fc";
        QTest::newRow("0") << 0 << 0 << "write 02 fe";
        // Values outside 0 to 100 are refused before the bus is touched, so the empty write column
        // stands for an empty log.
        QTest::newRow("101") << 101 << -1 << "";
        QTest::newRow("-5") << -5 << -1 << "";
    }
    void brightness()
    {
        QFETCH(int, percent);
        QFETCH(int, result);
        QFETCH(QString, write);
        testkit::FreshRoot root;
        QCOMPARE(monitor_set_value(percent), result);
        QStringList expected;
        if (!write.isEmpty())
            expected = QStringList{"slave 0x60", "timeout 1", "retries 1", "slave 0x60", write};
        QCOMPARE(log(sim::BacklightBus), expected);
    }

    void backlightFailures()
    {
        testkit::FreshRoot root;
        sim::setNodeFailures(sim::BacklightBus, "slave");
        QCOMPARE(monitor_set_value(50), -1);
        QCOMPARE(monitor_pwm_set_default(), -1);
        // One entry per call: both functions give up at the refused slave selection and write
        // nothing.
        QCOMPARE(log(sim::BacklightBus), (QStringList{"slave 0x60", "slave 0x60"}));
        sim::setNodeFailures(sim::BacklightBus, "write");
        // The new failure list replaces "slave", so the selection works again. A failed write
        // alone does not change the result of monitor_set_value.
        QCOMPARE(monitor_set_value(50), 0);
        sim::removeNode(sim::BacklightBus);
        QCOMPARE(monitor_set_value(50), -1);
        QCOMPARE(monitor_pwm_set_default(), -1);
    }
};

// The moc output is included after the class because Q_OBJECT is used in a source file, not in a
// header.
MERIDO_TEST_MAIN(TestLines)
#include "tst_lines.moc"
