// Installation files: naming, exact bytes, read-back, the rewrite, the three
// list values, the list.
#include "storage/company.h"
#include "storage/dirdata.h"
#include "storage/installation.h"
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

// Runs the installation storage functions against a fresh data tree for each test and judges them
// by exact return codes and exact file bytes. Records are built in memory from heap strings, then
// saved, rewritten and read back, while the tree's own helpers plant and inspect files without
// going through the functions under test. Many tests remove the directory as their last step,
// because the checks before it need it. The working directory is compared around several calls,
// since it is shared by the whole process.
const QString Dir = QStringLiteral(DIR_INSTALLATION);

QString cwd()
{
    // A failed getcwd returns null, which fromLocal8Bit turns into an empty string.
    char buffer[4096];
    return QString::fromLocal8Bit(getcwd(buffer, sizeof buffer));
}

// Works for each list type whose nodes have next and fileName. Names come out from head to tail, a
// null head gives an empty list, and the nodes stay with the caller.
template <typename Node>
QStringList names(const Node* head)
{
    QStringList out;
    for (; head; head = head->next)
        out << QString::fromLatin1(head->fileName);
    return out;
}

// Lets a record be released by freeInstallation even when a failed check leaves the test early;
// unique_ptr does not call it for a null pointer.
struct InstallationDeleter {
    void operator()(_installation* i) const { freeInstallation(i); }
};
using InstallationPtr = std::unique_ptr<_installation, InstallationDeleter>;

// A record whose fields are heap copies; the lists are given head first.
_installation* newInstallation(const char* id, QList<const char*> panels = {}, QList<const char*> strings = {})
{
    // Zeroed memory leaves each field not set here null, so a test can fill in just the fields it
    // is about. The two list cursors also start as null.
    auto* i = static_cast<_installation*>(std::calloc(1, sizeof(_installation)));
    // A null id stays null, for the case where a save has to refuse the record.
    i->id = id ? strdup(id) : nullptr;
    // addItemOnListFileMeaPanel puts the new node in front, so the names are added backwards: for
    // {"a", "b"} first b, then a, which gives the list a, b.
    for (auto it = panels.rbegin(); it != panels.rend(); ++it)
        i->pmea = addItemOnListFileMeaPanel(i->pmea, *it);
    for (auto it = strings.rbegin(); it != strings.rend(); ++it)
        i->smea = addItemOnListFileMeaString(i->smea, *it);
    return i;
}

// The three output buffers of getIdStringPower with its return value, so that one call can be
// checked as a whole.
struct Values {
    char id[256];
    char nstri[256];
    char npowe[256];
    int result;
};

Values idStringPower(const char* fileName)
{
    Values v;
    // The buffers start full of 'x' without a terminator, so an output the function leaves
    // untouched cannot pass for an empty one.
    std::memset(&v, 'x', sizeof v);
    v.result = getIdStringPower(fileName, v.id, v.nstri, v.npowe);
    return v;
}

}  // namespace

// Qt Test runs init before and cleanup after each test slot, so files left by one test are not
// seen by the next.
class TestInstallation : public QObject {
    Q_OBJECT

    std::unique_ptr<testkit::DataTree> root;

    QByteArray file(const QString& name) const { return root->readFile(Dir + "/" + name); }
    bool put(const QString& name, const QByteArray& content) const
    {
        return root->writeFile(Dir + "/" + name, content);
    }
    // Lists whatever is in the directory, which also reveals a temporary file left behind by a
    // save or a rewrite.
    QStringList entries() const { return testkit::dirEntries(root->path(Dir)); }

private slots:
    void init()
    {
        root = std::make_unique<testkit::DataTree>();
        // When this check fails in init, Qt Test reports the failure and does not run the test
        // slot.
        QVERIFY(root->isValid());
    }
    void cleanup() { root.reset(); }

