// The service tools' debug directory and the five debug-file writers:
// names, exact lines, a missing directory, a name already taken, a full disk.
#include "debugquintor/datasave.h"
#include "debugquintor/debugdir.h"
#include "storage/dirdata.h"
#include "tests/kit/faultkit.h"
#include "tests/kit/testkit.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

using Writer = std::function<int(char* date, char* time, char* comment)>;

// Seconds since the epoch for a UTC time, independent of the time zone of the machine running the
// test.
qint64 utc(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC).toSecsSinceEpoch();
}

// A small record: every count tells its column and row, some negative.
_tstQuintor gateRecord()
{
    _tstQuintor rec;
    // Row 3 becomes 1003, -3, 3003 and 3997, so a swapped column or a shifted row shows up in the
    // text.
    for (int k = 0; k < SWEEP_ROWS; ++k) {
        rec.adi[k] = 1000 + k;
        rec.adv[k] = -k;
        rec.vGateImp[k] = 3000 + k;
        rec.vGateEff[k] = 4000 - k;
    }
    return rec;
}

_raw_ramp_vgate debugRecord()
{
    _raw_ramp_vgate rec;
    // The loop fills only the first SWEEP_ROWS rows, but the file lists RAMP_POINTS of them.
    // Clearing the record makes the remaining rows print as zeros instead of leaving them
    // undefined.
    std::memset(&rec, 0, sizeof rec);
    for (int k = 0; k < SWEEP_ROWS; ++k) {
        rec.i[k] = 100 + k;
        rec.v[k] = 2000 - k;
        rec.vGate1[k] = -k;
        rec.vGate2[k] = 7 * k;
    }
    return rec;
}

_raw_ramp_iv userRecord()
{
    _raw_ramp_iv rec;
    // Unlike the debug record, this one is filled to its last point: row 511 holds 2555 and -1533.
    for (int k = 0; k < RAMP_POINTS; ++k) {
        rec.i[k] = 5 * k;
        rec.v[k] = -3 * k;
    }
    return rec;
}

// Nine different values, in the same order as infoLines() lists them, so an exchange of two fields
// is noticed. Change both together.
const _info_last Info = {1, 0, 10, 40, 127, 1203, -7, 3070, 2048};

QStringList infoLines()
{
    return {"range = 1",     "testmode = 0", "gatestep = 10",        "timestep = 40",  "lastpoint = 127",
            "icc = 1203",    "voc = -7",     "gateLastPoint = 3070", "ntc_dac = 2048"};
}

QStringList openingLines(const QString& command, const QString& comment)
{
    // The date and time are the defaults of write(); the expected text fits only files written
    // with those.
    return {"comando = " + command, "data = 2011/03/03", "time = 15:05:09", "comment = " + comment};
}

// Expected text of a gate test file. The comment, target and temperatures repeat the arguments
// used in writerOf() and must be kept equal to them; reals are printed with six decimals.
QStringList gateLines(const QString& command, const QString& header)
{
    QStringList lines = openingLines(command, "gate");
    lines << "target = 2500" << "temp_start = 31.500000" << "temp_stop = -2.250000" << header;
    const _tstQuintor rec = gateRecord();
    for (int k = 0; k < SWEEP_ROWS; ++k)
        lines << QString("%1\t%2\t%3\t%4\t%5").arg(k).arg(rec.adi[k]).arg(rec.adv[k]).arg(rec.vGateImp[k]).arg(rec.vGateEff[k]);
    return lines;
}

QStringList sweepLines(const QString& command, const QString& header, bool debug)
{
    // The sweep writers are given a null comment, which must come out as an empty one: the line
    // ends after "comment = ".
    QStringList lines = openingLines(command, "");
    lines << infoLines() << "temp_start = 31.500000" << "temp_stop = -2.250000" << "Tabella" << header;
    const _raw_ramp_vgate vgate = debugRecord();
    const _raw_ramp_iv iv = userRecord();
    // Both kinds list RAMP_POINTS rows; the debug kind has two more columns.
    for (int k = 0; k < RAMP_POINTS; ++k)
        lines << (debug ? QString("%1\t%2\t%3\t%4\t%5").arg(k).arg(vgate.i[k]).arg(vgate.v[k]).arg(vgate.vGate1[k]).arg(vgate.vGate2[k])
                        : QString("%1\t%2\t%3").arg(k).arg(iv.i[k]).arg(iv.v[k]));
    return lines;
}

