// Start-up: the fixed order of main, the translation files and the main
// window it ends with.
#include "screenkit/look.h"
#include "shell/orbel.h"
#include "shell/startup.h"
#include "shell/translator.h"
#include "sim/devices.h"
#include "sim/root.h"
#include "tests/kit/testkit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QSplashScreen>
#include <QTranslator>

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    // Number 5 gives the Italian name like 0. Numbers outside 0 to 5 give the bare prefix with no
    // language, which names no translation file.
    void translationFileNames_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("name");
        QTest::newRow("it") << 0 << "/etc/flang/merido_it";
        QTest::newRow("en") << 1 << "/etc/flang/merido_en";
        QTest::newRow("fr") << 2 << "/etc/flang/merido_fr";
        QTest::newRow("de") << 3 << "/etc/flang/merido_de";
        QTest::newRow("es") << 4 << "/etc/flang/merido_es";
        QTest::newRow("default") << 5 << "/etc/flang/merido_it";
        QTest::newRow("6") << 6 << "/etc/flang/merido_";
        QTest::newRow("-1") << -1 << "/etc/flang/merido_";
    }
    void translationFileNames()
    {
        QFETCH(int, lang);
        QFETCH(QString, name);
        QCOMPARE(getFileTraslator(lang), name);
    }

    // The compiled files are found with the standard ".qm" search.
    void translationsLoad_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("system");
        QTest::newRow("it") << 0 << "Sistema";
        QTest::newRow("en") << 1 << "System";
        QTest::newRow("fr") << 2 << "Système";
        QTest::newRow("de") << 3 << "System";
        QTest::newRow("es") << 4 << "Sistema";
        QTest::newRow("default") << 5 << "Sistema";
        // Nothing loads for 6, so the expected word is the Italian source text itself.
        QTest::newRow("none") << 6 << "Sistema";
    }
    void translationsLoad()
    {
        QFETCH(int, lang);
        QFETCH(QString, system);
        testkit::FreshRoot root;
        QTranslator translator;
        bool loaded = loadTranslation(&translator, getFileTraslator(lang));
        // A row expecting "Sistema" would pass on the source text alone, so the load result is
        // checked separately.
        QCOMPARE(loaded, lang >= 0 && lang <= 5);
        QString text = translator.translate("Orbel", "Sistema");
        // QTranslator returns an empty string for a text it doesn't hold. Falling back to the
        // source text gives what the user would see.
        QCOMPARE(text.isEmpty() ? QString("Sistema") : text, system);
    }

    void startUpInOrder()
    {
        testkit::FreshRoot root;
        root.writeFile("/etc/merido.conf", "lang = de\nbright = 50\n");
        QVERIFY(QDir(root.path("/meridodata")).isEmpty());
        // The state before the start is checked too, so the 0 and the directories found afterwards
        // are known to come from startInstrument.
        QCOMPARE(sim::gpioLevel(sim::EnableNode), 1);

        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<Orbel> window = startInstrument(*qApp);
        // The 4 s wait, at the suite's time scale.
        QVERIFY(clock.elapsed() >= 4000 * testkit::TimeScale);

        QCOMPARE(sim::gpioLevel(sim::EnableNode), 0);
        QCOMPARE(QString::fromStdString(sim::gpioDirection(sim::EnableNode)), QString("out"));
        // entryList sorts by name, so the expected list has to stay in alphabetical order.
        QCOMPARE(QDir(root.path("/meridodata")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 (QStringList{"datacompany", "datainstallation", "datameapanel", "datameastring", "datapanel"}));

        QVERIFY(qTranslator);
        // Asks the application, not the translator, which also proves that the translator is
        // installed and still alive after the start.
        QCOMPARE(qApp->translate("Orbel", "Archivio\nMisure"), QString("Archiv\nMessungen"));
        QCOMPARE(window->systemButton->text(), QString("System"));
        QCOMPARE(window->config.bright, 50);
        QVERIFY(window->isMaximized());
        // Focus can be checked only when the platform made the window active; on one that didn't,
        // the second half lets the check pass.
        QVERIFY(window->systemButton->hasFocus() || !window->isActiveWindow());
        QVERIFY(qApp->topLevelWidgets().count() >= 1);
        // topLevelWidgets also lists hidden widgets, so the splash screen has to be destroyed, not
        // just hidden.
        for (QWidget* w : qApp->topLevelWidgets())
            QVERIFY(!qobject_cast<QSplashScreen*>(w));

        // The main window's device set-up: backlight registers, then the
        // configured brightness, and the external program.
        std::vector<std::string> bus = sim::nodeLog(sim::BacklightBus);
        // Has to come before back(), which is undefined on an empty vector.
        QVERIFY(!bus.empty());
        // Only the last write is compared: bright = 50 reaches the bus as hexadecimal 7f, 127. A
        // device write added after the brightness would break this check.
        QCOMPARE(QString::fromStdString(bus.back()), QString("write 02 7f"));
        QVERIFY(QString::fromStdString(sim::programLog()).contains("/home/devov\n"));
    }

    // Settings cut between the configuration and the RFCOMM configuration:
    // the start-up brings the second in step with the first. Without a
    // configuration file the RFCOMM configuration stays as it is.
    void startUpFollowsTheConfigurationWithRfcomm()
    {
        testkit::FreshRoot root;
        root.writeFile("/etc/merido.conf", "bluemac = 00:11:22:33:44:55\nbluename = Tetto\n");
        // The address differs from the one in the settings, so finding the new one proves a
        // rewrite.
        root.writeFile("/etc/bluetooth/rfcomm.conf", "rfcomm0 {\n        device 66:77:88:99:AA:BB;\n}\n");
        // The returned window is destroyed at once; only the files the start leaves behind matter
        // here.
        startInstrument(*qApp);
        const QByteArray rfcomm = root.readFile("/etc/bluetooth/rfcomm.conf");
        QVERIFY(rfcomm.contains("        device 00:11:22:33:44:55;\n"));
        QVERIFY(rfcomm.contains("        comment \"Tetto\";\n"));
        // Hidden files are listed as well, so a temporary left beside the configuration would show
        // up.
        QCOMPARE(QDir(root.path("/etc/bluetooth")).entryList(QDir::Files | QDir::Hidden), QStringList{"rfcomm.conf"});

        QVERIFY(QFile::remove(root.path("/etc/merido.conf")));
        // This text is no valid RFCOMM configuration, so any rewrite of the file would show.
        root.writeFile("/etc/bluetooth/rfcomm.conf", "kept\n");
        startInstrument(*qApp);
        QCOMPARE(root.readFile("/etc/bluetooth/rfcomm.conf"), QByteArray("kept\n"));
    }

    // Settings never applied give the all-zero address, which the start-up
    // never writes over the RFCOMM configuration the instrument came with.
    void startUpKeepsRfcommOfSettingsNeverApplied_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::newRow("all-zero address") << QByteArray("bluemac = 00:00:00:00:00:00\nbluename = MERIDO\n");
        // Here the address is left to the default of the configuration reader, which has to be
        // treated like the one written out in the other row.
        QTest::newRow("no address") << QByteArray("lang = 1\n");
    }
    void startUpKeepsRfcommOfSettingsNeverApplied()
    {
        QFETCH(QByteArray, config);
        testkit::FreshRoot root;
        root.writeFile("/etc/merido.conf", config);
        const QByteArray shipped = "rfcomm0 {\n        device 66:77:88:99:AA:BB;\n}\n";
        root.writeFile("/etc/bluetooth/rfcomm.conf", shipped);
        startInstrument(*qApp);
        QCOMPARE(root.readFile("/etc/bluetooth/rfcomm.conf"), shipped);
    }

    // The start-up removes what cut writes left in the debug directory and
    // beside the RFCOMM configuration, by their exact names only.
    void startUpRemovesDebugAndRfcommTemporaries()
    {
        testkit::FreshRoot root;
        const QStringList removed = {"/meridodata/datadebug/.20261219-1020.tmp",
                                     "/meridodata/datadebug/.20261219-1020_1.tmp", "/etc/bluetooth/.rfcomm.conf.tmp"};
        // Near misses of the names to remove: no leading dot, no .tmp ending, nothing between the
        // dots, a longer ending, another file's name. In .d.tmp/.f.tmp both the directory and the
        // file inside it match the pattern, and both stay.
        const QStringList kept = {"/meridodata/datadebug/20261219-1020",  "/meridodata/datadebug/.keep",
                                  "/meridodata/datadebug/x.tmp",          "/meridodata/datadebug/..tmp",
                                  "/meridodata/datadebug/.d.tmp/.f.tmp",  "/etc/bluetooth/.other.tmp",
                                  "/etc/bluetooth/.rfcomm.conf.tmpx",     "/etc/bluetooth/rfcomm.conf.tmp"};
        for (const QString& path : removed + kept) {
            // The parent is created for each path, since one of them lies a directory deeper than
            // the rest.
            QVERIFY(QDir().mkpath(QFileInfo(root.path(path)).path()));
            QVERIFY(root.writeFile(path, "x"));
        }
        startInstrument(*qApp);
        for (const QString& path : removed)
            QVERIFY2(!QFileInfo::exists(root.path(path)), qPrintable(path));
        for (const QString& path : kept)
            QVERIFY2(QFileInfo::exists(root.path(path)), qPrintable(path));
    }

    void missingConfigurationStartsInItalian()
    {
        testkit::FreshRoot root;
        // The look is applied before the window is built, so that the size and the screenshot show
        // the window as the instrument draws it.
        setupApplicationLook(*qApp);
        std::unique_ptr<Orbel> window = startInstrument(*qApp);
        QCOMPARE(window->size(), QSize(480, 272));
        testkit::saveScreenshot(window.get(), "main-window");
        QCOMPARE(window->systemButton->text(), QString("Sistema"));
        QCOMPARE(window->archiveCompanyButton->text(), QString("Archivio\nAziende"));
        // The service button belongs to no parent and is not visible, so it must not appear on the
        // main window.
        QCOMPARE(window->serviceButton->parent(), nullptr);
        QVERIFY(!window->serviceButton->isVisible());
    }
};

MERIDO_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
