// The data tree and the directory helpers.
#include "storage/dirdata.h"
#include "storage/measures.h"
#include "tests/kit/datatree.h"
#include "tests/kit/faultkit.h"
#include "tests/kit/fscalls.h"

#include <QDir>
#include <QFile>
#include <cstring>
#include <unistd.h>

// Runs the start-up check, the entry counters, the name tests and the removal helper against real
// files, then reads the disk back to see what changed. The tests that touch files build a root of
// their own first; paths such as /meridodata are given to the helpers as they stand, while
// root.path() yields the place on disk for Qt's own calls. Return codes matter here: existDir and
// existFile answer -1 for found and 0 for not found, while myUnlink answers 0 for removed and -1
// for refused. The current directory is state shared by the whole process, so several tests
// compare it before and after.
class TestDataTree : public QObject {
    Q_OBJECT
private slots:
    void checkDirDataMakesTheFiveDirectories()
    {
        testkit::FreshRoot root;
        QVERIFY(QDir().mkpath(root.path("/meridodata/datacompany")));
        root.writeFile("/meridodata/datacompany/rossi", "surn = Rossi\n");
        // A plain file occupies a name that has to be a directory. The check must rename it,
        // keeping its content, before it can make the directory, which is then empty.
        root.writeFile("/meridodata/datameapanel", "not a directory");
        checkDirData();
        QStringList entries = QDir(root.path("/meridodata")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        for (const char* dir : {"datapanel", "datacompany", "datainstallation", "datameapanel", "datameastring"})
            QVERIFY2(QFileInfo(root.path("/meridodata/") + dir).isDir(), dir);
        // The existing directory is untouched.
        QCOMPARE(root.readFile("/meridodata/datacompany/rossi"), QByteArray("surn = Rossi\n"));
        // The file is moved aside under a UTC time stamp with the hour plus one.
        QStringList aside = entries.filter(QRegularExpression("^datameapanel\\.\\d{8}-\\d{4}$"));
        // Must come before first() below: a failed QCOMPARE leaves the test function, so an empty
        // list is never indexed.
        QCOMPARE(aside.size(), 1);
        QCOMPARE(root.readFile("/meridodata/" + aside.first()), QByteArray("not a directory"));
        QDateTime utc = QDateTime::currentDateTimeUtc();
        // "datameapanel." takes 13 characters, the date 8 and the dash 1, so the two hour digits
        // start at index 22.
        QString hour = aside.first().mid(22, 2);
        QVERIFY2(hour.toInt() == utc.time().hour() + 1 || hour.toInt() == utc.time().hour() + 2, qPrintable(hour));
        QCOMPARE(QDir(root.path("/meridodata/datameapanel")).isEmpty(), true);
    }

    void checkDirDataWithoutDataRootMakesNothing()
    {
        testkit::FreshRoot root;
        // With the data root itself gone the check must not recreate it, so none of the five
        // directories can appear either.
        QVERIFY(QDir(root.path("/meridodata")).removeRecursively());
        checkDirData();
        QVERIFY(!QFileInfo::exists(root.path("/meridodata")));
    }

    // The slot has the same name as the function under test and hides it inside the class, hence
    // the leading :: on the calls.
    void countFileDir()
    {
        testkit::FreshRoot root;
        QDir().mkpath(root.path("/meridodata/datapanel/brand/sub"));
        root.writeFile("/meridodata/datapanel/brand/iname", "Brand\n");
        root.writeFile("/meridodata/datapanel/brand/model1", "");
        root.writeFile("/meridodata/datapanel/brand/.hidden", "");
        root.writeFile("/meridodata/datapanel/brand/.model2.tmp", "");
        QDir().mkpath(root.path("/meridodata/datapanel/brand/.subdir"));
        // One link points nowhere and the other at a regular file, so the count can't come out
        // right by following links. Of the entries made here, only iname and model1 count as files
        // and only sub as a directory; hidden names of both kinds are left out.
        symlink("/nowhere/at/all", root.path("/meridodata/datapanel/brand/dangling").toLocal8Bit());
        symlink("model1", root.path("/meridodata/datapanel/brand/link").toLocal8Bit());
        QString before = QDir::currentPath();
        // Links are entries of neither kind.
        QCOMPARE(::countFileDir("/meridodata/datapanel/brand", COUNT_FILES), 2);
        QCOMPARE(::countFileDir("/meridodata/datapanel/brand", COUNT_DIRS), 1);
        // A kind outside the enumeration matches nothing and gives 0, the same answer as for a
        // directory that doesn't exist.
        QCOMPARE(::countFileDir("/meridodata/datapanel/brand", static_cast<_countFile>(7)), 0);
        QCOMPARE(::countFileDir("/meridodata/none", COUNT_FILES), 0);
        QCOMPARE(QDir::currentPath(), before);
    }

    // The start-up check removes the temporary files of cut writes, by their
    // exact name, and the hidden directories of brands not made whole, at
    // any depth.
    void checkDirDataRemovesTemporaries()
    {
        testkit::FreshRoot root;
        // Hidden .tmp files go from the data directories and from inside a brand. Under datapanel
        // a hidden .tmp directory goes with its whole content, however deep. In /etc just the
        // configuration's own temporary name is taken.
        const QStringList removed = {
            "/meridodata/datameapanel/.20261219-102030.tmp", "/meridodata/datameastring/.a.tmp",
            "/meridodata/datacompany/.rossi.tmp",            "/meridodata/datainstallation/.i.tmp",
            "/meridodata/datapanel/.stray.tmp",              "/meridodata/datapanel/alfa/.xy_250.tmp",
            "/meridodata/datapanel/alfa/.iname.tmp",         "/meridodata/datapanel/.beta.tmp/iname",
            "/meridodata/datapanel/.beta.tmp/.iname.tmp",    "/etc/.merido.conf.tmp",
            "/meridodata/datapanel/.deep.tmp/a/b/c/d/e/f/g/m"};
        // The near misses: a name without the leading dot, one with more after .tmp, and "..tmp",
        // which has nothing between the dot and the suffix. A hidden .tmp directory outside
        // datapanel stays, and so does a temporary one level below a brand or directly in
        // /meridodata.
        const QStringList kept = {
            "/meridodata/datameapanel/20261219-102030", "/meridodata/datameapanel/.keep",
            "/meridodata/datameapanel/x.tmp",           "/meridodata/datameapanel/.x.tmpx",
            "/meridodata/datameapanel/..tmp",           "/meridodata/datameapanel/.d.tmp/.f.tmp",
            "/meridodata/datapanel/alfa/iname",         "/meridodata/datapanel/alfa/.note",
            "/meridodata/datapanel/alfa/sub/.m.tmp",    "/meridodata/.root.tmp",
            "/etc/.other.tmp"};
        for (const QString& path : removed + kept) {
            QVERIFY(QDir().mkpath(QFileInfo(root.path(path)).path()));
            QVERIFY(root.writeFile(path, "x"));
        }
        checkDirData();
        for (const QString& path : removed)
            QVERIFY2(!QFileInfo::exists(root.path(path)), qPrintable(path));
        for (const QString& path : kept)
            QVERIFY2(QFileInfo::exists(root.path(path)), qPrintable(path));
        // The loop over the removed paths looks at files inside these directories; it would still
        // pass if the emptied directories themselves were left behind.
        QVERIFY(!QFileInfo::exists(root.path("/meridodata/datapanel/.beta.tmp")));
        QVERIFY(!QFileInfo::exists(root.path("/meridodata/datapanel/.deep.tmp")));
    }

    // The clean-up takes only entries of their own: a brand or a sub-directory
    // that links to a directory of the instrument is never entered, and a
    // hidden link goes as a link.
    void checkDirDataNeverFollowsLinks()
    {
        testkit::FreshRoot root;
        // The target holds .x.tmp, a name the clean-up would delete if it ever entered through one
        // of the links, so its survival is the proof.
        const QString target = root.path("/etc/inst");
        QVERIFY(root.writeFile("/etc/inst/.x.tmp", "x") && root.writeFile("/etc/inst/keep", "k"));
        QVERIFY(root.writeFile("/meridodata/datapanel/alfa/iname", "Alfa\n"));
        // Order matters: the first three links have ordinary names and must stay, the last two
        // have hidden .tmp names and must go. The mid(3) split below relies on it.
        const QStringList links = {"/meridodata/datapanel/evil", "/meridodata/datapanel/alfa/sub",
                                   "/meridodata/datacompany/linked", "/meridodata/datapanel/.h.tmp",
                                   "/meridodata/datacompany/.c.tmp"};
        for (const QString& link : links)
            QVERIFY(QDir().mkpath(QFileInfo(root.path(link)).path()) && QFile::link(target, root.path(link)));
        checkDirData();
        QCOMPARE(testkit::dirEntries(target), (QStringList{".x.tmp", "keep"}));
        for (const QString& link : links.mid(0, 3))
            QVERIFY2(QFileInfo(root.path(link)).isSymLink(), qPrintable(link));
        for (const QString& link : links.mid(3))
            QVERIFY2(!QFileInfo(root.path(link)).isSymLink(), qPrintable(link));
    }

    // A save cut at any step leaves at most a temporary file, which neither
    // counts nor survives the next start.
    void cutSaveLeavesNothingCounted()
    {
        // Guards against an empty success: at least one cut has to fall while the temporary file
        // exists, or the clean-up was never exercised.
        bool leftTemporary = false;
        testkit::CutResult result = testkit::CutResult::Cut;
        // Moves the cut one step later each round until the save runs to its end uncut. The tree
        // is built anew inside the loop, so leftovers of one round can't reach the next.
        for (int n = 1; result == testkit::CutResult::Cut; ++n) {
            testkit::DataTree root;
            result = testkit::cutBefore(n, [] {
                _measure rec;
                std::memset(static_cast<void*>(&rec), 0, sizeof rec);
                rec.mdata = strdup("2026/12/19");
                rec.mtime = strdup("10:20:30");
                saveMeasuresData(&rec, MEA_PANEL, 1);
            });
            QVERIFY(result != testkit::CutResult::Failed);
            // Names not starting with a dot are the finished records. If the full listing is
            // longer than this one, a hidden temporary was left.
            QStringList records = root.files("/meridodata/datameapanel").filter(QRegularExpression("^[^.]"));
            leftTemporary = leftTemporary || root.files("/meridodata/datameapanel").size() > records.size();
            QCOMPARE(::countFileDir("/meridodata/datameapanel", COUNT_FILES), records.size());
            checkDirData();
            // Compares names, not just the number: the clean-up must drop the temporary and keep a
            // record that was already complete.
            QCOMPARE(root.files("/meridodata/datameapanel"), records);
        }
        QVERIFY(leftTemporary);
    }

    void existDirAndFile()
    {
        testkit::FreshRoot root;
        QDir().mkpath(root.path("/meridodata/datapanel/acme"));
        root.writeFile("/meridodata/datapanel/file", "");
        QCOMPARE(existDir("/meridodata/datapanel", "acme"), -1);
        QCOMPARE(existDir("/meridodata/datapanel", "file"), 0);
        QCOMPARE(existDir("/meridodata/datapanel", "other"), 0);
        // A missing parent directory also answers -1, so -1 alone doesn't prove that the entry
        // exists.
        QCOMPARE(existDir("/meridodata/missing", "acme"), -1);

        // existFile looks in the current directory, so the test has to enter it first. A directory
        // gives 0, and so does a name with a path in it, even though that path leads to the
        // existing file.
        WorkDir work;
        QVERIFY(work.enter("/meridodata/datapanel"));
        QCOMPARE(existFile("file"), -1);
        QCOMPARE(existFile("acme"), 0);
        QCOMPARE(existFile("none"), 0);
        QCOMPARE(existFile("../datapanel/file"), 0);
    }

    // Files past 2 GiB (sparse here) are files, counted, named and removed
    // like any other; a link to one is taken for a name, but not counted.
    void filesPastTwoGiB()
    {
        testkit::FreshRoot root;
        QVERIFY(QDir().mkpath(root.path("/meridodata/datapanel")));
        QFile big(root.path("/meridodata/datapanel/big"));
        // 3 << 30 is 3221225472 bytes, above the signed 32-bit limit of 2147483647; the qint64
        // keeps the shift itself from overflowing. Resizing sets the length without writing data.
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(qint64(3) << 30));
        big.close();
        QVERIFY(symlink("big", root.path("/meridodata/datapanel/link").toLocal8Bit()) == 0);
        QCOMPARE(::countFileDir("/meridodata/datapanel", COUNT_FILES), 1);
        WorkDir work;
        QVERIFY(work.enter("/meridodata/datapanel"));
        QCOMPARE(existFile("big"), -1);
        QCOMPARE(existFile("link"), -1);
        QCOMPARE(::myUnlink("/meridodata/datapanel/big"), 0);
        QVERIFY(!QFileInfo::exists(root.path("/meridodata/datapanel/big")));
    }

