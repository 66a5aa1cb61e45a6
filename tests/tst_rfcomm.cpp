// The RFCOMM configuration of the remote unit: the file's exact lines and
// the addresses and names that are refused.
#include "drivers/rfcomm.h"
#include "tests/kit/faultkit.h"
#include "tests/kit/testkit.h"

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <memory>

namespace {

// The expected text is spelled out here and shares nothing with the driver, so a change of a blank
// or a line there shows up. Only the address and the name vary.
QByteArray expectedFile(const QByteArray& mac, const QByteArray& name)
{
    return "#\n"
           "# RFCOMM configuration file.\n"
           "#\n"
           "\n"
           "rfcomm0 {\n"
           "#       # Automatically bind the device at startup\n"
           "        bind no;\n"
           "#\n"
           "#       # Bluetooth address of the device\n"
           "        device " + mac + ";\n"
           "#\n"
           "#       # RFCOMM channel for the connection\n"
           "        channel 0;\n"
           "#\n"
           "#       # Description of the connection\n"
           "        comment \"" + name + "\";\n"
           "}\n";
}

}  // namespace

class TestRfcomm : public QObject {
    Q_OBJECT
    std::unique_ptr<testkit::FreshRoot> root;

    // syncFollows() has a local variable of the same name and must therefore call this one through
    // this->.
    QByteArray written() const { return root->readFile(RFCOMM_CONFIG); }

private slots:
    void init()
    {
        root = std::make_unique<testkit::FreshRoot>();
        QVERIFY(root->isValid());
    }
    void cleanup() { root.reset(); }

    // The empty name is allowed and gives an empty comment. constData() of an empty QByteArray
    // points to an empty string and is not null, so this row differs from the null name that is
    // refused.
    void writesTheSeventeenLines_data()
    {
        QTest::addColumn<QByteArray>("mac");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("default") << QByteArray("00:00:00:00:00:00") << QByteArray("MERIDO");
        QTest::newRow("mixed case, blanks in the name") << QByteArray("0a:1B:2c:3D:4e:5F") << QByteArray("Unit 2 (roof)");
        QTest::newRow("empty name") << QByteArray("00:11:22:33:44:55") << QByteArray();
    }
    void writesTheSeventeenLines()
    {
        QFETCH(QByteArray, mac);
        QFETCH(QByteArray, name);
        QByteArray expected = expectedFile(mac, name);
        // The return value on success is the number of bytes in the file.
        QCOMPARE(createBlueRFCOMM(mac.constData(), name.constData()), int(expected.size()));
        QCOMPARE(written(), expected);
        QCOMPARE(expected.count('\n'), 17);
    }

    void replacesTheOldFile()
    {
        // The old content is far longer than the new, so a file overwritten without being cut
        // would keep a tail of x.
        QVERIFY(root->writeFile(RFCOMM_CONFIG, QByteArray(4000, 'x')));
        QVERIFY(createBlueRFCOMM("00:11:22:33:44:55", "A") > 0);
        QCOMPARE(written(), expectedFile("00:11:22:33:44:55", "A"));
        // The directory listing shows that no temporary file stays behind.
        QCOMPARE(testkit::dirEntries(root->path("/etc/bluetooth")), QStringList({"rfcomm.conf"}));
    }

