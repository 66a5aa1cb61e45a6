// Opens the archive and catalogue list screens on a data root made through
// the storage writers (5,000 module and 1,000 string measurements, 2,000
// installations of 5 measurements, 1,000 companies of 3 installations, 50
// brands of 100 models), on one of a fifth of its size and on an empty one,
// each timed from the open call to its rows laid out against the raw read
// (open, read to the end, close) of the files it must read, in the same
// round, the three roots in turn in each round; the "storage alone" rows
// make a list reader's reads without a screen. Prints for each screen its
// best and median of five on the three roots, its growth from the fifth to the whole, its cost beyond its fixed
// cost of opening (whole less fifth) against the raw read that difference
// adds, and that fixed cost: the fifth's time less the beyond ratio times its
// raw read (what the line through both roots gives for no data), or for the
// screens whose reads hardly grow with the root, the fifth's time. The
// verdict against the bounds takes the best of five, the least disturbed by a
// busy machine.
//   TMPDIR=/dev/shm bench_archivescreens [NAME]    (the writers sync every
//   file; NAME: only the screens whose names begin with it)
#include "archive/companyscreens.h"
#include "archive/installationscreens.h"
#include "archive/listmeasures.h"
#include "catalogue/editbrand.h"
#include "catalogue/findpanel.h"
#include "catalogue/listpanel.h"
#include "measurement/referencepanel.h"
#include "screenkit/look.h"
#include "storage/catalogue.h"
#include "storage/company.h"
#include "storage/installation.h"
#include "storage/measures.h"
#include "sim/root.h"
#include "tests/kit/datatree.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The count is odd, so median() finds a true middle: of five sorted times, the one at index 2.
constexpr int Rounds = 5;
// Pmax of the search's one criterion, bounds included.
constexpr float SearchMin = 150;
// saveModel gives whole Pmax values from 100 to 399, so 150 to 350 with both ends lets through 201
// of the 300, about two thirds of the models.
constexpr float SearchMax = 350;

// Totals for a whole root, except models, which counts the models of each brand.
struct Sizes {
    int panels, strings, installations, companies, brands, models;
};
constexpr Sizes Whole = {5000, 1000, 2000, 1000, 50, 100};
// The models of a brand stay at 100 while the brands drop to 10, so the catalogue holds 1,000
// models against 5,000, a fifth like the rest.
constexpr Sizes Fifth = {1000, 200, 400, 200, 10, 100};
constexpr Sizes Empty = {0, 0, 0, 0, 0, 0};

// The bounds of the cost beyond the fixed cost against the raw read, by the
// processor the benchmark runs on; the board's is slower.
#if defined(__arm__)
constexpr double StorageBound = 0;
// With StorageBound at 0 on this processor, main gives the "storage alone" rows no verdict; only
// list and search screens can fail the run.
constexpr double ListBound = 2;
constexpr double SearchBound = 3;
#else
// A ratio of growths, not of whole times: when the raw read grows by 40 ms from the fifth to the
// whole, a reader held to 1.25 may grow by 50 ms.
constexpr double StorageBound = 1.25;
constexpr double ListBound = 1.6;
constexpr double SearchBound = 2.5;
#endif

const char* const Cities[] = {"Roma", "Milano", "Bolzano", "Reggio nell'Emilia", "San Giovanni in Persiceto",
                              "Aosta", "Castelnuovo di Garfagnana"};
const char* const Surnames[] = {"Rossi", "Bianchi", "Esposito", "Colombo", "Ferrari & Figli Impianti Solari",
                                "De Santis", "Russo"};
// Picked by n % 6, so every sixth measurement, from n = 2 on, has an empty comment.
const char* const Comments[] = {"Stringa 3, tetto sud", "falda est", "",
                                "Modulo sostituito dopo la grandinata, verificare il fissaggio della cornice",
                                "tettoia parcheggio, fila 2", "A"};

using Files = std::vector<std::string>;

// Every file of paths read to its end; the bytes read.
long long readRaw(const Files& paths)
{
    // One buffer for all calls keeps allocation out of the raw figure, and ties the function to a
    // single thread.
    static char buffer[65536];
    long long total = 0;
    for (const std::string& path : paths) {
        int fd = open(path.c_str(), O_RDONLY);
        ssize_t got;
        // Reading goes on until read returns 0, so a file with content costs at least two read
        // calls, the last of them empty.
        while (fd >= 0 && (got = read(fd, buffer, sizeof buffer)) > 0)
            total += got;
        if (fd >= 0)
            close(fd);
    }
    return total;
}