    void myUnlink()
    {
        testkit::FreshRoot root;
        QDir().mkpath(root.path("/meridodata/full/inner"));
        QDir().mkpath(root.path("/meridodata/empty"));
        root.writeFile("/meridodata/file", "x");
        QCOMPARE(::myUnlink("/meridodata/full"), -1);
        // A refused removal must leave the content whole, not delete part of it first.
        QVERIFY(QFileInfo(root.path("/meridodata/full/inner")).isDir());
        QCOMPARE(::myUnlink("/meridodata/empty"), 0);
        QVERIFY(!QFileInfo::exists(root.path("/meridodata/empty")));
        QCOMPARE(::myUnlink("/meridodata/file"), 0);
        QCOMPARE(::myUnlink("/meridodata/file"), -1);
        QCOMPARE(::myUnlink("."), -1);
        QCOMPARE(::myUnlink(".."), -1);
        QCOMPARE(::myUnlink("/dev/null"), -1);
    }

    void usedSpace()
    {
        testkit::FreshRoot root;
        float used = get_use_space_percentage("/meridodata");
        // Both bounds are strict, so the file system holding the test root must be neither
        // completely empty nor completely full.
        QVERIFY(used > 0.0f && used < 100.0f);
        QCOMPARE(get_use_space_percentage("/no/such/dir"), 0.0f);
    }