    // The file follows the address and name given: left alone when it
    // holds what would be written, else written anew.
    void syncFollows_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("result");
        // The text that syncBlueRFCOMM() would write. The rows differ from it in the address, the
        // name, or a single newline at the end, because one byte too few or too many must cause a
        // new file.
        const QByteArray same = expectedFile("00:11:22:33:44:55", "Unit");
        QTest::newRow("in step") << same << 0;
        QTest::newRow("other address") << expectedFile("66:77:88:99:aa:bb", "Unit") << int(same.size());
        QTest::newRow("other name") << expectedFile("00:11:22:33:44:55", "Unit 2") << int(same.size());
        QTest::newRow("cut short") << same.left(same.size() - 1) << int(same.size());
        QTest::newRow("more behind") << same + "\n" << int(same.size());
        QTest::newRow("missing") << QByteArray() << int(same.size());
    }
    void syncFollows()
    {
        QFETCH(QByteArray, before);
        QFETCH(int, result);
        // An empty value stands for no file at all, not for an empty one.
        if (!before.isEmpty())
            QVERIFY(root->writeFile(RFCOMM_CONFIG, before));
        // Taken before the call: a result of 0 promises that the file was not touched, and equal
        // content alone would not show that.
        const QDateTime written = QFileInfo(root->path(RFCOMM_CONFIG)).lastModified();
        QCOMPARE(syncBlueRFCOMM("00:11:22:33:44:55", "Unit"), result);
        QCOMPARE(this->written(), expectedFile("00:11:22:33:44:55", "Unit"));
        if (result == 0)
            QCOMPARE(QFileInfo(root->path(RFCOMM_CONFIG)).lastModified(), written);
        QCOMPARE(testkit::dirEntries(root->path("/etc/bluetooth")), QStringList({"rfcomm.conf"}));
        // Bad arguments give -1 even now that the file is in step, so they are checked before any
        // result of 0.
        QCOMPARE(syncBlueRFCOMM("00:11:22:33:44", "Unit"), -1);
        QCOMPARE(syncBlueRFCOMM("00:11:22:33:44:55", "a;b"), -1);
        // The address of settings never applied is never written.
        QCOMPARE(syncBlueRFCOMM("00:00:00:00:00:00", "Unit"), 0);
        QCOMPARE(this->written(), expectedFile("00:11:22:33:44:55", "Unit"));
    }

    // A QByteArray cannot hand out a null pointer through constData(), so two flags tell the test
    // when to pass one.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("mac");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("nullMac");
        QTest::addColumn<bool>("nullName");
        const QByteArray mac = "00:11:22:33:44:55";
        QTest::newRow("null address") << QByteArray() << QByteArray("MERIDO") << true << false;
        QTest::newRow("null name") << mac << QByteArray() << false << true;
        QTest::newRow("short address") << QByteArray("00:11:22:33:44") << QByteArray("MERIDO") << false << false;
        QTest::newRow("long address") << QByteArray("00:11:22:33:44:55:66") << QByteArray("M") << false << false;
        QTest::newRow("address with a directive") << QByteArray("00:11:22:33:44:55; bind yes")
                                                  << QByteArray("M") << false << false;
        QTest::newRow("address not hexadecimal") << QByteArray("00:11:22:33:44:5x") << QByteArray("M") << false << false;
        QTest::newRow("address with blanks") << QByteArray("00 11 22 33 44 55") << QByteArray("M") << false << false;
        // These characters could end the quoted comment, open or close a block, or break the line.
        // The literal with \x7f is split because the b would otherwise be read as a further
        // hexadecimal digit. Percent encoding keeps the row names printable: a newline becomes
        // %0A.
        for (const char* bad : {"a\"b", "a\\b", "a;b", "a{b", "a}b", "a\nb", "a\tb", "a\x7f" "b"})
            QTest::addRow("name %s", QByteArray(bad).toPercentEncoding().constData())
                << mac << QByteArray(bad) << false << false;
    }
    void refused()
    {
        QFETCH(QByteArray, mac);
        QFETCH(QByteArray, name);
        QFETCH(bool, nullMac);
        QFETCH(bool, nullName);
        QCOMPARE(createBlueRFCOMM(nullMac ? nullptr : mac.constData(), nullName ? nullptr : name.constData()), -1);
        // A refusal must come before the file is created.
        QVERIFY(!QFile::exists(root->path(RFCOMM_CONFIG)));
    }

    // A failed write returns -1 and leaves no partial file.
    void directoryNotWritable()
    {
        testkit::ReadOnlyDir readOnly(root->path("/etc/bluetooth"));
        QVERIFY(readOnly.isValid());
        QCOMPARE(createBlueRFCOMM("00:11:22:33:44:55", "MERIDO"), -1);
        QVERIFY(!QFile::exists(root->path(RFCOMM_CONFIG)));
    }

    // With its directory gone the call fails and returns -1.
    void directoryMissing()
    {
        QVERIFY(QDir(root->path("/etc/bluetooth")).removeRecursively());
        QCOMPARE(createBlueRFCOMM("00:11:22:33:44:55", "MERIDO"), -1);
    }
};

MERIDO_TEST_MAIN(TestRfcomm)
#include "tst_rfcomm.moc"
