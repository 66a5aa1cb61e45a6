// The stick's mount check: the script's last line as its reader sees it.
#include "drivers/usbmount.h"
#include "sim/root.h"
#include "tests/kit/testkit.h"

#include <QFile>

// Checks two functions of the mount driver against fixed script output: lastLineOfMountCheck on
// plain strings, and usbMounted through a stub script placed in a fresh simulated root. Qt Test
// runs each _data slot before the slot of the same name and repeats that slot once per row, so a
// new case needs only a new row.
class TestUsbMount : public QObject {
    Q_OBJECT
private slots:
    void lastLine_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QByteArray>("last");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("one line") << QByteArray("/dev/sda1 on /media/usb\n") << QByteArray("/dev/sda1 on /media/usb\n");
        QTest::newRow("no newline") << QByteArray("a\nb") << QByteArray("b");
        QTest::newRow("last of many") << QByteArray("x\ny\nz\n") << QByteArray("z\n");
        // 127 letters plus "sd\n" make 130 bytes with one newline, yet just "sd\n" is expected: a
        // line is read in pieces of at most 127 bytes and the last piece wins.
        QByteArray longLine = QByteArray(127, 'a') + "sd\n";
        QTest::newRow("long line in pieces") << longLine << QByteArray("sd\n");
        // The boundary case: 126 letters and the newline are exactly 127 bytes, so the line still
        // fits one piece and comes back whole.
        QByteArray exact = QByteArray(126, 'b') + "\n";
        QTest::newRow("127 with newline") << QByteArray("first\n") + exact << exact;
    }
    void lastLine()
    {
        QFETCH(QByteArray, output);
        QFETCH(QByteArray, last);
        QCOMPARE(QByteArray::fromStdString(lastLineOfMountCheck(output.toStdString())), last);
    }

    void mounted_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("mounted");
        QTest::newRow("mounted") << QByteArray("/dev/sda1 on /media/usb type vfat (rw)\n") << 0 << 1;
        // The first line holds "sd" but the last is "nothing", so the answer is 0.
        QTest::newRow("sd in the last line only counts") << QByteArray("/dev/sda1\nnothing\n") << 0 << 0;
        QTest::newRow("capitals") << QByteArray("/DEV/SDA1 on /MEDIA\n") << 0 << 0;
        QTest::newRow("nothing printed") << QByteArray() << 0 << 0;
        // Exit status 1 does not override the output: the last line decides.
        QTest::newRow("failing script still read") << QByteArray("/dev/sdb1 /media/x\n") << 1 << 1;
    }
    void mounted()
    {
        QFETCH(QByteArray, output);
        QFETCH(int, status);
        QFETCH(int, mounted);
        testkit::FreshRoot root;
        sim::installStubProgram("/usr/bin/checkmountusb.sh", output.toStdString(), status);
        QCOMPARE(usbMounted(), mounted);
        // Without this, a row expecting 0 would also pass if the script had never been run.
        QVERIFY(sim::programLog().find("checkmountusb.sh") != std::string::npos);
    }

    void missingScriptIsNotMounted()
    {
        testkit::FreshRoot root;
        // The removal must succeed, which proves that the fresh root had supplied the script.
        QVERIFY(QFile::remove(root.path("/usr/bin/checkmountusb.sh")));
        QCOMPARE(usbMounted(), 0);
    }
};

MERIDO_TEST_MAIN(TestUsbMount)
#include "tst_usbmount.moc"
