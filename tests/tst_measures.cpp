// Measurement files: bytes, read-back, curve lines, notes, lists, deletion.
#include "storage/dirdata.h"
#include "storage/measures.h"
#include "storage/tagfile.h"
#include "tests/kit/datatree.h"
#include "tests/kit/faultkit.h"

#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QRandomGenerator>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Checks how measurement records become files and come back, with a fresh data tree for each test.
// A record with known numbers is saved and its bytes compared, while hand-written files drive the
// readers through curve lines, notes, odd tags and bad names. Panels and strings have separate
// directories, so many tests use the same name in one and then in the other. The quick header
// readers are held against a plain loop over the whole file, which serves as their reference.
const QString PanelDir = QStringLiteral("/meridodata/datameapanel");
const QString StringDir = QStringLiteral("/meridodata/datameastring");

// A record with every field set; exact binary fractions, so that the
// header's text form is known digit for digit.
_measure sampleRecord()
{
    _measure rec;
    // Clears the whole record, so that what is not set below, such as the version, is zero.
    std::memset(static_cast<void*>(&rec), 0, sizeof rec);
    // The texts are heap copies because freeMeasureData releases them; a test that replaces one
    // frees the old text first. Each caller ends by passing the record to freeMeasureData.
    rec.mdata = strdup("2026/12/19");
    rec.mtime = strdup("10:20:30");
    rec.mnpan = 1;
    rec.misc = 8.5f;
    rec.mvoc = 37.25f;
    rec.mimpp = 8.0f;
    rec.mvmpp = 30.5f;
    rec.mpmax = 244.0f;
    rec.sisc = 8.75f;
    rec.svoc = 38.0f;
    rec.simpp = 8.25f;
    rec.svmpp = 31.0f;
    rec.spmax = 255.75f;
    rec.mdpmax = 2.5f;
    rec.mtemp = 45.5f;
    rec.mprobe = 2;
    rec.mirr = 850.0f;
    rec.mcomp = 1;
    rec.mcom = strdup("Tetto nord");
    rec.mdegy = 3.0f;
    rec.mdegp = 0.5f;
    rec.rrimb = 1;
    rec.mtest = 1;
    rec.mrstest = 1;
    rec.mrs = 0.375f;
    rec.mrsi1 = 800.0f;
    rec.mrsi2 = 600.0f;
    rec.rname = strdup("XY 250");
    rec.rbname = strdup("Alfa");
    // The values go by position in the struct, whose order is not that of the file: 45.0 is
    // seventh here, but is written as rnoct, directly after rpmax.
    rec.refFeature = {250.0f, 8.25f, 30.5f, 8.75f, 37.5f, 2, 45.0f, 0.0625f, -0.3125f, -0.4375f, 3.0f, 0.0f};
    for (int k = 0; k < RAMP_POINTS; ++k) {
        // The steps are 1/64 and 1/16, which float holds exactly. The last point, 511, is 7.984375
        // and 5.5625.
        rec.curve.i[k] = static_cast<float>(k) * 0.015625f;
        rec.curve.v[k] = 37.5f - static_cast<float>(k) * 0.0625f;
    }
    return rec;
}

// The header that sampleRecord gives with serial number 123, so the two have to be changed
// together. Measured values carry six decimals, while the reference values at the end carry two or
// four.
const char SampleHeader[] =
    "fsn = 123\nversion = " MERIDO_VERSION "\nmdata = 2026/12/19\nmtime = 10:20:30\nmnpan = 1\n"
    "misc = 8.500000\nmvoc = 37.250000\nmimpp = 8.000000\nmvmpp = 30.500000\nmtemp = 45.500000\n"
    "mprobe = 2\nmirr = 850.000000\nmcomp = 1\n"
    "mpmax = 244.000000\nmdpmax = 2.500000\nspmax = 255.750000\nsvoc = 38.000000\nsvmpp = 31.000000\n"
    "simpp = 8.250000\nsisc = 8.750000\nmtest = 1\nmdegy = 3.000000\nmdegp = 0.500000\nrrimb = 1\n"
    "mcom = Tetto nord\nmrstest = 1\nmrs = 0.375000\nmrsi1 = 800.000000\nmrsi2 = 600.000000\n"
    "rname = XY 250\nrbname = Alfa\n"
    "rpmax = 250.00\nrnoct = 45.00\nrimpp = 8.25\nrvmpp = 30.50\nrisc = 8.75\nrvoc = 37.50\nrtype = 2\n"
    "rkisc = 0.0625\nrkvoc = -0.3125\nrkpmax = -0.4375\nrtollp = 3.00\nrtollm = 0.00\n";

// The value a curve text of four decimals reads back as.
float fourDecimals(float x) { return static_cast<float>(std::atof(QByteArray::number(x, 'f', 4).constData())); }

QByteArray dataLines(int count, int from = 0)
{
    QByteArray lines;
    for (int k = from; k < from + count; ++k)
        lines += QByteArray::number(k * 0.5, 'f', 4) + '\t' + QByteArray::number(100 - k * 0.125, 'f', 4) + '\n';
    return lines;
}

// Upper case, because readTagValues hands over the tags that way and strcmp is exact. The order is
// shared with nodeHeader and with the start values in headerMatchesFullLoop; an index must mean
// the same field in all of them.
const char* const HeaderTags[] = {"MDATA", "MTIME", "MNPAN", "MCOM", "MCOMP", "MTEST"};

// Keeps a null pointer apart from an empty text, which a plain conversion to QString would blur in
// a comparison.
QString text(const char* value) { return value ? QString::fromLatin1(value) : QStringLiteral("<null>"); }