    void naming()
    {
        char out[256];
        QCOMPARE(newNameFileInstallation("Via Roma 3/B", out), out);
        // Letters are lowered, and each blank or slash becomes an underscore: "Via Roma 3/B" gives
        // via_roma_3_b.
        QCOMPARE(QByteArray(out), QByteArray("via_roma_3_b"));
        QVERIFY(!newNameFileInstallation(nullptr, out));

        InstallationPtr first(newInstallation("Impianto 1"));
        QVERIFY(saveDataInstallation(first.get()) > 0);
        QByteArray stored = file("impianto_1");
        // Both ids lead to the name impianto_1 that is already taken. The records carry a panel
        // name the first one lacks, so an overwrite would change the stored bytes.
        for (const char* other : {"IMPIANTO 1", "impianto_1"}) {
            InstallationPtr i(newInstallation(other, {"p"}));
            QCOMPARE(saveDataInstallation(i.get()), -3);
        }
        QCOMPARE(file("impianto_1"), stored);
        QCOMPARE(entries(), QStringList{"impianto_1"});

        // A null record and a record without an id share the code -4.
        QCOMPARE(saveDataInstallation(nullptr), -4);
        InstallationPtr noId(newInstallation(nullptr, {"p"}));
        QCOMPARE(saveDataInstallation(noId.get()), -4);
        QVERIFY(QDir(root->path(Dir)).removeRecursively());
        InstallationPtr i(newInstallation("Impianto 2"));
        // A missing directory gives -3, the same code as a name already in use, so the code alone
        // does not tell the two apart.
        QCOMPARE(saveDataInstallation(i.get()), -3);
    }

    void saveOnlyId()
    {
        InstallationPtr i(newInstallation("Impianto 1"));
        // Null fields are written as '~', and empty lists add no line at all.
        QByteArray expected = "version = " MERIDO_VERSION "\nid = Impianto 1\ncity = ~\nzip = ~\nprov = ~\nstreet = ~\n"
                              "nstri = ~\nnpowe = ~\n";
        QString before = cwd();
        // A save returns the number of bytes written, here the length of the whole file.
        QCOMPARE(saveDataInstallation(i.get()), expected.size());
        QCOMPARE(cwd(), before);
        QCOMPARE(file("impianto_1"), expected);

        InstallationPtr back(readInstallationFromFile("impianto_1"));
        QVERIFY(back);
        QCOMPARE(QByteArray(back->id), QByteArray("Impianto 1"));
        // The '~' comes back as a null pointer, not as a text of one character.
        for (char* field : {back->city, back->zip, back->prov, back->street, back->nstri, back->npowe})
            QVERIFY(!field);
        QVERIFY(!back->pmea && !back->pmeaCursor && !back->smea && !back->smeaCursor);
    }

    void saveAndReadLists()
    {
        InstallationPtr i(newInstallation("Tetto Nord", {"a", "b"}, {"c"}));
        i->city = strdup("Torino");
        i->zip = strdup("10100");
        i->prov = strdup("TO");
        i->street = strdup("Corso Francia 1");
        i->nstri = strdup("12");
        i->npowe = strdup("19.80");
        QByteArray expected = "version = " MERIDO_VERSION "\nid = Tetto Nord\ncity = Torino\nzip = 10100\nprov = TO\n"
                              "street = Corso Francia 1\nnstri = 12\nnpowe = 19.80\n"
                              "pmea = a\npmea = b\nsmea = c\n";
        QCOMPARE(saveDataInstallation(i.get()), expected.size());
        QCOMPARE(file("tetto_nord"), expected);
        // newInstallation left the cursors null; after the save they stand on the heads of their
        // lists.
        QCOMPARE(i->pmeaCursor, i->pmea);
        QCOMPARE(i->smeaCursor, i->smea);

        InstallationPtr back(readInstallationFromFile("tetto_nord"));
        QVERIFY(back);
        QCOMPARE(QByteArray(back->id), QByteArray("Tetto Nord"));
        QCOMPARE(QByteArray(back->city), QByteArray("Torino"));
        QCOMPARE(QByteArray(back->zip), QByteArray("10100"));
        QCOMPARE(QByteArray(back->prov), QByteArray("TO"));
        QCOMPARE(QByteArray(back->street), QByteArray("Corso Francia 1"));
        QCOMPARE(QByteArray(back->nstri), QByteArray("12"));
        QCOMPARE(QByteArray(back->npowe), QByteArray("19.80"));
        // The file holds a before b, but the reader puts each name in front of the list, so b
        // comes first. Names are written head first, so saving this record again would swap the
        // two lines.
        QCOMPARE(names(back->pmea), (QStringList{"b", "a"}));
        QCOMPARE(names(back->smea), QStringList{"c"});
        QCOMPARE(back->pmeaCursor, back->pmea);
        QCOMPARE(back->smeaCursor, back->smea);
    }

