// The power board's command set against the simulated board, over a
// pseudo-terminal: bytes sent, records filled, codes returned, faults.
#include "drivers/powerdevice.h"
#include "platform/paths.h"
#include "platform/screen.h"
#include "platform/timescale.h"
#include "sim/powerboard.h"
#include "storage/config.h"
#include "tests/kit/serialkit.h"
#include "tests/kit/testkit.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QTimer>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <unistd.h>

using Call = std::function<QString(PowerDevice&, QProgressDialog*)>;
// Lets QTest store a command as a table cell: addColumn and QFETCH pass values through QVariant,
// which needs the type declared at global scope before its first use.
Q_DECLARE_METATYPE(Call)
Q_DECLARE_METATYPE(sim::PowerBoard::Fault)

namespace {

using Fault = sim::PowerBoard::Fault;
using Rows = std::vector<sim::PowerBoard::Row>;

// Reads the configuration under whichever root is active at the time of the call, so a caller must
// have a fresh root standing first.
_configParam configuration()
{
    _configParam cfg;
    readConfigFile(&cfg);
    return cfg;
}

// Prints the first count cells as "current,voltage" pairs: i = {1, 2} and v = {30, 40} give "1,30
// 2,40". rowsText prints the same form, so a record and the board's rows can be compared as plain
// strings.
QString pairsText(const int32_t* i, const int32_t* v, int count)
{
    QStringList out;
    for (int k = 0; k < count; ++k)
        out << QString("%1,%2").arg(i[k]).arg(v[k]);
    return out.join(' ');
}

// A count beyond the rows the board has gives "0,0" for each missing one. rowCommands uses this to
// demand a zeroed cell just after the last row.
QString rowsText(const Rows& rows, size_t count)
{
    QStringList out;
    for (size_t k = 0; k < count; ++k)
        out << (k < rows.size() ? QString("%1,%2").arg(rows[k].current).arg(rows[k].voltage) : QString("0,0"));
    return out.join(' ');
}

// The 512 cells the driver makes of 128 rows.
std::vector<int32_t> spread(const std::vector<int32_t>& rows)
{
    // Even cells are filled first because each odd cell is the mean of its two neighbours. Cell
    // 252 takes row 126 and cell 254 row 127; from cell 255 on, everything repeats row 127, which
    // also keeps s + 1 from running past the end at cell 511. The sum is made in 64 bits, since
    // two large 32-bit counts would overflow, and the division truncates towards zero.
    std::vector<int32_t> cells(RAMP_POINTS);
    for (int s = 0; s < RAMP_POINTS; s += 2)
        cells[size_t(s)] = rows[size_t(std::min(s / 2, SWEEP_ROWS - 1))];
    for (int s = 1; s < RAMP_POINTS; s += 2)
        cells[size_t(s)] = s >= 255 ? rows[SWEEP_ROWS - 1] : int32_t((int64_t(cells[size_t(s - 1)]) + cells[size_t(s + 1)]) / 2);
    return cells;
}

// Looks at raw bytes, so it serves whole records and parts of arrays alike. It proves clearing
// only where the memory held something else before, hence the 0x55 fills in the tests.
bool allZero(const void* record, size_t size)
{
    const char* bytes = static_cast<const char*>(record);
    return std::all_of(bytes, bytes + size, [](char c) { return c == 0; });
}

}  // namespace

// Each private slot is a test, and a slot named with _data fills the table for the test of the
// same name. init() and cleanup() run around every table row, so a fault, a condition or a log of
// received bytes set in one row cannot reach the next.
class TestPowerDevice : public QObject {
    Q_OBJECT
    std::unique_ptr<testkit::FreshRoot> root;
    // Declared after the root so that it is destroyed before it, the same order that cleanup()
    // keeps.
    std::unique_ptr<sim::PowerBoard> board;

    // Everything the board has received since it was made, not just the last command, so a
    // comparison also catches extra or repeated sends. It needs a live board: not after
    // board.reset().
    QByteArray sent() const { return QByteArray::fromStdString(board->received()); }
    void useScriptPeer(testkit::ScriptPeer& peer)
    {
        // The peer takes over the port name the board was using, so the board has to let go of it
        // first.
        board.reset();
        QVERIFY(peer.open(POWER_DEVICE_PORT));
        peer.start();
    }
    // Once the board has had its say and the rest is gone, it is heard as before.
    void heardAgain(PowerDevice& device)
    {
        board->drain();
        float t = 0;
        QCOMPARE(device.acquireTempHSink(&t), int(PD_OK));
        QCOMPARE(t, 31.5f);
    }

private slots:
    // The root must stand before the board opens its port, because the port's path and the
    // configuration are both found under it.
    void init()
    {
        root = std::make_unique<testkit::FreshRoot>();
        QVERIFY(root->isValid());
        board = std::make_unique<sim::PowerBoard>();
        QVERIFY(board->open(POWER_DEVICE_PORT));
        board->start();
    }
    void cleanup()
    {
        // The board goes first, while the directory holding its port still exists.
        board.reset();
        root.reset();
    }