// The six header values of a file of the current directory as the reader
// loop over the whole file gives them, from the given values on.
QStringList fullLoopHeader(const char* fileName, const QStringList& from)
{
    char* values[6] = {};
    // The marker "<null>" becomes a null pointer again; other start values become heap copies that
    // are freed at the end.
    for (int k = 0; k < 6; ++k)
        values[k] = from[k] == "<null>" ? nullptr : strdup(from[k].toLatin1().constData());
    // If the file cannot be opened, the start values are returned as they came.
    if (FILE* file = std::fopen(fileName, "r")) {
        readTagValues(file, [&](const char* tag, const char* value) {
            for (int k = 0; k < 6; ++k)
                if (std::strcmp(tag, HeaderTags[k]) == 0)
                    values[k] = allocData(values[k], value);
        });
        std::fclose(file);
    }
    QStringList out;
    for (char* value : values) {
        out << text(value);
        std::free(value);
    }
    return out;
}

QStringList nodeHeader(const _listMeasures& node)
{
    return {text(node.mdata), text(node.mtime), text(node.mnpan), text(node.mcom), text(node.mcomp), text(node.mtest)};
}

// The names of the regular files of a directory in listing order.
QStringList listingOrder(const QString& dir)
{
    QStringList names;
    DIR* listing = opendir(dir.toLocal8Bit().constData());
    // With a directory that did not open, the loop ends at once and the result is empty. The names
    // are deliberately left unsorted, since the list reader is compared with this very order.
    while (dirent* entry = listing ? readdir(listing) : nullptr) {
        struct stat st;
        QString name = QString::fromLocal8Bit(entry->d_name);
        // Leaves out "." and ".." as well as subdirectories.
        if (stat((dir + '/' + name).toLocal8Bit().constData(), &st) == 0 && S_ISREG(st.st_mode))
            names << name;
    }
    // closedir must not be given a null pointer.
    if (listing)
        closedir(listing);
    return names;
}

// What the progress dialogs shown while it lives said of themselves.
class ProgressSpy : public QObject {
public:
    // A filter on the application object sees the events of the other objects too, so dialogs
    // created deep inside the storage functions are caught without access to them.
    ProgressSpy() { qApp->installEventFilter(this); }
    ~ProgressSpy() override { qApp->removeEventFilter(this); }
    QStringList labels;
    QList<int> maxima;
    QList<Qt::WindowModality> modalities;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cast gives null for anything that is not a progress dialog, and such events are
        // passed over.
        auto* dialog = qobject_cast<QProgressDialog*>(watched);
        if (dialog && event->type() == QEvent::Show) {
            // The values are taken at the moment of showing; a change made to the dialog
            // afterwards is not recorded.
            labels << dialog->labelText();
            maxima << dialog->maximum();
            modalities << dialog->windowModality();
        }
        // Returning false lets the event go on to its receiver, so watching does not change the
        // dialog.
        return false;
    }
};

}  // namespace

// Each test slot, and each row of a data-driven one, runs between its own init and cleanup, so a
// name used in one row is free again in the next.
class TestMeasures : public QObject {
    Q_OBJECT

    std::unique_ptr<testkit::DataTree> root;

    QByteArray read(const QString& path) const { return root->readFile(path); }
    bool write(const QString& path, const QByteArray& bytes) const { return root->writeFile(path, bytes); }
    // Used after failed saves and deletions to see exactly which names are left in a directory.
    QStringList entries(const QString& dir) const { return root->files(dir); }

private slots:
    void init()
    {
        root = std::make_unique<testkit::DataTree>();
        QVERIFY(root->isValid());
    }
    void cleanup() { root.reset(); }

    void savedFileBytes()
    {
        _measure rec = sampleRecord();
        // The file name comes from the record's date and time without their punctuation:
        // 2026/12/19 and 10:20:30 give 20261219-102030.
        int written = saveMeasuresData(&rec, MEA_PANEL, 123);
        QByteArray bytes = read(PanelDir + "/20261219-102030");
        QCOMPARE(written, bytes.size());
        QVERIFY(bytes.startsWith(SampleHeader));
        // sizeof counts the terminator of the literal, so one less is the length of the header and
        // the curve starts there.
        QByteArray curve = bytes.mid(int(sizeof SampleHeader) - 1);
        QList<QByteArray> lines = curve.split('\n');
        // The text ends with a line end, so the split yields one empty piece after the last point.
        QCOMPARE(lines.size(), RAMP_POINTS + 1);
        QCOMPARE(lines.last(), QByteArray());
        QCOMPARE(lines[0], QByteArray("0.0000\t37.5000"));
        QCOMPARE(lines[1], QByteArray("0.0156\t37.4375"));
        // Rounded to four decimals: 3/64 is 0.046875 and becomes 0.0469, while 37.5 - 3/16 is
        // exactly 37.3125.
        QCOMPARE(lines[3], QByteArray("0.0469\t37.3125"));
        QCOMPARE(lines[511], QByteArray("7.9844\t5.5625"));
        QCOMPARE(entries(PanelDir), QStringList{"20261219-102030"});
        QVERIFY(entries(StringDir).isEmpty());
        freeMeasureData(&rec);
    }

    // Serial numbers beyond the signed range are written as they are.
    void serialNumbers_data()
    {
        QTest::addColumn<uint>("sn");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("0") << 0u << QByteArray("fsn = 0\n");
        QTest::newRow("largest signed") << 2147483647u << QByteArray("fsn = 2147483647\n");
        QTest::newRow("3000000000") << 3000000000u << QByteArray("fsn = 3000000000\n");
        QTest::newRow("largest") << 4294967295u << QByteArray("fsn = 4294967295\n");
    }
    void serialNumbers()
    {
        QFETCH(uint, sn);
        QFETCH(QByteArray, line);
        _measure rec = sampleRecord();
        QVERIFY(saveMeasuresData(&rec, MEA_PANEL, sn) > 0);
        // The serial number has to be the very first line, directly before the version.
        QVERIFY(read(PanelDir + "/20261219-102030").startsWith(line + "version = " MERIDO_VERSION "\n"));
        freeMeasureData(&rec);
    }

