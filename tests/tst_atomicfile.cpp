// Files written as a whole: each new name is synced into its directory once
// it is in place, so that a record reported as saved lasts a power cut.
#include "storage/catalogue.h"
#include "storage/company.h"
#include "storage/config.h"
#include "storage/measures.h"
#include "tests/kit/datatree.h"
#include "tests/kit/fscalls.h"

#include <QFileInfo>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

using Writer = std::function<bool()>;

bool saveMeasure()
{
    _measure rec;
    std::memset(static_cast<void*>(&rec), 0, sizeof rec);
    rec.mdata = strdup("2026/12/19");
    rec.mtime = strdup("10:20:30");
    bool saved = saveMeasuresData(&rec, MEA_PANEL, 1) > 0;
    freeMeasureData(&rec);
    return saved;
}

bool saveCompany()
{
    _company company{};
    company.surn = const_cast<char*>("Rossi");
    return saveDataCompany(&company) > 0;
}

bool saveModel()
{
    _panel p{};
    p.brandName = const_cast<char*>("Alfa Solar");
    p.brandDir = const_cast<char*>("alfa");
    p.name = const_cast<char*>("XY 250");
    p.modelFile = const_cast<char*>("xy_250");
    return saveNewDataPanel(&p) == 0;
}

bool saveConfig()
{
    _configParam cfg;
    readConfigFile(&cfg);
    return saveConfigFile(cfg) > 0;
}

}  // namespace

Q_DECLARE_METATYPE(Writer)

class TestAtomicFile : public QObject {
    Q_OBJECT
private slots:
    // Each (directory, name) pair: the name comes into the directory by a
    // rename, and the directory is synced after it.
    void newNamesAreSynced_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<QStringList>("placed");
        QTest::newRow("measurement") << Writer(saveMeasure)
                                     << QStringList{"/meridodata/datameapanel", "20261219-102030"};
        QTest::newRow("company") << Writer(saveCompany) << QStringList{"/meridodata/datacompany", "rossi"};
        QTest::newRow("configuration") << Writer(saveConfig) << QStringList{"/etc", "merido.conf"};
        QTest::newRow("new brand and model")
            << Writer(saveModel)
            << QStringList{"/meridodata/datapanel/.alfa.tmp", "iname", "/meridodata/datapanel", "alfa",
                           "/meridodata/datapanel/alfa", "xy_250"};
        QTest::newRow("brand name") << Writer([] { return saveModel() && updateBrand("alfa", "Alfa") == 0; })
                                    << QStringList{"/meridodata/datapanel/alfa", "iname"};
    }
    void newNamesAreSynced()
    {
        QFETCH(Writer, writer);
        QFETCH(QStringList, placed);
        testkit::DataTree root;
        QVERIFY(root.isValid());
        testkit::FsCallLog log;
        QVERIFY(writer());
        QStringList calls = log.calls();
        int from = 0;
        for (int k = 0; k + 1 < placed.size(); k += 2) {
            QString dir = QFileInfo(root.path(placed[k])).absoluteFilePath();
            QString renamed = QStringLiteral("rename .%1.tmp %1").arg(placed[k + 1]);
            // The directory of a new brand is gone once renamed; its parent's
            // canonical path names it.
            QString canonical = QFileInfo(QFileInfo(dir).path()).canonicalFilePath() + '/' + QFileInfo(dir).fileName();
            int at = calls.indexOf(renamed, from);
            QVERIFY2(at >= 0, qPrintable(renamed + " in " + calls.join(", ")));
            QVERIFY2(calls.indexOf("fsync " + canonical, at) > at,
                     qPrintable("fsync " + canonical + " after " + renamed + " in " + calls.join(", ")));
            from = at;
        }
    }
};

MERIDO_TEST_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