    // The share is (total - free) / total in percent: 1000 blocks with 250 free give 75. A total
    // of zero must give 0 instead of a division by zero. The casts are needed because QtTest
    // requires the row values to have exactly the column's type.
    void usedShare_data()
    {
        QTest::addColumn<qulonglong>("total");
        QTest::addColumn<qulonglong>("free");
        QTest::addColumn<float>("used");
        QTest::newRow("full") << qulonglong(1000) << qulonglong(0) << 100.0f;
        QTest::newRow("quarter free") << qulonglong(1000) << qulonglong(250) << 75.0f;
        QTest::newRow("empty") << qulonglong(1000) << qulonglong(1000) << 0.0f;
        QTest::newRow("no blocks") << qulonglong(0) << qulonglong(0) << 0.0f;
    }
    void usedShare()
    {
        QFETCH(qulonglong, total);
        QFETCH(qulonglong, free);
        QFETCH(float, used);
        QCOMPARE(usedSharePercent(total, free), used);
    }

    void bareNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bare");
        QTest::newRow("plain") << "20261219-101500" << true;
        QTest::newRow("dotfile") << ".x" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dotdot") << ".." << false;
        QTest::newRow("parent path") << "../etc" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
    }
    void bareNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, bare);
        // The temporary byte array lives until the end of the full expression, so the pointer
        // stays valid during the call.
        QCOMPARE(isBareName(name.toLatin1().constData()), bare);
        QCOMPARE(isBareName(nullptr), false);
    }

    void workDirReturnsOnEveryPath()
    {
        testkit::FreshRoot root;
        QString before = QDir::currentPath();
        {
            // The inner braces end the object's life before the comparison after them, which is
            // when the old directory must be back. A failed enterSub leaves the process in the
            // directory already entered, and a failed enter changes nothing that outlasts the
            // block.
            WorkDir work;
            QVERIFY(work.enter("/meridodata"));
            QVERIFY(!work.enterSub("missing"));
            QCOMPARE(QDir::currentPath(), root.path("/meridodata"));
        }
        QCOMPARE(QDir::currentPath(), before);
        {
            WorkDir work;
            QVERIFY(!work.enter("/missing"));
        }
        QCOMPARE(QDir::currentPath(), before);
    }
};

// The moc include after this is needed because the Q_OBJECT class is defined in a source file, so
// its generated code has to be compiled here.
MERIDO_TEST_MAIN(TestDataTree)
#include "tst_datatree.moc"