    // A comment with line ends in it stays one comment: it cannot forge the
    // lines of other tags.
    void commentCannotForgeTags()
    {
        _measure rec = sampleRecord();
        // The record's own values, mtest 0 and mcomp 1, are the opposite of what the comment tries
        // to set, so a forged line would show.
        rec.mtest = 0;
        std::free(rec.mcom);
        rec.mcom = strdup("x\nmtest = 1\r\nmcomp = 0\n");
        QVERIFY(saveMeasuresData(&rec, MEA_PANEL, 1) > 0);
        _measure back;
        // 511 is the index of the last point of a full curve, the result for a complete file.
        QCOMPARE(readMeasureData("20261219-102030", &back, MEA_PANEL), 511);
        QCOMPARE(back.mtest, 0);
        QCOMPARE(back.mcomp, 1);
        // Each line end character becomes one blank, so the pair "\r\n" before mcomp turns into
        // two.
        QCOMPARE(QByteArray(back.mcom), QByteArray("x mtest = 1  mcomp = 0 "));
        QVERIFY(read(PanelDir + "/20261219-102030").contains("\nmcom = x mtest = 1  mcomp = 0 \nmrstest = 1\n"));
        // The header reader of the lists must come to the same values as the full reader, here as
        // texts.
        _listMeasures* node = getSingleListMeasures("20261219-102030", MEA_PANEL);
        QCOMPARE(QByteArray(node->mtest), QByteArray("0"));
        QCOMPARE(QByteArray(node->mcomp), QByteArray("1"));
        closeListMeasures(node);
        freeMeasureData(&back);
        freeMeasureData(&rec);
    }

    void nullTextsAndKinds()
    {
        _measure rec = sampleRecord();
        std::free(rec.mcom);
        std::free(rec.rname);
        std::free(rec.rbname);
        rec.mcom = rec.rname = rec.rbname = nullptr;
        QVERIFY(saveMeasuresData(&rec, MEA_STRING, 7) > 0);
        // A kind outside the known values is stored with the panels. It does not clash with the
        // save before it, as that one went to the directory of the strings.
        QVERIFY(saveMeasuresData(&rec, static_cast<_meaType>(5), 7) > 0);
        QByteArray bytes = read(StringDir + "/20261219-102030");
        QVERIFY(bytes.contains("\nmcom = ~\n"));
        QVERIFY(bytes.contains("\nrname = ~\nrbname = ~\n"));
        QCOMPARE(entries(PanelDir), QStringList{"20261219-102030"});

        _measure back;
        QVERIFY(readMeasureData("20261219-102030", &back, MEA_STRING) >= 0);
        // Null texts were written as '~' and are null again after reading.
        QVERIFY(!back.mcom && !back.rname && !back.rbname);
        QCOMPARE(QByteArray(back.mdata), QByteArray("2026/12/19"));
        freeMeasureData(&back);
        freeMeasureData(&rec);
    }

    void readBackEveryField()
    {
        _measure rec = sampleRecord();
        // Whole numbers of their own, so that none can come back as another.
        rec.mnpan = 3;
        rec.mcomp = 4;
        rec.rrimb = 5;
        rec.mtest = 6;
        rec.mrstest = 7;
        for (int k = 0; k < RAMP_POINTS; ++k) {
            // Uneven values with small offsets make the rounding to four decimals matter: the
            // first current, 0.00004, is written as 0.0000.
            rec.curve.i[k] = 8.8f * std::sin(static_cast<float>(k) / 300.0f) + 0.00004f;
            rec.curve.v[k] = 37.6f * std::cos(static_cast<float>(k) / 400.0f) - 0.00006f;
        }
        QVERIFY(saveMeasuresData(&rec, MEA_PANEL, 1) > 0);
        _measure back;
        QCOMPARE(readMeasureData("20261219-102030", &back, MEA_PANEL), 511);
        // The save writes MERIDO_VERSION, so these three numbers have to change together with it.
        QCOMPARE(back.version.major, 2);
        QCOMPARE(back.version.minor, 0);
        QCOMPARE(back.version.patch, 2);
        QCOMPARE(QByteArray(back.mdata), QByteArray(rec.mdata));
        QCOMPARE(QByteArray(back.mtime), QByteArray(rec.mtime));
        QCOMPARE(QByteArray(back.mcom), QByteArray(rec.mcom));
        QCOMPARE(QByteArray(back.rname), QByteArray(rec.rname));
        QCOMPARE(QByteArray(back.rbname), QByteArray(rec.rbname));
        // Every number between the version and the names, in record order.
        const size_t from = offsetof(_measure, mnpan);
        const size_t to = offsetof(_measure, mcom);
        // A byte comparison works because the sample numbers survive their decimal form exactly.
        // It depends on the order of the struct's fields; the text pointers lie outside the
        // ranges, as each record has its own copies.
        QCOMPARE(std::memcmp(&back.mnpan, &rec.mnpan, to - from), 0);
        QCOMPARE(std::memcmp(&back.mdegy, &rec.mdegy, offsetof(_measure, rname) - offsetof(_measure, mdegy)), 0);
        QCOMPARE(std::memcmp(&back.refFeature, &rec.refFeature, sizeof rec.refFeature), 0);
        for (int k = 0; k < RAMP_POINTS; ++k) {
            // The file keeps four decimals, so the value is compared with its rounded form and not
            // with the original float.
            QCOMPARE(back.curve.i[k], fourDecimals(rec.curve.i[k]));
            QCOMPARE(back.curve.v[k], fourDecimals(rec.curve.v[k]));
        }
        freeMeasureData(&back);
        // freeMeasureData sets the text pointers to null, so the record does not keep pointers to
        // freed memory.
        QVERIFY(!back.mdata && !back.mtime && !back.mcom && !back.rname && !back.rbname);
        freeMeasureData(&rec);
    }