    void saveFailsWhole()
    {
        InstallationPtr i(newInstallation("Impianto 1", {"a", "b"}));
        // The record needs far more than 30 bytes, so the write breaks off partway. The directory
        // must then be empty, without even a shortened file.
        testkit::FileSizeLimit full(30);
        QCOMPARE(saveDataInstallation(i.get()), -1);
        QVERIFY(entries().isEmpty());
    }

    void rewrite()
    {
        InstallationPtr i(newInstallation("Impianto 1", {"a"}));
        QVERIFY(saveDataInstallation(i.get()) > 0);
        InstallationPtr edited(newInstallation("Impianto 1", {"p2", "p1"}, {"s1"}));
        edited->npowe = strdup("3.00");
        QString before = cwd();
        // A successful rewrite returns 0, not a byte count as a save does.
        QCOMPARE(updateDataInstallation("impianto_1", edited.get()), 0);
        QCOMPARE(cwd(), before);
        // The layout differs from that of a save: the record's lines come first and the version
        // line kept from the old file follows them. The old panel name a is gone, since both lists
        // are replaced.
        QCOMPARE(file("impianto_1"), QByteArray("id = Impianto 1\ncity = ~\nzip = ~\nprov = ~\nstreet = ~\n"
                                                "nstri = ~\nnpowe = 3.00\npmea = p2\npmea = p1\nsmea = s1\n"
                                                "version = " MERIDO_VERSION "\n"));
        QCOMPARE(entries(), QStringList{"impianto_1"});
    }

    void rewriteKeepsOtherLines()
    {
        // Each line that disappears contains one of the record's tags somewhere: "valid" and
        // "width" both contain "id", and "# SMEA list" contains "smea". The note, the blank line
        // and the owner line contain none; they are kept in their order, with their letters
        // lowered.
        QVERIFY(put("x", "version = " MERIDO_VERSION "\n"
                         "# Note\n"
                         "# not valid any more\n"
                         "width = 3\n"
                         "\n"
                         "Owner = Comune\n"
                         "pmea = old\n"
                         "# SMEA list\n"));
        InstallationPtr i(newInstallation("X"));
        QCOMPARE(updateDataInstallation("x", i.get()), 0);
        QCOMPARE(file("x"), QByteArray("id = X\ncity = ~\nzip = ~\nprov = ~\nstreet = ~\nnstri = ~\nnpowe = ~\n"
                                       "version = " MERIDO_VERSION "\n# note\n\nowner = comune\n"));
    }

    void rewriteFailures()
    {
        InstallationPtr i(newInstallation("X", {"p"}));
        // A rewrite needs an existing file: -2 is returned and nothing is created.
        QCOMPARE(updateDataInstallation("missing", i.get()), -2);
        QCOMPARE(updateDataInstallation("x", nullptr), -4);
        QVERIFY(entries().isEmpty());

        QByteArray old = "version = " MERIDO_VERSION "\nid = Old\n# Note\n";
        QVERIFY(put("x", old));
        {
            // The new content does not fit into 20 bytes, so the rewrite fails with -1 and the old
            // file must still be complete. The braces end the limit before the later steps.
            testkit::FileSizeLimit full(20);
            QCOMPARE(updateDataInstallation("x", i.get()), -1);
        }
        QCOMPARE(file("x"), old);
        QCOMPARE(entries(), QStringList{"x"});
        {
            testkit::ReadOnlyDir readOnly(root->path(Dir));
            // Some users, root for one, can write in spite of the permission bits. Skipping here
            // also leaves out the checks further down this slot.
            if (!readOnly.isValid())
                QSKIP("cannot make a read-only directory here");
            QCOMPARE(updateDataInstallation("x", i.get()), -1);
        }
        QCOMPARE(file("x"), old);
        QCOMPARE(entries(), QStringList{"x"});

        QVERIFY(QDir(root->path(Dir)).removeRecursively());
        QCOMPARE(updateDataInstallation("x", i.get()), -3);
    }

