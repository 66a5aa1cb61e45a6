// The power board's serial line over a pseudo-terminal: line settings, the
// silence rule, the echo search, the status line and the buffers.
#include "drivers/serialport.h"
#include "platform/paths.h"
#include "platform/screen.h"
#include "platform/timescale.h"
#include "tests/kit/serialkit.h"
#include "tests/kit/testkit.h"

#include <QElapsedTimer>
#include <QProgressDialog>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

// What the exchange helper's output buffer reads when nothing was written.
const QByteArray Untouched(256 + 15, '#');

// Results of one call, copied out of the local buffer so that a test can compare them after that
// buffer is gone.
struct Exchange {
    int result = 0;
    int status = 0;
    QByteArray out;
    QByteArray guard;  // the bytes behind the capacity
    qint64 elapsedMs = 0;
};

// Calls writeReadSerialPort with a buffer 16 bytes longer than the capacity it is told, filled
// with '#', so that a write past outSize shows up in the guard. The time-out passed is 1000, which
// the tests compare with after platform::scaledMs.
Exchange exchange(SerialPort& port, const char* command, char separator = '\n', int outSize = 256,
                  QProgressDialog* progress = nullptr)
{
    std::vector<char> out(static_cast<size_t>(outSize) + 16, '#');
    // The NUL at the very end lets the buffer be read as a C string even when the port wrote
    // nothing: for a capacity of 256 that gives 256 + 15 '#', the text of Untouched.
    out[static_cast<size_t>(outSize) + 15] = '\0';
    int count = 0;
    Exchange e;
    QElapsedTimer clock;
    clock.start();
    e.result = port.writeReadSerialPort(command, out.data(), outSize, &count, &e.status, separator, 1000, progress);
    e.elapsedMs = clock.elapsed();
    // Reads up to the first NUL, so a reply stored without its terminator would show '#' at its
    // end.
    e.out = QByteArray(out.data());
    e.guard = QByteArray(out.data() + outSize, 15);
    return e;
}

// Compares field by field, because a memcmp of the whole structs could also take in padding bytes.
bool sameTermios(const termios& a, const termios& b)
{
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0 &&
           cfgetispeed(&a) == cfgetispeed(&b) && cfgetospeed(&a) == cfgetospeed(&b);
}

}  // namespace

class TestSerialPort : public QObject {
    Q_OBJECT
    std::unique_ptr<testkit::FreshRoot> root;
    std::unique_ptr<testkit::ScriptPeer> peer;

private slots:
    // The root comes before the peer, as the device path is looked up under it. A failed check
    // here makes Qt Test skip the test function.
    void init()
    {
        root = std::make_unique<testkit::FreshRoot>();
        QVERIFY(root->isValid());
        peer = std::make_unique<testkit::ScriptPeer>();
        QVERIFY(peer->open(POWER_DEVICE_PORT));
        peer->start();
    }
    // The peer goes first, while the root its device path lies under still exists. Resetting a
    // peer that a test has already dropped does nothing.
    void cleanup()
    {
        peer.reset();
        root.reset();
    }

