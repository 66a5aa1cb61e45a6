// Company files: naming, exact bytes, read-back, the rewrite, the list.
#include "storage/company.h"
#include "storage/dirdata.h"
#include "tests/kit/datatree.h"
#include "tests/kit/faultkit.h"
#include "tests/kit/testkit.h"

#include <QDir>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

// The path as the storage code uses it; root->path() maps it into the tree of the running test.
const QString Dir = QStringLiteral(DIR_COMPANY);

// Taken before and after storage calls, which must leave the working directory as they found it. A
// failing getcwd gives null and so an empty string.
QString cwd()
{
    char buffer[4096];
    return QString::fromLocal8Bit(getcwd(buffer, sizeof buffer));
}

// Keeps the order of the list, because the tests check that order. A null head gives an empty
// list, and a node without a file name an empty string.
QStringList names(const _listFileInstallation* head)
{
    QStringList out;
    for (; head; head = head->next)
        out << QString::fromLatin1(head->fileName);
    return out;
}

// A record whose fields are heap copies, released with freeCompany.
_company* newCompany(const char* surn, std::initializer_list<const char*> installations = {})
{
    // calloc leaves each field that is not set null, which stands for "no value" and is saved as
    // "~". A null surn is allowed here so that saveRefused() can build a record without a surname.
    auto* c = static_cast<_company*>(std::calloc(1, sizeof(_company)));
    c->surn = surn ? strdup(surn) : nullptr;
    // Each call puts the new node in front and returns it as the head, so the list runs in the
    // reverse order of the arguments: {"z", "y"} becomes y, z.
    for (const char* name : installations)
        c->sinst = addItemOnListInstallation(c->sinst, name);
    return c;
}

// Lets a unique_ptr own the record, so it is released even when a failed check leaves the test
// early.
struct CompanyDeleter {
    void operator()(_company* c) const { freeCompany(c); }
};
using CompanyPtr = std::unique_ptr<_company, CompanyDeleter>;

// A record with a value in each text field and three installations. Its content has to match
// FullFields below line by line.
_company* fullCompany()
{
    // Prepending c, b, a gives the list a, b, c from the head.
    _company* c = newCompany("Rossi S.p.A.", {"c", "b", "a"});
    c->name = strdup("Mario");
    c->nin = strdup("RSSMRA80A01H501U");
    c->code = strdup("C-17");
    c->city = strdup("Roma");
    c->zip = strdup("00100");
    c->prov = strdup("RM");
    c->street = strdup("Via Appia 12");
    c->phone = strdup("06 1234567");
    c->email = strdup("info@rossi.it");
    return c;
}

// The fields in file order, with one sinst line per installation from the head of the list on. The
// version line is left out because its place differs: first in a newly saved file, last after the
// rewrite in rewriteExactBytes().
const QByteArray FullFields = "surn = Rossi S.p.A.\n"
                              "name = Mario\n"
                              "nin = RSSMRA80A01H501U\n"
                              "code = C-17\n"
                              "city = Roma\n"
                              "zip = 00100\n"
                              "prov = RM\n"
                              "street = Via Appia 12\n"
                              "phone = 06 1234567\n"
                              "email = info@rossi.it\n"
                              "sinst = a\n"
                              "sinst = b\n"
                              "sinst = c\n";

}  // namespace

// Checks the return codes along with the files. saveDataCompany gives the number of bytes written,
// -1 when writing fails, -3 when no file name can be had and -4 without a record or surname.
// updateDataCompany gives 0 on success, -1 when writing fails, -2 when the named file cannot be
// used, -3 without the company directory and -4 without a record.
class TestCompany : public QObject {
    Q_OBJECT

    std::unique_ptr<testkit::DataTree> root;

    // This helper, put and entries work on the tree directly, not through the storage functions,
    // so a fault there cannot hide itself in the checks.
    QByteArray file(const QString& name) const { return root->readFile(Dir + "/" + name); }
    bool put(const QString& name, const QByteArray& content) const
    {
        return root->writeFile(Dir + "/" + name, content);
    }
    QStringList entries() const { return testkit::dirEntries(root->path(Dir)); }

private slots:
    // Runs before each test function and each data row, so no test sees the files of another.
    void init()
    {
        root = std::make_unique<testkit::DataTree>();
        QVERIFY(root->isValid());
    }
    // Ends the tree right after the test. Leaving that to the assignment in init() would build the
    // next tree while the old one still stood.
    void cleanup() { root.reset(); }

