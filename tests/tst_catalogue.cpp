// The module catalogue: brand directories, model files, names, lists.
#include "storage/catalogue.h"
#include "storage/dirdata.h"
#include "tests/kit/datatree.h"
#include "tests/kit/faultkit.h"
#include "tests/kit/fscalls.h"

#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QRegularExpression>
#include <cstdlib>
#include <memory>
#include <cstring>
#include <dirent.h>
#include <unistd.h>

namespace {

// Runs the catalogue functions on a directory tree that is made anew for each test, then checks
// the results in the files on disk as well as in the returned values. System paths such as the one
// below are turned by root->path() into paths inside that tree, while the functions under test get
// bare brand and model names. Tests of saving compare exact bytes, tests of lists compare with raw
// directory order, and tests of failure check that stored data and the neighbouring datacompany
// directory stay as they were. Panels hold malloc'ed strings, which the helpers make and release,
// and lists are released by their own close functions. Some tests cut, refuse or limit file
// operations through the test kit to see what is left behind.
const QString Catalogue = QStringLiteral("/meridodata/datapanel");

// The exact text that saving samplePanel() must give: fixed line order, two decimals for most
// values, four for kisc, kvoc and kpmax, and a whole number for type. It is compared byte for
// byte, so a change in order or decimals shows up in several tests at once.
const char SampleModel[] =
    "version = " MERIDO_VERSION "\nname = XY 250\npmax = 250.00\nnoct = 45.00\nimpp = 8.20\nvmpp = 30.50\nisc = 8.80\n"
    "voc = 37.60\ntype = 2\nkisc = 0.0500\nkvoc = -0.3300\nkpmax = -0.4500\ntollp = 3.00\ntollm = 0.00\n";

// Each string is a strdup() copy, so a test may free and replace one of them, and the caller must
// end with freePanel().
_panel samplePanel()
{
    _panel p{};
    p.brandName = strdup("Alfa Beta Solar");
    p.brandDir = strdup("alfa");
    p.name = strdup("XY 250");
    p.modelFile = strdup("xy_250");
    // The values go in by position, in the order of the struct's fields, which is not the order of
    // the file: here type (2) and noct (45) follow voc, while the file has noct second and type
    // after voc.
    p.feature = {250.0f, 8.2f, 30.5f, 8.8f, 37.6f, 2, 45.0f, 0.05f, -0.33f, -0.45f, 3.0f, 0.0f};
    return p;
}

// Takes a panel in any state of filling, since free() accepts null, and leaves it zeroed, so that
// the same variable can go straight into the next getPanel() call or be freed twice without harm.
void freePanel(_panel* p)
{
    for (char* text : {p->brandName, p->brandDir, p->name, p->modelFile})
        std::free(text);
    *p = _panel{};
}

// Names of a list, head first.
template <typename Node>
QStringList names(Node* list)
{
    QStringList out;
    // A node without a name still gives an entry, "<null>", so the size of the result is the
    // number of nodes.
    for (Node* node = list; node; node = node->next)
        out << (node->name ? QString::fromLatin1(node->name) : QStringLiteral("<null>"));
    return out;
}

// Byte names, which Qt's UTF-8 file names cannot spell.
QByteArray readRaw(const QByteArray& path)
{
    QByteArray bytes;
    // A file that cannot be opened gives an empty array, the same as an empty file, so callers
    // compare with bytes that are not empty.
    if (FILE* file = std::fopen(path.constData(), "rb")) {
        char buffer[512];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            bytes.append(buffer, static_cast<qsizetype>(got));
        std::fclose(file);
    }
    return bytes;
}

// Removes one flat directory by its byte names. unlink() fails on "." and ".." and the result is
// ignored; a sub-directory would stay and make the final rmdir() fail.
void removeRaw(const QByteArray& dir)
{
    DIR* listing = opendir(dir.constData());
    while (dirent* entry = listing ? readdir(listing) : nullptr)
        unlink((dir + '/' + entry->d_name).constData());
    if (listing)
        closedir(listing);
    rmdir(dir.constData());
}

// Gives the entries in the raw order of readdir(), which QDir would sort away; the lists under
// test are built in that order. Hidden names are kept, so a caller that expects them to be skipped
// must take them out itself. A directory that cannot be opened gives an empty list.
QStringList readdirOrder(const QString& dir, bool dirs)
{
    QStringList out;
    DIR* listing = opendir(dir.toLocal8Bit().constData());
    while (dirent* entry = listing ? readdir(listing) : nullptr) {
        QString name = QString::fromLatin1(entry->d_name);
        QFileInfo info(dir + '/' + name);
        if (name != "." && name != ".." && (dirs ? info.isDir() : info.isFile()))
            out << name;
    }
    if (listing)
        closedir(listing);
    return out;
}

}  // namespace

// Qt Test runs init() and cleanup() around each test function and each data row, so no row sees
// files of the one before. The helpers write() and read() take whole system paths, while
// makeDir(), files() and dirs() work below the catalogue.
class TestCatalogue : public QObject {
    Q_OBJECT

    std::unique_ptr<testkit::DataTree> root;

    // Tests count on this to make missing parent directories: writing "alfa/iname" is the usual
    // way here to set up a brand.
    bool write(const QString& path, const QByteArray& bytes) const { return root->writeFile(path, bytes); }
    QByteArray read(const QString& path) const { return root->readFile(path); }
    // With an empty name this makes the catalogue directory itself, which the tests use after
    // removing it.
    bool makeDir(const QString& sub) const { return QDir().mkpath(root->path(Catalogue + '/' + sub)); }
    QStringList files(const QString& sub) const { return root->files(Catalogue + '/' + sub); }
    QStringList dirs() const { return root->dirs(Catalogue); }

private slots:
    // QVERIFY in init() makes Qt Test skip the test function when the tree could not be set up.
    void init()
    {
        root = std::make_unique<testkit::DataTree>();
        QVERIFY(root->isValid());
    }
    // Ends the old tree before the next one is built. The assignment in init() alone would do it
    // the other way round: build the new tree first, then destroy the old one.
    void cleanup() { root.reset(); }

    // Starts from an empty catalogue, so one call of saveNewDataPanel() has to make the brand
    // directory, its "iname" and the model file.
    void newModelBytes()
    {
        _panel p = samplePanel();
        QCOMPARE(saveNewDataPanel(&p), 0);
        QCOMPARE(dirs(), QStringList{"alfa"});
        QCOMPARE(files("alfa"), (QStringList{"iname", "xy_250"}));
        QCOMPARE(read(Catalogue + "/alfa/iname"), QByteArray("Alfa Beta Solar\n"));
        QCOMPARE(read(Catalogue + "/alfa/xy_250"), QByteArray(SampleModel));

        // A second model of the brand leaves the brand's name as it was.
        std::free(p.brandName);
        p.brandName = strdup("Other");
        std::free(p.modelFile);
        // The file name is folded before use: letters become lower case, and the blank and the
        // slash become underscores, so "XY 250/Plus" is stored as "xy_250_plus" in the brand
        // directory and not in a sub-directory.
        p.modelFile = strdup("XY 250/Plus");
        QCOMPARE(saveNewDataPanel(&p), 0);
        QCOMPARE(read(Catalogue + "/alfa/iname"), QByteArray("Alfa Beta Solar\n"));
        QCOMPARE(files("alfa"), (QStringList{"iname", "xy_250", "xy_250_plus"}));
        freePanel(&p);
    }