    void repeatedId()
    {
        // The later of two id lines counts. The file has no version line and is read all the same.
        QVERIFY(put("x", "id = First\nid = Second\nnstri = 4\nnpowe = 6.00\n"));
        InstallationPtr i(readInstallationFromFile("x"));
        QVERIFY(i);
        QCOMPARE(QByteArray(i->id), QByteArray("Second"));
        QCOMPARE(QByteArray(i->npowe), QByteArray("6.00"));

        Values v = idStringPower("x");
        QCOMPARE(v.result, 0);
        QCOMPARE(QByteArray(v.id), QByteArray("Second"));
        QCOMPARE(QByteArray(v.nstri), QByteArray("4"));
        QCOMPARE(QByteArray(v.npowe), QByteArray("6.00"));

        // This function is given a bare name and no directory, so the test itself first has to
        // enter the one that holds the file.
        QVERIFY(QDir::setCurrent(root->path(Dir)));
        _listInstallation node{};
        QCOMPARE(getIdNstringNpowerInstallation("x", &node), 0);
        QCOMPARE(QByteArray(node.id), QByteArray("Second"));
        QCOMPARE(QByteArray(node.nstri), QByteArray("4"));
        // With the id repeated, the node gets its id and nstri but no npowe, although the file has
        // one; getIdStringPower above returns 6.00 for the same file.
        QVERIFY(!node.npowe);
        // Steps out of the tree before cleanup drops it, so that later tests do not start inside
        // it.
        QVERIFY(QDir::setCurrent(QDir::rootPath()));
        // The node lives on the stack, so just the texts it was given are freed, not the node.
        std::free(node.id);
        std::free(node.nstri);
    }

    void idStringPowerCases()
    {
        // A '~' and a tag that is missing look the same to the caller: an empty text and the
        // result 0.
        QVERIFY(put("x", "id = Imp\nnstri = ~\n"));
        Values v = idStringPower("x");
        QCOMPARE(v.result, 0);
        QCOMPARE(QByteArray(v.id), QByteArray("Imp"));
        QCOMPARE(QByteArray(v.nstri), QByteArray());
        QCOMPARE(QByteArray(v.npowe), QByteArray());

        QByteArray longId(400, 'i');
        QVERIFY(put("long", "id = " + longId + "\n"));
        v = idStringPower("long");
        // The buffer holds 256 bytes, so 255 of the 400 characters remain, followed by the
        // terminator.
        QCOMPARE(QByteArray(v.id), longId.left(255));

        QString before = cwd();
        v = idStringPower("missing");
        QCOMPARE(cwd(), before);
        QCOMPARE(v.result, -1);
        // Joining the three buffers checks in one go that each was emptied in spite of the
        // failure.
        QCOMPARE(QByteArray(v.id) + v.nstri + v.npowe, QByteArray());

        QVERIFY(QDir(root->path(Dir)).removeRecursively());
        v = idStringPower("x");
        QCOMPARE(v.result, -2);
        QCOMPARE(QByteArray(v.id) + v.nstri + v.npowe, QByteArray());
    }