    void fileName_data()
    {
        // Names are handled as bytes. Capitals become small letters; spaces, dots and slashes
        // become "_", so "../etc/x" turns into "___etc_x", three underscores for the two dots and
        // the slash. The two bytes of the accented letter pass unchanged.
        QTest::addColumn<QByteArray>("surname");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("firm") << QByteArray("Rossi S.p.A.") << QByteArray("rossi_s_p_a_");
        QTest::newRow("person") << QByteArray("Rossi Mario") << QByteArray("rossi_mario");
        QTest::newRow("upper") << QByteArray("ROSSI MARIO") << QByteArray("rossi_mario");
        QTest::newRow("path") << QByteArray("../etc/x") << QByteArray("___etc_x");
        QTest::newRow("dot") << QByteArray(".") << QByteArray("_");
        QTest::newRow("accent") << QByteArray("Caff\xc3\xa8") << QByteArray("caff\xc3\xa8");
        // Cut to 255 bytes, which with the closing zero just fills the 256-byte buffer the tests
        // pass in.
        QTest::newRow("long") << QByteArray(300, 'A') << QByteArray(255, 'a');
    }
    void fileName()
    {
        QFETCH(QByteArray, surname);
        QFETCH(QByteArray, expected);
        char out[256] = "unchanged";
        QString before = cwd();
        // Success returns the name written to out, a refusal returns null. The checks in
        // fileNameRefused() rest on that difference.
        QCOMPARE(newNameFileCompany(surname.constData(), out), out);
        QCOMPARE(QByteArray(out), expected);
        QCOMPARE(cwd(), before);
    }

    void fileNameRefused()
    {
        char out[256] = "unchanged";
        QVERIFY(!newNameFileCompany(nullptr, out));
        QVERIFY(!newNameFileCompany("", out));
        // A regular file that already has the derived name makes the name unavailable.
        QVERIFY(put("rossi", "surn = Rossi\n"));
        QVERIFY(!newNameFileCompany("Rossi", out));
        // A directory of that name does not take the name.
        QVERIFY(QDir(root->path(Dir)).mkdir("bianchi"));
        QCOMPARE(newNameFileCompany("Bianchi", out), out);
        QVERIFY(QDir(root->path(Dir)).rmdir("bianchi"));
        QVERIFY(QDir(root->path(Dir)).removeRecursively());
        QVERIFY(!newNameFileCompany("Verdi", out));
        // The refusal just above left the buffer alone: it still holds the name from the last
        // success. Callers must therefore go by the return value and not by the buffer.
        QCOMPARE(QByteArray(out), QByteArray("bianchi"));
    }

    void saveExactBytes()
    {
        CompanyPtr c(fullCompany());
        QByteArray expected = "version = " MERIDO_VERSION "\n" + FullFields;
        // The return value is the size of the whole file, version line included.
        QCOMPARE(saveDataCompany(c.get()), expected.size());
        QCOMPARE(file("rossi_s_p_a_"), expected);
        // Saving walks the installations and must leave the cursor at the head. The record started
        // with a null cursor, so this also shows that it gets set.
        QCOMPARE(c->sinstCursor, c->sinst);
        // One entry and no more: a save leaves no helper file behind.
        QCOMPARE(entries(), QStringList{"rossi_s_p_a_"});
    }

    void saveOnlySurname()
    {
        CompanyPtr c(newCompany("Bianchi"));
        // A null field is written as "~" and an empty installation list as no line at all.
        QByteArray expected = "version = " MERIDO_VERSION "\nsurn = Bianchi\nname = ~\nnin = ~\ncode = ~\ncity = ~\n"
                              "zip = ~\nprov = ~\nstreet = ~\nphone = ~\nemail = ~\n";
        QCOMPARE(saveDataCompany(c.get()), expected.size());
        QCOMPARE(file("bianchi"), expected);

        CompanyPtr back(readCompanyFromFile("bianchi"));
        QVERIFY(back);
        QCOMPARE(QByteArray(back->surn), QByteArray("Bianchi"));
        // The reader turns "~" back into null, so a field without a value survives the round trip
        // and does not come back as the text "~".
        for (char* field : {back->name, back->nin, back->code, back->city, back->zip, back->prov, back->street,
                            back->phone, back->email})
            QVERIFY(!field);
        QVERIFY(!back->sinst);
        QVERIFY(!back->sinstCursor);
    }

