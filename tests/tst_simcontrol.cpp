// merido-sim set and show on a served root: what is set is what the drivers
// read next; a bad command changes nothing and says why.
#include "drivers/ad7795.h"
#include "drivers/gpio.h"
#include "drivers/powerdevice.h"
#include "drivers/remoteunit.h"
#include "platform/device.h"
#include "sim/control.h"
#include "sim/devices.h"
#include "sim/pvmodel.h"
#include "storage/config.h"
#include "tests/kit/serialkit.h"
#include "tests/kit/testkit.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <atomic>
#include <cmath>
#include <memory>
#include <thread>

namespace {

// What one finished run of merido-sim left behind. The status stays -1 unless the program exits
// normally in time, so a crash or a timeout can't pass for the 0 or 1 the tests compare with.
struct Run {
    int status = -1;
    QString output;
    QString message;
};

}  // namespace

// Qt Test calls init before and cleanup after each test function and each data row, so a command
// set in one row can't leak into the next. The commands run as separate merido-sim processes,
// while the drivers run in the test process and read the same root.
class TestSimControl : public QObject {
    Q_OBJECT

    std::unique_ptr<testkit::FreshRoot> root;
    std::unique_ptr<testkit::SimServer> server;
    std::unique_ptr<testkit::ScopedTimeScale> pace;

    // Runs the program to its end and collects both output streams. A run longer than 10 s keeps
    // status -1, and the QProcess destructor then kills it.
    Run sim(const QStringList& arguments)
    {
        QProcess process;
        process.start(testkit::SimServer::program(), arguments);
        Run run;
        if (process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit)
            run.status = process.exitCode();
        run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
        run.message = QString::fromLocal8Bit(process.readAllStandardError());
        return run;
    }
    // Splits the words at single spaces and puts the root's directory before them: "fault silence
    // for 2" runs as set, directory, fault, silence, for, 2.
    Run set(const QString& words)
    {
        return sim(QStringList{"set", QString::fromStdString(root->dir())} + words.split(' '));
    }
    QString show() { return sim({"show", QString::fromStdString(root->dir())}).output; }
    // A failed check marks the test as failed but returns from this helper only, so the calling
    // test still runs its next lines.
    void setOrFail(const QString& words)
    {
        Run run = set(words);
        QVERIFY2(run.status == 0, qPrintable(words + ": " + run.message));
    }
    // Reads a key the way the drivers do, through its GPIO node. A pressed key reads 0 and a
    // released one 1; -1 is left when the read gives no level, so it matches neither.
    static int keyLevel(int line)
    {
        int fd = openGpio(sim::KeyNodes[line]);
        int level = -1;
        platform::devIoctl(fd, GPIO_READ, &level);
        platform::devClose(fd);
        return level;
    }

private slots:
    void init()
    {
        // The skip comes before anything is created, so root, server and pace may still be null
        // afterwards.
        if (testkit::SimServer::program().isEmpty())
            QSKIP("merido-sim is not built beside the tests");
        root = std::make_unique<testkit::FreshRoot>();
        server = std::make_unique<testkit::SimServer>();
        QVERIFY(server->start(root->dir(), sim::ControlNode));
        // The time scale changes last, after the server has started, and cleanup puts it back
        // first.
        pace = std::make_unique<testkit::ScopedTimeScale>(testkit::ServedTimeScale);
    }
    void cleanup()
    {
        pace.reset();
        // withoutServerSaysSo stops and resets the server itself, so there may be none left to
        // stop. The root goes last because the server works in it until then.
        if (server)
            QVERIFY(server->stop());
        server.reset();
        root.reset();
    }