    // QTest calls a data function before init(), so neither the member root nor the member board
    // can be used here. The expected counts come from a local model and a curve at default
    // conditions, which are also those of the board the test will talk to.
    void shortCommands_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        // Has to precede the configuration and the model below, as both read the file found under
        // the active root.
        testkit::FreshRoot scratch;  // the default configuration, never the machine's
        sim::PvCurve curve{sim::PvModule(), sim::PvConditions()};
        _configParam cfg = configuration();
        sim::PowerBoard model;
        int isc = model.currentCounts(curve.isc());
        int voc = model.voltageCounts(curve.voc());
        QTest::newRow("version") << Call([](PowerDevice& d, QProgressDialog*) {
            int s = d.getVersion();
            return QString("%1 %2.%3 %4").arg(s).arg(d.versionMajor).arg(d.versionMinor).arg(d.versionProto);
        }) << QByteArray("ver\r") << "0 2.1 0";
        QTest::newRow("heat sink") << Call([](PowerDevice& d, QProgressDialog*) {
            // Starts at a value the board does not report, so a command that returned success
            // without storing anything would show up.
            float t = -1;
            int s = d.acquireTempHSink(&t);
            return QString("%1 %2").arg(s).arg(double(t));
        }) << QByteArray("temp_hsink\r") << "0 31.5";
        QTest::newRow("last info") << Call([](PowerDevice& d, QProgressDialog*) {
            _info_last info;
            // With every byte at 0x55, a field the driver failed to fill prints as a large odd
            // number instead of passing for a plausible zero.
            std::memset(&info, 0x55, sizeof info);
            int s = d.acquireLastInfo(&info);
            return QString("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10")
                .arg(s).arg(info.range).arg(info.testmode).arg(info.gatestep).arg(info.timestep)
                .arg(info.lastpoint).arg(info.icc).arg(info.voc).arg(info.gateLastPoint).arg(info.ntc_dac);
        }) << QByteArray("info_last\r") << QString("0 1 0 10 40 127 %1 %2 3070 2048").arg(isc).arg(voc);
        auto mean = [](bool current, unsigned char range) {
            // Captures by value, because the call runs long after this function and its arguments
            // are gone.
            return Call([=](PowerDevice& d, QProgressDialog*) {
                int counts = -7;
                int s = current ? d.acquireIsc(range, &counts) : d.acquireVoc(range, &counts);
                return QString("%1 %2").arg(s).arg(counts);
            });
        };
        // The current offset is in counts and is added after dividing by the gain. The voltage
        // offset is in volts and is subtracted before dividing, as in the range 255 row below.
        // Swapping the two forms would give wrong expectations as soon as an offset is not zero.
        int isc0 = int(std::lround(curve.isc() / cfg.adci0)) + cfg.adci0offset;
        QTest::newRow("current mean, range 5 sent as 0") << mean(true, 5) << QByteArray("curr_mean 0\r")
                                                         << QString("0 %1").arg(isc0);
        QTest::newRow("current mean, range 1") << mean(true, 1) << QByteArray("curr_mean 1\r")
                                               << QString("0 %1").arg(isc);
        QTest::newRow("voltage mean, range 1") << mean(false, 1) << QByteArray("volt_mean 1\r")
                                               << QString("0 %1").arg(voc);
        // A range other than 1 goes out as 0, here 255 and above 5, so the expected count must use
        // the range 0 calibration.
        QTest::newRow("voltage mean, range 255") << mean(false, 255) << QByteArray("volt_mean 0\r")
                                                 << QString("0 %1").arg(std::lround((curve.voc() - cfg.adcv0offset) / cfg.adcv0));
        // The simulated answer includes the argument, 200 here and 7 for the spot below, so the
        // value proves that the argument reached the board as well as that the reply was read.
        QTest::newRow("voltage sum") << Call([](PowerDevice& d, QProgressDialog*) {
            unsigned long value = 1;
            int s = d.acquireVoltSum(200, &value);
            return QString("%1 %2").arg(s).arg(value);
        }) << QByteArray("volt_sum 200\r") << QString("0 %1").arg(64L * voc + 200);
        QTest::newRow("voltage spot") << Call([](PowerDevice& d, QProgressDialog*) {
            unsigned long value = 1;
            int s = d.acquireVoltSpot(7, &value);
            return QString("%1 %2").arg(s).arg(value);
        }) << QByteArray("volt_spot 7\r") << QString("0 %1").arg(voc + 7);
    }
    void shortCommands()
    {
        QFETCH(Call, call);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        // Opening the device sends nothing that the board logs: the comparison of sent() below
        // expects the one command alone.
        PowerDevice device;
        QCOMPARE(call(device, nullptr), expected);
        QCOMPARE(sent(), bytes);
    }

    // A positive row count means a record of pairs. The last two columns give the progress
    // dialog's maximum as the driver sets it and the last value it reports; where they are equal,
    // the dialog resets itself.
    void rowCommands_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("finalValue");
        auto pairs = [](std::function<int(PowerDevice&, _raw_ramp_iv*, QProgressDialog*)> f, int count) {
            return Call([=](PowerDevice& d, QProgressDialog* p) {
                _raw_ramp_iv raw;
                std::memset(&raw, 0x55, sizeof raw);
                int s = f(d, &raw, p);
                // Prints one pair more than the rows asked for, so a ramp of 10 shows 11 pairs and
                // the last must be "0,0". The 512-row command fills the record, and the minimum
                // keeps the print inside the arrays.
                return QString("%1 %2").arg(s).arg(pairsText(raw.i, raw.v, std::min(count + 1, RAMP_POINTS)));
            });
        };
        auto panel = [=](_ramp_param p, int count) {
            return pairs([=](PowerDevice& d, _raw_ramp_iv* raw, QProgressDialog* dialog) {
                return d.acquirePanel(p, raw, dialog);
            }, count);
        };
        // Out-of-range parameters are replaced before sending: 257 goes out as 1, 5000 as 1000 and
        // 4096 as 2300. The next row marks the other side of those limits: range 2 becomes 0, -1
        // also becomes 1000, while 4095 passes unchanged.
        QTest::newRow("ramp, limits") << panel({10, 257, 5, 5000, 4096}, 10) << QByteArray("ramp 10 1 5 1000 2300\r")
                                      << 10 << 10 << 10;
        QTest::newRow("ramp, range 2, negative start") << panel({3, 2, 1, -1, 4095}, 3)
                                                       << QByteArray("ramp 3 0 1 1000 4095\r") << 3 << 3 << 3;
        // Zero points are sent as 1, and 0x103 as 3, its low byte. One row therefore comes back,
        // not none.
        QTest::newRow("charge, 0 points") << pairs([](PowerDevice& d, _raw_ramp_iv* raw, QProgressDialog* p) {
            return d.acquireString({0, 0x103}, raw, p);
        }, 1) << QByteArray("charge 1 3\r") << 1 << 1 << 1;
        QTest::newRow("charge") << pairs([](PowerDevice& d, _raw_ramp_iv* raw, QProgressDialog* p) {
            return d.acquireString({40, 1}, raw, p);
        }, 40) << QByteArray("charge 40 1\r") << 40 << 40 << 40;
        // The reply has 512 rows against a maximum of 513, so the last progress value stays one
        // short and the dialog is not reset.
        QTest::newRow("utroque") << pairs([](PowerDevice& d, _raw_ramp_iv* raw, QProgressDialog* p) {
            return d.acquireUtroque(raw, p);
        }, 512) << QByteArray("mea_utroque\r") << 512 << 513 << 512;
        // The three gate commands share one signature, so a member pointer picks the command and
        // the rest of the check is common to them.
        auto gate = [](int (PowerDevice::*f)(_tstQuintor*, int, int, QProgressDialog*)) {
            return Call([=](PowerDevice& d, QProgressDialog* p) {
                _tstQuintor rec;
                std::memset(&rec, 0x55, sizeof rec);
                int s = (d.*f)(&rec, 7, 3, p);
                // The first and last rows are enough to show that the third and fourth columns
                // went to the right arrays and were not swapped.
                QString gates = QString("%1,%2 %3,%4").arg(rec.vGateImp[0]).arg(rec.vGateEff[0])
                                    .arg(rec.vGateImp[127]).arg(rec.vGateEff[127]);
                return QString("%1 %2 %3").arg(s).arg(pairsText(rec.adi, rec.adv, 128)).arg(gates);
            });
        };
        const QString gates = " 1800,1797 3070,3067";
        // The maximum is 513 for this command but 129 for the next two, though all three read 128
        // rows. The last value, 128, is below either, so none of them resets the dialog.
        QTest::newRow("gate test") << gate(&PowerDevice::acquireZTstQuintor) << QByteArray("Z_tst_quintor 7 3\r")
                                   << -128 << 513 << 128;
        QTest::newRow("gate kill") << gate(&PowerDevice::acquireZKillQuintor) << QByteArray("Z_kill_quintor 7 3\r")
                                   << -128 << 129 << 128;
        QTest::newRow("gate sweep") << gate(&PowerDevice::acquireSweepQuintor) << QByteArray("Z_sweep_quintor 7 3\r")
                                    << -128 << 129 << 128;
        QTest::newRow("debug sweep") << Call([](PowerDevice& d, QProgressDialog* p) {
            _raw_ramp_vgate raw;
            std::memset(&raw, 0x55, sizeof raw);
            int s = d.acquireQuintorDebug(&raw, p);
            // This record keeps the 128 rows as they came, without spreading them over the cells,
            // so the remaining 512 - 128 = 384 cells must be zero. The result is printed as a
            // final 1.
            bool restZero = allZero(raw.vGate1 + 128, 384 * sizeof(int32_t)) && allZero(raw.i + 128, 384 * sizeof(int32_t));
            return QString("%1 %2 %3,%4 %5,%6 %7").arg(s).arg(pairsText(raw.i, raw.v, 128))
                .arg(raw.vGate1[0]).arg(raw.vGate2[0]).arg(raw.vGate1[127]).arg(raw.vGate2[127]).arg(restZero);
        }) << QByteArray("mea_quintor\r") << -129 << 513 << 512;
    }
    void rowCommands()
    {
        QFETCH(Call, call);
        QFETCH(QByteArray, bytes);
        QFETCH(int, rows);
        QFETCH(int, maximum);
        QFETCH(int, finalValue);
        PowerDevice device;
        std::unique_ptr<QProgressDialog> dialog(
            platform::newProgressDialog("Acquisizione", QString(), 0, 100, nullptr, platform::ProgressColour::Blue));
        // Set to the opposite of what is expected afterwards, so the modality check below proves
        // that the command itself changed it.
        dialog->setWindowModality(Qt::NonModal);
        // Attached before the call, because the first value, 0, is part of what is checked.
        testkit::ProgressProbe probe(dialog.get());
        QString got = call(device, dialog.get());
        QCOMPARE(sent(), bytes);
        // Negative: 128 rows of four columns; -129: the same from the debug sweep.
        Rows expected = board->rows(std::abs(rows) == 129 ? 128 : std::abs(rows));
        // A count of 10 asks for 11 pairs, the last being the zero pair after the data. The
        // negative codes compare exactly 128, as the calls print no more than that.
        QString text = "0 " + rowsText(expected, size_t(rows > 0 ? std::min(rows + 1, RAMP_POINTS) : 128));
        if (rows == -128)
            text += " 1800,1797 3070,3067";
        if (rows == -129)
            text += " 1800,1797 3070,3067 1";
        QCOMPARE(got, text);
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->maximum(), maximum);
        // A final value at the maximum resets the dialog.
        QCOMPARE(dialog->value(), finalValue == maximum ? -1 : finalValue);
        // Also guards the lines below: first() on an empty list is not allowed.
        QVERIFY(!probe.values.isEmpty());
        QCOMPARE(probe.values.first(), 0);
        // QProgressDialog goes back to -1 on reaching its maximum. A ramp of 10 out of 10
        // therefore ends in 10, -1, whereas a gate sweep of 128 out of 129 ends in plain 128.
        const QList<int> resetTail{finalValue, -1};
        QVERIFY(probe.values.endsWith(finalValue) || probe.values.mid(probe.values.size() - 2) == resetTail);
    }

    void sweepSpreadsTheModel_data()
    {
        QTest::addColumn<double>("irradiance");
        QTest::addColumn<double>("cellTemp");
        QTest::addColumn<int>("modules");
        QTest::newRow("module at STC") << 1000.0 << 25.0 << 1;
        QTest::newRow("module, dim and hot") << 400.0 << 55.0 << 1;
        QTest::newRow("string of 14") << 850.0 << 40.0 << 14;
    }
    void sweepSpreadsTheModel()
    {
        QFETCH(double, irradiance);
        QFETCH(double, cellTemp);
        QFETCH(int, modules);
        sim::PvConditions conditions{irradiance, cellTemp, modules};
        // Set before the command, and the same conditions build the local curve, so board and test
        // compute from one model.
        board->setConditions(conditions);
        sim::PvCurve curve(sim::PvModule(), conditions);
        PowerDevice device;
        _raw_ramp_iv raw;
        QCOMPARE(device.acquireQuintor(&raw, nullptr), int(PD_OK));
        QCOMPARE(sent(), QByteArray("mea_quintor\r"));

        Rows rows = board->rows(SWEEP_ROWS);
        std::vector<int32_t> current, voltage;
        for (const auto& row : rows) {
            current.push_back(row.current);
            voltage.push_back(row.voltage);
        }
        // Compared without tolerance: the spreading is integer work, so each of the 512 cells must
        // match exactly.
        QVERIFY(std::equal(raw.i, raw.i + RAMP_POINTS, spread(current).begin()));
        QVERIFY(std::equal(raw.v, raw.v + RAMP_POINTS, spread(voltage).begin()));

        // The counts convert back to the model's amperes and volts.
        _configParam cfg = configuration();
        for (int k = 0; k < SWEEP_ROWS; ++k) {
            // The sweep runs from open circuit down to zero volts in equal steps: row 0 is at Voc
            // and row 127 at 0 V.
            double volts = curve.voc() * (SWEEP_ROWS - 1 - k) / (SWEEP_ROWS - 1);
            double amps = (raw.i[2 * k] - cfg.adci1offset) * double(cfg.adci1);
            // Rounding to whole counts loses at most half a count, hence half the gain as
            // tolerance; the small extra term covers floating-point error. Only even cells are
            // read, since those hold rows and the odd ones hold means.
            QVERIFY2(std::fabs(amps - curve.current(volts)) <= cfg.adci1 / 2 + 1e-9, qPrintable(QString::number(k)));
            double back = raw.v[2 * k] * double(cfg.adcv1) + cfg.adcv1offset;
            // A count of 0 converts back to the offset alone. Near the end of the sweep the true
            // voltage can lie below that offset, where no count can express it, so a zero count is
            // accepted there.
            QVERIFY(std::fabs(back - volts) <= cfg.adcv1 / 2 + 1e-6 || (raw.v[2 * k] == 0 && volts < back));
        }
        QVERIFY(raw.i[0] <= 1);
        // Cell 511 repeats the last row, taken at 0 V, so it must read the short-circuit current.
        QVERIFY(std::fabs((raw.i[511] - cfg.adci1offset) * cfg.adci1 - curve.isc()) <= cfg.adci1);
        QVERIFY(std::fabs(raw.v[0] * cfg.adcv1 + cfg.adcv1offset - curve.voc()) <= cfg.adcv1);
        // A rough check of the model itself, without which the comparisons above would only show
        // that it agrees with itself. For 14 modules it asks for 526.4 V give or take 131.6 V.
        QVERIFY(std::fabs(curve.voc() - modules * 37.6) < modules * 37.6 * 0.25);
    }

    void sweepUsesConfiguredCalibration()
    {
        _configParam cfg = configuration();
        cfg.adci1 = 0.004f;
        cfg.adci1offset = 12;
        cfg.adcv1 = 0.1f;
        cfg.adcv1offset = 0.5f;
        // Saved before the new board is built, because the board takes its calibration when it is
        // constructed.
        QVERIFY(saveConfigFile(cfg) > 0);
        // This board was built with the default calibration and still holds the port, so it has to
        // make way for the new one.
        board.reset();
        sim::PowerBoard calibrated;  // reads the configuration file
        QVERIFY(calibrated.open(POWER_DEVICE_PORT));
        calibrated.start();
        PowerDevice device;
        _raw_ramp_iv raw;
        QCOMPARE(device.acquireQuintor(&raw, nullptr), int(PD_OK));
        sim::PvCurve curve{sim::PvModule(), sim::PvConditions()};
        // Current divides and then adds counts: 1 A would give 1 / 0.004 + 12 = 262. Voltage takes
        // off 0.5 V first and then divides. Cell 511 stands at 0 V and cell 0 at open circuit, so
        // both expectations come straight from the curve.
        QCOMPARE(raw.i[511], int32_t(std::lround(curve.isc() / 0.004f)) + 12);
        QCOMPARE(raw.v[0], int32_t(std::lround((curve.voc() - 0.5f) / 0.1f)));
    }

    void sweepEdgeRows_data()
    {
        QTest::addColumn<QByteArray>("rows");
        // Groups of three: 253, 126, 1126 says that cell 253 holds current 126 and voltage 1126.
        // Only cells where the spreading changes its rule are listed.
        QTest::addColumn<QList<int>>("cells");  // slot, current, voltage
        QByteArray full, hundred;
        for (int k = 0; k < 128; ++k)
            full += QString("%1\t%2\t5\t6\r\n").arg(k).arg(1000 + k).toLatin1();
        // Separated by spaces where the full table uses tabs, so both separators are covered.
        for (int k = 0; k < 100; ++k)
            hundred += QString("%1 %2 5 6\r\n").arg(2 * k + 2).arg(1000 + k).toLatin1();
        // Cell 253 lies between rows 126 and 127, and its mean of 126.5 is cut to 126. From cell
        // 254 on, all hold row 127.
        QTest::newRow("128 rows") << full
                                  << QList<int>{0, 0, 1000, 1, 0, 1000, 2, 1, 1001, 252, 126, 1126, 253, 126, 1126,
                                                254, 127, 1127, 255, 127, 1127, 400, 127, 1127, 511, 127, 1127};
        // Row 99 is the last, in cell 198. Cell 199 is the mean of that row and an empty one: 200
        // / 2 = 100 and 1099 / 2 = 549. Everything after it is zero.
        QTest::newRow("100 rows") << hundred
                                  << QList<int>{197, 199, 1098, 198, 200, 1099, 199, 100, 549, 200, 0, 0, 300, 0, 0, 511, 0, 0};
        // Blank lines take no row, so the second pair lands in cell 2. Cell 1 averages the largest
        // and smallest voltage: their sum is -1, and half of it truncates to 0. A 32-bit sum would
        // overflow on the two currents.
        QTest::newRow("extremes") << QByteArray("2147483647 2147483647\r\n\r\n\r\n2147483647\t-2147483648\r\n")
                                  << QList<int>{0, 2147483647, 2147483647, 1, 2147483647, 0, 2, 2147483647, -2147483648, 3, 1073741823, -1073741824};
        // Reading a row stops at the first number that does not fit or does not parse. The first
        // row loses its valid 5 as well, the second keeps 7, and the third ignores its surplus
        // columns. A bad row still takes its place, so the next one is not moved up.
        QTest::newRow("out of range and junk") << QByteArray("99999999999 5\r\n7 x9\r\n-3 4 1 2 9 9\r\n")
                                  << QList<int>{0, 0, 0, 2, 7, 0, 4, -3, 4, 6, 0, 0};
    }
    void sweepEdgeRows()
    {
        QFETCH(QByteArray, rows);
        QFETCH(QList<int>, cells);
        testkit::ScriptPeer peer;
        useScriptPeer(peer);
        peer.script("$" + rows.toStdString() + "ERROR 0\r");
        PowerDevice device;
        _raw_ramp_iv raw;
        QCOMPARE(device.acquireQuintor(&raw, nullptr), int(PD_OK));
        // Steps by whole groups of slot, current and voltage.
        for (int k = 0; k + 2 < cells.size(); k += 3) {
            QCOMPARE(raw.i[cells[k]], cells[k + 1]);
            QCOMPARE(raw.v[cells[k]], cells[k + 2]);
        }
    }

    void sweepFaults_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("status");
        QTest::newRow("silence") << Fault::Silence << 0 << -1;
        QTest::newRow("no echo") << Fault::NoEcho << 0 << -1;
        QTest::newRow("over voltage") << Fault::Status << 3 << 3;
        QTest::newRow("reverse polarity") << Fault::Status << 7 << 7;
        QTest::newRow("low current") << Fault::Status << 10 << 10;
        QTest::newRow("ERROR without number") << Fault::NoNumber << 0 << -1;
        QTest::newRow("oversize") << Fault::Oversize << 0 << -1;
    }
    void sweepFaults()
    {
        QFETCH(Fault, fault);
        QFETCH(int, value);
        QFETCH(int, status);
        // The last argument limits the fault to one exchange, which lets heardAgain() succeed on
        // the same board afterwards.
        board->setFault(fault, value, 1);
        PowerDevice device;
        _raw_ramp_iv raw;
        std::memset(&raw, 0x55, sizeof raw);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(device.acquireQuintor(&raw, nullptr), status);
        // Holds for every row, even where a status arrives early: the command returns only after
        // the line has been silent for its whole time-out of 10 s, scaled.
        QVERIFY(clock.elapsed() >= platform::scaledMs(10000));
        // The sweep drops its rows on any failure, including a status that follows complete data.
        // The gate test behaves differently, see gateTestKeepsRowsOfAFault.
        QVERIFY(allZero(&raw, sizeof raw));
        // Once the board has had its say, the next exchange is clean.
        heardAgain(device);
    }

    void babblingBoardEndsTheExchange_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("gapUs");
        Call heatSink([](PowerDevice& d, QProgressDialog*) {
            float t = 12.0f;
            int s = d.acquireTempHSink(&t);
            return QString("%1 %2").arg(s).arg(double(t));
        });
        Call sweep([](PowerDevice& d, QProgressDialog*) {
            _raw_ramp_iv raw;
            std::memset(&raw, 0x55, sizeof raw);
            int s = d.acquireQuintor(&raw, nullptr);
            // Prints "0" for a cleared record so that both commands in this table share the
            // expected text "-1 0".
            return QString("%1 %2").arg(s).arg(allZero(&raw, sizeof raw) ? "0" : "x");
        });
        const int fast = int(testkit::BabbleGap.count());
        QTest::newRow("heat sink, 1 s") << heatSink << testkit::SlowerTimeScale << fast;
        QTest::newRow("sweep, 10 s") << sweep << testkit::SlowerTimeScale << fast;
        // A byte every 20 ms at the program's own time scale: the board
        // talks for ever, the command still ends after about 3 s.
        QTest::newRow("heat sink, slow babble, real time") << heatSink << 1.0 << 20000;
    }
    void babblingBoardEndsTheExchange()
    {
        // A babble never leaves the line silent for a time-out; once the
        // command's own reply could be complete, one more time-out ends it.
        QFETCH(Call, call);
        QFETCH(double, scale);
        QFETCH(int, gapUs);
        // In force before the device is made and until the test ends, so the exchange and the
        // check after it run at the same scale.
        testkit::ScopedTimeScale slower(scale);
        board->setFault(Fault::Babble, gapUs);
        PowerDevice device;
        QString got;
        // Ended while the board babbles on, not by its being quieted.
        QVERIFY(testkit::endsByItself([this] { board->setFault(Fault::None); },
                                      [&] { got = call(device, nullptr); }));
        QCOMPARE(got, QString("-1 0"));
        // Quiet again, and the rest of the babble gone, the board is heard as before.
        board->setFault(Fault::None);
        heardAgain(device);
    }

    // A line that sends a byte every 0.7 time-out never falls silent: the
    // exchange ends with no reply at its deadline, one time-out and twice
    // its reply's wire time after the first byte. The heat-sink command at
    // the real time scale; the sweep (a 27 s deadline) at a twentieth of it.
    void tricklingLineEndsAtItsDeadline_data()
    {
        // Capacity and time-out repeat the values the driver uses for each command. The deadline
        // is computed from them, so a change in the driver has to be carried over here.
        QTest::addColumn<Call>("call");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<double>("scale");
        QTest::newRow("heat sink, real time") << Call([](PowerDevice& d, QProgressDialog*) {
            float t = 0;
            return QString::number(d.acquireTempHSink(&t));
        }) << QByteArray("temp_hsink\r") << 64 << 1000 << 1.0;
        QTest::newRow("sweep") << Call([](PowerDevice& d, QProgressDialog*) {
            _raw_ramp_iv raw;
            return QString::number(d.acquireQuintor(&raw, nullptr));
        }) << QByteArray("mea_quintor\r") << 8192 << 10000 << testkit::SlowerTimeScale;
    }
    void tricklingLineEndsAtItsDeadline()
    {
        QFETCH(Call, call);
        QFETCH(QByteArray, command);
        QFETCH(int, capacity);
        QFETCH(int, timeoutMs);
        QFETCH(double, scale);
        testkit::ScopedTimeScale pace(scale);
        // For the heat sink, 1000 * 7 / 10 = 700 ms: shorter than the time-out, so silence can
        // never end the exchange and only the deadline can.
        const int gap = platform::scaledMs(timeoutMs * 7 / 10);
        const unsigned int wire = wireMs(2 * exchangeReplyLimit(command.constData(), capacity), SERIAL_BAUD);
        const qint64 deadline = platform::scaledMs(timeoutMs + int(wire));
        // The first byte, then the deadline, on a machine ten times slower
        // and stalled for a second.
        const qint64 bound = 10 * (gap + deadline) + 1000;
        // The fault takes its gap in microseconds, hence the factor: 700 ms is passed as 700000.
        board->setFault(Fault::Babble, gap * 1000);
        PowerDevice device;
        QString got;
        // The board would be quieted only at twice the bound. A command that ended merely because
        // of that would exceed the bound and fail the check on elapsed time.
        qint64 elapsed = testkit::timedCall(
            2 * bound, [this] { board->setFault(Fault::None); }, [&] { got = call(device, nullptr); });
        QCOMPARE(got, QString::number(PD_NO_REPLY));
        QCOMPARE(sent(), command);
        QVERIFY2(elapsed >= deadline && elapsed < bound,
                 qPrintable(QString("%1 ms, deadline %2 ms, bound %3 ms").arg(elapsed).arg(deadline).arg(bound)));
        board->setFault(Fault::None);
        heardAgain(device);
    }

    void sweepFewRowsAndChunks()
    {
        PowerDevice device;
        _raw_ramp_iv whole, split, few;
        QCOMPARE(device.acquireQuintor(&whole, nullptr), int(PD_OK));
        // The same sweep delivered in small pieces must give an identical record, which shows that
        // parsing does not depend on where a read happens to end.
        board->setChunks(7, 1);
        QCOMPARE(device.acquireQuintor(&split, nullptr), int(PD_OK));
        QVERIFY(std::memcmp(&whole, &split, sizeof whole) == 0);
        board->setChunks(0, 0);
        board->setFault(Fault::FewRows, 100);
        QCOMPARE(device.acquireQuintor(&few, nullptr), int(PD_OK));
        // 100 rows fill the even cells up to 198, so cells 0 to 198 match the full sweep. Cell 199
        // averages row 99 with zero, giving half, and the remaining 512 - 200 = 312 cells are
        // zero.
        QVERIFY(std::equal(few.i, few.i + 199, whole.i));
        QCOMPARE(few.i[199], whole.i[198] / 2);
        QCOMPARE(few.v[199], whole.v[198] / 2);
        QVERIFY(allZero(few.i + 200, 312 * sizeof(int32_t)));
        QVERIFY(allZero(few.v + 200, 312 * sizeof(int32_t)));
    }

    // A status that follows complete rows is returned while the rows stay in the record, unlike
    // the plain sweep. Without any valid reply the record is cleared, and since it still held the
    // first command's rows, the zeros at the end prove it.
    void gateTestKeepsRowsOfAFault()
    {
        PowerDevice device;
        _tstQuintor rec;
        board->setFault(Fault::Status, 7, 1);
        QCOMPARE(device.acquireZTstQuintor(&rec, 1, 2, nullptr), int(PD_REVERSE_POLARITY));
        Rows rows = board->rows(SWEEP_ROWS);
        QCOMPARE(rec.adi[0], rows[0].current);
        QCOMPARE(rec.adv[127], rows[127].voltage);
        QCOMPARE(rec.vGateEff[127], 3067);
        board->setFault(Fault::NoEcho, 0, 1);
        QCOMPARE(device.acquireZKillQuintor(&rec, 1, 2, nullptr), int(PD_NO_REPLY));
        QVERIFY(allZero(&rec, sizeof rec));
    }

    void commandsWithoutEchoOrStatus()
    {
        PowerDevice device;
        // Given without a count, the fault lasts until it is replaced, so it covers both commands
        // that follow.
        board->setFault(Fault::NoEcho, 0);
        _info_last info;
        std::memset(&info, 0x55, sizeof info);
        QCOMPARE(device.acquireLastInfo(&info), int(PD_NO_REPLY));
        QVERIFY(allZero(&info, sizeof info));
        float t = 12.0f;
        QCOMPARE(device.acquireTempHSink(&t), int(PD_NO_REPLY));
        QCOMPARE(t, 0.0f);
        board->setFault(Fault::Status, 4);
        t = 12.0f;
        QCOMPARE(device.acquireTempHSink(&t), int(PD_OVER_CURRENT));
        QCOMPARE(t, 0.0f);
        int counts = 33;
        QCOMPARE(device.acquireIsc(1, &counts), int(PD_OVER_CURRENT));
        // What a failed command leaves behind differs from one to the next. The temperature and
        // the voltage sum are set to 0, while the mean and the spot keep the caller's value, 33
        // and 9 here.
        QCOMPARE(counts, 33);
        unsigned long sum = 9, spot = 9;
        QCOMPARE(device.acquireVoltSum(1, &sum), int(PD_OVER_CURRENT));
        QCOMPARE(device.acquireVoltSpot(1, &spot), int(PD_OVER_CURRENT));
        QCOMPARE(sum, 0ul);
        QCOMPARE(spot, 9ul);
    }

    void heatSinkText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("celsius");
        QTest::newRow("plain") << "64.9" << 64.9f;
        QTest::newRow("negative") << "-5.25" << -5.25f;
        QTest::newRow("exponent") << "6.5e1" << 65.0f;
        QTest::newRow("nan") << "nan" << 12.0f;
        QTest::newRow("inf") << "inf" << 12.0f;
        // The largest float is about 3.4e38, so this text is a valid number that still cannot be
        // stored.
        QTest::newRow("beyond float") << "1e39" << 12.0f;
        QTest::newRow("letters") << "hot" << 12.0f;
        QTest::newRow("empty") << "" << 12.0f;
    }
    void heatSinkText()
    {
        QFETCH(QString, text);
        QFETCH(float, celsius);
        board->setHeatSinkText(text.toStdString());
        PowerDevice device;
        // Text that is not a finite float leaves this 12 in place while the status is still PD_OK.
        // That is unlike a failed exchange, which sets the temperature to 0.
        float t = 12.0f;
        QCOMPARE(device.acquireTempHSink(&t), int(PD_OK));
        QCOMPARE(t, celsius);
    }

    void lastInfoOutOfRange()
    {
        testkit::ScriptPeer peer;
        useScriptPeer(peer);
        // The sixth number does not fit in 32 bits. The five before it are kept, while it and all
        // later fields read 0, even the valid 9 at the end.
        peer.script("$1\t2\t3\t4\t5\t99999999999\t7\t8\t9\r\nERROR 0\r");
        PowerDevice device;
        _info_last info;
        QCOMPARE(device.acquireLastInfo(&info), int(PD_OK));
        QCOMPARE(info.lastpoint, 5);
        QCOMPARE(info.icc, 0);
        QCOMPARE(info.ntc_dac, 0);
    }

    void version_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("version");
        QTest::newRow("prototype") << "MERIDO 2.3 PROTO" << "2.3 1";
        QTest::newRow("FP") << "QUINTOR FP 1.4 REL" << "1.4 0";
        QTest::newRow("plain") << "QUINTOR 3.7 REL" << "3.7 0";
        // One part that does not fit voids the whole version: the minor number 2 is not kept on
        // its own.
        QTest::newRow("number too big") << "QUINTOR FP 99999999999.2 REL" << "0.0 0";
        // The padding pushes PROTO beyond what the driver keeps of the reply, so the flag stays 0
        // while the number, which comes early, is still read.
        QTest::newRow("cut to capacity") << "QUINTOR FP 2.1 " + QString(40, 'x') + "PROTO" << "2.1 0";
        QTest::newRow("no number") << "QUINTOR" << "0.0 0";
    }
    void version()
    {
        QFETCH(QString, text);
        QFETCH(QString, version);
        board->setVersion(text.toStdString());
        PowerDevice device;
        QCOMPARE(device.getVersion(), int(PD_OK));
        QCOMPARE(QString("%1.%2 %3").arg(device.versionMajor).arg(device.versionMinor).arg(device.versionProto),
                 version);
    }

    // A count of -1 keeps the fault on for good. The command is sent at most three times, and when
    // all three fail the status of the last reply is returned, such as 5, with the version left at
    // 0.0.
    void versionRetries_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("times");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("sent");
        QTest::addColumn<QString>("version");
        QTest::newRow("answers at once") << Fault::None << 0 << 0 << 1 << "2.1";
        QTest::newRow("silent twice") << Fault::Silence << 2 << 0 << 3 << "2.1";
        QTest::newRow("fault status once") << Fault::Status << 1 << 0 << 2 << "2.1";
        QTest::newRow("no echo twice") << Fault::NoEcho << 2 << 0 << 3 << "2.1";
        QTest::newRow("silent") << Fault::Silence << -1 << -1 << 3 << "0.0";
        QTest::newRow("status 5 always") << Fault::Status << -1 << 5 << 3 << "0.0";
        QTest::newRow("no echo always") << Fault::NoEcho << -1 << -1 << 3 << "0.0";
    }
    void versionRetries()
    {
        QFETCH(Fault, fault);
        QFETCH(int, times);
        QFETCH(int, status);
        QFETCH(int, sent);
        QFETCH(QString, version);
        // The 5 matters to the status fault, where it is the code the board reports.
        board->setFault(fault, 5, times);
        PowerDevice device;
        // A leftover from an earlier reading: rows expecting 0.0 show that a failed query resets
        // it.
        device.versionMajor = 9;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(device.getVersion(), status);
        qint64 elapsed = clock.elapsed();
        // The local column named sent hides the method, hence the explicit this.
        QCOMPARE(this->sent(), QByteArray("ver\r").repeated(sent));
        QCOMPARE(QString("%1.%2").arg(device.versionMajor).arg(device.versionMinor), version);
        QCOMPARE(device.versionProto, 0);
        // The 2 s wait, then one time-out of silence after every reply.
        QVERIFY(elapsed >= platform::scaledMs(2000) + sent * platform::scaledMs(1000));
    }

    void deviceAbsent()
    {
        // Takes the port away before the device is made, so opening it fails.
        board.reset();
        PowerDevice device;
        QVERIFY(device.fd < 0);
        QVERIFY(device.serialPort->fd < 0);
        int version = 0, sweep = 0, heatSink = 0;
        float t = 3;
        // The results are stored and compared later, since a QCOMPARE inside the lambda would only
        // leave the lambda. All three commands together must end at once, without the version
        // query's wait, its retries or any time-out.
        qint64 elapsed = testkit::timedAtLongScale([&] {
            version = device.getVersion();
            _raw_ramp_iv raw;
            sweep = device.acquireQuintor(&raw, nullptr);
            heatSink = device.acquireTempHSink(&t);
        });
        QCOMPARE(version, int(PD_NO_REPLY));
        QCOMPARE(sweep, int(PD_NO_REPLY));
        QCOMPARE(heatSink, int(PD_NO_REPLY));
        QCOMPARE(t, 0.0f);
        QVERIFY(elapsed < testkit::AtOnceMs);
    }

    void deviceHoldsTheLineTwiceAndRestoresIt()
    {
        // Terminal settings belong to the line and not to a descriptor, so this second opening
        // sees what the device changes. O_NOCTTY keeps the line from becoming the test's
        // controlling terminal.
        int watcher = ::open(platform::rootedPath(std::string(POWER_DEVICE_PORT)).c_str(), O_RDWR | O_NOCTTY);
        QVERIFY(watcher >= 0);
        termios before, during, after;
        QCOMPARE(tcgetattr(watcher, &before), 0);
        {
            // The inner block ends the device's life before the settings are read again, so the
            // last reading shows what its destructor put back.
            PowerDevice device;
            QVERIFY(device.fd >= 0);
            QVERIFY(device.serialPort->fd >= 0);
            QVERIFY(device.fd != device.serialPort->fd);
            QCOMPARE(tcgetattr(watcher, &during), 0);
            QCOMPARE(cfgetospeed(&during), speed_t(B9600));
            // With canonical mode off, bytes are handed over as they arrive instead of being held
            // until a line is complete.
            QCOMPARE(during.c_lflag & ICANON, tcflag_t(0));
        }
        QCOMPARE(tcgetattr(watcher, &after), 0);
        ::close(watcher);
        QCOMPARE(after.c_lflag, before.c_lflag);
        QCOMPARE(after.c_iflag, before.c_iflag);
        QCOMPARE(after.c_cflag, before.c_cflag);
        QCOMPARE(after.c_oflag, before.c_oflag);
    }

    void sweepProgressRunsEvents()
    {
        PowerDevice device;
        std::unique_ptr<QProgressDialog> dialog(
            platform::newProgressDialog("Acquisizione", QString(), 0, 513, nullptr, platform::ProgressColour::Blue));
        dialog->setMinimumDuration(0);
        dialog->show();
        testkit::ProgressProbe probe(dialog.get());
        bool fired = false;
        // Can fire only if the command lets the event loop run, as nothing else here processes
        // events after this point.
        QTimer::singleShot(0, [&] { fired = true; });
        _raw_ramp_iv raw;
        QCOMPARE(device.acquireQuintor(&raw, dialog.get()), int(PD_OK));
        QVERIFY(fired);
        // The echo's CR, 128 rows ending in CR LF, the status line's CR.
        QList<int> expected;
        // That is 1 + 256 + 1 = 258 line-end bytes and as many values, 0 to 257. The closing 512
        // stays under the maximum of 513, so no -1 follows from a reset.
        for (int k = 0; k <= 1 + 2 * 128; ++k)
            expected << k;
        expected << 512;
        QCOMPARE(probe.values, expected);
    }

    // Not a simple "from 1.6 on" rule: 0.9 also counts as true, while 1.5 does not.
    void measurementMadeByTheBoard_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("quintor");
        QTest::newRow("1.5") << 1 << 5 << false;
        QTest::newRow("1.6") << 1 << 6 << true;
        QTest::newRow("2.0") << 2 << 0 << true;
        QTest::newRow("0.9") << 0 << 9 << true;
    }
    void measurementMadeByTheBoard()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(bool, quintor);
        _mea_version version{major, minor, 0};
        QCOMPARE(isMeaMadeByQuintor(version), quintor);
    }

    void serveSubcommand()
    {
        // The served board uses the same port path, so the one made by init() must release it
        // first.
        board.reset();
        QString program = testkit::SimServer::program();
        if (program.isEmpty())
            QSKIP("merido-sim is not built beside the tests");
        QCOMPARE(QProcess::execute(program, {"serve", "--check"}), 0);
        testkit::SimServer server;
        QVERIFY(server.start(root->dir(), POWER_DEVICE_PORT));
        QString link = root->path(POWER_DEVICE_PORT);
        QVERIFY(QFileInfo(link).isSymLink());
        {
            // Kept in the inner block so that the device is closed and the time scale restored
            // before the server is told to stop.
            testkit::ScopedTimeScale pace(testkit::ServedTimeScale);
            PowerDevice device;
            float t = 0;
            QCOMPARE(device.acquireTempHSink(&t), int(PD_OK));
            QCOMPARE(t, 31.5f);
        }
        QVERIFY(server.stop());
        // Stopping must also remove the link, or a later device would find a port name with
        // nothing behind it.
        QVERIFY(!QFileInfo(link).isSymLink());
    }
};

// The moc file is included after it because the class with Q_OBJECT is defined in this source file
// and not in a header.
MERIDO_TEST_MAIN(TestPowerDevice)
#include "tst_powerdevice.moc"