    void saveCollisions()
    {
        CompanyPtr first(newCompany("Rossi Mario"));
        QVERIFY(saveDataCompany(first.get()) > 0);
        QByteArray stored = file("rossi_mario");
        // The three surnames differ in case or in the separator but lead to the same file name.
        // The save is refused with -3, and the stored bytes must not change.
        for (const char* other : {"ROSSI MARIO", "rossi_mario", "Rossi-Mario"}) {
            CompanyPtr c(newCompany(other, {"x"}));
            QCOMPARE(saveDataCompany(c.get()), -3);
        }
        QCOMPARE(file("rossi_mario"), stored);
        QCOMPARE(entries(), QStringList{"rossi_mario"});
    }

    void saveRefused()
    {
        QCOMPARE(saveDataCompany(nullptr), -4);
        CompanyPtr noSurname(newCompany(nullptr, {"a"}));
        QCOMPARE(saveDataCompany(noSurname.get()), -4);
        // An empty surname is not a missing one: it gets past the check for null and fails when
        // the file name is made, hence -3 and not -4.
        CompanyPtr empty(newCompany(""));
        QCOMPARE(saveDataCompany(empty.get()), -3);
        QVERIFY(entries().isEmpty());

        QVERIFY(QDir(root->path(Dir)).removeRecursively());
        CompanyPtr c(newCompany("Rossi"));
        QString before = cwd();
        // Without the company directory no name can be made either, so the code is again -3.
        QCOMPARE(saveDataCompany(c.get()), -3);
        QCOMPARE(cwd(), before);
    }

    void saveFailsWhole()
    {
        CompanyPtr c(fullCompany());
        {
            // The record is longer than 40 bytes, so the write breaks off partway. The block lifts
            // the limit again before the checks below.
            testkit::FileSizeLimit full(40);
            QCOMPARE(saveDataCompany(c.get()), -1);
        }
        // A failed save must not leave a partial file, which would show up as a company and occupy
        // the name.
        QVERIFY(entries().isEmpty());
        testkit::ReadOnlyDir readOnly(root->path(Dir));
        // The part below means something only where the directory really refuses new files, so it
        // is skipped when the guard reports otherwise.
        if (!readOnly.isValid())
            QSKIP("cannot make a read-only directory here");
        QCOMPARE(saveDataCompany(c.get()), -1);
        QVERIFY(entries().isEmpty());
    }

    // A surname of more than 255 bytes: the name is cut, the value kept whole.
    void longSurname()
    {
        QByteArray surname(300, 'A');
        CompanyPtr c(newCompany(surname.constData(), {"i"}));
        QVERIFY(saveDataCompany(c.get()) > 0);
        QString name = QString(255, 'a');
        QCOMPARE(entries(), QStringList{name});
        // The rewrite is given the name as it stands on disk, already cut, and does not derive it
        // from the 300-byte surname again.
        QCOMPARE(updateDataCompany(name.toLatin1().constData(), c.get()), 0);
        QCOMPARE(entries(), QStringList{name});
        CompanyPtr back(readCompanyFromFile(name.toLatin1().constData()));
        QVERIFY(back);
        QCOMPARE(QByteArray(back->surn), surname);
        QCOMPARE(names(back->sinst), QStringList{"i"});
    }

