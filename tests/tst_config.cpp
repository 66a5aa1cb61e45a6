// The configuration file: defaults, read rules, legacy keys and the exact
// bytes written.
#include "storage/config.h"
#include "tests/kit/testkit.h"

#include <QDir>
#include <QFile>
#include <cstring>
#include <iterator>

namespace {

const QByteArray DefaultFile =
    "#\n# merido configuration file\n#\n# do not edit!\n"
    "sn = 000000\ntclock = 0\nlang = it\nadci0 = 0.003200\nadci1 = 0.006400\n"
    "adci0offset = 0\nadci1offset = 0\nadcv0 = 0.141333\nadcv1 = 0.282624\n"
    "adcv0offset = -0.002624\nadcv1offset = 0.147721\ntmmod = 1.000000\ntomod = 0.000000\n"
    "tmenv = 1.000000\ntoenv = 0.000000\nkpyra = 26.179630\ncpyar = 10.540000\n"
    "irrmin = 600.000000\nutemp = 45.000000\ntprobe = 1\nremote = 0\nbright = 100\n"
    "bluemac = 00:00:00:00:00:00\nbluename = MERIDO\n";

_configParam readWith(const testkit::FreshRoot& root, const QByteArray& text, int* rc = nullptr)
{
    root.writeFile("/etc/merido.conf", text);
    _configParam cfg;
    int result = readConfigFile(&cfg);
    if (rc)
        *rc = result;
    return cfg;
}

_configParam defaults()
{
    testkit::FreshRoot root;
    _configParam cfg;
    readConfigFile(&cfg);
    return cfg;
}

}  // namespace

