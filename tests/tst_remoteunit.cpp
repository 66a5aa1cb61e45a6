// The remote sensor unit over a pseudo-terminal against the simulated unit:
// the connect sequence with its waits, both dialects, validity, the links.
#include "drivers/ad7795.h"
#include "drivers/remoteunit.h"
#include "drivers/serialport.h"
#include "platform/paths.h"
#include "platform/timescale.h"
#include "sim/remoteunit.h"
#include "sim/root.h"
#include "storage/config.h"
#include "tests/kit/serialkit.h"
#include "tests/kit/testkit.h"

#include <QElapsedTimer>
#include <QFile>
#include <cmath>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <unistd.h>

using Answer = sim::RemoteUnitPeer::Answer;
using Reading = float (RemoteUnit::*)(char*);
// QTest columns travel as QVariant, so Reading, a pointer to a member function, has to be known to
// the meta type system before addColumn<Reading> compiles.
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(Reading)

namespace {

// The text the simulated unit sends in reply to VERSION. With 1.9.9 connect() leaves version2 at
// 0, with 2.0.1 it sets it to 1, and that choice decides which commands the readings send.
const char* const FirstDialect = "VERSION : REMOTE 1.9.9";
const char* const SecondDialect = "VERSION : REMOTE 2.0.1";

// QCOMPARE on two QStringLists names the first entry that differs, which makes a wrong command
// sequence readable in the log.
QStringList list(const std::vector<std::string>& lines)
{
    QStringList out;
    for (const std::string& line : lines)
        out << QString::fromStdString(line);
    return out;
}

// Reads the stored configuration first, so that only the sensitivity and the address change. Call
// it before connect(), which takes the sensitivity from there. A failing QVERIFY leaves only this
// helper; the calling test goes on.
void configure(float sensitivity, const char* mac = "00:00:00:00:00:00")
{
    _configParam cfg;
    readConfigFile(&cfg);
    cfg.cpyar = sensitivity;
    std::snprintf(cfg.bluemac, sizeof cfg.bluemac, "%s", mac);
    QVERIFY(saveConfigFile(cfg) > 0);
}

// Converts a real duration to the time scale in force at the moment of the call. A test that
// changes the scale must therefore do so before it computes its limits.
int ms(int realMs) { return platform::scaledMs(realMs); }

}  // namespace

class TestRemoteUnit : public QObject {
    Q_OBJECT
    std::unique_ptr<testkit::FreshRoot> root;
    // Declared after root and so destroyed before it: the peer has its terminal open under that
    // root.
    std::unique_ptr<sim::RemoteUnitPeer> peer;

    // The version is set before start(), so the first VERSION command already finds the right
    // reply. Tests call this before they create or connect the unit, because connect() looks for
    // the device node once it runs.
    void startPeer(const char* node, const char* version)
    {
        peer = std::make_unique<sim::RemoteUnitPeer>();
        QVERIFY(peer->open(node));
        peer->setVersion(version);
        peer->start();
    }
    QStringList commands() const { return list(peer->commandTexts()); }

private slots:
    // Runs before every data row, not just every test. The two pyranometer values are set through
    // free functions and belong to no object, so they are put back here; otherwise one row could
    // change the results of the next.
    void init()
    {
        root = std::make_unique<testkit::FreshRoot>();
        QVERIFY(root->isValid());
        setKforPyrano(26.17963f);
        setGforPyrano(DefaultPyranometerSensitivity);
    }
    // Also runs after a failed row. The peer goes first, while the directory that holds its node
    // still exists.
    void cleanup()
    {
        peer.reset();
        root.reset();
    }