    void readBack()
    {
        CompanyPtr c(fullCompany());
        QVERIFY(saveDataCompany(c.get()) > 0);
        QString before = cwd();
        CompanyPtr back(readCompanyFromFile("rossi_s_p_a_"));
        QCOMPARE(cwd(), before);
        QVERIFY(back);
        QCOMPARE(QByteArray(back->surn), QByteArray("Rossi S.p.A."));
        QCOMPARE(QByteArray(back->name), QByteArray("Mario"));
        QCOMPARE(QByteArray(back->nin), QByteArray("RSSMRA80A01H501U"));
        QCOMPARE(QByteArray(back->code), QByteArray("C-17"));
        QCOMPARE(QByteArray(back->city), QByteArray("Roma"));
        QCOMPARE(QByteArray(back->zip), QByteArray("00100"));
        QCOMPARE(QByteArray(back->prov), QByteArray("RM"));
        QCOMPARE(QByteArray(back->street), QByteArray("Via Appia 12"));
        QCOMPARE(QByteArray(back->phone), QByteArray("06 1234567"));
        QCOMPARE(QByteArray(back->email), QByteArray("info@rossi.it"));
        // The file has a, b, c, and the reader puts each line it meets in front. One save and read
        // therefore reverses the installations.
        QCOMPARE(names(back->sinst), (QStringList{"c", "b", "a"}));
        QCOMPARE(back->sinstCursor, back->sinst);
    }

    void readVariants()
    {
        // Each line tries one rule of the reader: line ends, comments, key case, spacing around
        // "=", a key without "=", an empty value, an unknown key and a last line without a line
        // end.
        QVERIFY(put("x", "version = " MERIDO_VERSION "\r\n"
                         "# surn = Comment\n"
                         "SURN=First\n"
                         "surn     =    Second  \r\n"
                         "name Nobody\n"
                         "nin =\n"
                         "code = a # b\n"
                         "city = ~\n"
                         "Sinst = ~\n"
                         "sinst = i1\n"
                         "other = 1\n"
                         "email = last"));
        CompanyPtr c(readCompanyFromFile("x"));
        QVERIFY(c);
        // The later of two surn lines wins. The spaces before the value are dropped, and so is the
        // CR LF, but the two spaces after the value belong to it.
        QCOMPARE(QByteArray(c->surn), QByteArray("Second  "));
        QVERIFY(!c->name);
        // A key with nothing after "=" gives null, the same as "~" does for city.
        QVERIFY(!c->nin);
        // A "#" inside a value is plain text.
        QCOMPARE(QByteArray(c->code), QByteArray("a # b"));
        QVERIFY(!c->city);
        QCOMPARE(QByteArray(c->email), QByteArray("last"));
        // For installations "~" is an ordinary name and not the mark for "no value". "Sinst" is
        // accepted like "sinst", so the case of a key does not matter.
        QCOMPARE(names(c->sinst), (QStringList{"i1", "~"}));
    }

    void readLongLine()
    {
        // 400 bytes is beyond the 255 that limit a file name. Values have no such limit and come
        // back whole.
        QByteArray longName(400, 'n');
        QVERIFY(put("x", "surn = " + longName + "\nsinst = " + longName + "\n"));
        CompanyPtr c(readCompanyFromFile("x"));
        QVERIFY(c);
        QCOMPARE(QByteArray(c->surn), longName);
        QCOMPARE(names(c->sinst), QStringList{QString::fromLatin1(longName)});
    }

    void readRefused()
    {
        QVERIFY(!readCompanyFromFile("missing"));
        QVERIFY(!readCompanyFromFile(nullptr));
        QVERIFY(!readCompanyFromFile(""));
        // A name that would leave the directory reaches nothing.
        QVERIFY(root->writeFile("/meridodata/datainstallation/secret", "surn = Secret\n"));
        // The file exists and has a surn line, so the null comes from the name being refused and
        // not from a failed reading.
        QVERIFY(!readCompanyFromFile("../datainstallation/secret"));
    }