// The writers by kind, on the small records; the comment is "gate" for the
// gate tests and none for the sweeps.
Writer writerOf(const QString& kind)
{
    // The records and comments are local to the lambdas, so each call starts from fresh data. Any
    // kind not named here ends up at the user sweep at the bottom.
    if (kind == "sweep")
        return [](char* d, char* t, char*) {
            _tstQuintor rec = gateRecord();
            char comment[] = "gate";
            return saveMeasureSweepQuintor(d, t, comment, &rec, 2500, 31.5f, -2.25f);
        };
    if (kind == "ztst")
        return [](char* d, char* t, char*) {
            _tstQuintor rec = gateRecord();
            char comment[] = "gate";
            return saveMeasureZTstDatQuintor(d, t, comment, &rec, 2500, 31.5f, -2.25f);
        };
    if (kind == "zkill")
        return [](char* d, char* t, char*) {
            _tstQuintor rec = gateRecord();
            char comment[] = "gate";
            return saveMeasureZKillDataQuintor(d, t, comment, &rec, 2500, 31.5f, -2.25f);
        };
    if (kind == "debug")
        return [](char* d, char* t, char*) {
            _raw_ramp_vgate rec = debugRecord();
            _info_last info = Info;
            return saveMeasureMeaQuintorDebug(d, t, nullptr, &rec, &info, 31.5f, -2.25f);
        };
    return [](char* d, char* t, char*) {
        _raw_ramp_iv rec = userRecord();
        _info_last info = Info;
        return saveMeasureMeaQuintor(d, t, nullptr, &rec, &info, 31.5f, -2.25f);
    };
}

int write(const QString& kind, const char* date = "2011/03/03", const char* time = "15:05:09")
{
    // The writers take char pointers, so they get writable copies and not the string literals.
    QByteArray d(date), t(time);
    return writerOf(kind)(d.data(), t.data(), nullptr);
}

}  // namespace

// Checks how the debug directory is made and what the five writers put in it. Every test row gets
// a new, empty data root from init(), and the debug directory is missing until checkDebugDir() or
// a test creates it; the writers do not make it themselves. Expected text is built from the same
// record functions that feed the writers, so both sides change together. A file's name comes from
// its date and time alone, which is why different kinds can collide.
class TestDebugFiles : public QObject {
    Q_OBJECT
    std::unique_ptr<testkit::FreshRoot> root;

    QString debugDir() const { return root->path(DIR_DEBUG); }

private slots:
    void init()
    {
        root = std::make_unique<testkit::FreshRoot>();
        QVERIFY(root->isValid());
    }
    // Destroys the old root before init() builds the next one. Assigning in init() alone would
    // have the new root constructed while the old one still existed.
    void cleanup() { root.reset(); }

    void debugDirectory_data()
    {
        QTest::addColumn<QString>("before");  // "none", "dir", "file"
        QTest::addColumn<qint64>("now");
        QTest::addColumn<QString>("renamedTo");
        QTest::newRow("nothing there") << "none" << utc(2011, 3, 3, 14, 5) << "";
        QTest::newRow("a directory") << "dir" << utc(2011, 3, 3, 14, 5) << "";
        QTest::newRow("a file in the way") << "file" << utc(2011, 3, 3, 14, 5) << "datadebug.20110303-1505";
        // The stamp is UTC with one added to the hour and nothing carried over: 23:30 becomes 2430
        // on the same date, and on 31 December the year stays too.
        QTest::newRow("a file at 23:30") << "file" << utc(2011, 3, 3, 23, 30) << "datadebug.20110303-2430";
        QTest::newRow("a file on new year's eve") << "file" << utc(2010, 12, 31, 23, 59) << "datadebug.20101231-2459";
        // Past the range of a signed 32-bit count of seconds, which ends in January 2038.
        QTest::newRow("a file after 2038") << "file" << utc(2040, 2, 29, 10, 30) << "datadebug.20400229-1130";
    }
    void debugDirectory()
    {
        QFETCH(QString, before);
        QFETCH(qint64, now);
        QFETCH(QString, renamedTo);
        if (before == "dir") {
            QVERIFY(QDir().mkpath(debugDir()));
            QVERIFY(root->writeFile(DIR_DEBUG "/kept", "old\n"));
        }
        if (before == "file")
            QVERIFY(root->writeFile(DIR_DEBUG, "in the way\n"));
        // The time is passed in so that the stamp can be compared exactly; checkDebugDir() below
        // takes none.
        QCOMPARE(checkDebugDirAt(std::time_t(now)), 0);
        QVERIFY(QFileInfo(debugDir()).isDir());
        QStringList expected = {"datadebug"};
        if (!renamedTo.isEmpty()) {
            expected << renamedTo;
            QCOMPARE(root->readFile("/meridodata/" + renamedTo), QByteArray("in the way\n"));
        }
        expected.sort();
        QCOMPARE(testkit::dirEntries(root->path(DATA_ROOT)), expected);
        // An existing directory keeps its contents, while one made in place of a file starts
        // empty.
        QCOMPARE(testkit::dirEntries(debugDir()), before == "dir" ? QStringList{"kept"} : QStringList{});
        // A second look changes nothing.
        QCOMPARE(checkDebugDir(), 0);
        QCOMPARE(testkit::dirEntries(root->path(DATA_ROOT)), expected);
    }