    void sameNameRefused()
    {
        _measure rec = sampleRecord();
        QVERIFY(saveMeasuresData(&rec, MEA_PANEL, 1) > 0);
        QByteArray first = read(PanelDir + "/20261219-102030");
        // A different power makes an overwrite visible in the bytes.
        rec.mpmax = 1.0f;
        free(rec.mdata);
        rec.mdata = strdup("2026.12.19");  // the same name once the dots are gone
        QCOMPARE(saveMeasuresData(&rec, MEA_PANEL, 1), -3);
        QCOMPARE(read(PanelDir + "/20261219-102030"), first);
        // Names need to be unique within one kind, so the same date and time are still free among
        // the strings.
        QVERIFY(saveMeasuresData(&rec, MEA_STRING, 1) > 0);

        // The date is set aside and put back below, because freeMeasureData has to release it at
        // the end.
        char* date = rec.mdata;
        rec.mdata = nullptr;
        QCOMPARE(saveMeasuresData(&rec, MEA_PANEL, 1), -4);
        QCOMPARE(saveMeasuresData(nullptr, MEA_PANEL, 1), -4);
        rec.mdata = date;
        QVERIFY(QDir(root->path(PanelDir)).removeRecursively());
        // A missing directory returns -3, like a name already in use.
        QCOMPARE(saveMeasuresData(&rec, MEA_PANEL, 1), -3);
        freeMeasureData(&rec);
    }

    void fileNames_data()
    {
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<QByteArray>("time");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("proposed forms") << QByteArray("2026/01/02") << QByteArray("03:04:05")
                                        << QByteArray("20260102-030405");
        QTest::newRow("letters lowered") << QByteArray("Lun 2 Feb") << QByteArray("Ore 9")
                                         << QByteArray("lun2feb-ore9");
        // Dots and slashes are dropped, so just the dash that joins date and time remains and the
        // name cannot lead out of the directory.
        QTest::newRow("only punctuation") << QByteArray("../..") << QByteArray("/") << QByteArray("-");
        QTest::newRow("accented bytes dropped") << QByteArray("gi\xc3\xb9") << QByteArray("x") << QByteArray("gi-x");
        // The 300 letters of the date alone exceed the limit, so the dash and the time are cut off
        // entirely. With the terminator, the name fills the buffer of 256.
        QTest::newRow("cut at 255") << QByteArray(300, 'a') << QByteArray("1") << QByteArray(255, 'a');
    }
    void fileNames()
    {
        QFETCH(QByteArray, date);
        QFETCH(QByteArray, time);
        QFETCH(QByteArray, name);
        char buffer[256];
        QCOMPARE(newFileNameMeasures(date.constData(), time.constData(), buffer, MEA_PANEL), buffer);
        QCOMPARE(QByteArray(buffer), name);
        // With a file of that name in place, the same call must return null, while the other kind
        // still accepts the name.
        QVERIFY(write(PanelDir + '/' + QString::fromLatin1(name), "x"));
        QVERIFY(!newFileNameMeasures(date.constData(), time.constData(), buffer, MEA_PANEL));
        QCOMPARE(newFileNameMeasures(date.constData(), time.constData(), buffer, MEA_STRING), buffer);
        QVERIFY(!newFileNameMeasures(nullptr, time.constData(), buffer, MEA_PANEL));
    }