    void rewriteExactBytes()
    {
        CompanyPtr c(fullCompany());
        QVERIFY(saveDataCompany(c.get()) > 0);
        // The record replaces the stored one as a whole. It has no name, code or city, so those
        // turn into "~" and the old installations vanish. To change one field, a caller has to
        // pass the others along.
        CompanyPtr edited(newCompany("Rossi S.p.A.", {"z", "y"}));
        edited->email = strdup("New@Rossi.it");
        QString before = cwd();
        QCOMPARE(updateDataCompany("rossi_s_p_a_", edited.get()), 0);
        QCOMPARE(cwd(), before);
        // The fields come first and the lines kept from the old file, here just the version,
        // follow them. Values from the record keep their case, as the email shows.
        QCOMPARE(file("rossi_s_p_a_"), QByteArray("surn = Rossi S.p.A.\nname = ~\nnin = ~\ncode = ~\n"
                                                  "city = ~\nzip = ~\nprov = ~\nstreet = ~\nphone = ~\n"
                                                  "email = New@Rossi.it\nsinst = y\nsinst = z\n"
                                                  "version = " MERIDO_VERSION "\n"));
        QCOMPARE(edited->sinstCursor, edited->sinst);
        // The rewrite must not leave a second file next to the first.
        QCOMPARE(entries(), QStringList{"rossi_s_p_a_"});
    }

    void rewriteKeepsOtherLines()
    {
        // An old line is dropped when a field key occurs anywhere in it, in either case: "# code
        // of the customer" holds code, "# the file NAME" holds name and "# NINE is dropped too"
        // holds nin.
        QVERIFY(put("rossi", "version = " MERIDO_VERSION "\n"
                             "# Note: Customer since 2009\n"
                             "surn = Old\n"
                             "# code of the customer\n"
                             "\n"
                             "Extra = Kept Value\r\n"
                             "# the file NAME\n"
                             "sinst = old1\n"
                             "bad line without value\n"
                             "# NINE is dropped too\n"
                             "last = no end"));
        CompanyPtr c(newCompany("Rossi", {"new1"}));
        QCOMPARE(updateDataCompany("rossi", c.get()), 0);
        // Kept lines are written in small letters, so "Extra = Kept Value" becomes "extra = kept
        // value". Their line ends stay as they were: the CR LF, the blank line and the last line
        // without an end.
        QCOMPARE(file("rossi"), QByteArray("surn = Rossi\nname = ~\nnin = ~\ncode = ~\ncity = ~\nzip = ~\n"
                                           "prov = ~\nstreet = ~\nphone = ~\nemail = ~\nsinst = new1\n"
                                           "version = " MERIDO_VERSION "\n"
                                           "# note: customer since 2009\n"
                                           "\n"
                                           "extra = kept value\r\n"
                                           "bad line without value\n"
                                           "last = no end"));
    }

    void rewriteRefused()
    {
        CompanyPtr c(newCompany("Rossi"));
        QCOMPARE(updateDataCompany("missing", c.get()), -2);
        QCOMPARE(updateDataCompany(nullptr, c.get()), -2);
        // A rewrite never creates the file it was asked to change.
        QVERIFY(entries().isEmpty());

        // A name that would leave the directory reaches nothing.
        QByteArray outside = "id = Outside\n";
        QVERIFY(root->writeFile("/meridodata/datainstallation/x", outside));
        QCOMPARE(updateDataCompany("../datainstallation/x", c.get()), -2);
        QCOMPARE(root->readFile("/meridodata/datainstallation/x"), outside);
        // Besides the unchanged content, no other file may have appeared in the neighbouring
        // directory.
        QCOMPARE(testkit::dirEntries(root->path("/meridodata/datainstallation")), QStringList{"x"});

        // A directory reads as a failure, and stays.
        QVERIFY(QDir(root->path(Dir)).mkdir("sub"));
        QCOMPARE(updateDataCompany("sub", c.get()), -2);
        QCOMPARE(entries(), QStringList{"sub"});

        QVERIFY(put("rossi", "surn = Rossi\n"));
        // The file exists here, so the code can only be due to the null record.
        QCOMPARE(updateDataCompany("rossi", nullptr), -4);
        QVERIFY(QDir(root->path(Dir)).removeRecursively());
        QString before = cwd();
        // A missing directory gives -3, which sets it apart from a file missing in an existing
        // directory, -2.
        QCOMPARE(updateDataCompany("rossi", c.get()), -3);
        QCOMPARE(cwd(), before);
    }