    void debugDirectoryCannotBeMade()
    {
        // Only the last level is created. Without the data root the call fails.
        QVERIFY(QDir(root->path(DATA_ROOT)).removeRecursively());
        QCOMPARE(checkDebugDir(), -1);
    }

    void fileName_data()
    {
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<QByteArray>("time");
        QTest::addColumn<QString>("name");
        // Letters and digits are kept in lower case, other characters are dropped, and a dash
        // joins the two parts. A dash typed in the time stays, so X:y-Z gives xy-z.
        QTest::newRow("proposed") << QByteArray("2011/03/03") << QByteArray("15:05:09") << "20110303-150509";
        QTest::newRow("typed time") << QByteArray("2011/03/03") << QByteArray("15:05") << "20110303-1505";
        // The joining dash is written even when both parts are empty, so the name is never empty.
        QTest::newRow("empty") << QByteArray() << QByteArray() << "-";
        QTest::newRow("capitals and punctuation") << QByteArray("Ab/C d.") << QByteArray("X:y-Z") << "abcd-xy-z";
        QTest::newRow("outside ASCII") << QByteArray("2011\xe9/03") << QByteArray("\xc3\xa8 1") << "201103-1";
        // Dots and slashes vanish, so the name cannot lead out of the debug directory.
        QTest::newRow("no way out") << QByteArray("../..") << QByteArray("/etc") << "-etc";
        // The cut applies to the joined name: 300 letters fill the 255 characters, and the dash
        // and the time are lost.
        QTest::newRow("cut at 255") << QByteArray(300, 'a') << QByteArray("1") << QString(255, 'a');
    }
    void fileName()
    {
        QFETCH(QByteArray, date);
        QFETCH(QByteArray, time);
        QFETCH(QString, name);
        QCOMPARE(QString::fromStdString(debugFileName(date.constData(), time.constData())), name);
        // The longest row checks the name only and writes no file.
        if (name.size() > 200)
            return;
        QCOMPARE(checkDebugDir(), 0);
        // Proves that a writer uses the same name as debugFileName() returns.
        QCOMPARE(write("ztst", date.constData(), time.constData()), 0);
        QCOMPARE(testkit::dirEntries(debugDir()), QStringList{name});
    }