    // Names that come from a company file are opened only when bare.
    void namesFromCompanyStayInside()
    {
        // The first name leads to a file that does exist, so its refusal cannot come from a
        // missing file. The line without a name adds no node.
        QByteArray company = "surn = Rossi\nsinst = ../datacompany/rossi\nsinst = ..\nsinst = \n";
        QVERIFY(root->writeFile("/meridodata/datacompany/rossi", company));
        QVERIFY(root->writeFile("/meridodata/datacompany/id", "id = Outside\n"));
        _company* c = readCompanyFromFile("rossi");
        QVERIFY(c);
        QCOMPARE(names(c->sinst), (QStringList{"..", "../datacompany/rossi"}));
        for (_listFileInstallation* n = c->sinst; n; n = n->next) {
            QVERIFY(!readInstallationFromFile(n->fileName));
            QCOMPARE(idStringPower(n->fileName).result, -1);
            InstallationPtr i(newInstallation("Z"));
            // Refused names give the codes of a missing file: -1 when reading the values and -2
            // when rewriting.
            QCOMPARE(updateDataInstallation(n->fileName, i.get()), -2);
        }
        QVERIFY(!readInstallationFromFile("../datacompany/id"));
        QCOMPARE(idStringPower("../datacompany/id").result, -1);
        freeCompany(c);
        // Unchanged bytes show that no rewrite reached the company file through its relative name.
        QCOMPARE(root->readFile("/meridodata/datacompany/rossi"), company);
        QVERIFY(entries().isEmpty());

        // Measurement names are only stored and written back.
        QVERIFY(put("x", "id = X\npmea = ../../etc/merido.conf\n"));
        InstallationPtr i(readInstallationFromFile("x"));
        QCOMPARE(names(i->pmea), QStringList{"../../etc/merido.conf"});
    }

    void listNodes()
    {
        QVERIFY(put("a", "version = " MERIDO_VERSION "\nid = A\ncity = ~\nzip = ~\nprov = ~\nstreet = ~\nnstri = 2\n"
                         "npowe = 5.00\npmea = m1\n"));
        // The first two lines have no '='. File b still gets its node, but id, nstri and npowe
        // stay null although valid lines follow.
        QVERIFY(put("b", "id B\nnstri N\nid = B\nnstri = 1\n"));
        QVERIFY(QDir(root->path(Dir)).mkdir("sub"));
        QWidget parent;
        testkit::ProgressWatch watch;
        QString before = cwd();
        _listInstallation* list = readListInstallation(&parent);
        QCOMPARE(cwd(), before);

        // The order of a directory listing is not defined, so the nodes are looked up by name;
        // QMap returns its keys sorted.
        QMap<QString, _listInstallation*> byFile;
        for (_listInstallation* n = list; n; n = n->next)
            byFile[QString::fromLatin1(n->fileName)] = n;
        QCOMPARE(byFile.keys(), (QStringList{"a", "b"}));
        QCOMPARE(QByteArray(byFile["a"]->id), QByteArray("A"));
        QCOMPARE(QByteArray(byFile["a"]->nstri), QByteArray("2"));
        QCOMPARE(QByteArray(byFile["a"]->npowe), QByteArray("5.00"));
        QVERIFY(!byFile["b"]->id && !byFile["b"]->nstri && !byFile["b"]->npowe);
        QCOMPARE(closeListInstallation(list), 0);

        QCOMPARE(watch.seen.size(), 1);
        QCOMPARE(watch.seen.first().label, QStringLiteral("Read Installation..."));
        QCOMPARE(watch.seen.first().parent, &parent);
        // The subdirectory is not counted: two files give a maximum of 2 and the steps 0, 1 and 2.
        QCOMPARE(watch.seen.first().maximum, 2);
        QCOMPARE(watch.seen.first().values, (QList<int>{0, 1, 2}));

        QVERIFY(QDir(root->path(Dir)).removeRecursively());
        QVERIFY(!readListInstallation(&parent));
        // The count stays at 1: no dialog appears when the directory cannot be entered.
        QCOMPARE(watch.seen.size(), 1);
    }

    void releaseNull()
    {
        QVERIFY(!freeInstallation(nullptr));
        QCOMPARE(closeListInstallation(nullptr), 0);
        QCOMPARE(closeListFileMeaPanel(nullptr), 0);
        QCOMPARE(closeListFileMeaString(nullptr), 0);
        // Adding to a null list starts one. The call returns the new head, which has to be kept:
        // s, then t, gives the list t, s.
        _listFileMeaString* list = addItemOnListFileMeaString(nullptr, "s");
        list = addItemOnListFileMeaString(list, "t");
        QCOMPARE(names(list), (QStringList{"t", "s"}));
        QCOMPARE(closeListFileMeaString(list), 0);
    }
};

// The Q_OBJECT class is defined in a .cpp, so its generated moc code has to be included after it.
MERIDO_TEST_MAIN(TestInstallation)
#include "tst_installation.moc"