    void rewriteFailureKeepsOld_data()
    {
        // Two ways to fail: no new file can be made in the directory, or the text cannot be
        // written to its end. Both must give -1 and leave the old record whole.
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("read-only directory") << true;
        QTest::newRow("full disk") << false;
    }
    void rewriteFailureKeepsOld()
    {
        QFETCH(bool, readOnly);
        CompanyPtr c(fullCompany());
        QVERIFY(saveDataCompany(c.get()) > 0);
        QByteArray old = file("rossi_s_p_a_");
        CompanyPtr edited(newCompany("Rossi S.p.A.", {"new"}));
        QString before = cwd();
        if (readOnly) {
            // The guard lives only inside this branch, so the checks below run on a directory in
            // its normal state.
            testkit::ReadOnlyDir guard(root->path(Dir));
            if (!guard.isValid())
                QSKIP("cannot make a read-only directory here");
            QCOMPARE(updateDataCompany("rossi_s_p_a_", edited.get()), -1);
        } else {
            // The rewritten text passes 64 bytes, so writing stops before its end. The old file
            // stays whole only if the new text is not written over it in place.
            testkit::FileSizeLimit full(64);
            QCOMPARE(updateDataCompany("rossi_s_p_a_", edited.get()), -1);
        }
        QCOMPARE(cwd(), before);
        QCOMPARE(file("rossi_s_p_a_"), old);
        QCOMPARE(entries(), QStringList{"rossi_s_p_a_"});

        // After the failure the list still has exactly one company, so nothing half written is
        // picked up as a second.
        _listCompany* list = readListCompany(nullptr);
        QVERIFY(list);
        QVERIFY(!list->next);
        closeListCompany(list);
    }

    void listNodes()
    {
        // A list node takes only surn, nin and code; the remaining fields are read when the
        // company itself is opened.
        QVERIFY(put("a", "version = " MERIDO_VERSION "\nsurn = Alfa\nname = ~\nnin = N1\ncode = K1\n"));
        QVERIFY(put("b", "surn = ~\nsurn = Beta\nnin = N2\ncode = K2\n"));
        QVERIFY(QDir(root->path(Dir)).mkdir("sub"));
        QWidget parent;
        // Has to exist before the list is read, as it records the progress window that shows
        // during the reading.
        testkit::ProgressWatch watch;
        QString before = cwd();
        _listCompany* list = readListCompany(&parent);
        QCOMPARE(cwd(), before);

        // Keyed by file name because the order of the list is not part of the check. The map
        // returns its keys sorted. "sub" must not be among them, since directories are no
        // companies.
        QMap<QString, _listCompany*> byFile;
        for (_listCompany* n = list; n; n = n->next)
            byFile[QString::fromLatin1(n->fileName)] = n;
        QCOMPARE(byFile.keys(), (QStringList{"a", "b"}));
        QCOMPARE(QByteArray(byFile["a"]->surn), QByteArray("Alfa"));
        QCOMPARE(QByteArray(byFile["a"]->nin), QByteArray("N1"));
        QCOMPARE(QByteArray(byFile["a"]->code), QByteArray("K1"));
        // "~" counts as taken, so the third value ends the reading before code.
        QCOMPARE(QByteArray(byFile["b"]->surn), QByteArray("Beta"));
        QCOMPARE(QByteArray(byFile["b"]->nin), QByteArray("N2"));
        QVERIFY(!byFile["b"]->code);
        closeListCompany(list);

        QCOMPARE(watch.seen.size(), 1);
        const testkit::ProgressWatch::Seen& seen = watch.seen.first();
        QCOMPARE(seen.label, QStringLiteral("Read Company..."));
        QCOMPARE(seen.parent, &parent);
        QVERIFY(seen.styleSheet.contains("blue"));
        // Two steps for the two files, the directory not counted. The values run from 0 to 2, so
        // the bar is seen both empty and full.
        QCOMPARE(seen.maximum, 2);
        QCOMPARE(seen.values, (QList<int>{0, 1, 2}));
        // The progress window was a child of parent and must be gone once the list is read.
        QVERIFY(!parent.findChild<QObject*>(QString(), Qt::FindDirectChildrenOnly));
    }