    // Compares the terminal settings before, during and after a connection. They belong to the
    // line and not to a descriptor, so a second descriptor sees what the unit does and can still
    // look after unit.fd is closed.
    void lineSettingsAppliedAndRestored()
    {
        startPeer("/dev/ttyUSB0", FirstDialect);
        // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the test
        // process.
        int watcher = ::open(root->path("/dev/ttyUSB0").toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        QVERIFY(watcher >= 0);
        termios before;
        QCOMPARE(tcgetattr(watcher, &before), 0);
        {
            RemoteUnit unit(LINK_SERIAL, DefaultPyranometerSensitivity);
            QCOMPARE(unit.fd, -1);
            QCOMPARE(unit.connect(), 1);
            // The mask picks out the access mode and O_NONBLOCK; other status flags may differ
            // without failing the test.
            QCOMPARE(fcntl(unit.fd, F_GETFL) & (O_ACCMODE | O_NONBLOCK), O_RDWR | O_NONBLOCK);
            termios now;
            QCOMPARE(tcgetattr(watcher, &now), 0);
            QCOMPARE(cfgetispeed(&now), speed_t(B38400));
            QCOMPARE(cfgetospeed(&now), speed_t(B38400));
            QCOMPARE(now.c_cflag & CSIZE, tcflag_t(CS8));
            QCOMPARE(now.c_cflag & (CREAD | CLOCAL), tcflag_t(CREAD | CLOCAL));
            QCOMPARE(now.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
            // Odd parity and hang-up on close keep the values they had, so the unit has to start
            // from the settings it finds and not from an empty structure.
            QCOMPARE(now.c_cflag & (PARODD | HUPCL), before.c_cflag & (PARODD | HUPCL));
            QCOMPARE(now.c_lflag, tcflag_t(0));
            QCOMPARE(now.c_iflag, tcflag_t(IGNBRK));
            QCOMPARE(now.c_oflag, tcflag_t(0));
            QCOMPARE(int(now.c_cc[VMIN]), 1);
            // VTIME counts tenths of a second, so 5 stands for half a second.
            QCOMPARE(int(now.c_cc[VTIME]), 5);
            QVERIFY(unit.isConnect());
            QCOMPARE(unit.disconnect(), 1);
            QCOMPARE(unit.fd, -1);
            QVERIFY(!unit.isConnect());
            // A second disconnect() with fd already at -1 still reports success. The destructor at
            // the end of the block meets the same state.
            QCOMPARE(unit.disconnect(), 1);
        }
        termios after;
        QCOMPARE(tcgetattr(watcher, &after), 0);
        ::close(watcher);
        QCOMPARE(after.c_cflag, before.c_cflag);
        QCOMPARE(after.c_lflag, before.c_lflag);
        QCOMPARE(after.c_iflag, before.c_iflag);
    }

    // Each row gives the version text, the way VERSION is answered, the expected version2 and the
    // exact commands in order. All rows begin with three TOFF.
    void connectSequence_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("dialect");
        QTest::addColumn<QStringList>("sent");
        const QStringList toff = {"TOFF", "TOFF", "TOFF"};
        QTest::newRow("2.0.1: second dialect") << SecondDialect << int(Answer::Normal) << 1
                                               << (toff + QStringList{"VERSION", "PYSENS 12.500000"});
        // The first dialect gets no PYSENS: the sequence ends with the one VERSION that was
        // answered.
        QTest::newRow("1.9.9: first dialect") << FirstDialect << int(Answer::Normal) << 0
                                              << (toff + QStringList{"VERSION"});
        // Without a reply VERSION is sent three times. The unit then counts as first dialect, and
        // connect() still returns 1.
        QTest::newRow("no version reply") << SecondDialect << int(Answer::Silent) << 0
                                          << (toff + QStringList{"VERSION", "VERSION", "VERSION"});
        // The text holds 2.0.1 but lacks the leading "VERSION : ", so it is treated like no reply:
        // three tries, then the first dialect.
        QTest::newRow("version unreadable") << "REMOTE 2.0.1" << int(Answer::Normal) << 0
                                            << (toff + QStringList{"VERSION", "VERSION", "VERSION"});
    }
    // Checks what connect() sends and also when, using the arrival times the peer notes for each
    // command.
    void connectSequence()
    {
        QFETCH(QString, version);
        QFETCH(int, answer);
        QFETCH(int, dialect);
        QFETCH(QStringList, sent);
        configure(12.5f);
        startPeer("/dev/ttyUSB0", version.toLatin1().constData());
        peer->setAnswer("VERSION", Answer(answer));
        RemoteUnit unit(LINK_SERIAL, DefaultPyranometerSensitivity);
        peer->clearCommands();
        // The slower scale comes before the clock and before each ms() below, so that the waits
        // and their limits are stretched alike and scheduling delays weigh less.
        testkit::ScopedTimeScale slower(testkit::SlowerTimeScale);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(unit.connect(), 1);
        qint64 elapsed = clock.elapsed();
        QCOMPARE(unit.version2, dialect);
        // The unit was built with the default sensitivity; 12.5 shows that connect() took the
        // value from the configuration file.
        QCOMPARE(unit.sensPyrano, 12.5f);
        QCOMPARE(commands(), sent);

        // A wait of 1 s after each TOFF, another before the version query,
        // then 2 s of silence that end the version reply.
        auto at = [this](int k) { return peer->commands()[size_t(k)].atMs; };
        // Times are noted where commands arrive, so a command delayed on its way shortens the gap
        // to the next one. The slack allows for that.
        const double slack = ms(200);
        QVERIFY(at(1) - at(0) >= ms(1000) - slack);
        QVERIFY(at(2) - at(1) >= ms(1000) - slack);
        // Command 2 is the last TOFF and command 3 the first VERSION: 1 s after the TOFF plus 1 s
        // before the query gives 2 s.
        QVERIFY(at(3) - at(2) >= ms(2000) - slack);
        // A fifth command is either PYSENS or the second VERSION, and both must wait for the
        // silence that ends the previous reply. The 1.9.9 row has four commands and skips this.
        if (sent.size() > 4)
            QVERIFY(at(4) - at(3) >= ms(2000) - slack);
        // Three TOFF waits, one before the query and 2 s of silence make 3 + 1 + 2 = 6 s; the
        // second dialect takes at least one more with PYSENS. These are lower limits: the rows
        // with three VERSION tries last longer.
        QVERIFY(elapsed >= ms(dialect ? 7000 : 6000));
        if (dialect)
            QCOMPARE(peer->sensitivity(), 12.5);
    }

    // The same three quantities in both dialects. The first dialect needs two commands for a
    // temperature, the probe and then the reference, while the second gets each value with a
    // single command.
    void readings_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<Reading>("reading");
        QTest::addColumn<double>("expected");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("first dialect, irradiance") << FirstDialect << Reading(&RemoteUnit::getPirano) << 850.0
                                                   << QStringList{"ADCPIRANO"};
        QTest::newRow("first dialect, module") << FirstDialect << Reading(&RemoteUnit::getTempModulo) << 45.0
                                               << QStringList{"ADCPANEL", "ADCREF"};
        QTest::newRow("first dialect, ambient") << FirstDialect << Reading(&RemoteUnit::getTempAmbiente) << 25.0
                                                << QStringList{"ADCAMBIENT", "ADCREF"};
        QTest::newRow("second dialect, irradiance") << SecondDialect << Reading(&RemoteUnit::getPirano) << 850.0
                                                    << QStringList{"IRR"};
        QTest::newRow("second dialect, module") << SecondDialect << Reading(&RemoteUnit::getTempModulo) << 45.0
                                                << QStringList{"TEMPCELL"};
        QTest::newRow("second dialect, ambient") << SecondDialect << Reading(&RemoteUnit::getTempAmbiente)
                                                 << 25.0 << QStringList{"TEMPENV"};
    }
    void readings()
    {
        QFETCH(QString, version);
        QFETCH(Reading, reading);
        QFETCH(double, expected);
        QFETCH(QStringList, sent);
        startPeer("/dev/ttyUSB0", version.toLatin1().constData());
        RemoteUnit unit(LINK_SERIAL, DefaultPyranometerSensitivity);
        QCOMPARE(unit.connect(), 1);
        peer->clearCommands();
        // Starts at 2, which is neither result, so the comparison with 1 proves that the reading
        // wrote the flag.
        char valid = 2;
        float value = (unit.*reading)(&valid);
        QCOMPARE(valid, char(1));
        // The first dialect computes its values from converter counts, so the result only comes
        // close to the simulated one.
        QVERIFY2(std::fabs(value - expected) < 0.1, qPrintable(QString::number(value)));
        QCOMPARE(commands(), sent);
    }