    // Pins the two return codes of saveNewDataPanel(): -2 for a null panel or one without a name,
    // -1 for a brand directory it refuses. saveDataPanel() gives -1 for the missing name too.
    void refusedPanels()
    {
        _panel p = samplePanel();
        // The pointer is set aside while the field is null and put back afterwards, otherwise
        // freePanel() could not release the string.
        char* name = p.name;
        p.name = nullptr;
        QCOMPARE(saveNewDataPanel(&p), -2);
        QCOMPARE(saveDataPanel(&p), -1);
        QVERIFY(dirs().isEmpty());
        p.name = name;
        QCOMPARE(saveDataPanel(&p), -1);  // no brand directory yet
        QCOMPARE(saveNewDataPanel(nullptr), -2);
        // These values must not be taken as paths. After the loop neither the catalogue nor
        // datacompany, which "../datacompany" would lead to, may hold anything new.
        for (const char* dir : {"../datacompany", "..", ""}) {
            std::free(p.brandDir);
            p.brandDir = strdup(dir);
            QCOMPARE(saveNewDataPanel(&p), -1);
        }
        QVERIFY(dirs().isEmpty());
        QVERIFY(QDir(root->path("/meridodata/datacompany")).isEmpty());
        freePanel(&p);
    }

    // Follows one model through save, read, rewrite and copy. getPanel() has to fill the strings
    // from two places: the brand name from "iname", the display name from the model file.
    void readBack()
    {
        _panel p = samplePanel();
        QCOMPARE(saveNewDataPanel(&p), 0);
        _panel back{};
        QCOMPARE(getPanel(&back, "alfa", "xy_250"), 0);
        QCOMPARE(QByteArray(back.brandName), QByteArray("Alfa Beta Solar"));
        QCOMPARE(QByteArray(back.brandDir), QByteArray("alfa"));
        QCOMPARE(QByteArray(back.name), QByteArray("XY 250"));
        QCOMPARE(QByteArray(back.modelFile), QByteArray("xy_250"));
        // The sample values fit the decimals of the file (0.05 is written as 0.0500), so they
        // survive the trip through text. QCOMPARE allows floats a small relative difference, but
        // beside 0, as for tollm, it accepts nothing but 0.
        const float expected[] = {250.0f, 8.2f, 30.5f, 8.8f, 37.6f, 45.0f, 0.05f, -0.33f, -0.45f, 3.0f, 0.0f};
        const float got[] = {back.feature.pmax,  back.feature.impp, back.feature.vmpp,  back.feature.isc,
                             back.feature.voc,   back.feature.noct, back.feature.kisc,  back.feature.kvoc,
                             back.feature.kpmax, back.feature.tollp, back.feature.tollm};
        for (size_t k = 0; k < std::size(got); ++k)
            QCOMPARE(got[k], expected[k]);
        QCOMPARE(back.feature.type, 2);

        // A rewrite keeps the file name and changes the display name.
        std::free(back.name);
        // The new display name would fold to another file name, yet saveDataPanel() goes by
        // modelFile, so the listing below must still show "xy_250" and no second file.
        back.name = strdup("XY 250 Plus");
        back.feature.pmax = 255.5f;
        QCOMPARE(saveDataPanel(&back), 0);
        _panelFeature f;
        QCOMPARE(getPanelFeature("alfa", "xy_250", &f), 0);
        QCOMPARE(f.pmax, 255.5f);
        QCOMPARE(files("alfa"), (QStringList{"iname", "xy_250"}));

        // The copy starts with a name of its own to show that memPanelCpy() replaces what is
        // there. The copied strings must be separate memory, because freePanel() is later called
        // on both panels and a shared pointer would be freed twice.
        _panel copy{};
        copy.name = strdup("old");
        memPanelCpy(&copy, &back);
        QCOMPARE(QByteArray(copy.name), QByteArray("XY 250 Plus"));
        QVERIFY(copy.brandDir != back.brandDir);
        QCOMPARE(std::memcmp(&copy.feature, &back.feature, sizeof f), 0);
        std::free(back.brandName);
        // A null in the source must come out as null in the copy, which by now holds a brand name
        // from the first call; keeping the old text would mix two panels.
        back.brandName = nullptr;
        memPanelCpy(&copy, &back);
        QVERIFY(!copy.brandName);
        freePanel(&copy);
        freePanel(&back);
        freePanel(&p);
    }

    // An update goes to the listed file, whatever its name looks like.
    void listedFileUpdated()
    {
        QVERIFY(write(Catalogue + "/alfa/iname", "Alfa Beta Solar\n"));
        QVERIFY(write(Catalogue + "/alfa/XY 250.TXT", "name = XY 250\n"));
        _panel p = samplePanel();
        std::free(p.modelFile);
        // This name is not in the folded form that saveNewDataPanel() gives. saveDataPanel() must
        // use it as it stands, so the listing below keeps two entries and gains no "xy_250.txt".
        p.modelFile = strdup("XY 250.TXT");
        QCOMPARE(saveDataPanel(&p), 0);
        QCOMPARE(files("alfa"), (QStringList{"XY 250.TXT", "iname"}));
        QCOMPARE(read(Catalogue + "/alfa/XY 250.TXT"), QByteArray(SampleModel));
        freePanel(&p);
    }

    // Nothing is written through a symbolic link out of the catalogue.
    void linksNotWrittenThrough_data()
    {
        // The column saved is expected from both saveDataPanel() and saveNewDataPanel(), and
        // renamed from updateBrand(). A link in place of a model file stops the saves but not the
        // renaming; a link in place of "iname" does the reverse; a link in place of the brand
        // directory stops all three.
        QTest::addColumn<QString>("link");    // in the catalogue
        QTest::addColumn<QString>("target");  // a system path outside it
        QTest::addColumn<QByteArray>("modelFile");
        QTest::addColumn<int>("saved");
        QTest::addColumn<int>("renamed");
        QTest::newRow("model file") << "alfa/xy_250" << "/meridodata/datacompany/xy_250" << QByteArray("xy_250") << -1 << 0;
        QTest::newRow("listed model file")
            << "alfa/XY 250" << "/meridodata/datacompany/xy_250" << QByteArray("XY 250") << -1 << 0;
        QTest::newRow("brand directory") << "alfa" << "/meridodata/datacompany" << QByteArray("xy_250") << -1 << -1;
        QTest::newRow("brand name file") << "alfa/iname" << "/meridodata/datacompany/iname" << QByteArray("xy_250") << 0 << -1;
    }
    void linksNotWrittenThrough()
    {
        QFETCH(QString, link);
        QFETCH(QString, target);
        QFETCH(QByteArray, modelFile);
        QFETCH(int, saved);
        QFETCH(int, renamed);
        const QByteArray outside("outside\n");
        QVERIFY(write("/meridodata/datacompany/xy_250", outside));
        QVERIFY(write("/meridodata/datacompany/iname", outside));
        // A link inside the brand needs its parent directory first. In the "brand directory" row
        // "alfa" is the link itself, so the directory must not exist yet.
        if (link.contains('/'))
            QVERIFY(makeDir("alfa"));
        // QFile::link() takes the target first and the link second.
        QVERIFY(QFile::link(root->path(target), root->path(Catalogue + '/' + link)));
        // Only the two rows that link a model file get a real "iname". With "alfa" linked, this
        // write would itself land in datacompany/iname and spoil the outside file that is checked
        // below.
        if (link.contains("xy", Qt::CaseInsensitive))
            QVERIFY(write(Catalogue + "/alfa/iname", "Alfa\n"));

        _panel p = samplePanel();
        std::free(p.modelFile);
        p.modelFile = strdup(modelFile.constData());
        QCOMPARE(saveDataPanel(&p), saved);
        QCOMPARE(saveNewDataPanel(&p), saved);
        QCOMPARE(updateBrand("alfa", "Changed"), renamed);
        QCOMPARE(read("/meridodata/datacompany/xy_250"), outside);
        QCOMPARE(read("/meridodata/datacompany/iname"), outside);
        // The link must still be a link: replacing it by a regular file would leave the outside
        // data alone but change the catalogue. The listing after it also shows that no temporary
        // or extra file was put on the other side.
        QVERIFY(QFileInfo(root->path(Catalogue + '/' + link)).isSymLink());
        QCOMPARE(root->files("/meridodata/datacompany"), (QStringList{"iname", "xy_250"}));
        freePanel(&p);
    }