    void listNodeRules()
    {
        QVERIFY(put("two", "surn = First\nsurn = Second\n"));
        QVERIFY(put("stop", "surn X\nnin Y\ncode = Z\n"));
        QVERIFY(put("one", "surn X\ncode = Z\n"));
        QVERIFY(put("comments", "# surn = C\n\n  surn = S\n"));
        QVERIFY(put("empty", ""));

        // getSurnameCodeCompany takes a bare file name and looks for it in the current directory,
        // so the test has to move there first.
        QVERIFY(QDir::setCurrent(root->path(Dir)));
        // One node serves all the calls below, which shows what a call clears and what it leaves
        // from the call before.
        _listCompany node{};
        QCOMPARE(getSurnameCodeCompany("two", &node), 0);
        // The first surname stands here, while readCompanyFromFile takes the last one, as
        // readVariants() shows.
        QCOMPARE(QByteArray(node.surn), QByteArray("First"));
        // A wanted key without "=" adds one to the result. With two of them the reading ends
        // before the code line; with one, as in the next file, the code is still read.
        QCOMPARE(getSurnameCodeCompany("stop", &node), 2);
        QVERIFY(!node.surn);
        QVERIFY(!node.code);
        QCOMPARE(getSurnameCodeCompany("one", &node), 1);
        QCOMPARE(QByteArray(node.code), QByteArray("Z"));
        QCOMPARE(getSurnameCodeCompany("comments", &node), 0);
        QCOMPARE(QByteArray(node.surn), QByteArray("S"));
        QVERIFY(!node.code);
        // A file that cannot be opened gives 1, the same as one bad line, and leaves the node
        // untouched: the surname is still the one from "comments".
        QCOMPARE(getSurnameCodeCompany("missing", &node), 1);
        QCOMPARE(QByteArray(node.surn), QByteArray("S"));
        // The path leads back to a file that exists, so it is the form of the name that is
        // refused.
        QCOMPARE(getSurnameCodeCompany("../datacompany/two", &node), 1);
        // An empty file counts as read: the result is 0 and the old surname is cleared, unlike
        // with the missing file above.
        QCOMPARE(getSurnameCodeCompany("empty", &node), 0);
        QVERIFY(!node.surn);

        _listCompany* list = addCompanyNode(nullptr, "two");
        // The new node goes in front even when its file cannot be read. It then has a file name
        // and three null fields, so code that walks the list must expect nulls.
        list = addCompanyNode(list, "missing");
        QCOMPARE(QByteArray(list->fileName), QByteArray("missing"));
        QVERIFY(!list->surn && !list->nin && !list->code);
        QCOMPARE(QByteArray(list->next->surn), QByteArray("First"));
        QVERIFY(!list->next->next);
        QCOMPARE(closeListCompany(list), 0);
        // Steps out of the tree before cleanup() ends it, so the next test does not start in a
        // directory that is gone.
        QVERIFY(QDir::setCurrent(QDir::rootPath()));
    }

    void listEmpty()
    {
        testkit::ProgressWatch watch;
        // An existing but empty directory gives a null list and still shows a progress window,
        // with a maximum of 0.
        QVERIFY(!readListCompany(nullptr));
        QCOMPARE(watch.seen.size(), 1);
        QCOMPARE(watch.seen.first().maximum, 0);

        QVERIFY(QDir(root->path(Dir)).removeRecursively());
        QVERIFY(!readListCompany(nullptr));
        // Still one: without the directory the reading stops before a progress window is made.
        QCOMPARE(watch.seen.size(), 1);
    }

    void releaseNull()
    {
        // The release functions accept null, so callers need no check of their own before calling
        // them.
        QVERIFY(!freeCompany(nullptr));
        QCOMPARE(closeListCompany(nullptr), 0);
        QCOMPARE(closeListFileInstallation(nullptr), 0);
        _listFileInstallation* list = addItemOnListInstallation(nullptr, "a");
        // A null name still adds a node, with a null fileName, and closing the list has to cope
        // with it.
        list = addItemOnListInstallation(list, nullptr);
        QCOMPARE(names(list->next), QStringList{"a"});
        QVERIFY(!list->fileName);
        QCOMPARE(closeListFileInstallation(list), 0);
    }
};

MERIDO_TEST_MAIN(TestCompany)
#include "tst_company.moc"