    // Each row sets at most one quantity and expects the other two at their served values, so a
    // command that disturbs its neighbours fails too. The battery level rises as the battery
    // empties: 7.0 reads as 6 and 6.8 as 7.
    void localProbesReadWhatIsSet_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<double>("irradiance");
        QTest::addColumn<double>("temperature");
        QTest::addColumn<int>("battery");
        QTest::newRow("as served") << "" << 850.0 << 25.0 << 0;
        QTest::newRow("irradiance") << "irradiance 600" << 600.0 << 25.0 << 0;
        QTest::newRow("probe") << "probe 41.5" << 850.0 << 41.5 << 0;
        QTest::newRow("battery low") << "battery 7.0" << 850.0 << 25.0 << 6;
        QTest::newRow("battery flat") << "battery 6.8" << 850.0 << 25.0 << 7;
    }
    void localProbesReadWhatIsSet()
    {
        QFETCH(QString, command);
        QFETCH(double, irradiance);
        QFETCH(double, temperature);
        QFETCH(int, battery);
        if (!command.isEmpty())
            setOrFail(command);
        // The pyranometer set up from the configuration, as the main window does.
        _configParam cfg;
        readConfigFile(&cfg);
        setKforPyrano(cfg.kpyra);
        setGforPyrano(cfg.cpyar);
        QVERIFY(init_ad7795() >= 0);
        char valid = 0;
        QVERIFY(std::fabs(irradiationAcquire(&valid) - irradiance) < 0.2);
        // Checked right after each reading, because the next call reuses the same flag.
        QVERIFY(valid);
        QVERIFY(std::fabs(temperatureAcquire(&valid, 1.0f, 0.0f) - temperature) < 0.05);
        QVERIFY(valid);
        QCOMPARE(batteryLevel(), battery);
    }

    void remoteUnitReadsWhatIsSet()
    {
        for (const char* command : {"irradiance 640", "cell 52.5", "ambient 18"})
            setOrFail(command);
        // The unit is created inside the loop, so each link connects anew and the first is closed
        // before the second is tried. Both have to give the same three values.
        for (_remoteUnitLink link : {LINK_SERIAL, LINK_BLUETOOTH}) {
            RemoteUnit unit(link, DefaultPyranometerSensitivity);
            QCOMPARE(unit.connect(), 1);
            char valid = 0;
            QCOMPARE(unit.getPirano(&valid), 640.0f);
            QCOMPARE(unit.getTempModulo(&valid), 52.5f);
            QCOMPARE(unit.getTempAmbiente(&valid), 18.0f);
            QVERIFY(valid);
        }
    }

    void remoteUnitGoesAndComesBack()
    {
        setOrFail("remote off");
        // Switching the unit off takes the serial node away as well, so the serial link has
        // nothing to open. Both links then report 0 from connect.
        QVERIFY(!QFileInfo::exists(root->path("/dev/ttyUSB0")));
        QCOMPARE(RemoteUnit(LINK_SERIAL, DefaultPyranometerSensitivity).connect(), 0);
        QCOMPARE(RemoteUnit(LINK_BLUETOOTH, DefaultPyranometerSensitivity).connect(), 0);
        QVERIFY(show().contains("remote off\n"));
        setOrFail("remote on");
        RemoteUnit unit(LINK_SERIAL, DefaultPyranometerSensitivity);
        QCOMPARE(unit.connect(), 1);
        char valid = 0;
        // The served irradiance outlasts the off and on: it was not set here and still reads 850.
        QCOMPARE(unit.getPirano(&valid), 850.0f);
        QVERIFY(valid);
    }

    void boardReportsWhatIsSet()
    {
        setOrFail("heatsink 66.5");
        PowerDevice device;
        float t = 0;
        QCOMPARE(device.acquireTempHSink(&t), int(PD_OK));
        QCOMPARE(t, 66.5f);
    }

    void boardSweepsAtTheSetSun()
    {
        setOrFail("irradiance 400");
        setOrFail("cell 60");
        sim::PvConditions sun;
        // These conditions repeat the two commands above. The expected counts come from the same
        // model classes run in the test, so they can be compared exactly instead of within a
        // tolerance.
        sun.irradiance = 400.0;
        sun.cellTemp = 60.0;
        sim::PowerBoard model;
        PowerDevice device;
        int counts = 0;
        QCOMPARE(device.acquireIsc(1, &counts), int(PD_OK));
        QCOMPARE(counts, model.currentCounts(sim::PvCurve(sim::PvModule(), sun).isc()));
    }

    // A string of N modules sweeps N modules' voltage at one module's
    // current, and show tells the count.
    void boardSweepsTheSetString()
    {
        // The line breaks on both sides make this match a whole line; without the last one,
        // "modules 1" would also be found in "modules 10".
        QVERIFY(show().contains("\nmodules 1\n"));
        setOrFail("modules 10");
        QVERIFY(show().contains("\nmodules 10\n"));
        sim::PvConditions sun;
        // No command sets the sun or the cell here, so 850 and 45 have to be the values the server
        // starts with, or the counts below differ.
        sun.irradiance = 850.0;
        sun.cellTemp = 45.0;
        sun.modules = 10;
        const sim::PvCurve string(sim::PvModule(), sun);
        sun.modules = 1;
        const sim::PvCurve module(sim::PvModule(), sun);
        // Checks the model before relying on it. The slack is a hundredth of one module's voltage,
        // a thousandth of the ten-module string's.
        QVERIFY(std::fabs(string.voc() - 10 * module.voc()) < 0.01 * module.voc());
        sim::PowerBoard model;
        PowerDevice device;
        int counts = 0;
        QCOMPARE(device.acquireVoc(1, &counts), int(PD_OK));
        QCOMPARE(counts, model.voltageCounts(string.voc()));
        QCOMPARE(device.acquireIsc(1, &counts), int(PD_OK));
        QCOMPARE(counts, model.currentCounts(module.isc()));
    }

    // The list holds the results of three readings in a row. A fault with "for N" ends after N of
    // them, so "fault status 9 for 1" gives 9, 0, 0; without a count it lasts. Silence and a
    // missing echo both read as -1.
    void boardFaults_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QList<int>>("statuses");
        QTest::newRow("status") << "fault status 4" << QList<int>{4, 4, 4};
        QTest::newRow("status once") << "fault status 9 for 1" << QList<int>{9, 0, 0};
        QTest::newRow("silence twice") << "fault silence for 2" << QList<int>{-1, -1, 0};
        QTest::newRow("no echo") << "fault noecho" << QList<int>{-1, -1, -1};
        QTest::newRow("none") << "fault none" << QList<int>{0, 0, 0};
    }
    void boardFaults()
    {
        QFETCH(QString, command);
        QFETCH(QList<int>, statuses);
        setOrFail(command);
        // mid(6) cuts the leading "fault ", so the line expected is the command itself. show is
        // asked before the first reading, while a counted fault is still unused.
        QVERIFY(show().contains("fault " + command.mid(6) + "\n"));
        // One device serves all readings, so after "fault silence for 2" the third has to succeed
        // on the same object that met the silence.
        PowerDevice device;
        QList<int> seen;
        for (int k = 0; k < statuses.size(); ++k) {
            float t = 0;
            seen << device.acquireTempHSink(&t);
        }
        QCOMPARE(seen, statuses);
    }

    void keysAndMains()
    {
        setOrFail("key return down");
        QCOMPARE(keyLevel(3), 0);
        QCOMPARE(keyLevel(0), 1);
        setOrFail("key return up");
        QCOMPARE(keyLevel(3), 1);
        // A press is down and up again by the time the command returns, so the key reads released.
        setOrFail("key escape press");
        QCOMPARE(keyLevel(0), 1);
        setOrFail("mains off");
        QCOMPARE(isPowerSupply(), 0);
        setOrFail("mains on");
        QCOMPARE(isPowerSupply(), 1);
    }

    void releasedKeyNeverReadsPressedWhileRewritten()
    {
        int fd = openGpio(sim::KeyNodes[3]);
        QVERIFY(fd >= 0);
        std::atomic<bool> writing{true};
        std::atomic<int> pressed{0};
        std::thread reader([&] {
            while (writing) {
                // Preset to released, so only a read that succeeds and really delivers 0 is
                // counted as a press.
                int level = 1;
                if (platform::devIoctl(fd, GPIO_READ, &level) == 0 && level == 0)
                    ++pressed;
            }
        });
        // The level is written in this process rather than by 3000 program runs. Each write puts
        // back the 1 already there, so a reader that sees 0 has caught the node half written.
        for (int k = 0; k < 3000; ++k)
            sim::setGpioLevel(sim::KeyNodes[3], 1);
        // The flag has to fall before the join, or the reader would loop for ever, and the
        // descriptor may be closed only after the join, since the reader uses it.
        writing = false;
        reader.join();
        platform::devClose(fd);
        QCOMPARE(pressed.load(), 0);
    }

    void makeRootAgainKeepsDataAndSettings()
    {
        const QByteArray settings = "# kept\nlanguage = 1\n";
        const QByteArray company = "surname = Rossi\n";
        QVERIFY(root->writeFile("/etc/merido.conf", settings));
        QVERIFY(QDir().mkpath(root->path("/meridodata/datacompany")));
        QVERIFY(root->writeFile("/meridodata/datacompany/rossi", company));
        QVERIFY(QFile::remove(root->path("/etc/flang/merido_en.qm")));
        // Moved away from their resting state first, so the checks at the end show that make-root
        // puts keys and mains back to 1 while the files written above stay.
        setOrFail("key tab down");
        setOrFail("mains off");
        QCOMPARE(sim({"make-root", QString::fromStdString(root->dir())}).status, 0);
        QCOMPARE(root->readFile("/etc/merido.conf"), settings);
        QCOMPARE(root->readFile("/meridodata/datacompany/rossi"), company);
        QVERIFY(QFileInfo::exists(root->path("/etc/flang/merido_en.qm")));
        QCOMPARE(keyLevel(5), 1);
        QCOMPARE(isPowerSupply(), 1);
    }

    void badCommandsChangeNothing_data()
    {
        QTest::addColumn<QString>("command");
        // The commands cover missing words, unknown names, non-numbers, values out of range and
        // words too many. "irradiance nan" matters because nan compares false with both limits,
        // and "modules 31" and "modules 0" lie on either side of the accepted count.
        for (const char* command :
             {"irradiance", "irradiance bright", "irradiance 2000", "irradiance 600 700", "irradiance nan",
              "battery -1", "cell 20C", "humidity 50", "remote maybe", "remote", "fault", "fault smoke",
              "fault status", "fault status four", "fault status 0", "fault silence 3", "fault silence for",
              "fault silence for 0", "fault status 4 for 2 more", "key enter press", "key return hold",
              "key return", "mains", "mains half", "modules", "modules 0", "modules 31", "modules 2.5",
              "modules ten", "modules 2 3"})
            QTest::newRow(command) << command;
    }
    void badCommandsChangeNothing()
    {
        QFETCH(QString, command);
        QString before = show();
        // Without this, two empty answers from a failing show would compare equal below and the
        // row would pass.
        QVERIFY(before.startsWith("irradiance 850\n"));
        Run run = set(command);
        QCOMPARE(run.status, 1);
        QVERIFY(run.message.startsWith("merido-sim: "));
        // The prefix takes 12 characters, so more than 20 leaves at least 9 for the reason.
        QVERIFY(run.message.size() > 20);
        QCOMPARE(show(), before);
        // The six keys and the mains are also read through the drivers, so the check does not rest
        // on what show prints.
        for (int line = 0; line < 6; ++line)
            QCOMPARE(keyLevel(line), 1);
        QCOMPARE(isPowerSupply(), 1);
    }

    // A picture of a virtual display, taken without a runtime directory
    // set, with no word on the console.
    void screenshotSaysNothing()
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty())
            QSKIP("no Xvfb here");
        QProcess display;
        // With -displayfd 1, Xvfb picks a free display number itself and writes it to its standard
        // output, so parallel runs don't collide.
        display.start(xvfb, {"-displayfd", "1", "-screen", "0", "480x272x24", "-nolisten", "tcp"});
        QVERIFY(display.waitForStarted(10000));
        QByteArray number;
        // The number may arrive in pieces. The macro evaluates this expression repeatedly, and
        // each time only the newly read bytes are appended, until the line end completes it.
        QTRY_VERIFY_WITH_TIMEOUT((number += display.readAllStandardOutput()).endsWith('\n'), testkit::WaitMs);
        QProcess shot;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("XDG_RUNTIME_DIR");
        // A platform chosen for the tests would otherwise be inherited and keep the program off
        // the virtual display.
        environment.remove("QT_QPA_PLATFORM");
        environment.insert("DISPLAY", ":" + QString::fromLatin1(number.trimmed()));
        // The X keyboard library copies key names by their length with
        // strndup, which the sanitizer's strict string checks take for an
        // overflow.
        if (environment.contains("ASAN_OPTIONS"))
            environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS")
                                                   .replace("strict_string_checks=1", "strict_string_checks=0"));
        shot.setProcessEnvironment(environment);
        const QString file = QString::fromStdString(root->dir()) + "/screen.png";
        shot.start(testkit::SimServer::program(), {"screenshot", file});
        // The result is kept until the display has been shut down, because a failing QVERIFY
        // returns at once and would skip that.
        const bool finished = shot.waitForFinished(60000);
        display.terminate();
        display.waitForFinished(10000);
        QVERIFY(finished);
        const QString said = QString::fromLocal8Bit(shot.readAllStandardError());
        QVERIFY2(shot.exitStatus() == QProcess::NormalExit && shot.exitCode() == 0, qPrintable(said.left(3000)));
        QCOMPARE(said, QString());
        QCOMPARE(QImage(file).size(), QSize(480, 272));
    }

    void withoutServerSaysSo()
    {
        QVERIFY(server->stop());
        // Reset here so that cleanup doesn't stop the server a second time.
        server.reset();
        QVERIFY(!QFileInfo::exists(root->path(sim::ControlNode)));
        Run run = set("irradiance 600");
        QCOMPARE(run.status, 1);
        QVERIFY(run.message.contains("nothing serves"));
        QVERIFY(show().isEmpty());
    }
};

MERIDO_TEST_MAIN(TestSimControl)
#include "tst_simcontrol.moc"