    // A name of the longest length is kept whole, in the file and back.
    void longestNameKept()
    {
        // 8 bytes of "Modello " and 247 of "x" make 255. The name is then read by both routes, the
        // model list and getPanel(), since either could cut it.
        const QByteArray name = QByteArray("Modello ") + QByteArray(247, 'x');
        QCOMPARE(name.size(), 255);
        _panel p = samplePanel();
        std::free(p.name);
        p.name = strdup(name.constData());
        QCOMPARE(saveNewDataPanel(&p), 0);
        _listModel* models = readListModelPanel("alfa");
        QVERIFY(models);
        QCOMPARE(QByteArray(models->name), name);
        closeListModelBrand(models);
        _panel back{};
        QCOMPARE(getPanel(&back, "alfa", "xy_250"), 0);
        QCOMPARE(QByteArray(back.name), name);
        freePanel(&back);
        freePanel(&p);
    }

    // Separates a missing model file, which gives 0 with the name "-----" and zero data, from real
    // failures, which give -1. A failing call may still fill some strings, as the brand name for
    // "noname", so freePanel() follows each call that gets a panel.
    void getPanelFailures()
    {
        QVERIFY(write(Catalogue + "/alfa/iname", "Alfa\n"));
        QVERIFY(write(Catalogue + "/alfa/noname", "pmax = 1\n"));
        QVERIFY(write(Catalogue + "/bare/m", "name = M\npmax = 1\n"));
        QVERIFY(write("/meridodata/datacompany/iname", "Outside\n"));
        _panel p{};
        QCOMPARE(getPanel(&p, "alfa", "missing"), 0);
        QCOMPARE(QByteArray(p.name), QByteArray("-----"));
        QCOMPARE(p.feature.pmax, 0.0f);
        freePanel(&p);
        QCOMPARE(getPanel(&p, "alfa", "noname"), -1);
        QCOMPARE(QByteArray(p.brandName), QByteArray("Alfa"));
        QVERIFY(!p.name);
        freePanel(&p);
        QCOMPARE(getPanel(&p, "bare", "m"), -1);  // a brand without "iname"
        QCOMPARE(QByteArray(p.brandDir), QByteArray("bare"));
        freePanel(&p);
        // The file datacompany/iname does exist in the tree, so a null brand name shows that it
        // was not read.
        QCOMPARE(getPanel(&p, "../datacompany", "iname"), -1);
        QVERIFY(!p.brandName);
        freePanel(&p);
        // The path leads to a model that exists and has a pmax of 1. The result is that of a
        // missing file, with pmax 0, so the name was not followed out of the brand directory.
        QCOMPARE(getPanel(&p, "alfa", "../bare/m"), 0);
        QCOMPARE(QByteArray(p.name), QByteArray("-----"));
        QCOMPARE(p.feature.pmax, 0.0f);
        freePanel(&p);
        QCOMPARE(getPanel(&p, nullptr, "m"), -1);
        QCOMPARE(getPanel(nullptr, "alfa", "m"), -1);
    }