class TestConfig : public QObject {
    Q_OBJECT
private slots:
    void defaultsAreWrittenExactly()
    {
        testkit::FreshRoot root;
        _configParam cfg;
        QCOMPARE(readConfigFile(&cfg), -1);
        int written = saveConfigFile(cfg);
        QCOMPARE(root.readFile("/etc/merido.conf"), DefaultFile);
        QCOMPARE(written, DefaultFile.size());
        QVERIFY(QDir(root.path("/etc")).entryList(QDir::Files | QDir::Hidden).contains("merido.conf"));
        QCOMPARE(QDir(root.path("/etc")).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void savedValuesReadBack()
    {
        testkit::FreshRoot root;
        _configParam cfg = defaults();
        cfg.sn = 1234567;
        cfg.tclock = 2;
        cfg.lang = LANG_DE;
        cfg.adci1offset = -7;
        cfg.cpyar = 9.87f;
        cfg.irrmin = 450.5f;
        cfg.bright = 30;
        std::strcpy(cfg.bluemac, "01:23:45:67:89:AB");
        std::strcpy(cfg.bluename, "SENSOR 2");
        QVERIFY(saveConfigFile(cfg) > 0);
        QByteArray text = root.readFile("/etc/merido.conf");
        QVERIFY(text.contains("\nsn = 1234567\n"));
        QVERIFY(text.contains("\nlang = de\n"));
        _configParam back;
        QCOMPARE(readConfigFile(&back), 0);
        QCOMPARE(std::memcmp(&back, &cfg, sizeof cfg), 0);
    }

    // Each field with a value of its own comes back in its own field.
    void everyFieldReadsBack()
    {
        testkit::FreshRoot root;
        _configParam cfg = defaults();
        cfg.sn = 42;
        cfg.tclock = CLOCK_DATE;
        cfg.lang = LANG_FR;
        cfg.adci0offset = 3;
        cfg.adci1offset = 4;
        cfg.tprobe = PROBE_MANUAL;
        cfg.remote = LINK_BLUETOOTH;
        cfg.bright = 55;
        float* const reals[] = {&cfg.adci0, &cfg.adci1, &cfg.adcv0, &cfg.adcv1, &cfg.adcv0offset,
                                &cfg.adcv1offset, &cfg.kpyra, &cfg.cpyar, &cfg.tmmod, &cfg.tomod,
                                &cfg.tmenv, &cfg.toenv, &cfg.irrmin, &cfg.utemp};
        for (size_t k = 0; k < std::size(reals); ++k)
            *reals[k] = 1.25f + float(k);
        std::strcpy(cfg.bluemac, "AA:BB:CC:DD:EE:01");
        std::strcpy(cfg.bluename, "REMOTE 7");
        QVERIFY(saveConfigFile(cfg) > 0);
        _configParam back;
        QCOMPARE(readConfigFile(&back), 0);
        QCOMPARE(std::memcmp(&back, &cfg, sizeof cfg), 0);
    }

    void languageCodesWritten_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("it") << 0 << QByteArray("lang = it");
        QTest::newRow("en") << 1 << QByteArray("lang = en");
        QTest::newRow("fr") << 2 << QByteArray("lang = fr");
        QTest::newRow("de") << 3 << QByteArray("lang = de");
        QTest::newRow("es") << 4 << QByteArray("lang = es");
        QTest::newRow("5") << 5 << QByteArray("lang = it");
        QTest::newRow("-1") << -1 << QByteArray("lang = it");
    }
    void languageCodesWritten()
    {
        QFETCH(int, lang);
        QFETCH(QByteArray, line);
        testkit::FreshRoot root;
        _configParam cfg = defaults();
        cfg.lang = lang;
        saveConfigFile(cfg);
        QVERIFY(root.readFile("/etc/merido.conf").contains("\n" + line + "\n"));
    }

    // Padded to six digits, and written as the unsigned number it is.
    void serialNumbers_data()
    {
        QTest::addColumn<uint>("sn");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("0") << 0u << QByteArray("sn = 000000");
        QTest::newRow("123") << 123u << QByteArray("sn = 000123");
        QTest::newRow("seven digits") << 1234567u << QByteArray("sn = 1234567");
        QTest::newRow("largest signed") << 2147483647u << QByteArray("sn = 2147483647");
        QTest::newRow("one beyond") << 2147483648u << QByteArray("sn = 2147483648");
        QTest::newRow("3000000000") << 3000000000u << QByteArray("sn = 3000000000");
        QTest::newRow("largest") << 4294967295u << QByteArray("sn = 4294967295");
    }
    void serialNumbers()
    {
        QFETCH(uint, sn);
        QFETCH(QByteArray, line);
        testkit::FreshRoot root;
        _configParam cfg = defaults();
        cfg.sn = sn;
        QVERIFY(saveConfigFile(cfg) > 0);
        QVERIFY(root.readFile("/etc/merido.conf").contains("\n" + line + "\n"));
        _configParam back;
        QCOMPARE(readConfigFile(&back), 0);
        QCOMPARE(back.sn, sn);
    }

    void readRules_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::newRow("lang de") << QByteArray("lang = de\n") << "lang" << "3";
        QTest::newRow("LANG DE") << QByteArray("LANG = DE\n") << "lang" << "3";
        QTest::newRow("lang trailing blank") << QByteArray("lang = de \n") << "lang" << "0";
        QTest::newRow("lang unknown keeps") << QByteArray("lang = es\nlang = xx\n") << "lang" << "4";
        QTest::newRow("tclock 3") << QByteArray("tclock = 3\n") << "tclock" << "0";
        QTest::newRow("tclock -1") << QByteArray("tclock = -1\n") << "tclock" << "-1";
        QTest::newRow("tclock 2") << QByteArray("tclock = 2\n") << "tclock" << "2";
        QTest::newRow("last wins") << QByteArray("bright = 20\nbright = 40\n") << "bright" << "40";
        QTest::newRow("bright unchecked") << QByteArray("bright = 250\n") << "bright" << "250";
        QTest::newRow("bad number") << QByteArray("irrmin = abc\n") << "irrmin" << "0";
        QTest::newRow("empty value keeps") << QByteArray("irrmin =\n") << "irrmin" << "600";
        QTest::newRow("sn") << QByteArray("sn = 000123\n") << "sn" << "123";
        QTest::newRow("mac 17") << QByteArray("bluemac = 01:23:45:67:89:AB\n") << "bluemac" << "01:23:45:67:89:AB";
        QTest::newRow("mac 18") << QByteArray("bluemac = 01:23:45:67:89:ABC\n") << "bluemac" << "00:00:00:00:00:00";
        QTest::newRow("name 59") << "bluename = " + QByteArray(59, 'n') + "\n" << "bluename" << QString(59, 'n');
        QTest::newRow("name 60") << "bluename = " + QByteArray(60, 'n') + "\n" << "bluename" << QString(60, 'n');
        QTest::newRow("name 61") << "bluename = " + QByteArray(61, 'n') + "\n" << "bluename" << "MERIDO";
        QTest::newRow("unknown key") << QByteArray("colour = red\n") << "bright" << "100";
    }
    void readRules()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        testkit::FreshRoot root;
        _configParam cfg = readWith(root, text);
        QMap<QString, QString> fields{
            {"lang", QString::number(cfg.lang)},     {"tclock", QString::number(cfg.tclock)},
            {"bright", QString::number(cfg.bright)}, {"irrmin", QString::number(cfg.irrmin)},
            {"sn", QString::number(cfg.sn)},         {"bluemac", QString(cfg.bluemac)},
            {"bluename", QString(cfg.bluename)},
        };
        QCOMPARE(fields.value(field), expected);
    }

    void onlyLanguageGivenKeepsEveryDefault()
    {
        testkit::FreshRoot root;
        _configParam cfg = readWith(root, "lang = de\n");
        _configParam expected = defaults();
        expected.lang = LANG_DE;
        QCOMPARE(std::memcmp(&cfg, &expected, sizeof cfg), 0);
    }

    void legacyKeys()
    {
        testkit::FreshRoot root;
        _configParam cfg = readWith(root, "adci1offset = 9\nadci = 0.005\nadcv = 0.2\n");
        QCOMPARE(cfg.adci0, 0.005f);
        QCOMPARE(cfg.adci1, 0.01f);
        QCOMPARE(cfg.adci0offset, 0);
        QCOMPARE(cfg.adci1offset, 0);
        QCOMPARE(cfg.adcv0, 0.2f);
        QCOMPARE(cfg.adcv1, 0.4f);
        QCOMPARE(cfg.adcv0offset, -0.002624f);
        QCOMPARE(cfg.adcv1offset, 0.147721f);
        // A newer key after a legacy one overrides it, and the reverse.
        cfg = readWith(root, "adci = 0.005\nadci1 = 0.02\n");
        QCOMPARE(cfg.adci1, 0.02f);
        cfg = readWith(root, "adci1 = 0.02\nadci = 0.005\n");
        QCOMPARE(cfg.adci1, 0.01f);
    }

    void failuresGiveDefaults()
    {
        testkit::FreshRoot root;
        _configParam cfg;
        QCOMPARE(readConfigFile(&cfg), -1);
        QCOMPARE(cfg.cpyar, DefaultPyranometerSensitivity);
        QVERIFY(QDir(root.path("/etc")).removeRecursively());
        QCOMPARE(readConfigFile(&cfg), -2);
        QCOMPARE(cfg.bright, 100);
        QCOMPARE(saveConfigFile(cfg), -3);
    }

    // A save that cannot be written leaves the old file as it was, and no
    // temporary file behind.
    void failedSaveKeepsOldFile()
    {
        testkit::FreshRoot root;
        root.writeFile("/etc/merido.conf", "bright = 40\n");
        // A directory in the way of the temporary file makes the save fail.
        QVERIFY(QDir().mkpath(root.path("/etc/.merido.conf.tmp")));
        _configParam cfg = defaults();
        QCOMPARE(saveConfigFile(cfg), -2);
        QCOMPARE(root.readFile("/etc/merido.conf"), QByteArray("bright = 40\n"));
    }

    void workingDirectoryIsRestored()
    {
        testkit::FreshRoot root;
        QString before = QDir::currentPath();
        _configParam cfg;
        readConfigFile(&cfg);
        saveConfigFile(cfg);
        QCOMPARE(QDir::currentPath(), before);
    }
};

MERIDO_TEST_MAIN(TestConfig)
#include "tst_config.moc"