    // Line settings belong to the terminal and not to a descriptor, so a second descriptor sees
    // both what SerialPort sets and what is put back when it is destroyed. The watcher stays open
    // throughout to read the settings before, during and after.
    void lineSettingsAppliedAndRestored()
    {
        int watcher = ::open(platform::rootedPath(std::string(POWER_DEVICE_PORT)).c_str(), O_RDWR | O_NOCTTY);
        QVERIFY(watcher >= 0);
        termios before;
        QCOMPARE(tcgetattr(watcher, &before), 0);
        {
            SerialPort port;
            QVERIFY(port.isOpen());
            // Masked, since F_GETFL may report further flags that do not matter here.
            QCOMPARE(fcntl(port.fd, F_GETFL) & (O_ACCMODE | O_NONBLOCK), O_RDWR | O_NONBLOCK);
            termios now;
            QCOMPARE(tcgetattr(watcher, &now), 0);
            QCOMPARE(cfgetispeed(&now), speed_t(B9600));
            QCOMPARE(cfgetospeed(&now), speed_t(B9600));
            QCOMPARE(now.c_cflag & CSIZE, tcflag_t(CS8));
            // PARODD is expected set while PARENB is clear; without PARENB no parity bit is used,
            // so the line runs with 8 data bits and no parity.
            QCOMPARE(now.c_cflag & (CREAD | CLOCAL | PARODD), tcflag_t(CREAD | CLOCAL | PARODD));
            QCOMPARE(now.c_cflag & (PARENB | CRTSCTS), tcflag_t(0));
            // Stop bits and hang-up must stay as they were found, so the new settings have to be
            // built from the current ones and not from a zeroed struct.
            QCOMPARE(now.c_cflag & (CSTOPB | HUPCL), before.c_cflag & (CSTOPB | HUPCL));
            QCOMPARE(now.c_lflag & (ICANON | ECHO), tcflag_t(0));
            QCOMPARE(now.c_lflag & ~(ICANON | ECHO), before.c_lflag & ~(ICANON | ECHO));
            // The whole field is compared: with ICRNL off a CR arrives as a CR, which the reply
            // parsing depends on. The empty c_oflag does the same for the CR that ends a command.
            QCOMPARE(now.c_iflag, tcflag_t(IGNBRK));
            QCOMPARE(now.c_oflag, tcflag_t(0));
            QCOMPARE(int(now.c_cc[VMIN]), 1);
            // VTIME counts tenths of a second, so 5 is half a second.
            QCOMPARE(int(now.c_cc[VTIME]), 5);
            QVERIFY(sameTermios(port.oldTermios, before));
        }
        termios after;
        QCOMPARE(tcgetattr(watcher, &after), 0);
        ::close(watcher);
        QVERIFY(sameTermios(after, before));
    }