    void exactLines_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("gate sweep") << "sweep" << gateLines("Sweep_quintor", "Num\tI(dec)\tV(dec)\tvGateImp(dec)\tvGateEff(dec)");
        // The three gate files differ only in the command and the column titles; this one has its
        // titles in capitals.
        QTest::newRow("gate test") << "ztst" << gateLines("K_tst_quintor", "Num\tADI(dec)\tADV(dec)\tVGATEIMP(dec)\tVGATEEFF(dec)");
        QTest::newRow("gate kill") << "zkill" << gateLines("K_kill_quintor", "Num\tI(dec)\tV(dec)\tvGateImp(dec)\tvGateEff(dec)");
        QTest::newRow("debug sweep") << "debug" << sweepLines("Mea_quintor Debug", "Num\tI(dec)\tV(dec)\tVGate1(dec)\tVGate2(dec)", true);
        QTest::newRow("user sweep") << "user" << sweepLines("Mea_quintor User", "Num\tI(dec)\tV(dec)", false);
    }
    void exactLines()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, lines);
        QCOMPARE(checkDebugDir(), 0);
        const QString before = QDir::currentPath();
        QCOMPARE(write(kind), 0);
        QCOMPARE(QDir::currentPath(), before);
        QCOMPARE(testkit::dirEntries(debugDir()), QStringList{"20110303-150509"});
        const QString text = QString::fromLatin1(root->readFile(DIR_DEBUG "/20110303-150509"));
        // Checks the expected list itself. A gate file has 8 lines before the table and 128 rows,
        // which makes 136; a sweep has 17 and 512, which makes 529.
        QCOMPARE(lines.size(), kind == "debug" || kind == "user" ? 529 : 136);
        // The last line ends with a newline too.
        QCOMPARE(text, lines.join('\n') + '\n');
    }

    void missingDirectory()
    {
        const QString before = QDir::currentPath();
        // -4 is kept for the missing directory, apart from the -3 that the later tests expect when
        // the file itself cannot be made.
        for (const char* kind : {"sweep", "ztst", "zkill", "debug", "user"})
            QCOMPARE(write(kind), -4);
        QCOMPARE(QDir::currentPath(), before);
        QVERIFY(!QFileInfo::exists(debugDir()));
        QCOMPARE(testkit::dirEntries(root->path(DATA_ROOT)), QStringList{});
    }

    void nameAlreadyTaken_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("same kind") << "ztst" << "ztst";
        QTest::newRow("other kind") << "user" << "sweep";
        QTest::newRow("sweep over gate test") << "zkill" << "debug";
    }
    void nameAlreadyTaken()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QCOMPARE(checkDebugDir(), 0);
        QCOMPARE(write(first), 0);
        const QByteArray kept = root->readFile(DIR_DEBUG "/20110303-150509");
        // An existing file is never replaced, whichever kind wrote it; the second measurement is
        // refused and the first stays byte for byte.
        QCOMPARE(write(second), -3);
        QCOMPARE(root->readFile(DIR_DEBUG "/20110303-150509"), kept);
        QCOMPARE(testkit::dirEntries(debugDir()), QStringList{"20110303-150509"});
    }

    void directoryOfTheName()
    {
        QCOMPARE(checkDebugDir(), 0);
        QVERIFY(QDir().mkpath(debugDir() + "/20110303-150509"));
        // A directory under that name blocks the save just as a file does, and is left in place.
        QCOMPARE(write("user"), -3);
        QVERIFY(QFileInfo(debugDir() + "/20110303-150509").isDir());
        QCOMPARE(testkit::dirEntries(debugDir()), QStringList{"20110303-150509"});
    }

    void fullDisk_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("room");
        // One byte of room fails at the very start; the other rows stop partway through the table,
        // when part of the text is already out.
        QTest::newRow("gate test, no room") << "ztst" << qint64(1);
        QTest::newRow("gate test, half") << "ztst" << qint64(1500);
        QTest::newRow("user sweep, half") << "user" << qint64(4000);
        QTest::newRow("debug sweep, half") << "debug" << qint64(5000);
    }
    void fullDisk()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, room);
        QCOMPARE(checkDebugDir(), 0);
        {
            // The limit holds only inside this block and must be gone before the second write
            // below.
            testkit::FileSizeLimit full(static_cast<rlim_t>(room));
            QCOMPARE(write(kind), -3);
        }
        // Neither a partial file nor a temporary may remain, or the retry would find its name
        // taken and return -3.
        QCOMPARE(testkit::dirEntries(debugDir()), QStringList{});
        // With room again the same name is free.
        QCOMPARE(write(kind), 0);
    }

    void recordsUnchanged()
    {
        QCOMPARE(checkDebugDir(), 0);
        _tstQuintor rec = gateRecord();
        _tstQuintor copy = rec;
        char date[] = "2011/03/03", time[] = "15:05:09", comment[] = "c";
        QCOMPARE(saveMeasureSweepQuintor(date, time, comment, &rec, 0, 0, 0), 0);
        // The writers receive plain pointers, so the compiler does not stop them from changing the
        // caller's data. The date and time are checked as well, since the file name is made by
        // dropping characters from them.
        QCOMPARE(std::memcmp(&rec, &copy, sizeof rec), 0);
        QCOMPARE(QByteArray(date), QByteArray("2011/03/03"));
        QCOMPARE(QByteArray(time), QByteArray("15:05:09"));
    }
};

MERIDO_TEST_MAIN(TestDebugFiles)
#include "tst_debugfiles.moc"