    // Three outcomes are told apart: the text of the first name line, "-----" when reading stops
    // at a bad line before a name is found, and "<null>", the test's word for a null pointer, when
    // the file ends without a usable name.
    void modelNames_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("name last") << QByteArray("version = " MERIDO_VERSION "\npmax = 1\nname = Last") << QByteArray("Last");
        // Comment and blank lines are passed over, the key may be in any case, and blanks before
        // the value go. The blank after "Mod A" stays and just the line ending, "\r\n", is
        // dropped.
        QTest::newRow("comments first") << QByteArray("# x\n\n  NAME=  Mod A \r\n") << QByteArray("Mod A ");
        QTest::newRow("first of two") << QByteArray("name = A\nname = B\n") << QByteArray("A");
        // The line "broken" ends the reading, so the good name line after it does not count.
        QTest::newRow("line without =") << QByteArray("version = 2\nbroken\nname = A\n") << QByteArray("-----");
        QTest::newRow("name note") << QByteArray("name <\nname = A\n") << QByteArray("-----");
        QTest::newRow("no name") << QByteArray("pmax = 1\n") << QByteArray("<null>");
        QTest::newRow("tilde") << QByteArray("name = ~\n") << QByteArray("<null>");
        QTest::newRow("empty value") << QByteArray("name =\n") << QByteArray("");
        QTest::newRow("empty file") << QByteArray() << QByteArray("<null>");
    }
    // Reads the same file by the plain list and by the list with rated data, which must agree on
    // the name. One node is expected because "iname" is not listed as a model.
    void modelNames()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, name);
        QVERIFY(write(Catalogue + "/b/m", content));
        QVERIFY(write(Catalogue + "/b/iname", "B\n"));
        _listModel* list = readListModelPanel("b");
        QVERIFY(list && !list->next);
        QCOMPARE(QByteArray(list->fileName), QByteArray("m"));
        QCOMPARE(list->name ? QByteArray(list->name) : QByteArray("<null>"), name);
        closeListModelBrand(list);
        // The list with the rated data names it alike.
        std::vector<_panelFeature> features;
        list = readListModelPanel("b", &features);
        QVERIFY(list && !list->next);
        QCOMPARE(features.size(), size_t(1));
        QCOMPARE(list->name ? QByteArray(list->name) : QByteArray("<null>"), name);
        closeListModelBrand(list);
    }

    // In contrast to the name, where the first line counts, a repeated value is overwritten by the
    // later one.
    void featureReading_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<float>("pmax");
        QTest::addColumn<float>("voc");
        QTest::addColumn<int>("type");
        QTest::newRow("all") << QByteArray(SampleModel) << 250.0f << 37.6f << 2;
        // voc is read as 40, then the bare "pmax" ends the reading, so pmax = 7 and type = 3 are
        // not reached and both stay 0.
        QTest::newRow("stops at a line without =")
            << QByteArray("name = A\nvoc = 40\npmax\npmax = 7\ntype = 3\n") << 0.0f << 40.0f << 0;
        QTest::newRow("empty value is 0") << QByteArray("pmax = 5\npmax =\nvoc = 1\n") << 0.0f << 1.0f << 0;
        // The version line does not count towards the limit: twelve pmax lines come before it,
        // "pmax = 13" after it is the thirteenth tag and is taken, and "pmax = 14" is the
        // fourteenth and is ignored, which leaves 13.
        QTest::newRow("13 tags at most")
            << QByteArray("pmax = 1\npmax = 2\npmax = 3\npmax = 4\npmax = 5\npmax = 6\npmax = 7\npmax = 8\n"
                          "pmax = 9\npmax = 10\npmax = 11\npmax = 12\nversion = 1\npmax = 13\npmax = 14\n")
            << 13.0f << 0.0f << 0;
        QTest::newRow("any case, comments") << QByteArray("# pmax = 9\nPMAX=9.5\nTyPe = 5\n") << 9.5f << 0.0f << 5;
    }
    void featureReading()
    {
        QFETCH(QByteArray, content);
        QFETCH(float, pmax);
        QFETCH(float, voc);
        QFETCH(int, type);
        QVERIFY(write(Catalogue + "/b/m", content));
        _panelFeature f;
        // Fills the struct with a pattern other than zero, so a field that getPanelFeature()
        // leaves unset cannot pass for a 0. The same is done before each of the later calls.
        std::memset(&f, 0x7f, sizeof f);
        QCOMPARE(getPanelFeature("b", "m", &f), 0);
        QCOMPARE(f.pmax, pmax);
        QCOMPARE(f.voc, voc);
        QCOMPARE(f.type, type);
        // The list with the rated data reads the same, whatever the name.
        std::vector<_panelFeature> features;
        closeListModelBrand(readListModelPanel("b", &features));
        QCOMPARE(features.size(), size_t(1));
        // Compares the whole struct, and so covers the fields that have no column of their own.
        QCOMPARE(std::memcmp(&features[0], &f, sizeof f), 0);
        std::memset(&f, 0x7f, sizeof f);
        getPanelFeature("b", "missing", &f);
        QCOMPARE(f.pmax, 0.0f);
        std::memset(&f, 0x7f, sizeof f);
        // This path ends at the very file that was just read, so the zeros show that a brand name
        // with a path in it is refused for its form, not for where it leads.
        getPanelFeature("../datapanel/b", "m", &f);
        QCOMPARE(f.tollm, 0.0f);
        QCOMPARE(f.pmax, 0.0f);
    }

    // The candidates come in a fixed order: the first word, the first two, the whole name, then
    // the whole name with a number. Each of the first four rows takes one more candidate away to
    // reach the next.
    void directoryNames_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("expected");  // a pattern
        QTest::newRow("first word") << "Alfa Beta Solar" << QStringList() << "alfa";
        QTest::newRow("two words") << "Alfa Beta Solar" << QStringList{"alfa"} << "alfa_beta";
        QTest::newRow("whole") << "Alfa Beta Solar" << QStringList{"alfa", "alfa_beta"} << "alfa_beta_solar";
        QTest::newRow("numbered") << "Alfa Beta Solar" << QStringList{"alfa", "alfa_beta", "alfa_beta_solar"}
                                  << "alfa_beta_solar_([0-9]|[1-9][0-9])";
        // Punctuation ends a word in the candidates, giving "alfa" and "alfa_beta", but this brand
        // has a single blank. After two taken names the search goes on to the numbered form,
        // although the plain "alfa_beta_solar" is free.
        QTest::newRow("punctuation not counted")
            << "Alfa-Beta Solar" << QStringList{"alfa", "alfa_beta"} << "alfa_beta_solar_[0-9]+";
        QTest::newRow("file does not take a name") << "Sun" << QStringList{"sun.file"} << "sun";
        QTest::newRow("leading blank skips the empty name") << " Sun" << QStringList() << "_sun";
        // Compare the row above: " Sun" has a blank and gets "_sun", while "-Sun" has none and
        // gets a number straight away.
        QTest::newRow("leading punctuation") << "-Sun" << QStringList() << "_sun_[0-9]+";
        QTest::newRow("empty brand") << "" << QStringList() << "_[0-9]+";
        QTest::newRow("long name cut to 63") << QString(300, 'x') << QStringList() << QString(63, 'x');
    }
    void directoryNames()
    {
        QFETCH(QString, brand);
        QFETCH(QStringList, taken);
        QFETCH(QString, expected);
        for (const QString& name : taken) {
            // The ending ".file" is a mark for this loop and not part of the name: "sun.file"
            // loses its five last characters and becomes a plain file "sun". Other entries become
            // directories.
            if (name.endsWith(".file"))
                QVERIFY(write(Catalogue + '/' + name.chopped(5), "x"));
            else
                QVERIFY(makeDir(name));
        }
        char* name = newNameDir(brand.toLatin1().constData());
        QVERIFY(name);
        // The pattern is tied to both ends, so that "alfa" does not match a result such as
        // "alfa_beta". The name itself serves as the failure message.
        QVERIFY2(QRegularExpression('^' + expected + '$').match(QString::fromLatin1(name)).hasMatch(), name);
        std::free(name);
    }

    void directoryNamesExhausted()
    {
        for (const char* name : {"alfa", "alfa_beta", "alfa_beta_solar"})
            QVERIFY(makeDir(name));
        // With the three plain names and the numbers 0 to 99 taken there is no candidate left, and
        // newNameDir() gives null instead of a name already in use. A null brand and a missing
        // catalogue give null as well.
        for (int k = 0; k < 100; ++k)
            QVERIFY(makeDir(QStringLiteral("alfa_beta_solar_%1").arg(k)));
        QVERIFY(!newNameDir("Alfa Beta Solar"));
        QVERIFY(!newNameDir(nullptr));
        QVERIFY(QDir(root->path(Catalogue)).removeRecursively());
        QVERIFY(!newNameDir("Gamma"));
    }

    // Same scheme as for directories, with one more candidate before the numbers: the whole name
    // followed by the power, where 250.4 becomes 250 and gives "xy_250_250".
    void fileNames_data()
    {
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first word") << QStringList() << "xy";
        QTest::newRow("whole name") << QStringList{"xy"} << "xy_250";
        QTest::newRow("with power") << QStringList{"xy", "xy_250"} << "xy_250_250";
        QTest::newRow("numbered") << QStringList{"xy", "xy_250", "xy_250_250"} << "xy_250_250_[0-9]+";
        QTest::newRow("directory does not take a name") << QStringList{"xy/"} << "xy";
    }
    void fileNames()
    {
        QFETCH(QStringList, taken);
        QFETCH(QString, expected);
        QVERIFY(write(Catalogue + "/alfa/iname", "Alfa\n"));
        // A trailing slash in the row stands for a directory, which must not take a file name; the
        // other entries are plain files.
        for (const QString& name : taken)
            QVERIFY(name.endsWith('/') ? makeDir("alfa/" + name) : write(Catalogue + "/alfa/" + name, "x"));
        char* name = newNameFile("XY 250", 250.4f, "alfa");
        QVERIFY(name);
        QVERIFY2(QRegularExpression('^' + expected + '$').match(QString::fromLatin1(name)).hasMatch(), name);
        std::free(name);
    }

    void fileNameFailures()
    {
        QVERIFY(makeDir("alfa"));
        // The directory exists and holds a file, so the null for "../datacompany" below comes from
        // the form of the name and not from a missing directory.
        QVERIFY(write("/meridodata/datacompany/xy", "x"));
        QVERIFY(!newNameFile("XY", 1.0f, "missing"));
        QVERIFY(!newNameFile(nullptr, 1.0f, "alfa"));
        QVERIFY(!newNameFile("XY", 1.0f, nullptr));
        char* name = newNameFile("XY", 1.0f, "../datacompany");
        QVERIFY(!name);
        name = newNameFile("!Top", 5.0f, "alfa");  // an empty first word is never a name
        QCOMPARE(QByteArray(name), QByteArray("_top"));
        std::free(name);
    }

    void brandList()
    {
        // Each entry is a case of its own: a second line to be ignored, a "\r" to be dropped, a
        // brand without "iname", one with an empty "iname", two brands of the same name, and a
        // plain file that is no brand.
        QVERIFY(write(Catalogue + "/alfa/iname", "Alfa Solar\nsecond line\n"));
        QVERIFY(write(Catalogue + "/beta/iname", "Beta\r\n"));
        QVERIFY(makeDir("noname"));
        QVERIFY(write(Catalogue + "/empty/iname", ""));
        QVERIFY(write(Catalogue + "/twin/iname", "Beta\n"));
        QVERIFY(write(Catalogue + "/stray", "not a brand"));

        QList<QString> labels;
        QList<int> maxima;
        // The progress dialog lives inside readListBrandPanel() and cannot be reached from here,
        // so an application-wide event filter notes its label and maximum at the moment it is
        // shown. Returning false lets the event go on to the dialog.
        struct Spy : QObject {
            QList<QString>* labels;
            QList<int>* maxima;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (auto* dialog = qobject_cast<QProgressDialog*>(watched); dialog && event->type() == QEvent::Show) {
                    *labels << dialog->labelText();
                    *maxima << dialog->maximum();
                }
                return false;
            }
        } spy;
        spy.labels = &labels;
        spy.maxima = &maxima;
        qApp->installEventFilter(&spy);
        _listBrand* list = readListBrandPanel(nullptr);
        qApp->removeEventFilter(&spy);
        QCOMPARE(labels, QList<QString>{"Read Brand..."});
        // The maximum is the number of brand directories: alfa, beta, noname, empty and twin make
        // 5, and the file "stray" is not counted.
        QCOMPARE(maxima, QList<int>{5});

        // New nodes go in at the head, so the list runs from the last entry read to the first.
        // Prepending while walking turns it back into the order of readdir().
        QStringList order;
        for (_listBrand* node = list; node; node = node->next)
            order.prepend(QString::fromLatin1(node->dirName));
        QCOMPARE(order, readdirOrder(root->path(Catalogue), true));
        // Gives null for an unknown directory; the checks below use the result directly, as the
        // order check above has already shown that all the directories are listed.
        auto brand = [&](const char* dir) {
            for (_listBrand* node = list; node; node = node->next)
                if (std::strcmp(node->dirName, dir) == 0)
                    return node;
            return static_cast<_listBrand*>(nullptr);
        };
        QCOMPARE(QByteArray(brand("alfa")->name), QByteArray("Alfa Solar"));
        QCOMPARE(QByteArray(brand("beta")->name), QByteArray("Beta"));
        QVERIFY(!brand("noname")->name);
        QCOMPARE(QByteArray(brand("empty")->name), QByteArray(""));

        // Lookups pass over the brand without a name and take the first match.
        _listBrand* found = findBrandPanel(list, "Beta");
        QVERIFY(found);
        // Which of "beta" and "twin" comes first depends on the file system, so no fixed directory
        // is expected. What must hold is that no earlier node has the name, and that the node
        // without a name is stepped over.
        for (_listBrand* node = list; node != found; node = node->next)
            QVERIFY(!node->name || std::strcmp(node->name, "Beta") != 0);
        QVERIFY(!findBrandPanel(list, "beta"));
        QVERIFY(!findBrandPanel(list, nullptr));
        QVERIFY(!findBrandPanel(nullptr, "Beta"));
        QCOMPARE(closeListBrandPanel(list), 0);
        QCOMPARE(closeListBrandPanel(nullptr), 0);

        // An empty catalogue and a missing one look the same to the caller: both give a null list.
        QVERIFY(QDir(root->path(Catalogue)).removeRecursively());
        QVERIFY(QDir().mkpath(root->path(Catalogue)));
        QVERIFY(!readListBrandPanel(nullptr));
        QVERIFY(QDir(root->path(Catalogue)).removeRecursively());
        QVERIFY(!readListBrandPanel(nullptr));
    }

    // Four of the entries are models. "m1" and "m3" share a name, "m2" has none but is listed all
    // the same, while "iname", the hidden ".m5.tmp" and the sub-directory must stay out.
    void modelList()
    {
        QVERIFY(write(Catalogue + "/b/iname", "B\n"));
        QVERIFY(write(Catalogue + "/b/m1", "name = One\n"));
        QVERIFY(write(Catalogue + "/b/m2", "pmax = 1\n"));
        QVERIFY(write(Catalogue + "/b/m3", "name = One\n"));
        QVERIFY(write(Catalogue + "/b/m4", "name = Four\n"));
        QVERIFY(write(Catalogue + "/b/.m5.tmp", "name = Half\n"));
        QVERIFY(makeDir("b/sub"));
        _listModel* list = readListModelPanel("b");
        QStringList order;
        for (_listModel* node = list; node; node = node->next)
            order.prepend(QString::fromLatin1(node->fileName));
        QStringList expected = readdirOrder(root->path(Catalogue + "/b"), false);
        expected.removeAll("iname");
        expected.removeAll(".m5.tmp");
        QCOMPARE(order, expected);
        QCOMPARE(names(list).size(), 4);

        _listModel* found = findModelPanel(list, "One");
        QVERIFY(found);
        // Either "m1" or "m3" may come first, so this checks that the match is the first one in
        // the list rather than a given file.
        for (_listModel* node = list; node != found; node = node->next)
            QVERIFY(!node->name || std::strcmp(node->name, "One") != 0);
        QCOMPARE(QByteArray(findModelPanel(list, "Four")->fileName), QByteArray("m4"));
        QVERIFY(!findModelPanel(list, "one"));
        // "-----" is the text shown in place of a name elsewhere; it must not find "m2", whose
        // name is null.
        QVERIFY(!findModelPanel(list, "-----"));
        // With the rated data: the same nodes, each with what getPanelFeature reads.
        std::vector<_panelFeature> features;
        _listModel* withData = readListModelPanel("b", &features);
        size_t k = 0;
        // Runs while either list has nodes, so lists of different length fail at the first check
        // in the loop instead of ending unnoticed with the shorter one.
        for (_listModel *a = list, *b = withData; a || b; a = a->next, b = b->next, ++k) {
            QVERIFY(a && b && k < features.size());
            QCOMPARE(QByteArray(b->fileName), QByteArray(a->fileName));
            QCOMPARE(b->name ? QByteArray(b->name) : QByteArray("<null>"),
                     a->name ? QByteArray(a->name) : QByteArray("<null>"));
            _panelFeature f;
            getPanelFeature("b", a->fileName, &f);
            QCOMPARE(features[k].pmax, f.pmax);
        }
        QCOMPARE(k, features.size());
        // The features follow the nodes, head first, while order is reversed. With k = 4 and "m2"
        // at position 1 of order, its data are at 4 - 1 - 1 = 2.
        QCOMPARE(features[k - 1 - size_t(order.indexOf("m2"))].pmax, 1.0f);
        closeListModelBrand(withData);
        QCOMPARE(closeListModelBrand(list), 0);
        QCOMPARE(closeListModelBrand(nullptr), 0);

        QVERIFY(write(Catalogue + "/e/iname", "E\n"));
        QVERIFY(!readListModelPanel("e"));
        QVERIFY(!readListModelPanel("missing"));
        QVERIFY(!readListModelPanel(".."));
        QVERIFY(!readListModelPanel(nullptr));
        // The vector still holds the four entries of the earlier call, so a refused brand must
        // also clear it; otherwise the caller would have data without nodes.
        QVERIFY(!readListModelPanel("..", &features) && features.empty());
    }

    // createDataDir() takes the display name first and the directory second, and folds the
    // directory to lower case. An existing directory is refused with its name left as it was, so
    // changing a name goes through updateBrand().
    void brandDirectories()
    {
        QCOMPARE(createDataDir("Gamma Sol", "Gamma"), 0);
        QCOMPARE(dirs(), QStringList{"gamma"});
        QCOMPARE(read(Catalogue + "/gamma/iname"), QByteArray("Gamma Sol\n"));
        QCOMPARE(createDataDir("Other", "gamma"), -1);
        QCOMPARE(read(Catalogue + "/gamma/iname"), QByteArray("Gamma Sol\n"));
        QCOMPARE(createDataDir(nullptr, "x"), -1);
        QCOMPARE(createDataDir("X", nullptr), -1);
        QCOMPARE(createDataDir("X", "../x"), -1);
        QCOMPARE(createDataDir("X", ".."), -1);
        // This is where "../x" would have ended up.
        QVERIFY(!QFile::exists(root->path("/meridodata/x")));

        QCOMPARE(updateBrand("gamma", "Gamma Nuova"), 0);
        QCOMPARE(read(Catalogue + "/gamma/iname"), QByteArray("Gamma Nuova\n"));
        // A rename must not create the brand; the checks below look for stray directories and for
        // writes into datacompany.
        QCOMPARE(updateBrand("missing", "M"), -1);
        QCOMPARE(updateBrand("../datacompany", "M"), -1);
        QCOMPARE(updateBrand("gamma", nullptr), -1);
        QVERIFY(QDir(root->path("/meridodata/datacompany")).isEmpty());
        QVERIFY(!QFile::exists(root->path("/meridodata/missing")));
        QCOMPARE(files("gamma"), QStringList{"iname"});
    }

    // A brand made by a program that is cut at any step is there whole, with
    // its name, or not at all; the next start leaves no trace of it.
    void cutBrandCreation()
    {
        int cuts = 0;
        testkit::CutResult result = testkit::CutResult::Cut;
        // n moves the cut one step further each round, so the creation is stopped at each of its
        // steps in turn. The loop ends with the first run that is no longer cut.
        for (int n = 1; result == testkit::CutResult::Cut; ++n) {
            // Starts each round from an empty catalogue, so that what an earlier cut left cannot
            // be taken for the result of this one.
            QVERIFY(QDir(root->path(Catalogue)).removeRecursively() && makeDir(""));
            result = testkit::cutBefore(n, [] { createDataDir("Gamma Sol", "Gamma"); });
            QVERIFY(result != testkit::CutResult::Failed);
            cuts += result == testkit::CutResult::Cut ? 1 : 0;
            // Keeps the names without a leading dot. An unfinished brand may still lie there under
            // a hidden name at this point.
            QStringList brands = dirs().filter(QRegularExpression("^[^.]"));
            if (!brands.isEmpty()) {
                QCOMPARE(brands, QStringList{"gamma"});
                QCOMPARE(files("gamma"), QStringList{"iname"});
                QCOMPARE(read(Catalogue + "/gamma/iname"), QByteArray("Gamma Sol\n"));
            }
            // The count must leave out a hidden leftover even before checkDirData() has removed
            // it. Afterwards dirs() is compared without the filter, so hidden directories must be
            // gone too.
            QCOMPARE(countFileDir(qPrintable(Catalogue), COUNT_DIRS), brands.size());
            checkDirData();
            QCOMPARE(dirs(), brands);
        }
        // Without this the test would pass with nothing proved if the very first run went through
        // uncut.
        QVERIFY(cuts >= 3);
        // A leftover of a cut in this run does not stand in the way.
        QVERIFY(QDir(root->path(Catalogue)).removeRecursively() && makeDir(".delta.tmp"));
        QVERIFY(write(Catalogue + "/.delta.tmp/.iname.tmp", "Del"));
        QCOMPARE(createDataDir("Delta", "delta"), 0);
        QCOMPARE(dirs(), QStringList{"delta"});
        QCOMPARE(files("delta"), QStringList{"iname"});
    }

    // A brand deleted by a program that is cut at any step is listed whole
    // (its models, its name and its link) or not at all, and the next start
    // leaves no trace of it; links go as links, their targets stay.
    void cutBrandDeletion()
    {
        // Sorted by name, as the directory listing below gives it. mid(2) skips "iname" and "link"
        // and leaves the five models to be written.
        const QStringList whole = {"iname", "link", "m1", "m2", "m3", "m4", "m5"};
        int cuts = 0, kept = 0;
        testkit::CutResult result = testkit::CutResult::Cut;
        for (int n = 1; result == testkit::CutResult::Cut; ++n) {
            QVERIFY(QDir(root->path(Catalogue)).removeRecursively() && makeDir(""));
            QCOMPARE(createDataDir("Gamma Sol", "gamma"), 0);
            for (const QString& model : whole.mid(2))
                QVERIFY(write(Catalogue + "/gamma/" + model, "name = " + model.toLatin1() + "\n"));
            QVERIFY(root->writeFile("/meridodata/datacompany/target", "kept\n"));
            QVERIFY(QFile::link(root->path("/meridodata/datacompany/target"), root->path(Catalogue + "/gamma/link")));
            // _exit() ends the process that runs the deletion and carries its outcome out as a
            // status, 0 for success and 3 for a deletion that reported failure.
            result = testkit::cutBefore(n, [] { _exit(deleteBrandDir("gamma") == 0 ? 0 : 3); });
            QVERIFY(result != testkit::CutResult::Failed);
            cuts += result == testkit::CutResult::Cut ? 1 : 0;
            QStringList brands = dirs().filter(QRegularExpression("^[^.]"));
            if (!brands.isEmpty()) {
                ++kept;
                QCOMPARE(brands, QStringList{"gamma"});
                // Links are part of this listing, so a brand that is still visible must hold all
                // seven entries: the models must not go one by one under the brand's own name.
                QCOMPARE(QDir(root->path(Catalogue + "/gamma")).entryList(QDir::AllEntries | QDir::System |
                                                                         QDir::NoDotAndDotDot), whole);
                QCOMPARE(read(Catalogue + "/gamma/iname"), QByteArray("Gamma Sol\n"));
            }
            checkDirData();
            QCOMPARE(QDir(root->path(Catalogue)).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                                          QDir::NoDotAndDotDot), brands);
            QCOMPARE(read("/meridodata/datacompany/target"), QByteArray("kept\n"));
        }
        // There must be more cuts than the seven entries of the brand, so that the cuts reach in
        // among the single removals.
        QVERIFY(cuts > whole.size());
        // Some cuts must fall while the brand is still listed and some after it has gone,
        // otherwise one of the two outcomes was not tested.
        QVERIFY(kept >= 1 && kept < cuts);
    }

    // A brand without a name, or with a sub-directory, goes all the same; a
    // brand entry that is a link goes as a link, its target stays; no brand
    // stays as it is.
    void deleteBrandDirCases()
    {
        QVERIFY(makeDir("noname/sub"));
        QVERIFY(write(Catalogue + "/noname/sub/x", "x"));
        QVERIFY(write(Catalogue + "/noname/m", "name = M\n"));
        // The target does not exist, so a check that follows the link would report nothing there
        // and leave an entry that keeps the directory from being removed.
        QVERIFY(symlink("/nowhere/at/all", qPrintable(root->path(Catalogue + "/noname/dangling"))) == 0);
        QCOMPARE(deleteBrandDir("noname"), 0);
        QVERIFY(makeDir("real"));
        QVERIFY(write(Catalogue + "/real/iname", "Real\n"));
        QVERIFY(write(Catalogue + "/file", "x"));
        QVERIFY(QFile::link(root->path(Catalogue + "/real"), root->path(Catalogue + "/linked")));
        QCOMPARE(deleteBrandDir("linked"), 0);
        QCOMPARE(deleteBrandDir("missing"), -1);
        // A plain file in the catalogue is no brand: the call fails and the file stays, as the
        // listing at the end shows.
        QCOMPARE(deleteBrandDir("file"), -1);
        QCOMPARE(deleteBrandDir("../datacompany"), -1);
        QCOMPARE(deleteBrandDir(nullptr), -1);
        QCOMPARE(testkit::dirEntries(root->path(Catalogue)), (QStringList{"file", "real"}));
        QCOMPARE(files("real"), QStringList{"iname"});
    }

    // A brand goes whole at any depth, a link deep inside going as a link;
    // the progress runs once per entry of the brand itself.
    void deleteBrandAtAnyDepth()
    {
        QCOMPARE(createDataDir("Deep", "deep"), 0);
        QString path = "deep";
        // Builds l1 to l7 inside one another, with a hidden file at each level, so a removal that
        // goes down a single level or overlooks hidden names would fail.
        for (int level = 1; level <= 7; ++level) {
            path += "/l" + QString::number(level);
            QVERIFY(makeDir(path));
            QVERIFY(write(Catalogue + '/' + path + "/.x.tmp", "x"));
        }
        QVERIFY(root->writeFile("/meridodata/datacompany/target", "kept\n"));
        QVERIFY(QFile::link(root->path("/meridodata/datacompany"), root->path(Catalogue + '/' + path + "/out")));
        int entries = 0;
        QCOMPARE(deleteBrandDir("deep", [&] { ++entries; }), 0);
        // The two are "iname" and "l1"; what lies inside "l1" is not reported.
        QCOMPARE(entries, 2);
        QCOMPARE(testkit::dirEntries(root->path(Catalogue)), QStringList());
        // The link at the deepest level points to this directory. Had the deletion followed it,
        // "target" would be gone.
        QCOMPARE(testkit::dirEntries(root->path("/meridodata/datacompany")), QStringList{"target"});
        QCOMPARE(createDataDir("Deep", "deep"), 0);
        QCOMPARE(files("deep"), QStringList{"iname"});
    }

    // What cannot be removed (no right to) leaves the brand under its own
    // name, listed with its name; a hidden leftover that cannot be removed
    // blocks neither a new brand of its name nor that brand's deletion.
    void unremovableBrandComesBack()
    {
        QCOMPARE(createDataDir("Gamma Sol", "gamma"), 0);
        for (const char* model : {"m1", "m2", "m3"})
            QVERIFY(write(Catalogue + "/gamma/" + model, QByteArray("name = ") + model + '\n'));
        {
            // The refusal lasts to the end of this block, so the listings after it see the state
            // that the failed deletion left.
            testkit::RefusedRemoval refused("m2");
            QCOMPARE(deleteBrandDir("gamma"), -1);
        }
        QCOMPARE(testkit::dirEntries(root->path(Catalogue)), QStringList{"gamma"});
        // "m1" and "m3" are gone, "m2" could not be removed, and "iname" must remain with it,
        // otherwise the brand would come back without a name.
        QCOMPARE(files("gamma"), (QStringList{"iname", "m2"}));
        _listBrand* list = readListBrandPanel(nullptr);
        QVERIFY(list && !list->next);
        QCOMPARE(QByteArray(list->name), QByteArray("Gamma Sol"));
        closeListBrandPanel(list);

        QVERIFY(write(Catalogue + "/.delta.tmp/keep", "x"));
        // Stays in force to the end of the test, so the cleaning, the new brand and its deletion
        // all meet a ".delta.tmp" that cannot be emptied. It is still there in the last listing.
        testkit::RefusedRemoval refused("keep");
        checkDirData();
        QCOMPARE(createDataDir("Delta", "delta"), 0);
        QCOMPARE(files("delta"), QStringList{"iname"});
        QCOMPARE(deleteBrandDir("delta"), 0);
        QCOMPARE(testkit::dirEntries(root->path(Catalogue)), (QStringList{".delta.tmp", "gamma"}));
    }

    // A brand entry that is a link is listed by itself, without a name or
    // models, and so is a brand whose "iname" is a link: nothing outside the
    // catalogue is read through them.
    void linkedBrandListedByItself()
    {
        // Gives the links real data to point at, so that a name or model read through them would
        // be visible in the results.
        QVERIFY(root->writeFile("/etc/outside/iname", "Outside\n"));
        QVERIFY(root->writeFile("/etc/outside/m", "NAME = Outside model\n"));
        QVERIFY(QFile::link(root->path("/etc/outside"), root->path(Catalogue + "/outside")));
        QVERIFY(write(Catalogue + "/real/own", "NAME = Own\n"));
        QVERIFY(QFile::link(root->path("/etc/outside/iname"), root->path(Catalogue + "/real/iname")));
        QVERIFY(QFile::link(root->path("/etc/outside/m"), root->path(Catalogue + "/real/m")));
        QStringList brands;
        _listBrand* list = readListBrandPanel(nullptr);
        for (const _listBrand* node = list; node; node = node->next)
            brands << QString("%1:%2").arg(node->dirName, node->name ? node->name : "-");
        closeListBrandPanel(list);
        brands.sort();
        // "-" stands for a null name. Both brands appear, but neither shows "Outside".
        QCOMPARE(brands, (QStringList{"outside:-", "real:-"}));
        QVERIFY(!readListModelPanel("outside"));
        _listModel* models = readListModelPanel("real");
        // Of the three entries in "real" just "own" is a regular file; the linked "iname" and "m"
        // give no node.
        QVERIFY(models && !models->next);
        QCOMPARE(QByteArray(models->name), QByteArray("Own"));
        closeListModelBrand(models);
        // The linked brand is listed but not counted as a directory, so the number is 1 although
        // the list has two nodes.
        QCOMPARE(countFileDir(DIR_PANEL, COUNT_DIRS), 1);
        // Rated data are read from the brand's own files only.
        QVERIFY(root->writeFile("/etc/outside/r", "pmax = 250.00\n"));
        QVERIFY(write(Catalogue + "/real/rated", "pmax = 240.00\n"));
        QVERIFY(QFile::link(root->path("/etc/outside/r"), root->path(Catalogue + "/real/r")));
        // One regular file and two ways through a link: a linked brand directory, and a linked
        // file in a real brand. The first must give 240, the others 0 and not the 250 stored
        // outside.
        const std::pair<const char*, const char*> reads[] = {{"real", "rated"}, {"outside", "r"}, {"real", "r"}};
        for (auto [brand, model] : reads) {
            _panelFeature feature{};
            getPanelFeature(brand, model, &feature);
            // The std::string makes this a comparison of text; two const char* would be compared
            // by address.
            QCOMPARE(feature.pmax, model == std::string("rated") ? 240.0f : 0.0f);
        }
    }

    // Every failed write keeps what was stored and leaves no stray file.
    void failedWrites_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("full file system") << true;
        QTest::newRow("read-only directory") << false;
    }
    void failedWrites()
    {
        QFETCH(bool, full);
        _panel p = samplePanel();
        QCOMPARE(saveNewDataPanel(&p), 0);
        const QString brandDir = root->path(Catalogue + "/alfa");
        p.feature.pmax = 999.0f;
        {
            // A limit of 8 is below the length of each text written here; the shortest, "Delta
            // Solar Energy" with its newline, has 19 bytes. The read-only row gets a limit too
            // high to matter.
            testkit::FileSizeLimit limit(full ? 8 : 1L << 30);
            // Permission bits do not hold back the superuser, so the read-only row would not fail
            // in a run with such rights without this.
            testkit::OrdinaryPermissions ordinary;
            if (!full) {
                // The directories can still be entered and read, but no file can be created,
                // renamed or removed in them.
                QVERIFY(QFile::setPermissions(brandDir, QFile::ReadOwner | QFile::ExeOwner));
                QVERIFY(QFile::setPermissions(root->path(Catalogue), QFile::ReadOwner | QFile::ExeOwner));
            }
            QCOMPARE(saveDataPanel(&p), -1);
            QCOMPARE(updateBrand("alfa", "A much longer brand name"), -1);
            QCOMPARE(createDataDir("Delta Solar Energy", "delta"), -1);
            // The write permission comes back before the checks, since the tree cannot be removed
            // at the end of the test without it.
            for (const QString& path : {brandDir, root->path(Catalogue)})
                QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        // The stored pmax must still be 250.00, not the 999 of the failed save, and the listings
        // must show no half-written file and no "delta".
        QCOMPARE(read(Catalogue + "/alfa/xy_250"), QByteArray(SampleModel));
        QCOMPARE(read(Catalogue + "/alfa/iname"), QByteArray("Alfa Beta Solar\n"));
        QCOMPARE(files("alfa"), (QStringList{"iname", "xy_250"}));
        QCOMPARE(dirs(), QStringList{"alfa"});
        freePanel(&p);
    }

    // Names typed on screen are stored as Latin-1 bytes, and every stored
    // byte, UTF-8 ones included, comes back to the screen and to the file
    // unchanged.
    void latin1RoundTrip()
    {
        const QString brand = QStringLiteral("Énergie Solaire Società");
        const QString model = QStringLiteral("Módulo ÑÜ 250 €");
        QByteArray brandBytes = panelBytes(brand);
        // One byte per character: in UTF-8 the É and the à would take two bytes each and the sizes
        // would differ.
        QCOMPARE(brandBytes.size(), brand.size());
        char* dir = newNameDir(brandBytes.constData());
        // Lower-casing leaves bytes beyond ASCII alone, so the É stays a capital in the directory
        // name.
        QCOMPARE(QByteArray(dir), QByteArray("\xc9nergie"));
        QCOMPARE(createDataDir(brandBytes.constData(), dir), 0);
        const QByteArray brandPath = root->path(Catalogue).toLocal8Bit() + '/' + dir;
        QCOMPARE(readRaw(brandPath + "/iname"), brandBytes + '\n');

        QByteArray modelBytes = panelBytes(QStringLiteral("Módulo ÑÜ 250"));
        char* file = newNameFile(modelBytes.constData(), 250.0f, dir);
        // The literal is split because "d" is a hexadecimal digit and would otherwise be read as
        // part of the escape.
        QCOMPARE(QByteArray(file), QByteArray("m\xf3" "dulo"));
        _panel p{};
        p.brandName = strdup(brandBytes.constData());
        // From here on the panel owns dir and file, and freePanel() releases them at the end.
        // brandPath already holds its own copy of the text.
        p.brandDir = dir;
        p.name = strdup(modelBytes.constData());
        p.modelFile = file;
        QCOMPARE(saveDataPanel(&p), 0);
        QVERIFY(readRaw(brandPath + "/m\xf3" "dulo").startsWith("version = " MERIDO_VERSION "\nname = " + modelBytes + "\npmax = "));

        _listBrand* brands = readListBrandPanel(nullptr);
        _listBrand* node = findBrandPanel(brands, panelBytes(brand).constData());
        QVERIFY(node);
        QCOMPARE(panelText(node->name), brand);
        _listModel* models = readListModelPanel(node->dirName);
        QVERIFY(models);
        QCOMPARE(panelText(models->name), QStringLiteral("Módulo ÑÜ 250"));
        // The way a choice on screen goes back to the list: stored bytes to text, text to bytes,
        // and the lookup must hit the same node.
        QVERIFY(findModelPanel(models, panelBytes(panelText(models->name)).constData()) == models);
        closeListModelBrand(models);
        closeListBrandPanel(brands);
        QCOMPARE(panelBytes(model).right(1), QByteArray("?"));  // beyond Latin-1

        // The two bytes c3 a8 are read as two Latin-1 characters. The screen shows them as such,
        // but turning them back gives the same two bytes, so an edit of the brand does not alter
        // the file.
        const QByteArray utf8 = QByteArray("Sol\xc3\xa8");
        QVERIFY(write(Catalogue + "/u/iname", utf8 + '\n'));
        _panel back{};
        QVERIFY(write(Catalogue + "/u/m", "name = " + utf8 + '\n'));
        QCOMPARE(getPanel(&back, "u", "m"), 0);
        QCOMPARE(panelBytes(panelText(back.brandName)), utf8);
        QCOMPARE(updateBrand("u", panelBytes(panelText(back.brandName)).constData()), 0);
        QCOMPARE(read(Catalogue + "/u/iname"), utf8 + '\n');
        freePanel(&back);
        freePanel(&p);
        removeRaw(brandPath);
    }

    // Both functions store the old working directory in the caller's buffer before changing it, so
    // the caller can go back with chdir(). The return codes tell a bad argument, a buffer that is
    // too small and a missing directory apart.
    void workingDirectory()
    {
        char saved[4096];
        char before[4096];
        QVERIFY(getcwd(before, sizeof before));
        QCOMPARE(chDataPanelDir(nullptr, 10), -3);
        QCOMPARE(chDataPanelDir(saved, 0), -3);
        QCOMPARE(chDataPanelDir(saved, 2), -2);
        QCOMPARE(chDataPanelDir(saved, sizeof saved), 0);
        char here[4096];
        QVERIFY(getcwd(here, sizeof here));
        // getcwd() gives a path with links resolved, so the expected path must be made canonical
        // as well.
        QCOMPARE(QString::fromLocal8Bit(here), QDir(root->path(Catalogue)).canonicalPath());
        QCOMPARE(QByteArray(saved), QByteArray(before));
        // Goes back before the next part, whose checks of failed calls compare with the starting
        // directory.
        QCOMPARE(chdir(saved), 0);

        QVERIFY(makeDir("alfa"));
        QCOMPARE(chSubDir(saved, sizeof saved, nullptr), -4);
        QCOMPARE(chSubDir(saved, 2, "alfa"), -3);
        QCOMPARE(chSubDir(saved, sizeof saved, "missing"), -1);
        QCOMPARE(chSubDir(saved, sizeof saved, ".."), -1);
        // None of the four failed calls may leave the process in the catalogue, not even
        // "missing", where the catalogue exists and just the sub-directory does not.
        QVERIFY(getcwd(here, sizeof here));
        QCOMPARE(QByteArray(here), QByteArray(before));
        QCOMPARE(chSubDir(saved, sizeof saved, "alfa"), 0);
        QVERIFY(getcwd(here, sizeof here));
        QVERIFY(QByteArray(here).endsWith("/datapanel/alfa"));
        QCOMPARE(chdir(saved), 0);

        // The same call now fails one level higher: chSubDir() gives -2 for the missing catalogue,
        // where it gave -1 for a missing sub-directory.
        QVERIFY(QDir(root->path(Catalogue)).removeRecursively());
        QCOMPARE(chDataPanelDir(saved, sizeof saved), -1);
        QCOMPARE(chSubDir(saved, sizeof saved, "alfa"), -2);
        QVERIFY(getcwd(here, sizeof here));
        QCOMPARE(QByteArray(here), QByteArray(before));

        // Every other function is back where it started, also on failure.
        QVERIFY(!readListModelPanel("alfa"));
        QVERIFY(!newNameDir("x"));
        QVERIFY(getcwd(here, sizeof here));
        QCOMPARE(QByteArray(here), QByteArray(before));
    }
};

MERIDO_TEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