    void curveLines_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("index");
        QTest::addColumn<float>("current");
        QTest::addColumn<float>("voltage");
        QByteArray full = dataLines(512);
        QTest::newRow("512 points") << full << 511 << 511 << 255.5f << 36.125f;
        // Reading stops at 512 points, so a further line changes neither the result nor the last
        // point.
        QTest::newRow("513th not read") << full + "9.0\t9.0\n" << 511 << 511 << 255.5f << 36.125f;
        // A curve with too few points returns 512, and from index 255 on it repeats point 254:
        // index 300 holds 254 * 0.5 = 127.0 and 100 - 254 * 0.125 = 68.25. The point read for
        // index 255 is replaced as well.
        QTest::newRow("256 points: 255 on copy 254") << dataLines(256) << 512 << 300 << 127.0f << 68.25f;
        QTest::newRow("256 points keep 254") << dataLines(256) << 512 << 254 << 127.0f << 68.25f;
        // The last point of a short curve is not kept: of 100 points, 0 to 98 stay and index 99 is
        // zero. Point 254 is then zero too, and so is the tail copied from it.
        QTest::newRow("100 points: from 99 zero") << dataLines(100) << 512 << 99 << 0.0f << 0.0f;
        QTest::newRow("100 points keep 98") << dataLines(100) << 512 << 98 << 49.0f << 87.75f;
        QTest::newRow("no points") << QByteArray() << 512 << 0 << 0.0f << 0.0f;
        QByteArray zero = dataLines(8) + "0.0000\t0.0000\n" + dataLines(503, 9);
        // A point with both numbers zero takes over the point before it: index 8 gets 7 * 0.5 =
        // 3.5 and 100 - 7 * 0.125 = 99.125. It still uses up its index, so the next line lands at
        // 9.
        QTest::newRow("zero point copies 7") << zero << 511 << 8 << 3.5f << 99.125f;
        QTest::newRow("zero point then on") << zero << 511 << 9 << 4.5f << 98.875f;
        // The first point has none before it to copy, so it stays zero.
        QTest::newRow("zero first point stays") << "0 0\n" + dataLines(511, 1) << 511 << 0 << 0.0f << 0.0f;
        QByteArray blank = dataLines(5) + "\n" + dataLines(506, 6);
        // A blank line counts as a zero point: index 5 repeats point 4, and the following line
        // goes to index 6.
        QTest::newRow("blank line copies") << blank << 511 << 5 << 2.0f << 99.5f;
        QTest::newRow("blank line shifts") << blank << 511 << 6 << 3.0f << 99.25f;
        // A '#' has no special meaning in the curve. The first word gives 0 and the second 7, and
        // the third is ignored.
        QTest::newRow("comment line is a point")
            << dataLines(5) + "# 7 8\n" + dataLines(506, 6) << 511 << 5 << 0.0f << 7.0f;
        QTest::newRow("one number") << dataLines(5) + "6.5\n" + dataLines(506, 6) << 511 << 5 << 6.5f << 0.0f;
        // A line with a tag uses no index, so the point after it still lands at 3.
        QTest::newRow("tag lines between points")
            << dataLines(3) + "misc = 1\n" + dataLines(509, 3) << 511 << 3 << 1.5f << 99.625f;
        // A '<' in the first column opens a note that lasts until the next line with a '<', which
        // may be indented. Nothing inside it uses an index.
        QTest::newRow("column 0 note")
            << dataLines(4) + "<note\n1 1\nmisc = 2\n  < end\n" + dataLines(508, 4) << 511 << 4 << 2.0f << 99.5f;
        // With a blank before it, the '<' opens no note. The line reads as two zeros and so
        // repeats point 3.
        QTest::newRow("indented '<' is a point")
            << dataLines(4) + " <x\n" + dataLines(507, 5) << 511 << 4 << 1.5f << 99.625f;
    }
    void curveLines()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, result);
        QFETCH(int, index);
        QFETCH(float, current);
        QFETCH(float, voltage);
        // The tag lines ahead of the body must not count as points, or every expected index would
        // be shifted.
        QVERIFY(write(PanelDir + "/m", "version = " MERIDO_VERSION "\nmdata = d\n" + body));
        _measure rec;
        QCOMPARE(readMeasureData("m", &rec, MEA_PANEL), result);
        QCOMPARE(rec.curve.i[index], current);
        QCOMPARE(rec.curve.v[index], voltage);
        // Holds for each short curve, also for the ones that end before index 254, where both
        // points are zero.
        if (result == 512) {
            QCOMPARE(rec.curve.i[511], rec.curve.i[254]);
            QCOMPARE(rec.curve.v[511], rec.curve.v[254]);
        }
        freeMeasureData(&rec);
    }

    void tagPassSkipsNotes()
    {
        // The second '<' on the opening line does not close the note, so the values 99 inside are
        // skipped until "< end". After the curve, "mcom <" opens another note, but "mtemp<"
        // without a blank opens none, so mdegy is still read.
        QByteArray file = "misc = 1.5\n<note <\nmisc = 99\nmvoc = 99\n< end\nmvoc = 2.5\n" + dataLines(512) +
                          "mcom <\nmtemp = 99\n<\nmirr = 700\nmtemp<\nmdegy = 4\n";
        QVERIFY(write(PanelDir + "/n", file));
        _measure rec;
        QCOMPARE(readMeasureData("n", &rec, MEA_PANEL), 511);
        QCOMPARE(rec.misc, 1.5f);
        QCOMPARE(rec.mvoc, 2.5f);
        QCOMPARE(rec.mtemp, 0.0f);
        QCOMPARE(rec.mirr, 700.0f);
        QCOMPARE(rec.mdegy, 4.0f);  // a '<' inside the tag opens nothing
        QCOMPARE(rec.curve.i[0], 0.0f);
        QCOMPARE(rec.curve.v[0], 100.0f);
        QCOMPARE(rec.curve.i[511], 255.5f);
        freeMeasureData(&rec);
    }

    void tagForms()
    {
        // Tags are matched without regard to case, and blanks around '=' are optional. The last
        // mcom line counts, its trailing blank kept and its carriage return dropped.
        QVERIFY(write(PanelDir + "/t", "# mcom = no\nMCOM=a # b \nmnpan = 12 modules\nmdata =\nmtime = ~\n"
                                       "version = 1.7\nmtest = x\nfsn = 9\nrtype = 4\nrpmax = 251.5\n"
                                       "mcom = last \r\n"));
        _measure rec;
        readMeasureData("t", &rec, MEA_PANEL);
        QCOMPARE(QByteArray(rec.mcom), QByteArray("last "));
        // A number is read as far as it goes, so the word after 12 does no harm; a text without a
        // number, like that of mtest, gives 0.
        QCOMPARE(rec.mnpan, 12);
        QVERIFY(!rec.mdata);
        QVERIFY(!rec.mtime);
        QCOMPARE(rec.version.major, 1);
        QCOMPARE(rec.version.minor, 7);
        // A version with two parts gets a zero as its third.
        QCOMPARE(rec.version.patch, 0);
        QCOMPARE(rec.mtest, 0);
        QCOMPARE(rec.refFeature.type, 4);
        QCOMPARE(rec.refFeature.pmax, 251.5f);
        freeMeasureData(&rec);
    }

    void readFailures()
    {
        QVERIFY(write(PanelDir + "/x", "misc = 1\n"));
        // A complete measurement outside the directory, so a name leading to it is refused for its
        // form and not because the file is missing.
        QVERIFY(write("/meridodata/datacompany/m", "misc = 1\n" + dataLines(512)));
        _measure rec;
        // Filled with junk, so the zeros checked below must come from the reader. The pointers are
        // junk as well, which means the reader has to reset the record without freeing its old
        // texts.
        std::memset(static_cast<void*>(&rec), 0x55, sizeof rec);
        QCOMPARE(readMeasureData("missing", &rec, MEA_PANEL), -1);
        QCOMPARE(rec.misc, 0.0f);
        QVERIFY(!rec.mdata);
        QCOMPARE(rec.curve.v[511], 0.0f);
        for (const char* name : {"../datacompany/m", "..", "", "/meridodata/datacompany/m"}) {
            QCOMPARE(readMeasureData(name, &rec, MEA_PANEL), -1);
            QCOMPARE(rec.misc, 0.0f);
        }
        QCOMPARE(readMeasureData(nullptr, &rec, MEA_PANEL), -1);
        QVERIFY(QDir(root->path(StringDir)).removeRecursively());
        QCOMPARE(readMeasureData("x", &rec, MEA_STRING), -2);
    }

    void listContentsAndOrder()
    {
        QVERIFY(write(PanelDir + "/a", "mdata = 2026/01/01\nmtime = 08:00:00\nmnpan = 1\nmcom = ~\nmcomp = 1\n"
                                       "mtest = 0\nmisc = 3\n"));
        // The repeated date shows that the later line counts in the lists too.
        QVERIFY(write(PanelDir + "/b", "mdata = d2\nmdata = d3\nmcom = c b\n" + dataLines(512)));
        QVERIFY(write(PanelDir + "/c", ""));
        QVERIFY(QDir(root->path(PanelDir)).mkdir("sub"));
        // The expected order is taken from the system, as it may differ from one file system to
        // another.
        QStringList order = listingOrder(root->path(PanelDir));
        QCOMPARE(order.size(), 3);

        ProgressSpy spy;
        _listMeasures* list = readListMeasures(nullptr, MEA_PANEL);
        QCOMPARE(spy.labels, QStringList{"Read Measures..."});
        // The empty file counts, the subdirectory does not.
        QCOMPARE(spy.maxima, QList<int>{3});
        QCOMPARE(spy.modalities, QList<Qt::WindowModality>{Qt::WindowModal});
        QStringList listed;
        for (_listMeasures* node = list; node; node = node->next)
            listed.prepend(QString::fromLatin1(node->fileName));
        QCOMPARE(listed, order);

        auto node = [&](const char* name) {
            for (_listMeasures* n = list; n; n = n->next)
                if (std::strcmp(n->fileName, name) == 0)
                    return n;
            // The cast gives both returns of the lambda the same type, which its deduced return
            // type requires.
            return static_cast<_listMeasures*>(nullptr);
        };
        _listMeasures* a = node("a");
        QCOMPARE(QByteArray(a->mdata), QByteArray("2026/01/01"));
        QCOMPARE(QByteArray(a->mtime), QByteArray("08:00:00"));
        QCOMPARE(QByteArray(a->mnpan), QByteArray("1"));
        QVERIFY(!a->mcom);
        QCOMPARE(QByteArray(a->mcomp), QByteArray("1"));
        QCOMPARE(QByteArray(a->mtest), QByteArray("0"));
        _listMeasures* b = node("b");
        QCOMPARE(QByteArray(b->mdata), QByteArray("d3"));
        QCOMPARE(QByteArray(b->mcom), QByteArray("c b"));
        QVERIFY(!b->mtime && !b->mnpan && !b->mtest);
        _listMeasures* c = node("c");
        QVERIFY(c && !c->mdata && !c->mcom);
        QCOMPARE(closeListMeasures(list), 0);
        QCOMPARE(closeListMeasures(nullptr), 0);

        // An empty directory and one that cannot be entered both give a null list; just the first
        // of them shows a dialog.
        QVERIFY(!readListMeasures(nullptr, MEA_STRING));
        QVERIFY(QDir(root->path(StringDir)).removeRecursively());
        QVERIFY(!readListMeasures(nullptr, MEA_STRING));
        // One dialog for the panels and one for the empty directory of strings.
        QCOMPARE(spy.labels.size(), 2);  // none for a directory that cannot be entered
    }

    void unreadableFileListed()
    {
        QVERIFY(write(PanelDir + "/locked", "mdata = x\n"));
        QVERIFY(QFile::setPermissions(root->path(PanelDir + "/locked"), QFileDevice::Permissions()));
        // Permission bits do not stop root, so ordinary permissions have to apply while the list
        // is read.
        testkit::OrdinaryPermissions ordinary;
        _listMeasures* list = readListMeasures(nullptr, MEA_PANEL);
        // A file that cannot be opened keeps its place in the list, with its name and without
        // header texts.
        QVERIFY(list && !list->next);
        QCOMPARE(QByteArray(list->fileName), QByteArray("locked"));
        QVERIFY(!list->mdata);
        closeListMeasures(list);
    }

    void singleNode()
    {
        QVERIFY(write(PanelDir + "/one", "mdata = d\nmtime = t\nmcom = c\n"));
        QVERIFY(write(StringDir + "/two", "mdata = s\n"));
        _listMeasures* node = getSingleListMeasures("one", MEA_PANEL);
        QVERIFY(node && !node->next);
        QCOMPARE(QByteArray(node->mdata), QByteArray("d"));
        QCOMPARE(QByteArray(node->mcom), QByteArray("c"));
        closeListMeasures(node);
        // An unusable name still gives a node that carries the name and no texts, so the caller
        // has to look at the fields. A null name or a missing directory gives no node at all.
        for (const char* name : {"missing", "../datameastring/two", ".."}) {
            node = getSingleListMeasures(name, MEA_PANEL);
            QVERIFY(node);
            QCOMPARE(QByteArray(node->fileName), QByteArray(name));
            QVERIFY(!node->mdata && !node->mtime && !node->mcom && !node->mnpan);
            closeListMeasures(node);
        }
        QVERIFY(!getSingleListMeasures(nullptr, MEA_PANEL));
        QVERIFY(QDir(root->path(PanelDir)).removeRecursively());
        QVERIFY(!getSingleListMeasures("one", MEA_PANEL));
    }

    void deletion()
    {
        // Each file used here really exists, so the refusals below cannot be explained by a
        // missing target.
        QVERIFY(write(PanelDir + "/one", "x"));
        QVERIFY(write(StringDir + "/two", "x"));
        QVERIFY(write("/meridodata/three", "x"));
        // The name exists among the panels but not among the strings, and deletion looks in the
        // directory of the given kind.
        QCOMPARE(deleteMeasures("one", MEA_STRING), -1);
        QCOMPARE(deleteMeasures("../datameastring/two", MEA_PANEL), -1);
        QCOMPARE(deleteMeasures("../three", MEA_PANEL), -1);
        QCOMPARE(deleteMeasures("", MEA_PANEL), -1);
        QCOMPARE(deleteMeasures(nullptr, MEA_PANEL), -1);
        QCOMPARE(deleteMeasures("..", MEA_PANEL), -1);
        QCOMPARE(entries(StringDir), QStringList{"two"});
        QVERIFY(QFile::exists(root->path("/meridodata/three")));
        QCOMPARE(deleteMeasures("one", MEA_PANEL), 0);
        QVERIFY(entries(PanelDir).isEmpty());
        // Deleting again fails like an unknown name, because the file is gone.
        QCOMPARE(deleteMeasures("one", MEA_PANEL), -1);
        QCOMPARE(deleteMeasures("two", MEA_STRING), 0);
    }

    void dateTimeComment()
    {
        QVERIFY(write(StringDir + "/s", "mdata = 2026/05/06\nmtime = 07:08:09\nmcom = A long comment\n"));
        QVERIFY(write(StringDir + "/n", "mdata = d\nmcom = ~\n"));
        // The comment buffer is small on purpose: of "A long comment" the first seven characters
        // and the terminator fit.
        char date[256], time[256], comment[8];
        QCOMPARE(getDataTimeComment("s", date, 256, time, 256, comment, sizeof comment, MEA_STRING), 0);
        QCOMPARE(QByteArray(date), QByteArray("2026/05/06"));
        QCOMPARE(QByteArray(time), QByteArray("07:08:09"));
        QCOMPARE(QByteArray(comment), QByteArray("A long "));
        QCOMPARE(getDataTimeComment("n", date, 256, time, 256, comment, sizeof comment, MEA_STRING), 0);
        QCOMPARE(QByteArray(date), QByteArray("d"));
        // A tag that is missing empties its buffer, so the time of the previous call does not
        // linger. A '~' does the same for the comment.
        QCOMPARE(QByteArray(time), QByteArray());
        QCOMPARE(QByteArray(comment), QByteArray());

        // On a failure the caller's buffers keep their content, which this text makes visible.
        std::strcpy(date, "kept");
        QCOMPARE(getDataTimeComment("s", date, 256, time, 256, comment, 8, MEA_PANEL), -1);
        QCOMPARE(getDataTimeComment("../datameastring/s", date, 256, time, 256, comment, 8, MEA_PANEL), -1);
        QCOMPARE(QByteArray(date), QByteArray("kept"));
        QVERIFY(QDir(root->path(PanelDir)).removeRecursively());
        QCOMPARE(getDataTimeComment("s", date, 256, time, 256, comment, 8, MEA_PANEL), -2);
    }

    // The header of a list node and the date, time and comment of the
    // installation screens are what the reader loop over the whole file
    // gives, for every kind of file.
    void headerMatchesFullLoop_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray header = SampleHeader;
        const QByteArray curve = dataLines(512);
        QByteArray noComment = header;
        noComment.replace("mcom = Tetto nord", "mcom = ~");
        // Made of the letters of the tags plus separators, note marks and a zero byte, so random
        // picks often come close to real lines.
        const char bytesOfDamage[] = "mdatimecon=~ \t\r\n\0#<x1.";
        QByteArray damaged(3000, '\0');
        // The fixed seed gives the same damaged bytes in each run, so a failure can be repeated.
        QRandomGenerator random(7);
        // The subtraction leaves out the terminator of the literal; the zero byte written inside
        // it can still be picked.
        for (char& c : damaged)
            c = bytesOfDamage[random.bounded(int(sizeof bytesOfDamage) - 1)];
        QTest::newRow("written by the system") << header + curve;
        QTest::newRow("written, no comment") << noComment + curve;
        QTest::newRow("note in the header") << "mdata = a\nmcom <\nmtime = inside\n<\n" + curve;
        QTest::newRow("note after the curve") << header + curve + "mcom <\nmdata = x\n< end\n";
        // Tags after the curve still count, so a header reader may not stop at the first point.
        QTest::newRow("tags repeated after the curve") << header + curve + "mdata = later\nmcom = ~\nmtest = 0\n";
        QTest::newRow("tag after the curve, no line end") << header + curve + "mtest = 0";
        QTest::newRow("'=' in a curve line") << header + dataLines(100) + "1.0\t2.0 = 3\n" + dataLines(412, 100);
        QTest::newRow("header only") << header;
        QTest::newRow("no line end") << QByteArray("mdata = d\nmtime = t");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("blank lines") << QByteArray("\n\n\r\n  \n");
        QTest::newRow("curve only") << curve;
        QTest::newRow("cut in a value") << QByteArray("mnpan = 1\nmdata = 2026/1");
        QTest::newRow("cut after '='") << QByteArray("mdata = x\nmdata =");
        QTest::newRow("crlf") << "mdata = d\r\nmtime = t\r\r\n" + curve;
        QTest::newRow("carriage return inside") << QByteArray("mcom = a\rb\nmtime = x\r");
        QTest::newRow("nul bytes") << QByteArray("mdata = a") + '\0' + "b\nmti" + '\0' + "me = x\nmcom" + '\0' +
                                          "= y\nmtest = 1\n";
        QTest::newRow("case and blanks") << QByteArray("MDATA=X\n  \tmtime \t=\t y \nMnPaN =  2  \n");
        QTest::newRow("near tags") << QByteArray("mdatax = 1\nmdata# = 2\nmdat = 3\n#mdata = 4\nm data = 5\n");
        QTest::newRow("empty values keep earlier") << QByteArray("mdata = a\nmdata =\nmdata =   \n");
        // "mdata" and 123 more letters make a tag of 128 characters, which must not be taken for
        // mdata.
        QTest::newRow("tag of 128") << "mdata" + QByteArray(123, 'x') + " = v\nmtime = ok\n";
        QTest::newRow("long line first") << QByteArray(20000, 'x') + "\nmdata = after\n";
        QTest::newRow("long value") << "mcom = " + QByteArray(20000, 'c') + "\nmdata = d\n";
        QTest::newRow("tag beyond the first read") << header + dataLines(1500) + "mdata = late\n";
        // The line starts at byte 16375, so a read of 16384 bytes ends after its first nine,
        // "mdata = a".
        QTest::newRow("line across the first read") << QByteArray(16375, '\n') + "mdata = across the edge\n";
        // Ten bytes, 16373 digits and a line end make exactly 16384, so the end of the file and
        // the end of a read fall together.
        QTest::newRow("exactly one read") << "mdata = d\n" + QByteArray(16384 - 11, '1') + "\n";
        QTest::newRow("damaged") << damaged;
        QTest::newRow("only '='") << QByteArray("=\n==\n = = \n");
    }
    void headerMatchesFullLoop()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(write(PanelDir + "/h", bytes));
        WorkDir work;
        // Both readers open the bare name h, so the directory has to be the current one.
        QVERIFY(work.enter(DIR_MEAPANEL));
        const QStringList none(6, "<null>");
        // closeListMeasures releases the node later, so it comes from the heap; zeroed, it starts
        // with six null texts like the list beside it.
        auto* node = static_cast<_listMeasures*>(std::calloc(1, sizeof(_listMeasures)));
        QCOMPARE(getHeaderMeasures("h", node), 0);
        QCOMPARE(nodeHeader(*node), fullLoopHeader("h", none));
        // Tags the file lacks leave a node's texts as they were.
        const QStringList was = {"d0", "t0", "n0", "c0", "p0", "s0"};
        // Same order as HeaderTags, so that was[k] lands in the field that nodeHeader shows at
        // position k.
        char** fields[] = {&node->mdata, &node->mtime, &node->mnpan, &node->mcom, &node->mcomp, &node->mtest};
        for (int k = 0; k < 6; ++k) {
            std::free(*fields[k]);
            *fields[k] = strdup(was[k].toLatin1().constData());
        }
        // The same node is filled again, now over texts of its own. For a file with just a date,
        // the other five must still read t0 to s0.
        QCOMPARE(getHeaderMeasures("h", node), 0);
        QCOMPARE(nodeHeader(*node), fullLoopHeader("h", was));
        closeListMeasures(node);

        char date[256], time[256], comment[8];
        QCOMPARE(getDataTimeComment("h", date, 256, time, 256, comment, 8, MEA_PANEL), 0);
        QStringList full = fullLoopHeader("h", none);
        // Turns a value of the reference loop into what a caller's buffer shows: null and '~'
        // become empty, and the rest is cut to fit. With 8 bytes, "Tetto nord" becomes "Tetto n".
        auto shown = [](const QString& value, int size) {
            return value == "<null>" || value == "~" ? QString() : value.left(size - 1);
        };
        QCOMPARE(QString::fromLatin1(date), shown(full[0], 256));
        QCOMPARE(QString::fromLatin1(time), shown(full[1], 256));
        QCOMPARE(QString::fromLatin1(comment), shown(full[3], 8));
    }

    // A save that cannot complete leaves neither the record's name nor a
    // temporary file; the name stays free for the next try.
    void failedSave_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("full file system") << true;
        QTest::newRow("read-only directory") << false;
    }
    void failedSave()
    {
        QFETCH(bool, full);
        QVERIFY(write(PanelDir + "/old", "mdata = old\n"));
        _measure rec = sampleRecord();
        {
            // The header fits into 2000 bytes but the curve does not, so the save fails after part
            // of the file is written. The other row gets a limit too high to matter.
            testkit::FileSizeLimit limit(full ? 2000 : 1L << 30);
            testkit::OrdinaryPermissions ordinary;
            // Without the write bit on the directory, its owner can list it but cannot create a
            // file in it.
            if (!full)
                QVERIFY(QFile::setPermissions(root->path(PanelDir), QFile::ReadOwner | QFile::ExeOwner));
            QCOMPARE(saveMeasuresData(&rec, MEA_PANEL, 1), -1);
            // Permissions are restored before the checks, since the save further down needs to
            // write here again.
            QVERIFY(QFile::setPermissions(root->path(PanelDir), QFile::ReadOwner | QFile::WriteOwner |
                                                                    QFile::ExeOwner));
        }
        QCOMPARE(entries(PanelDir), QStringList{"old"});
        QCOMPARE(read(PanelDir + "/old"), QByteArray("mdata = old\n"));
        // The limit ended with its block, so the same record can now be saved; a leftover under
        // its name would have made this -3.
        QVERIFY(saveMeasuresData(&rec, MEA_PANEL, 1) > 0);
        freeMeasureData(&rec);
    }
};

// As TestMeasures is declared in a .cpp, the moc code included below is what makes its slots known
// to Qt Test.
MERIDO_TEST_MAIN(TestMeasures)
#include "tst_measures.moc"