    // In the expected output the echo and the status line are gone and each CR has become the
    // separator, while an LF stays: "D1\rD2\r\n" with separator 10 gives "D1\nD2\n\n".
    void reply_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<int>("separator");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        const QByteArray untouched = Untouched;
        QTest::newRow("echo, data, status 0") << QByteArray("$D1\rD2\r\nERROR 0\r") << 10 << 1 << 0
                                              << QByteArray("D1\nD2\n\n");
        QTest::newRow("status 7") << QByteArray("$D1\r\nERROR 7\r") << 10 << 1 << 7 << QByteArray("D1\n\n");
        QTest::newRow("negative status") << QByteArray("$ERROR -3\r") << 10 << 1 << -3 << QByteArray();
        QTest::newRow("letters after ERROR") << QByteArray("$D\r\nERROR abc\r") << 10 << 1 << -1
                                             << QByteArray("D\n\n");
        // A number too large for an int gives -1, the same as letters after ERROR or no status
        // line at all. The result is still 1, because the echo was found.
        QTest::newRow("status too big") << QByteArray("$ERROR 99999999999\r") << 10 << 1 << -1 << QByteArray();
        QTest::newRow("no status line") << QByteArray("$D\r\n") << 10 << 1 << -1 << QByteArray("D\n\n");
        // Without an echo ahead of the status line the result is -1 and the output buffer is not
        // written, yet the status is still parsed.
        QTest::newRow("status without echo") << QByteArray("D\r\nERROR 0\r") << 10 << -1 << 0 << untouched;
        QTest::newRow("echo after the status") << QByteArray("ERROR 0\r$") << 10 << -1 << 0 << untouched;
        QTest::newRow("text before the echo") << QByteArray("xx$D\rERROR 0\r") << 10 << 1 << 0 << QByteArray("D\n");
        // With 0 or 15 the CR stays in the text; 9 is used like 10 and puts a tab in its place.
        QTest::newRow("separator 0") << QByteArray("$D1\rD2\r\nERROR 0\r") << 0 << 1 << 0
                                     << QByteArray("D1\rD2\r\n");
        QTest::newRow("separator 15") << QByteArray("$D1\rD2\r\nERROR 0\r") << 15 << 1 << 0
                                      << QByteArray("D1\rD2\r\n");
        QTest::newRow("separator 9") << QByteArray("$D1\rD2\r\nERROR 0\r") << 9 << 1 << 0
                                     << QByteArray("D1\tD2\t\n");
    }
    void reply()
    {
        QFETCH(QByteArray, script);
        QFETCH(int, separator);
        QFETCH(int, result);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        SerialPort port;
        // The second round sends pieces of three bytes, so the echo and the word ERROR are split
        // between reads. Both rounds share one port, so anything left over from the first would
        // disturb the second.
        for (size_t chunk : {size_t(0), size_t(3)}) {
            peer->script(script.toStdString(), chunk, chunk ? 1 : 0);
            // Leaves only this round's command in received(); otherwise the second round would
            // find the command twice.
            peer->clearReceived();
            Exchange e = exchange(port, "cmd 1 2\r", char(separator));
            QCOMPARE(e.result, result);
            QCOMPARE(e.status, status);
            QCOMPARE(e.out, out);
            QCOMPARE(QByteArray::fromStdString(peer->received()), QByteArray("cmd 1 2\r"));
        }
    }

    void silenceCostsOneTimeout()
    {
        SerialPort port;
        peer->script("");
        testkit::ScopedTimeScale slower(testkit::TimeoutTimeScale);
        Exchange e = exchange(port, "ver\r");
        QCOMPARE(e.result, -1);
        QCOMPARE(e.status, -1);
        QCOMPARE(e.out, Untouched);
        QVERIFY(e.elapsedMs >= platform::scaledMs(1000));
        QVERIFY(e.elapsedMs < 10 * platform::scaledMs(1000));
    }

    void replyEndsOnlyAfterSilence()
    {
        // Gaps shorter than the time-out keep the reply together; a longer one
        // ends it. Both kinds of gap are seconds away from the time-out, so
        // that a stalled peer or program cannot turn one into the other.
        SerialPort port;
        peer->setTrickle(true);
        {
            testkit::ScopedTimeScale slower(2.0);
            int timeout = platform::scaledMs(1000);
            peer->script("$abcdefERROR 0\r", 2, timeout / 100);
            Exchange whole = exchange(port, "x\r");
            QCOMPARE(whole.status, 0);
            QCOMPARE(whole.out, QByteArray("abcdef"));
            QVERIFY(whole.elapsedMs >= timeout + 6 * (timeout / 100));
        }
        int timeout = platform::scaledMs(1000);
        peer->script("$abcdefERROR 0\r", 8, 200 * timeout);
        const size_t sent = peer->sentBytes();
        Exchange cut = exchange(port, "x\r");
        QCOMPARE(cut.result, 1);
        QCOMPARE(cut.status, -1);
        QCOMPARE(cut.out, QByteArray("abcdef"));
        // The rest arrives, and nothing but the next read takes it.
        QTRY_VERIFY(peer->sentBytes() == sent + std::strlen("x\rabcdefERROR 0\r"));
    }

    void portNotOpen()
    {
        peer.reset();
        SerialPort port;
        QVERIFY(!port.isOpen());
        char chunk[SERIAL_CHUNK_SIZE];
        int n = 0;
        int read = 0, written = 0;
        Exchange e;
        qint64 elapsed = testkit::timedAtLongScale([&] {
            read = port.readAtomicSerialPort(chunk, &n, 1000);
            written = port.writeSerialPort("ver\r");
            e = exchange(port, "ver\r");
        });
        QCOMPARE(read, -1);
        QCOMPARE(written, -1);
        QCOMPARE(e.result, -1);
        QCOMPARE(e.status, -1);
        QVERIFY(elapsed < testkit::AtOnceMs);
    }

    // A capacity of 8 leaves 7 characters and the NUL. The cut affects the output alone: the
    // status behind the lost text is still read.
    void replyCutToCapacity()
    {
        SerialPort port;
        peer->script("$0123456789\r\nERROR 0\r");
        Exchange e = exchange(port, "v\r", '\n', 8);
        QCOMPARE(e.result, 1);
        QCOMPARE(e.status, 0);
        QCOMPARE(e.out, QByteArray("0123456"));
        QCOMPARE(e.guard, QByteArray(15, '#'));
    }

    // A reply beyond what its command's reply can hold (the echo, the
    // caller's capacity and a status line) is still collected whole and cut
    // to the capacity.
    void replyBeyondItsCapacityIsCut()
    {
        SerialPort port;
        const int limit = exchangeReplyLimit("v\r", 8);
        QCOMPARE(limit, 2 + 8 + SERIAL_STATUS_SIZE);
        const std::string status = "ERROR 0\r";
        peer->script("$" + std::string(size_t(limit - 3) - status.size(), 'a') + status);
        Exchange fits = exchange(port, "v\r", '\n', 8);
        QCOMPARE(fits.result, 1);
        QCOMPARE(fits.status, 0);
        QCOMPARE(fits.out, QByteArray("aaaaaaa"));
        peer->script("$" + std::string(size_t(limit - 2) - status.size() + 40, 'a') + status);
        Exchange beyond = exchange(port, "v\r", '\n', 8);
        QCOMPARE(beyond.result, 1);
        QCOMPARE(beyond.status, 0);
        QCOMPARE(beyond.out, QByteArray("aaaaaaa"));
        QCOMPARE(beyond.guard, QByteArray(15, '#'));
    }

    // A reply may last, from its first byte, its time-out and the time the
    // line takes to carry twice what the reply can hold. One still coming
    // then, however short its gaps, is no reply.
    void replyStillComingAtItsDeadlineIsNone()
    {
        SerialPort port;
        peer->setTrickle(true);
        testkit::ScopedTimeScale slower(0.5);
        const int gap = platform::scaledMs(1000) / 4;
        const unsigned int deadline = 1000 + wireMs(2 * exchangeReplyLimit("v\r", 8), SERIAL_BAUD);
        // A byte at each gap, the last one well after the deadline.
        const std::string reply = "v\rERROR 0\r";
        QVERIFY(int(reply.size() - 1) * gap > 2 * platform::scaledMs(int(deadline)));
        peer->script("$ERROR 0\r", 1, gap);
        const size_t sent = peer->sentBytes();
        Exchange e = exchange(port, "v\r", '\n', 8);
        QCOMPARE(e.result, -1);
        QCOMPARE(e.status, -1);
        QCOMPARE(e.guard, QByteArray(15, '#'));
        // The rest of it goes by before the next command.
        QTRY_VERIFY(peer->sentBytes() == sent + reply.size());
        char chunk[SERIAL_CHUNK_SIZE];
        int n = 0;
        while (port.readAtomicSerialPort(chunk, &n, 1000) > 0) {
        }
        peer->setTrickle(false);
        peer->script("$ok\rERROR 0\r");
        Exchange next = exchange(port, "v\r", '\n', 8);
        QCOMPARE(next.status, 0);
        QCOMPARE(next.out, QByteArray("ok\n"));
    }

    void wireTimes_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("ms");
        QTest::newRow("nothing") << 0 << 9600 << 0;
        QTest::newRow("one byte at 9600") << 1 << 9600 << 2;
        QTest::newRow("960 bytes at 9600") << 960 << 9600 << 1000;
        QTest::newRow("twice a heat-sink reply at 9600") << 2 * (11 + 64 + 32) << 9600 << 223;
        QTest::newRow("twice a sweep at 9600") << 2 * (12 + 8192 + 32) << 9600 << 17159;
        QTest::newRow("twice an irradiance at 38400") << 2 * 128 << 38400 << 67;
        QTest::newRow("twice the reply buffer at 9600") << 2 * SERIAL_REPLY_SIZE << 9600 << 34134;
    }
    void wireTimes()
    {
        QFETCH(int, bytes);
        QFETCH(int, baud);
        QFETCH(int, ms);
        QCOMPARE(wireMs(bytes, baud), unsigned(ms));
    }

    void oversizeReplyIsDroppedNotSpilled()
    {
        // Once the reply has filled its buffer, one more time-out ends the
        // exchange with no reply, whether the flood has ended or not.
        SerialPort port;
        std::string flood(3 * SERIAL_REPLY_SIZE, 'z');
        for (size_t k = 100; k < flood.size(); k += 100)
            flood[k] = '\r';
        peer->script("$" + flood + "ERROR 0\r", 4096, 1);
        Exchange e;
        {
            testkit::ScopedTimeScale slower(testkit::TimeoutTimeScale);
            e = exchange(port, "big\r", '\n', 20000);
            QVERIFY(e.elapsedMs >= platform::scaledMs(1000));
            QVERIFY(e.elapsedMs < 10 * platform::scaledMs(1000));
        }
        QCOMPARE(e.result, -1);
        QCOMPARE(e.status, -1);
        QCOMPARE(e.out, QByteArray(20000 + 15, '#'));

        // What is left of the flood goes by before the next command.
        peer->drain();
        peer->script("$ok\rERROR 0\r");
        Exchange next = exchange(port, "small\r");
        QCOMPARE(next.status, 0);
        QCOMPARE(next.out, QByteArray("ok\n"));
    }

    void readerKeepsToItsBuffer_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("status");
        // Size 6 holds five characters and the NUL, and "r\r012" is exactly five. One more byte
        // turns the result from 1 to 0, with the text cut at five.
        QTest::newRow("fills it") << QByteArray("$012") << 6 << 1 << QByteArray("r\r012") << -1;
        QTest::newRow("one byte beyond") << QByteArray("$0123") << 6 << 0 << QByteArray("r\r012") << -1;
        QTest::newRow("status beyond") << QByteArray("$0123456789ERROR 5\r") << 6 << 0 << QByteArray("r\r012") << -1;
        QTest::newRow("status within, then more") << QByteArray("$ERROR 5\rxyz") << 12 << 0
                                                  << QByteArray("r\rERROR 5\rx") << -1;
        QTest::newRow("status within, then silence") << QByteArray("$ERROR 5\rx") << 12 << 1 << QByteArray("r\r")
                                                     << 5;
    }
    void readerKeepsToItsBuffer()
    {
        QFETCH(QByteArray, script);
        QFETCH(int, size);
        QFETCH(int, result);
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        SerialPort port;
        peer->script(script.toStdString());
        // Write and read are called separately, without the echo search, so the echo stays in the
        // collected text.
        QCOMPARE(port.writeSerialPort("r\r"), 2);
        char collected[16];
        std::memset(collected, '#', sizeof collected);
        // No row expects these starting values, so an output that is never set fails the test.
        int count = -5, parsed = 0;
        QCOMPARE(port.readSerialPort(collected, size, &count, &parsed, 1000, nullptr), result);
        QCOMPARE(QByteArray(collected), reply);
        QCOMPARE(count, reply.size());
        QCOMPARE(parsed, status);
        // The first byte past the size given; the largest size is 12, so it lies within the 16
        // bytes.
        QCOMPARE(collected[size], '#');
    }

    void progressCountsLineEnds()
    {
        SerialPort port;
        std::unique_ptr<QProgressDialog> dialog(
            platform::newProgressDialog("Acquisizione", QString(), 0, 513, nullptr, platform::ProgressColour::Blue));
        // Declared after the dialog it watches, so it is destroyed first.
        testkit::ProgressProbe probe(dialog.get());
        // CR and LF count separately: 1 + 2 * 2 + 1 makes six line-end bytes, matching the six
        // values from 0 to 5.
        peer->script("$a\r\nb\r\nERROR 0\r");
        Exchange e = exchange(port, "m\r", '\n', 256, dialog.get());
        QCOMPARE(e.status, 0);
        // The echo's CR, two CR LF pairs, the status line's CR.
        QCOMPARE(probe.values, QList<int>({0, 1, 2, 3, 4, 5}));
    }
};

MERIDO_TEST_MAIN(TestSerialPort)
#include "tst_serialport.moc"