    // The number in front of each row name is the dialect. The value column holds what the reading
    // returns even when the flag is false, and that is not 0 in every case: two first-dialect rows
    // return the computed temperature and still mark it invalid.
    void validity_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<Reading>("reading");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("value");
        const Reading irr = &RemoteUnit::getPirano;
        const Reading cell = &RemoteUnit::getTempModulo;
        const Reading env = &RemoteUnit::getTempAmbiente;
        const int dashes = int(Answer::Dashes), silent = int(Answer::Silent), text = int(Answer::Text);
        QTest::newRow("2: IRR dashes") << SecondDialect << irr << "IRR" << dashes << "" << false << 0.0;
        QTest::newRow("2: IRR silent") << SecondDialect << irr << "IRR" << silent << "" << false << 0.0;
        QTest::newRow("2: IRR unparsable") << SecondDialect << irr << "IRR" << text << "IRR 850\r\n" << false << 0.0;
        // nan and inf are words that number parsers commonly accept, so they need a refusal of
        // their own after parsing.
        QTest::newRow("2: IRR nan") << SecondDialect << irr << "IRR" << text << "IRR = nan W/m2\r\n" << false << 0.0;
        QTest::newRow("2: IRR inf") << SecondDialect << irr << "IRR" << text << "IRR = inf W/m2\r\n" << false << 0.0;
        // Zero irradiance is a valid value here, as at night. In the first dialect a count of 0 is
        // invalid, see the ADCPIRANO 0 row.
        QTest::newRow("2: IRR 0") << SecondDialect << irr << "IRR" << text << "IRR = 0 W/m2\r\n" << true << 0.0;
        // Three letters and 130 blanks put the equals sign at character 134, too far back for the
        // value to be found.
        QTest::newRow("2: IRR value beyond the reply buffer")
            << SecondDialect << irr << "IRR" << text << "IRR" + QString(130, ' ') + "= 5 W/m2\r\n" << false << 0.0;
        // The text before the filler has 13 characters and the line end 2, so the reply is 13 +
        // REMOTE_REPLY_SIZE - 16 + 2 = REMOTE_REPLY_SIZE - 1 bytes long. It leaves one byte of the
        // buffer free and must still be read.
        QTest::newRow("2: IRR reply that fills the collecting buffer")
            << SecondDialect << irr << "IRR" << text << "IRR = 5 W/m2 " + QString(REMOTE_REPLY_SIZE - 16, 'x') + "\r\n"
            << true << 5.0;
        // The reply has 13 + 1500 + 2 = 1515 characters. Although the value stands right at its
        // front, an overlong reply is refused as a whole.
        QTest::newRow("2: IRR reply longer than the collecting buffer")
            << SecondDialect << irr << "IRR" << text << "IRR = 5 W/m2 " + QString(1500, 'x') + "\r\n" << false << 0.0;
        QTest::newRow("2: TEMPCELL dashes") << SecondDialect << cell << "TEMPCELL" << dashes << "" << false << 0.0;
        QTest::newRow("2: TEMPCELL silent") << SecondDialect << cell << "TEMPCELL" << silent << "" << false << 0.0;
        QTest::newRow("2: TEMPENV below -10") << SecondDialect << env << "TEMPENV" << text
                                              << "TEMP ENV = -12.5 C\r\n" << true << -12.5;
        // The label has to be the two words "TEMP ENV" as in the row above; written as one word
        // the reply yields no value.
        QTest::newRow("2: TEMPENV one word") << SecondDialect << env << "TEMPENV" << text << "TEMPENV = 20\r\n"
                                             << false << 0.0;
        QTest::newRow("1: ADCPIRANO 0") << FirstDialect << irr << "ADCPIRANO" << text << "0\r\n" << false << 0.0;
        QTest::newRow("1: ADCPIRANO silent") << FirstDialect << irr << "ADCPIRANO" << silent << "" << false << 0.0;
        QTest::newRow("1: ADCPIRANO dashes") << FirstDialect << irr << "ADCPIRANO" << dashes << "" << false << 0.0;
        QTest::newRow("1: ADCPIRANO 17656") << FirstDialect << irr << "ADCPIRANO" << text << "17656\r\n" << true
                                            << 999.79;
        // The simulated reference answers 30000 as well, and equal counts mean 0 degrees. That is
        // a valid temperature, unlike the 0.0 returned for a missing reply.
        QTest::newRow("1: ADCPANEL equals ADCREF") << FirstDialect << cell << "ADCPANEL" << text << "30000\r\n"
                                                   << true << 0.0;
        // The result grows by about 0.00866 degrees a count: 65535 - 30000 = 35535 counts give
        // 307.66. The number is returned, but marked invalid.
        QTest::newRow("1: ADCPANEL 65535") << FirstDialect << cell << "ADCPANEL" << text << "65535\r\n" << false
                                           << 307.66;
        // 26500 lies 3500 counts under the reference, which gives -30.3. The first dialect marks
        // this invalid, whereas the second accepts the -12.5 its unit reports.
        QTest::newRow("1: ADCPANEL below -10") << FirstDialect << cell << "ADCPANEL" << text << "26500\r\n"
                                               << false << -30.3;
        QTest::newRow("1: ADCPANEL silent") << FirstDialect << cell << "ADCPANEL" << silent << "" << false << 0.0;
        // The probe answers normally in this row and the next two. Without a usable reference its
        // count means nothing, so the temperature is 0 and invalid.
        QTest::newRow("1: ADCREF silent") << FirstDialect << cell << "ADCREF" << silent << "" << false << 0.0;
        QTest::newRow("1: ADCREF 0") << FirstDialect << env << "ADCREF" << text << "0\r\n" << false << 0.0;
        QTest::newRow("1: ADCREF dashes") << FirstDialect << env << "ADCREF" << dashes << "" << false << 0.0;
        QTest::newRow("1: ADCAMBIENT dashes") << FirstDialect << env << "ADCAMBIENT" << dashes << "" << false << 0.0;
    }
    void validity()
    {
        QFETCH(QString, version);
        QFETCH(Reading, reading);
        QFETCH(QString, command);
        QFETCH(int, answer);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, value);
        startPeer("/dev/ttyUSB0", version.toLatin1().constData());
        RemoteUnit unit(LINK_SERIAL, DefaultPyranometerSensitivity);
        QCOMPARE(unit.connect(), 1);
        // Set only after connect(), so that the connect sequence runs undisturbed and the fault
        // meets the reading alone.
        peer->setAnswer(command.toStdString(), Answer(answer), text.toStdString());
        char flag = 2;
        float got = (unit.*reading)(&flag);
        QCOMPARE(bool(flag), valid);
        // The value is checked for invalid readings too. A nan that slipped through would fail
        // here, since every comparison with nan is false.
        QVERIFY2(std::fabs(got - value) < 0.01, qPrintable(QString::number(got, 'g', 9)));
    }

    // A reply that comes after its reading has given up must not be taken for the reply to the
    // next command. The two irradiances, 100 and 200, tell the stale answer from the fresh one.
    void lateAnswerNeverStandsInFront()
    {
        startPeer("/dev/ttyUSB0", SecondDialect);
        RemoteUnit unit(LINK_SERIAL, DefaultPyranometerSensitivity);
        QCOMPARE(unit.connect(), 1);
        peer->setIrradiance(100.0);
        // Held back until the reading has given up on it.
        peer->setAnswer("IRR", Answer::Late, {}, testkit::WaitMs);
        char valid = 2;
        const size_t sent = peer->sentBytes();
        QCOMPARE(unit.getPirano(&valid), 0.0f);
        QVERIFY(!valid);
        // An unchanged byte count proves that the answer was still held back when the reading
        // ended, so the reading failed for want of a reply.
        QCOMPARE(peer->sentBytes(), sent);
        peer->answerLateNow();
        QTRY_VERIFY(peer->sentBytes() > sent);  // the late answer has arrived meanwhile
        peer->setAnswer("IRR", Answer::Normal);
        // Changed only after the late answer has gone out, so the bytes waiting on the line say
        // 100. Getting 200 below shows that they were discarded before the new query was answered.
        peer->setIrradiance(200.0);
        QCOMPARE(unit.getPirano(&valid), 200.0f);
        QVERIFY(valid);
    }

    // A hang-up loses the unit at once; readings without a reply lose it
    // once they go on past the bound, a valid one in between starting the
    // count again.
    // A lost unit is not read any more until it connects again.
    void lostUnit_data()
    {
        // The readings column is the number of failed readings in a row after which the unit
        // counts as lost: one for a hang-up, REMOTE_LOST_READINGS for silence.
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("fault");  // -1: the line hangs up
        QTest::addColumn<int>("readings");
        QTest::newRow("hang-up") << SecondDialect << -1 << 1;
        QTest::newRow("hang-up, first dialect") << FirstDialect << -1 << 1;
        QTest::newRow("silent") << SecondDialect << int(Answer::Silent) << REMOTE_LOST_READINGS;
        QTest::newRow("silent, first dialect") << FirstDialect << int(Answer::Silent) << REMOTE_LOST_READINGS;
    }
    void lostUnit()
    {
        QFETCH(QString, version);
        QFETCH(int, fault);
        QFETCH(int, readings);
        startPeer("/dev/ttyUSB0", version.toLatin1().constData());
        RemoteUnit unit(LINK_SERIAL, DefaultPyranometerSensitivity);
        QCOMPARE(unit.connect(), 1);
        char valid = 0;
        // Alternates irradiance and module temperature, because the count of failures is shared by
        // the different readings.
        auto readAll = [&](int times) {
            for (int k = 0; k < times; ++k)
                k % 2 ? unit.getTempModulo(&valid) : unit.getPirano(&valid);
        };
        // One failure short of the bound, then a valid reading, then the fault again. If the valid
        // reading did not clear the count, the very next failure would lose the unit and the
        // isConnect() check further down would fail.
        if (fault >= 0) {
            peer->setAnswer("*", static_cast<Answer>(fault));
            readAll(readings - 1);
            QVERIFY(!valid);
            peer->setAnswer("*", Answer::Normal);
            unit.getTempAmbiente(&valid);  // valid again: the count starts anew
            QVERIFY(valid);
            QVERIFY(unit.isConnect());
            peer->setAnswer("*", static_cast<Answer>(fault));
        } else {
            // Closing the peer's side of the pseudo-terminal hangs up the line for the unit.
            peer->close();
        }
        // For a hang-up this makes no reading at all: isConnect() stays true until a reading has
        // met the closed line. For silence it stops one short of the bound.
        readAll(readings - 1);
        QVERIFY(unit.isConnect());
        readAll(1);
        QVERIFY(!valid);
        QVERIFY(!unit.isConnect());
        QVERIFY(unit.lost);
        // The peer answers again and its command list is empty. A reading that still returns 0 and
        // leaves the list empty has therefore not asked the unit at all.
        if (fault >= 0) {
            peer->setAnswer("*", Answer::Normal);
            peer->clearCommands();
        }
        QCOMPARE(unit.getPirano(&valid), 0.0f);
        QVERIFY(!valid);
        // The closed peer cannot answer a new connection, so the rest is for the silent rows.
        if (fault < 0)
            return;
        QVERIFY(peer->commandTexts().empty());
        // Answers alone do not bring a lost unit back; it takes disconnect() and a new connect().
        unit.disconnect();
        QCOMPARE(unit.connect(), 1);
        QVERIFY(unit.isConnect());
        QVERIFY(std::fabs(unit.getPirano(&valid) - 850.0f) < 0.1f);
        QVERIFY(valid);
    }

    // A unit that answers is there, whatever it answers: "--" for a probe
    // unplugged, or a text that is no reading, never loses it.
    void answeringUnitIsNotLost_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("text");
        QTest::newRow("dashes") << SecondDialect << int(Answer::Dashes) << "";
        QTest::newRow("dashes, first dialect") << FirstDialect << int(Answer::Dashes) << "";
        QTest::newRow("no reading") << SecondDialect << int(Answer::Text) << "?\r\n";
    }
    // Makes twice as many invalid readings as would lose a silent unit, and the unit must stay
    // connected and go on being asked.
    void answeringUnitIsNotLost()
    {
        QFETCH(QString, version);
        QFETCH(int, answer);
        QFETCH(QString, text);
        startPeer("/dev/ttyUSB0", version.toLatin1().constData());
        RemoteUnit unit(LINK_SERIAL, DefaultPyranometerSensitivity);
        QCOMPARE(unit.connect(), 1);
        peer->setAnswer("*", Answer(answer), text.toStdString());
        peer->clearCommands();
        const Reading readings[] = {&RemoteUnit::getPirano, &RemoteUnit::getTempModulo, &RemoteUnit::getTempAmbiente};
        for (int k = 0; k < 2 * REMOTE_LOST_READINGS; ++k) {
            char valid = 2;
            QCOMPARE((unit.*readings[k % 3])(&valid), 0.0f);
            QVERIFY(!valid);
        }
        QVERIFY(!unit.lost);
        QVERIFY(unit.isConnect());
        // In the first dialect three readings send 1 + 2 + 2 = 5 commands, so the reference is
        // asked for even after a probe has answered with dashes. Rounding down also suits a broken
        // round: one reading gives 5 / 3 = 1, two give 10 / 3 = 3.
        QCOMPARE(commands().size(), version == FirstDialect ? 2 * REMOTE_LOST_READINGS * 5 / 3
                                                            : 2 * REMOTE_LOST_READINGS);
        peer->setAnswer("*", Answer::Normal);
        char valid = 0;
        QVERIFY(std::fabs(unit.getPirano(&valid) - 850.0f) < 0.1f);
        QVERIFY(valid);
    }

    // A line that sends a byte every 0.7 silence time never falls silent:
    // the reading ends with no reply at its deadline, the silence time and
    // twice its reply's wire time after the first byte, and such readings
    // lose the unit as silent ones do.
    void tricklingLineEndsTheReading()
    {
        startPeer("/dev/ttyUSB0", SecondDialect);
        RemoteUnit unit(LINK_SERIAL, DefaultPyranometerSensitivity);
        QCOMPARE(unit.connect(), 1);
        // Set after connect(), so that only the readings run at the slower scale. The gap and the
        // deadline below are computed under it.
        testkit::ScopedTimeScale slower(testkit::SlowerTimeScale);
        const int gap = ms(REMOTE_SILENCE_MS * 7 / 10);
        const qint64 deadline = ms(REMOTE_SILENCE_MS + int(wireMs(2 * REMOTE_VALUE_SIZE, REMOTE_BAUD)));
        // The first byte, then the deadline, on a machine ten times slower
        // and stalled for a second.
        const qint64 bound = 10 * (gap + deadline) + 1000;
        // A babble takes its gap in microseconds, hence the factor of 1000; the delay of a late
        // answer is given in milliseconds.
        peer->setAnswer("IRR", Answer::Babble, {}, gap * 1000);
        char valid = 2;
        // No reading returns -1 here, so the 0 checked below must come from the call.
        float got = -1.0f;
        qint64 elapsed = testkit::timedCall(
            2 * bound, [&] { peer->setAnswer("IRR", Answer::Normal); }, [&] { got = unit.getPirano(&valid); });
        QCOMPARE(got, 0.0f);
        QVERIFY(!valid);
        // The deadline runs from the first byte, which comes after the call began, so the whole
        // call can't be shorter than it. An earlier return would mean that the reading did not
        // wait its time.
        QVERIFY2(elapsed >= deadline && elapsed < bound,
                 qPrintable(QString("%1 ms, deadline %2 ms, bound %3 ms").arg(elapsed).arg(deadline).arg(bound)));
        // Begins at 1 because the timed reading above was the first failure. The unit has to be
        // connected before each further one and lost only after the last.
        for (int k = 1; k < REMOTE_LOST_READINGS; ++k) {
            QVERIFY(unit.isConnect());
            unit.getPirano(&valid);
        }
        QVERIFY(unit.lost);
        QVERIFY(!unit.isConnect());
    }

    void babblingUnitEndsTheReading_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("command");
        QTest::newRow("second dialect") << SecondDialect << "IRR";
        QTest::newRow("first dialect") << FirstDialect << "ADCPIRANO";
    }
    void babblingUnitEndsTheReading()
    {
        // A babble never leaves the line silent for 2 s; once the reply
        // buffer is full, one more silence time ends the reading.
        QFETCH(QString, version);
        QFETCH(QString, command);
        startPeer("/dev/ttyUSB0", version.toLatin1().constData());
        RemoteUnit unit(LINK_SERIAL, DefaultPyranometerSensitivity);
        QCOMPARE(unit.connect(), 1);
        const std::string name = command.toStdString();
        testkit::ScopedTimeScale slower(testkit::SlowerTimeScale);
        peer->setAnswer(name, Answer::Babble, {}, int(testkit::BabbleGap.count()));
        char valid = 2;
        float got = -1.0f;
        // Ended while the unit babbles on, not by its being quieted.
        QVERIFY(testkit::endsByItself([&] { peer->setAnswer(name, Answer::Normal); },
                                      [&] { got = unit.getPirano(&valid); }));
        QCOMPARE(got, 0.0f);
        QVERIFY(!valid);
        // Quiet again, and the rest of the babble gone, the unit is heard as before.
        peer->setAnswer(name, Answer::Normal);
        // The normal answer is set first; draining while the babble still ran would leave new
        // bytes behind it.
        peer->drain();
        QVERIFY(std::fabs(unit.getPirano(&valid) - 850.0f) < 0.1f);
        QVERIFY(valid);
    }

    void answersAfterShortGapsStayOneReply()
    {
        startPeer("/dev/ttyUSB0", SecondDialect);
        RemoteUnit unit(LINK_SERIAL, DefaultPyranometerSensitivity);
        QCOMPARE(unit.connect(), 1);
        // At real time a gap of a twentieth of the silence time, which no
        // stall of the unit stretches to the whole.
        testkit::ScopedTimeScale real(1.0);
        // With a silence time of 2 s the answer comes 100 ms after the command, well before the
        // reading gives up.
        peer->setAnswer("IRR", Answer::Late, {}, ms(REMOTE_SILENCE_MS) / 20);
        char valid = 0;
        QCOMPARE(unit.getPirano(&valid), 850.0f);
        QVERIFY(valid);
    }

    // No peer is started, so there is no node to open. connect() has to fail before its first
    // wait, which the long time scale would make plain.
    void noAdapter()
    {
        RemoteUnit unit(LINK_SERIAL, DefaultPyranometerSensitivity);
        int connected = -1;
        QVERIFY(testkit::timedAtLongScale([&] { connected = unit.connect(); }) < testkit::AtOnceMs);
        QCOMPARE(connected, 0);
        QCOMPARE(unit.fd, -1);
        QVERIFY(!unit.isConnect());
        // Readings on a unit that never connected must still write the flag, as callers may pass
        // it uninitialised.
        for (Reading reading : {&RemoteUnit::getPirano, &RemoteUnit::getTempModulo, &RemoteUnit::getTempAmbiente}) {
            char valid = 2;
            QCOMPARE((unit.*reading)(&valid), 0.0f);
            QVERIFY(!valid);
        }
    }

    // The only adapter present is number 7, so connect() has to pass over the lower ones that do
    // not open. The TOFF arriving at this peer shows which one it took.
    void firstAdapterThatOpens()
    {
        startPeer("/dev/ttyUSB7", FirstDialect);
        RemoteUnit unit(LINK_SERIAL, DefaultPyranometerSensitivity);
        QCOMPARE(unit.connect(), 1);
        QVERIFY(unit.fd >= 0);
        QCOMPARE(commands().first(), QString("TOFF"));
    }

    // Descriptor 0 is a valid one, so the unit may treat only negative values as closed.
    void descriptorZeroIsOpen()
    {
        startPeer("/dev/ttyUSB0", SecondDialect);
        // A new descriptor gets the lowest free number. The peer is started before 0 is freed, or
        // it would take that number itself.
        int saved = ::dup(0);
        ::close(0);
        {
            // The inner block destroys the unit, and with it closes descriptor 0, before standard
            // input is put back there.
            RemoteUnit unit(LINK_SERIAL, DefaultPyranometerSensitivity);
            QCOMPARE(unit.connect(), 1);
            QCOMPARE(unit.fd, 0);
            QVERIFY(unit.isConnect());
            char valid = 0;
            QCOMPARE(unit.getPirano(&valid), 850.0f);
            QVERIFY(valid);
        }
        ::dup2(saved, 0);
        ::close(saved);
    }

    // A peer is present although none is needed: a unit that opened it by mistake would show up in
    // the command list. disconnect() reports success even though connect() did not.
    void localLinkOpensNothing()
    {
        startPeer("/dev/ttyUSB0", SecondDialect);
        RemoteUnit unit(LINK_LOCAL, DefaultPyranometerSensitivity);
        QCOMPARE(unit.connect(), 0);
        QVERIFY(!unit.isConnect());
        QCOMPARE(unit.disconnect(), 1);
        QVERIFY(commands().isEmpty());
        QVERIFY(sim::programLog().empty());
    }

    // The address goes to the script exactly as configured, with upper and lower case kept.
    void bluetooth()
    {
        configure(DefaultPyranometerSensitivity, "00:1a:2B:3c:4D:5e");
        startPeer("/dev/rfcomm0", SecondDialect);
        {
            RemoteUnit unit(LINK_BLUETOOTH, DefaultPyranometerSensitivity);
            QCOMPARE(unit.connect(), 1);
            QCOMPARE(QString::fromStdString(sim::programLog()), QString("/usr/bin/mrdhci.sh start 00:1a:2B:3c:4D:5e\n"));
            char valid = 0;
            QCOMPARE(unit.getTempAmbiente(&valid), 25.0f);
            QVERIFY(valid);
            QCOMPARE(unit.disconnect(), 1);
        }
        // The first stop comes from disconnect(), the second from the destructor at the end of the
        // block.
        QCOMPARE(QString::fromStdString(sim::programLog()),
                 QString("/usr/bin/mrdhci.sh start 00:1a:2B:3c:4D:5e\n/usr/bin/mrdhci.sh stop\n"
                         "/usr/bin/mrdhci.sh stop\n"));
    }

    // The script runs but no device node appears, so connect() gives up with 0 after waiting at
    // least 4 s.
    void bluetoothWithoutDevice()
    {
        configure(DefaultPyranometerSensitivity, "00:11:22:33:44:55");
        RemoteUnit unit(LINK_BLUETOOTH, DefaultPyranometerSensitivity);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(unit.connect(), 0);
        QVERIFY(clock.elapsed() >= ms(4000));
        // Read while the unit still exists, so the log has no stop from the destructor yet.
        QCOMPARE(QString::fromStdString(sim::programLog()), QString("/usr/bin/mrdhci.sh start 00:11:22:33:44:55\n"));
    }

    // The address becomes an argument of a script, so only six pairs of hexadecimal digits with
    // colons between them pass. The first five rows have the right length of 17 characters, which
    // a check of length alone would let through.
    void bluetoothAddressRefused_data()
    {
        QTest::addColumn<QString>("mac");
        QTest::newRow("blank") << "00:11:22:33:44 55";
        QTest::newRow("semicolon") << "00:11:22:33:44;55";
        QTest::newRow("quote") << "00:11:22:33:44'55";
        QTest::newRow("not hexadecimal") << "00:11:22:33:44:5G";
        QTest::newRow("dashes") << "00-11-22-33-44-55";
        QTest::newRow("five pairs") << "00:11:22:33:44";
        QTest::newRow("pairs of one digit") << "0:1:2:3:4:5";
    }
    void bluetoothAddressRefused()
    {
        QFETCH(QString, mac);
        configure(DefaultPyranometerSensitivity, mac.toLatin1().constData());
        // The device is there, so a failure to connect can only come from the address.
        startPeer("/dev/rfcomm0", SecondDialect);
        RemoteUnit unit(LINK_BLUETOOTH, DefaultPyranometerSensitivity);
        int connected = -1;
        QVERIFY(testkit::timedAtLongScale([&] { connected = unit.connect(); }) < testkit::AtOnceMs);
        QCOMPARE(connected, 0);
        QVERIFY(sim::programLog().empty());
        QVERIFY(commands().isEmpty());
    }

    // Over Bluetooth the state comes from what pidof prints: the number at the start of the last
    // piece read decides, and 0 or no number means not connected.
    void bluetoothIsConnect_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("connected");
        QTest::newRow("no process") << "" << false;
        QTest::newRow("one process") << "1234\n" << true;
        QTest::newRow("two processes") << "1234 987\n" << true;
        QTest::newRow("last line counts") << "1234\n0\n" << false;
        QTest::newRow("not a number") << "rfcomm\n" << false;
        // "12" and 29 blanks fill the first piece of 31 characters, so the "0" arrives as a piece
        // of its own and decides. Read as one line it would give 12 and count as connected.
        QTest::newRow("lines read 31 characters at a time") << "12" + QString(29, ' ') + "0\n" << false;
    }
    void bluetoothIsConnect()
    {
        QFETCH(QString, output);
        QFETCH(bool, connected);
        sim::installStubProgram("/bin/pidof", output.toStdString());
        RemoteUnit unit(LINK_BLUETOOTH, DefaultPyranometerSensitivity);
        QCOMPARE(unit.isConnect(), connected);
        // The log begins with pidof, so creating the unit has run no program before it.
        QVERIFY(QString::fromStdString(sim::programLog()).startsWith("/bin/pidof rfcomm\n"));
    }

    // A pidof that cannot be run counts as no connection.
    void bluetoothIsConnectWithoutPidof()
    {
        QVERIFY(QFile::remove(root->path("/bin/pidof")));
        RemoteUnit unit(LINK_BLUETOOTH, DefaultPyranometerSensitivity);
        QVERIFY(!unit.isConnect());
    }

    // Runs the driver against the simulator as a separate process, over both links, in place of
    // the peer inside the test.
    void servedBySimulator()
    {
        if (testkit::SimServer::program().isEmpty())
            QSKIP("merido-sim is not built beside the tests");
        testkit::SimServer server;
        QVERIFY(server.start(root->dir(), "/dev/rfcomm0"));
        testkit::ScopedTimeScale pace(testkit::ServedTimeScale);
        // Each round destroys its unit before the next begins, so the serial link is released
        // before Bluetooth connects.
        for (_remoteUnitLink link : {LINK_SERIAL, LINK_BLUETOOTH}) {
            RemoteUnit unit(link, DefaultPyranometerSensitivity);
            QCOMPARE(unit.connect(), 1);
            QCOMPARE(unit.version2, 1);
            char valid = 0;
            QCOMPARE(unit.getPirano(&valid), 850.0f);
            QVERIFY(valid);
        }
        QVERIFY(server.stop());
    }
};

MERIDO_TEST_MAIN(TestRemoteUnit)
#include "tst_remoteunit.moc"