// Plain files directly in dir, hidden ones too, sorted by name; subdirectories are not entered and
// a missing directory gives an empty list. The default skip is empty and so leaves nothing out.
Files filesOf(const QString& dir, const QString& skip = QString())
{
    Files paths;
    const QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : names)
        if (name != skip)
            paths.push_back((dir + '/' + name).toStdString());
    return paths;
}

// For the screens that read every record once to make the list and once more for its row.
Files twice(Files paths)
{
    const size_t n = paths.size();
    // n was taken before the loop because paths grows inside it. Appending an element of the
    // vector to itself is allowed even when the storage moves.
    for (size_t k = 0; k < n; ++k)
        paths.push_back(paths[k]);
    return paths;
}

Files operator+(Files a, const Files& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The number n spelt as date and time: 80 to a day, 25 days to a month, strings 12 hours after
// modules. Module 4321 gives month 1 + 2, day 1 + 54 % 25 = 5, hour 0, minute 5, second 4321 % 7 =
// 2, so "20260305-000502". Date, hour and minute first repeat at n = 24000, far above the sizes
// used.
std::string measureName(int n, _meaType kind)
{
    char name[64];
    std::snprintf(name, sizeof name, "2026%02d%02d-%02d%02d%02d", 1 + n / 2000 % 12, 1 + n / 80 % 25,
                  kind == MEA_STRING ? 12 + n % 80 / 10 : n % 80 / 10, n % 10 * 5, n % 7);
    return name;
}

bool saveMeasure(int n, _meaType kind)
{
    const std::string name = measureName(n, kind);
    _measure rec;
    // Zeroed first so that the members not set below are null or 0 when the record is saved and
    // then released.
    std::memset(static_cast<void*>(&rec), 0, sizeof rec);
    // The texts are cut from the name by position: "20260305-000502" gives "2026/03/05" here and
    // "00:05:02" for mtime, index 8 being the dash. They are heap copies because freeMeasureData
    // is given the record at the end.
    rec.mdata = strdup(("2026/" + name.substr(4, 2) + '/' + name.substr(6, 2)).c_str());
    rec.mtime = strdup((name.substr(9, 2) + ':' + name.substr(11, 2) + ':' + name.substr(13, 2)).c_str());
    rec.mcom = strdup(Comments[n % std::size(Comments)]);
    rec.mnpan = 1 + n % 3;
    // A straight line instead of a real curve: current rises from 0 and voltage falls from 37.6,
    // each stopping one step short of its far end. The mpmax set below, 200 to 249, is not worked
    // out from these points.
    for (int k = 0; k < RAMP_POINTS; ++k) {
        rec.curve.i[k] = 8.8f * static_cast<float>(k) / RAMP_POINTS;
        rec.curve.v[k] = 37.6f - 37.6f * static_cast<float>(k) / RAMP_POINTS;
    }
    rec.mpmax = 200.0f + n % 50;
    bool saved = saveMeasuresData(&rec, kind, 123) > 0;
    freeMeasureData(&rec);
    return saved;
}

// Saves installation n with four module measurements and one string, and hands back its file name
// through file, for saveCompany to list.
bool saveInstallation(int n, const Sizes& sizes, std::string* file)
{
    // The record only borrows these buffers and the constant texts, so it must not be released as
    // a whole; just its two lists, which are built here, are closed at the end.
    char id[64], street[96], nstri[16], npowe[16], name[256];
    // Every 97th installation, from 0 on, gets a long id, so that the rows are not all of one
    // width.
    std::snprintf(id, sizeof id, "IMP%05d%s", n, n % 97 == 0 ? " impianto a terra della cooperativa" : "");
    std::snprintf(street, sizeof street, "Via Roma %d", n);
    std::snprintf(nstri, sizeof nstri, "%d", 1 + n % 9);
    std::snprintf(npowe, sizeof npowe, "%d.50", 3 + n % 40);
    _installation record{};
    record.id = id;
    record.city = const_cast<char*>(Cities[n % std::size(Cities)]);
    record.zip = const_cast<char*>("00100");
    record.prov = const_cast<char*>("RM");
    record.street = street;
    record.nstri = nstri;
    record.npowe = npowe;
    // Steps of five with four taken: installation 1 lists modules 5 to 8, and module 9 belongs to
    // none. The remainder wraps round, so on the whole root installation 1000 lists the same
    // modules as installation 0.
    for (int k = 0; k < 4; ++k)
        record.pmea = addItemOnListFileMeaPanel(record.pmea, measureName((5 * n + k) % sizes.panels, MEA_PANEL).c_str());
    record.smea = addItemOnListFileMeaString(record.smea, measureName(n % sizes.strings, MEA_STRING).c_str());
    const bool named = newNameFileInstallation(id, name) != nullptr;
    // Without a file name nothing is saved, and the lists are still closed below.
    const bool saved = named && saveDataInstallation(&record) > 0;
    closeListFileMeaPanel(record.pmea);
    closeListFileMeaString(record.smea);
    *file = name;
    return saved;
}

// Saves company n with three installations; the vector must not be empty, as its size is a divisor
// below.
bool saveCompany(int n, const std::vector<std::string>& installations)
{
    char surn[96], nin[32], code[32], name[256];
    std::snprintf(surn, sizeof surn, "%s %04d", Surnames[n % std::size(Surnames)], n);
    std::snprintf(nin, sizeof nin, "RSSMRA%02dA01H%03dZ", n % 100, n % 1000);
    std::snprintf(code, sizeof code, "C%05d", n);
    _company record{};
    record.surn = surn;
    record.name = const_cast<char*>("Mario");
    record.nin = nin;
    // Every fifth company has a null code, so the lists also meet records without one.
    record.code = n % 5 == 0 ? nullptr : code;
    record.city = const_cast<char*>(Cities[n % std::size(Cities)]);
    record.street = const_cast<char*>("Via Garibaldi 1");
    record.phone = const_cast<char*>("06 1234567");
    record.email = const_cast<char*>("info@example.com");
    // Three in a row, wrapping at the end: with 2,000 installations company 666 lists numbers
    // 1998, 1999 and 0. Some installations therefore belong to two companies.
    for (int k = 0; k < 3; ++k)
        record.sinst = addItemOnListInstallation(record.sinst,
                                                 installations[(3 * n + k) % installations.size()].c_str());
    const bool saved = newNameFileCompany(surn, name) && saveDataCompany(&record) > 0;
    closeListFileInstallation(record.sinst);
    return saved;
}

bool saveModel(int brand, int model)
{
    char brandName[64], brandDir[64], name[64], file[64];
    std::snprintf(brandName, sizeof brandName, "Brand %02d Solar", brand);
    std::snprintf(brandDir, sizeof brandDir, "brand%02d", brand);
    std::snprintf(name, sizeof name, "%s %03d-%02d", model % 11 == 0 ? "Monocristallino" : "PV", model, brand);
    std::snprintf(file, sizeof file, "m%03d", model);
    // Numbers the models through all brands; it stays unique as long as a brand has at most 100
    // models.
    const int k = brand * 100 + model;
    _panel p{};
    p.brandName = brandName;
    p.brandDir = brandDir;
    p.name = name;
    p.modelFile = file;
    // 37 and 300 share no factor, so 300 consecutive models take each Pmax from 100 to 399 once,
    // in scattered order: k = 0, 1, 2 give 100, 137, 174.
    p.feature.pmax = 100.0f + static_cast<float>(k * 37 % 300);
    p.feature.vmpp = 30.0f + static_cast<float>(k % 13);
    // Derived from the two values above so that vmpp times impp gives pmax again; voc and isc then
    // lie 20 and 7 per cent above their working point values.
    p.feature.impp = p.feature.pmax / p.feature.vmpp;
    p.feature.voc = p.feature.vmpp * 1.2f;
    p.feature.isc = p.feature.impp * 1.07f;
    p.feature.type = CELL_MONOCRYSTALLINE;
    p.feature.kvoc = -0.32f;
    // This writer reports success with 0, unlike the measurement, installation and company
    // writers, where a result above 0 is success.
    return saveNewDataPanel(&p) == 0;
}

// Fills the data root in force at the time of the call, and stops at the first record that cannot
// be saved.
bool fill(const Sizes& sizes)
{
    for (int n = 0; n < sizes.panels; ++n)
        if (!saveMeasure(n, MEA_PANEL))
            return false;
    for (int n = 0; n < sizes.strings; ++n)
        if (!saveMeasure(n, MEA_STRING))
            return false;
    // Collects the file names by installation number; the companies are written afterwards because
    // they refer to them.
    std::vector<std::string> installations(static_cast<size_t>(sizes.installations));
    for (int n = 0; n < sizes.installations; ++n)
        if (!saveInstallation(n, sizes, &installations[static_cast<size_t>(n)]))
            return false;
    for (int n = 0; n < sizes.companies; ++n)
        if (!saveCompany(n, installations))
            return false;
    for (int b = 0; b < sizes.brands; ++b)
        for (int m = 0; m < sizes.models; ++m)
            if (!saveModel(b, m))
                return false;
    return true;
}

// Runs what is pending: posted events, the lists' delayed layouts, paints.
void settle()
{
    // Handling an event may post further ones, so a single pass could leave a layout undone. The
    // number of passes is fixed, so a screen that keeps posting events cannot hold the benchmark
    // up.
    for (int k = 0; k < 3; ++k) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// One entry in each vector per round, for one screen on one root; rows is overwritten each round
// and keeps the last count.
struct Times {
    std::vector<double> screen, raw;
    int rows = 0;
};

double best(std::vector<double> v) { return *std::min_element(v.begin(), v.end()); }
// Sorts its own copy, so the times stay in round order for the caller. The vector must not be
// empty, here as in best().
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Opens a screen; returns it and the rows it shows once settled.
using Opener = std::function<QWidget*(int* rows)>;

// The name is also the key of main's results and what the command line argument is matched
// against, so no two rows may share one.
struct Screen {
    const char* name;
    std::function<Files(const testkit::DataTree&)> reads;
    Opener open;
    // Screens under a bound: the most time beyond the fixed cost against the
    // raw read that difference adds; 0 for none.
    double bound;
};

double msSince(const QElapsedTimer& timer) { return timer.nsecsElapsed() / 1e6; }

// The rounds of a screen on every root, taken in turn so that a change in the
// machine's load meets all of them alike.
template <size_t N>
std::array<Times, N> measure(const Screen& screen, const std::array<std::unique_ptr<testkit::DataTree>, N>& trees)
{
    // The paths are gathered before any timing, so the raw figure does not include the listing of
    // directories.
    std::array<Files, N> files;
    for (size_t k = 0; k < N; ++k) {
        files[k] = screen.reads(*trees[k]);
        readRaw(files[k]);  // warm the cache
    }
    std::array<Times, N> times;
    for (int round = 0; round < Rounds; ++round) {
        for (size_t k = 0; k < N; ++k) {
            sim::AtRoot atRoot(trees[k]->dir());
            QElapsedTimer timer;
            timer.start();
            readRaw(files[k]);
            times[k].raw.push_back(msSince(timer));
            // Work left pending is done here, between the two timings, so that it is not charged
            // to the screen about to open.
            settle();
            timer.restart();
            // The openers settle the screen themselves before they return, so layout and painting
            // count in its time, while deleting it does not.
            QWidget* shown = screen.open(&times[k].rows);
            times[k].screen.push_back(msSince(timer));
            // The "storage alone" rows return null, for which delete does nothing.
            delete shown;
            settle();
        }
    }
    return times;
}

int listRows(QListWidget* list)
{
    settle();
    return list->count();
}

// Called with the screen already constructed; it settles it, counts the rows and passes the screen
// on for measure() to delete.
template <class Screen>
QWidget* openList(Screen* screen, QListWidget* list, int* rows)
{
    *rows = listRows(list);
    return screen;
}

template <class Chooser>
QWidget* openChooser(int* rows)
{
    auto* screen = new Chooser(nullptr, SELECT_OPEN);
    settle();
    *rows = screen->combo->count();
    return screen;
}

template <class List>
QWidget* openRecordList(int* rows)
{
    auto* screen = new List(nullptr);
    return openList(screen, screen->itemList, rows);
}

// What the record lists read, without a screen: the list, then each record.
template <class Node, class Record>
Opener readRecords(Node* (*readList)(QWidget*), Record* (*read)(const char*), Record* (*release)(Record*),
                   int (*closeList)(Node*))
{
    // The function pointers are captured by value, as the opener outlives this call. Each record
    // is released before the next is read, so only one is held at a time.
    return [=](int* rows) -> QWidget* {
        Node* list = readList(nullptr);
        *rows = 0;
        for (Node* node = list; node; node = node->next, ++*rows)
            release(read(node->fileName));
        closeList(list);
        return nullptr;
    };
}

// The brands given to the screen opened last. They are kept here because the screen is still alive
// when its opener returns; the next opener releases them, after measure() has deleted that screen.
_listBrand* brandsRead = nullptr;

// The table of what is timed. The files named in a row must match what its screen reads, repeats
// included, or its ratios mean nothing. The helpers are captured by value because the openers
// outlive this function.
std::vector<Screen> screens()
{
    auto catalogue = [](const testkit::DataTree& tree) { return tree.path(QStringLiteral("/meridodata/datapanel")); };
    auto brandFiles = [catalogue](const testkit::DataTree& tree) {
        Files files;
        for (const QString& brand : tree.dirs(QStringLiteral("/meridodata/datapanel")))
            files.push_back((catalogue(tree) + '/' + brand + QStringLiteral("/iname")).toStdString());
        return files;
    };
    // Leaves out iname, which brandFiles counts separately.
    auto modelFiles = [catalogue](const testkit::DataTree& tree, const QString& brand) {
        return filesOf(catalogue(tree) + '/' + brand, QStringLiteral("iname"));
    };
    auto allModels = [modelFiles](const testkit::DataTree& tree) {
        Files files;
        for (const QString& brand : tree.dirs(QStringLiteral("/meridodata/datapanel")))
            files = files + modelFiles(tree, brand);
        return files;
    };
    // Keeps only the pointer, so path must be a string literal or live as long as the table.
    auto dir = [](const char* path) {
        return [path](const testkit::DataTree& tree) { return filesOf(tree.path(QString::fromLatin1(path))); };
    };
    // At most one file, and none from an empty list, as on the empty root. The choosers are
    // charged with every record once and the first one again.
    auto first = [](Files files) { return Files(files.begin(), files.begin() + std::min<size_t>(1, files.size())); };
    const auto panels = dir("/meridodata/datameapanel");
    const auto strings = dir("/meridodata/datameastring");
    const auto installations = dir("/meridodata/datainstallation");
    const auto companies = dir("/meridodata/datacompany");

    auto listMeasures = [](_meaType kind, _selectType mode) {
        return [kind, mode](int* rows) {
            auto* screen = new ListMeasures(nullptr, kind, mode);
            return openList(screen, screen->itemList, rows);
        };
    };
    // Reads the list and no single record after it, so its rows name each file once and not twice.
    auto readMeasures = [](_meaType kind) {
        return [kind](int* rows) -> QWidget* {
            _listMeasures* list = readListMeasures(nullptr, kind);
            *rows = 0;
            for (_listMeasures* node = list; node; node = node->next)
                ++*rows;
            closeListMeasures(list);
            return nullptr;
        };
    };
    // The brand list is read anew inside the timed call, which is why the rows using this also
    // count brandFiles among their reads.
    auto withBrands = [](const std::function<QWidget*(_listBrand*, int*)>& open) {
        return [open](int* rows) {
            closeListBrandPanel(brandsRead);
            brandsRead = readListBrandPanel(nullptr);
            return open(brandsRead, rows);
        };
    };
    return {
        {"FindPanel, Pmax bounds", [=](const testkit::DataTree& tree) { return brandFiles(tree) + allModels(tree); },
         withBrands([](_listBrand* brands, int* rows) {
             auto* screen = new FindPanel(nullptr, brands);
             // Both limits and the criterion's flag are set before findPanelInDB is called
             // directly, without any simulated key or click.
             screen->pmaxMinEdit->setText(FindPanel::floatToString(SearchMin));
             screen->pmaxMaxEdit->setText(FindPanel::floatToString(SearchMax));
             screen->findPmax = true;
             screen->findPanelInDB();
             return openList(screen, screen->findList, rows);
         }),
         SearchBound},
        {"FindPanel storage alone", [=](const testkit::DataTree& tree) { return brandFiles(tree) + allModels(tree); },
         withBrands([](_listBrand* brands, int* rows) {
             *rows = 0;
             // Counts all models, not only those within the Pmax limits, so its row count is
             // higher than that of the search above.
             for (_listBrand* b = brands; b; b = b->next) {
                 std::vector<_panelFeature> features;
                 _listModel* models = readListModelPanel(b->dirName, &features);
                 for (_listModel* m = models; m; m = m->next)
                     ++*rows;
                 closeListModelBrand(models);
             }
             return nullptr;
         }),
         StorageBound},
        {"ListMeasures modules, open", panels, listMeasures(MEA_PANEL, SELECT_OPEN), ListBound},
        {"ListMeasures modules, delete", panels, listMeasures(MEA_PANEL, SELECT_DELETE), ListBound},
        {"ListMeasures modules, add", panels, listMeasures(MEA_PANEL, SELECT_ADD), ListBound},
        {"ListMeasures modules storage alone", panels, readMeasures(MEA_PANEL), StorageBound},
        {"ListMeasures strings, open", strings, listMeasures(MEA_STRING, SELECT_OPEN), ListBound},
        {"ListMeasures strings storage alone", strings, readMeasures(MEA_STRING), StorageBound},
        {"SelectInstallation", [=](const testkit::DataTree& tree) { return installations(tree) + first(installations(tree)); },
         openChooser<SelectInstallation>, ListBound},
        {"ListInstallation", [=](const testkit::DataTree& tree) { return twice(installations(tree)); },
         openRecordList<ListInstallation>, ListBound},
        {"ListInstallation storage alone", [=](const testkit::DataTree& tree) { return twice(installations(tree)); },
         readRecords(readListInstallation, readInstallationFromFile, freeInstallation, closeListInstallation),
         StorageBound},
        {"SelectCompany", [=](const testkit::DataTree& tree) { return companies(tree) + first(companies(tree)); },
         openChooser<SelectCompany>, ListBound},
        {"ListCompany", [=](const testkit::DataTree& tree) { return twice(companies(tree)); },
         openRecordList<ListCompany>, ListBound},
        {"ListCompany storage alone", [=](const testkit::DataTree& tree) { return twice(companies(tree)); },
         readRecords(readListCompany, readCompanyFromFile, freeCompany, closeListCompany), StorageBound},
        {"ReferencePanel", brandFiles,
         [](int* rows) {
             auto* screen = new ReferencePanel(nullptr);
             return openList(screen, screen->brandWidget, rows);
         },
         0},
        {"ListPanel, first brand",
         [=](const testkit::DataTree& tree) {
             // The model files of one brand are as many on both filled roots: 10 + 200 reads
             // against 50 + 200. The raw read thus does not double, and main takes the fifth's
             // time as the fixed cost.
             return brandFiles(tree) + twice(modelFiles(tree, QStringLiteral("brand00")));
         },
         withBrands([](_listBrand* brands, int* rows) {
             auto* screen = new ListPanel(nullptr, brands);
             settle();
             *rows = screen->table->rowCount();
             return screen;
         }),
         0},
        {"EditBrand", brandFiles, withBrands([](_listBrand* brands, int* rows) {
             auto* screen = new EditBrand(nullptr, brands);
             return openList(screen, screen->brandListWidget, rows);
         }),
         0},
    };
}

}  // namespace

int main(int argc, char** argv)
{
    testkit::prepareTestProcess();
    QApplication app(argc, argv);
    setupApplicationLook(app);
    std::vector<Screen> list = screens();
    // Keeps the screens whose names begin with the argument. The three roots are written in any
    // case, and with no match only the table's heading is printed.
    if (argc > 1)
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const Screen& s) { return std::strncmp(s.name, argv[1], std::strlen(argv[1])) != 0; }),
                   list.end());
    // The empty root last: the brands read on the whole are then released.
    const Sizes sizes[3] = {Fifth, Whole, Empty};
    const char* const rootNames[3] = {"fifth", "whole", "empty"};
    std::array<std::unique_ptr<testkit::DataTree>, 3> trees;
    // fill() takes no root, so each tree is filled right after it is made and before the next one
    // exists.
    for (size_t size = 0; size < trees.size(); ++size) {
        trees[size] = std::make_unique<testkit::DataTree>();
        QElapsedTimer timer;
        timer.start();
        if (!trees[size]->isValid() || !fill(sizes[size])) {
            std::fprintf(stderr, "cannot fill the data root\n");
            return 1;
        }
        // Progress goes to stderr, so that stdout holds nothing but the table.
        std::fprintf(stderr, "%s root written in %.1f s\n", rootNames[size], msSince(timer) / 1000);
    }
    std::map<std::string, std::array<Times, 3>> results;
    for (const Screen& screen : list)
        results[screen.name] = measure(screen, trees);
    // Every screen has been deleted by now, so nothing uses the brands any more.
    closeListBrandPanel(brandsRead);
    brandsRead = nullptr;
    // Each root restores the one made before it.
    for (size_t size = trees.size(); size-- > 0;)
        trees[size].reset();

    // Each figure from the best of the rounds, then from their median.
    bool within = true;
    std::printf("%-34s %9s | %-11s | %-11s | %-13s | %-13s | %-11s | %-11s | %-11s | bound\n", "screen", "rows",
                "fixed ms", "empty ms", "fifth ms", "whole ms", "fifth / raw", "whole / raw", "growth");
    std::printf("%-34s %9s | %-11s | %-11s | %-13s | %-13s | %-11s | %-11s | %-11s | beyond fixed\n", "",
                "fifth/all", "best median", "best median", "best median", "best median", "best median", "best median",
                "best median");
    for (const Screen& screen : list) {
        // The indices follow the order of sizes: fifth, whole, empty. The empty root's times are
        // only printed and enter no ratio.
        const Times& a = results[screen.name][0];
        const Times& b = results[screen.name][1];
        const Times& e = results[screen.name][2];
        // The last index is 0 for the best of the rounds and 1 for their median.
        double ratio[2][2], growth[2], beyond[2], fixed[2];
        for (int m = 0; m < 2; ++m) {
            auto of = [m](const std::vector<double>& v) { return m == 0 ? best(v) : median(v); };
            ratio[0][m] = of(a.screen) / of(a.raw);
            ratio[1][m] = of(b.screen) / of(b.raw);
            growth[m] = of(b.screen) / of(a.screen);
            // The slope between the two roots. With the fifth at 30 ms over 10 ms raw and the
            // whole at 90 ms over 50 ms raw, it is 60 / 40 = 1.5, and the fixed cost below is 30 -
            // 1.5 * 10 = 15 ms.
            beyond[m] = (of(b.screen) - of(a.screen)) / (of(b.raw) - of(a.raw));
            fixed[m] = of(a.screen) - (of(b.raw) >= 2 * of(a.raw) ? beyond[m] * of(a.raw) : 0);
        }
        // Only the best times are judged. The whole holds five times the data, so a growth above 6
        // means a cost rising faster than the data, and fails even when the slope is within its
        // bound.
        const bool ok = screen.bound == 0 || (beyond[0] <= screen.bound && growth[0] <= 6);
        // A screen over its bound does not end the loop; the rest are still printed and the result
        // shows in the exit code.
        within = within && ok;
        char rows[32], verdict[64] = "";
        std::snprintf(rows, sizeof rows, "%d/%d", a.rows, b.rows);
        if (screen.bound > 0)
            std::snprintf(verdict, sizeof verdict, "%.2f: %.2f %.2f %s", screen.bound, beyond[0], beyond[1],
                          ok ? "ok" : "OVER");
        else
            std::snprintf(verdict, sizeof verdict, "%.2f %.2f", beyond[0], beyond[1]);
        std::printf("%-34s %9s | %5.1f %5.1f | %5.1f %5.1f | %6.1f %6.1f | %6.1f %6.1f | %5.2f %5.2f | %5.2f %5.2f | "
                    "%5.2f %5.2f | %s\n",
                    screen.name, rows, fixed[0], fixed[1], best(e.screen), median(e.screen), best(a.screen), median(a.screen),
                    best(b.screen), median(b.screen), ratio[0][0], ratio[0][1], ratio[1][0], ratio[1][1], growth[0],
                    growth[1], verdict);
        std::printf("%-34s %9s | %-11s | %-11s | %6.1f %6.1f | %6.1f %6.1f |\n", "  raw read", "", "", "", best(a.raw),
                    median(a.raw), best(b.raw), median(b.raw));
    }
    // 2 tells a screen over its bound from the 1 returned when a data root could not be written.
    return within ? 0 : 2;
}
