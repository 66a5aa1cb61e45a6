// The instrument root, the program runner and the simulated device nodes.
#include "platform/device.h"
#include "platform/paths.h"
#include "platform/runner.h"
#include "platform/timescale.h"
#include "sim/devices.h"
#include "sim/ptypeer.h"
#include "sim/root.h"
#include "tests/kit/testkit.h"

#include <QFile>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {
// A peer that answers each command with the command itself behind "got ", so the reply shows both
// that the command arrived whole and that the way back works.
class AnswerPeer : public PtyPeer {
public:
    // stop() has to run while the AnswerPeer part still exists. Once this destructor has finished,
    // a virtual call no longer reaches the onCommand() below. It also covers a test that leaves
    // early through a failed QVERIFY.
    ~AnswerPeer() override { stop(); }

protected:
    void onCommand(const std::string& command) override { send("got " + command, 2, 1); }
};
}  // namespace

// Tests that touch programs or device nodes begin with their own FreshRoot, so stubs, logs and
// node states do not carry over from one test to the next.
class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void rootedPath_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        // The null QString makes rootedPath() unset the variable; an empty but non-null string
        // would set it to an empty value instead.
        QTest::newRow("no root") << QString() << "/etc/merido.conf" << "/etc/merido.conf";
        QTest::newRow("root") << "/tmp/r" << "/etc/merido.conf" << "/tmp/r/etc/merido.conf";
        // The slash at the end of the root must not be doubled in the result.
        QTest::newRow("root with slash") << "/tmp/r/" << "/dev/ttyS1" << "/tmp/r/dev/ttyS1";
        // Only absolute paths are moved under the root; a relative or empty path comes back
        // unchanged.
        QTest::newRow("relative") << "/tmp/r" << "merido.conf" << "merido.conf";
        QTest::newRow("empty") << "/tmp/r" << "" << "";
    }
    void rootedPath()
    {
        QFETCH(QString, root);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        // qgetenv() returns a null array for an unset variable, which lets the end of the test
        // tell "was unset" from "was empty" when it restores the old state.
        QByteArray old = qgetenv("MERIDO_ROOT");
        if (root.isNull())
            qunsetenv("MERIDO_ROOT");
        else
            qputenv("MERIDO_ROOT", root.toLocal8Bit());
        QCOMPARE(platform::rootedPath(path), expected);
        // The QString and std::string overloads must agree on every row.
        QCOMPARE(QString::fromStdString(platform::rootedPath(path.toStdString())), expected);
        if (old.isNull())
            qunsetenv("MERIDO_ROOT");
        else
            qputenv("MERIDO_ROOT", old);
    }

    void runnerUsesArgumentVectorAndRoot()
    {
        testkit::FreshRoot root;
        QVERIFY(root.isValid());
        // The stub prints the given text, exits with 3 and records its call in the program log, so
        // one run checks output, status and arguments.
        sim::installStubProgram("/usr/bin/echoer.sh", "out\nlast line\n", 3);
        std::string output;
        // An argument with shell syntax reaches the program as one word.
        int status = platform::runProgram("/usr/bin/echoer.sh", {"a b", "$(touch x); rm -rf /"}, &output);
        QCOMPARE(status, 3);
        QCOMPARE(QString::fromStdString(output), QString("out\nlast line\n"));
        // The substitution and the semicolon appear in the log as they were passed; a shell would
        // have expanded the one and split the command at the other.
        QCOMPARE(QString::fromStdString(sim::programLog()),
                 QString("/usr/bin/echoer.sh a b $(touch x); rm -rf /\n"));
    }

    void runnerLooksUpBareNamesInTheRootOnly()
    {
        testkit::FreshRoot root;
        sim::installStubProgram("/bin/date");
        QCOMPARE(platform::runProgram("date", {"-s", "2026-01-01"}), 0);
        // The log names the program by its path inside the instrument, without the directory of
        // the temporary root.
        QCOMPARE(QString::fromStdString(sim::programLog()), QString("/bin/date -s 2026-01-01\n"));
        // "ls" exists on the host but not in the instrument root.
        QCOMPARE(platform::runProgram("ls"), -1);
        // A missing program gives -1 for a full path as well as for a bare name, which keeps it
        // apart from the exit statuses 0 and 3 seen in these tests.
        QCOMPARE(platform::runProgram("/no/such/program"), -1);
    }

    void simulatedGpioKeepsDirectionAndLevel()
    {
        testkit::FreshRoot root;
        int fd = platform::devOpen("/dev/gpio/106", O_RDWR);
        QVERIFY(fd >= 0);
        QCOMPARE(platform::devIoctl(fd, 0x4702, nullptr), 0);
        int level = 0;
        QCOMPARE(platform::devIoctl(fd, 0x40044703, &level), 0);
        // Preset to 7 so that the 0 compared below can only have been written by the call.
        level = 7;
        QCOMPARE(platform::devIoctl(fd, 0x80044701, &level), 0);
        QCOMPARE(level, 0);
        platform::devClose(fd);
        // Level and direction are asked for by path after the descriptor was closed, so the node
        // has to keep them beyond a single open.
        QCOMPARE(sim::gpioLevel("/dev/gpio/106"), 0);
        QCOMPARE(QString::fromStdString(sim::gpioDirection("/dev/gpio/106")), QString("out"));

        // The list names the operations that are to fail. Opening is not among them, so the errors
        // appear in the ioctl calls.
        sim::setNodeFailures("/dev/gpio/106", "output,read");
        fd = platform::devOpen("/dev/gpio/106", O_RDWR);
        QVERIFY(platform::devIoctl(fd, 0x4702, nullptr) < 0);
        QVERIFY(platform::devIoctl(fd, 0x80044701, &level) < 0);
        platform::devClose(fd);

        // A line that goes away while open reads nothing, least of all a
        // pressed key.
        fd = platform::devOpen("/dev/gpio/106", O_RDWR);
        sim::removeNode("/dev/gpio/106");
        level = 7;
        QVERIFY(platform::devIoctl(fd, 0x80044701, &level) < 0);
        // A failed read must leave the caller's variable alone, so 7 is still there.
        QCOMPARE(level, 7);
        platform::devClose(fd);
        QVERIFY(platform::devOpen("/dev/gpio/106", O_RDWR) < 0);
    }

    void ptyPeerAnswersOnTheLinkedTerminal()
    {
        testkit::FreshRoot root;
        AnswerPeer peer;
        QVERIFY(peer.open("/dev/ttyS1"));
        peer.start();
        // ::open() knows nothing of the instrument root, so the path is mapped by hand. O_NOCTTY
        // keeps the terminal from becoming the controlling terminal of the test process.
        int fd = ::open(platform::rootedPath(std::string("/dev/ttyS1")).c_str(), O_RDWR | O_NOCTTY);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "hi\r", 3), ssize_t(3));
        std::string reply;
        // The reply may come in pieces, so they are collected until the 7 bytes of "got hi\r" are
        // there. With 100 rounds of at most 20 ms, a silent peer ends the wait after about two
        // seconds.
        for (int k = 0; k < 100 && reply.size() < 7; ++k) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 20) > 0) {
                char buffer[64];
                ssize_t n = ::read(fd, buffer, sizeof buffer);
                if (n > 0)
                    reply.append(buffer, size_t(n));
            }
        }
        ::close(fd);
        peer.stop();
        QCOMPARE(QString::fromStdString(reply), QString("got hi\r"));
        QCOMPARE(QString::fromStdString(peer.received()), QString("hi\r"));
    }

    void timeScaleShortensWaits()
    {
        // Under the time scale of the tests a wait shrinks to a hundredth, 10000 ms to 100 ms, and
        // a wait of zero stays zero.
        QCOMPARE(platform::scaledMs(10000), 100);
        QCOMPARE(platform::scaledMs(0), 0);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
MERIDO_TEST_MAIN(TestPlatform)
#include "tst_platform.moc"
