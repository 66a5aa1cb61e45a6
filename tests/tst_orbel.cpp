// The main window: its set-up, buttons, front-panel keys and the settings path.
#include "screenkit/infobar.h"
#include "shell/orbel.h"
#include "shell/translator.h"
#include "sim/devices.h"
#include "sim/root.h"
#include "tests/kit/screentest.h"
#include "tests/kit/testkit.h"
#include "usb/usbdialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>

#include <cstring>
#include <memory>

namespace {

// Looks a button up by its Italian caption so that data rows can name buttons as plain strings.
// The two arrays run in parallel: entry i of one belongs to entry i of the other, so a button
// added or moved must keep the same position in both. The names are fixed keys and not read from
// the screen, so the lookup does not depend on the language shown.
QPushButton* button(Orbel& window, const char* name)
{
    QPushButton* const buttons[] = {window.systemButton,         window.panelButton,
                                    window.stringButton,         window.archivePanelButton,
                                    window.archiveMeasuresButton, window.archiveInstallationButton,
                                    window.archiveCompanyButton, window.usbButton};
    const char* const names[] = {"Sistema", "Modulo", "Stringa", "Archivio Moduli", "Archivio Misure",
                                 "Archivio Installazioni", "Archivio Aziende", "USB"};
    for (std::size_t i = 0; i < std::size(names); ++i)
        if (std::strcmp(names[i], name) == 0)
            return buttons[i];
    // The callers dereference the result at once, so a name in a data row has to match one of the
    // strings exactly, spaces and capitals included.
    return nullptr;
}

// Opens the main window in Italian. The translation is loaded before the constructor runs, so that
// the captions are Italian from the start, and again on each call, because settingsPath leaves the
// program in English.
std::unique_ptr<Orbel> openWindow()
{
    // Created and installed by the first call and then kept; later calls just load the Italian
    // file into the same translator.
    if (!qTranslator) {
        qTranslator = new QTranslator;
        qApp->installTranslator(qTranslator);
    }
    loadTranslation(qTranslator, getFileTraslator(LANG_IT));
    auto window = std::make_unique<Orbel>(nullptr);
    // Qt gives the keyboard focus to widgets of the active window, so without this the hasFocus
    // checks in the tests could not hold.
    QApplication::setActiveWindow(window.get());
    // Maximised to the whole screen once the window is shown.
    if (!QTest::qWaitFor([&] { return window->size() == QSize(480, 272); }, 1000))
        qWarning("main window not maximised");
    // A window that has not reached 480 x 272 after a second is still returned, with a warning in
    // the test log.
    return window;
}

}  // namespace

class TestOrbel : public QObject {
    Q_OBJECT
private slots:
    void construction()
    {
        // Declared before the window, so that it is destroyed after it and the window has its file
        // tree for its whole life.
        testkit::FreshRoot root;
        root.writeFile("/etc/merido.conf", "bright = 40\n");
        auto window = openWindow();

        QCOMPARE(window->infoBar->titleLabel->text(), QString("MERIDO"));
        QVERIFY(window->isMaximized());
        QVERIFY(window->systemButton->hasFocus());
        QVERIFY(sim::programLog().find("/home/devov") != std::string::npos);
        // The service button exists but is out of reach.
        QVERIFY(window->serviceButton->parent() == nullptr);
        // A widget without a parent would open as a window of its own if it were shown, so its
        // being hidden is checked as well.
        QVERIFY(!window->serviceButton->isVisible());
        QCOMPARE(window->serviceButton->text(), QString("Quintor"));

        auto* grid = window->findChild<QGridLayout*>();
        QVERIFY(grid);
        // The positions are row and column. The bottom row has a gap at 2,1, which is why the
        // middle column has two stops in focusOrder while the outer ones have three.
        const std::pair<const char*, std::pair<int, int>> cells[] = {
            {"Sistema", {0, 0}},          {"Modulo", {0, 1}},          {"Stringa", {0, 2}},
            {"Archivio Moduli", {1, 0}},  {"Archivio Misure", {1, 1}}, {"Archivio Installazioni", {1, 2}},
            {"Archivio Aziende", {2, 0}}, {"USB", {2, 2}},
        };
        for (const auto& [name, cell] : cells) {
            QPushButton* b = button(*window, name);
            // Captions break at their spaces: "Archivio Moduli" is shown as "Archivio" above
            // "Moduli", while "USB" stays on one line.
            QCOMPARE(b->text(), QString(name).replace(' ', '\n'));
            QCOMPARE(grid->itemAtPosition(cell.first, cell.second)->widget(), b);
            QCOMPARE(b->iconSize(), QSize(48, 48));
            QVERIFY(!b->icon().isNull());
        }
        QVERIFY(grid->itemAtPosition(2, 1) == nullptr);
        testkit::saveScreenshot(window.get(), "orbel-main");
    }

    // Down and Up move within a column and wrap at its ends. In the middle column, with two
    // buttons, both keys lead from "Modulo" to "Archivio Misure".
    void focusOrder_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        // The key column is declared as int and Qt Test wants streamed values of exactly that
        // type, hence these constants and the cast in the escape row.
        const int down = Qt::Key_Down, up = Qt::Key_Up;
        QTest::newRow("down 1") << "Sistema" << down << "Archivio Moduli";
        QTest::newRow("down 2") << "Archivio Moduli" << down << "Archivio Aziende";
        QTest::newRow("down wraps") << "Archivio Aziende" << down << "Sistema";
        QTest::newRow("down middle") << "Modulo" << down << "Archivio Misure";
        QTest::newRow("down middle wraps") << "Archivio Misure" << down << "Modulo";
        QTest::newRow("down right") << "Stringa" << down << "Archivio Installazioni";
        QTest::newRow("down right 2") << "Archivio Installazioni" << down << "USB";
        QTest::newRow("down right wraps") << "USB" << down << "Stringa";
        QTest::newRow("up wraps") << "Sistema" << up << "Archivio Aziende";
        QTest::newRow("up 2") << "Archivio Aziende" << up << "Archivio Moduli";
        QTest::newRow("up middle") << "Modulo" << up << "Archivio Misure";
        QTest::newRow("up right wraps") << "Stringa" << up << "USB";
        QTest::newRow("up right") << "USB" << up << "Archivio Installazioni";
        QTest::newRow("escape") << "Modulo" << int(Qt::Key_Escape) << "Modulo";
    }
    void focusOrder()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        testkit::FreshRoot root;
        auto window = openWindow();
        button(*window, from.toLatin1())->setFocus();
        // The key goes to the window and not to the button that has the focus, so it is the
        // window's own key handling that moves the focus.
        QTest::keyClick(window.get(), Qt::Key(key));
        QVERIFY(button(*window, to.toLatin1())->hasFocus());
        // Matters for the escape row: the key must neither move the focus nor close the main
        // window.
        QVERIFY(window->isVisible());
    }

    // The keys come from the front panel through the status bar's poller.
    void frontPanelKeys()
    {
        testkit::FreshRoot root;
        auto window = openWindow();
        const QImage before = window->grab().toImage();
        QVERIFY(screentest::pressKey(Qt::Key_Down, window.get()));
        // The key arrives through a poller, so the focus may move a little later than pressKey
        // returns; the check is repeated until it holds.
        QTRY_VERIFY(window->archivePanelButton->hasFocus());
        // What Return will press can be seen: both buttons look different.
        const QImage after = window->grab().toImage();
        for (QPushButton* b : {window->systemButton, window->archivePanelButton}) {
            // Cutting out the button's rectangle keeps a change elsewhere in the picture from
            // satisfying the test. One of the two buttons has lost the focus and the other has
            // gained it, so both must differ.
            const QRect place = b->geometry();
            QVERIFY2(before.copy(place) != after.copy(place), qPrintable(b->text()));
        }
        testkit::saveScreenshot(window.get(), "orbel-focus-down");
        QVERIFY(screentest::pressKey(Qt::Key_Up, window.get()));
        QTRY_VERIFY(window->systemButton->hasFocus());
        QVERIFY(screentest::pressKey(Qt::Key_Escape, window.get()));
        // Nothing is expected to change here, so there is no condition to wait for; running the
        // pending events gives a close the chance to happen before the check.
        QCoreApplication::processEvents();
        QVERIFY(window->isVisible());
    }

    void returnRunsTheFocusedButton()
    {
        testkit::FreshRoot root;
        auto window = openWindow();
        window->usbButton->setFocus();
        // The USB screen it opens is left at once.
        auto leaveUsb = screentest::whenModal<UsbDialog>([](UsbDialog* usb) { usb->reject(); });
        QSignalSpy usb(window->usbButton, &QPushButton::clicked);
        QSignalSpy system(window->systemButton, &QPushButton::clicked);
        QVERIFY(screentest::pressKey(Qt::Key_Return, window.get()));
        QTRY_COMPARE(usb.count(), 1);
        // After the first click the pending events are run and the count is taken again, so that a
        // second click from the same key press would show.
        QCoreApplication::processEvents();
        QCOMPARE(usb.count(), 1);
        QCOMPARE(system.count(), 0);

        // No focused button: nothing runs.
        window->usbButton->clearFocus();
        QTest::keyClick(window.get(), Qt::Key_Return);
        QCOMPARE(usb.count(), 1);
        QCOMPARE(system.count(), 0);
    }

    // Eleven values reach the file; the calibration and probe corrections
    // keep what was read at construction.
    void settingsPath()
    {
        testkit::FreshRoot root;
        root.writeFile("/etc/merido.conf", "adci0 = 1.5\nkpyra = 2.0\ntmmod = 1.1\n");
        auto window = openWindow();
        // The edit is made on a copy of the window's configuration, as applySettings takes a whole
        // _configParam and compares or keeps fields on its own side.
        _configParam edited = window->config;
        edited.sn = 4711;
        edited.tclock = CLOCK_TIME;
        edited.lang = LANG_EN;
        edited.cpyar = 9.5f;
        edited.irrmin = 300;
        edited.utemp = 30;
        edited.tprobe = PROBE_MANUAL;
        edited.remote = LINK_BLUETOOTH;
        edited.bright = 60;
        std::strcpy(edited.bluemac, "00:11:22:AA:BB:CC");
        std::strcpy(edited.bluename, "Sensore");
        // These three edits have to be lost: the file must still say 1.5, 2.0 and 1.1 afterwards,
        // not 9.0, 7.0 and 5.0.
        edited.adci0 = 9.0f;
        edited.kpyra = 7.0f;
        edited.tmmod = 5.0f;
        window->applySettings(edited);

        _configParam saved;
        QCOMPARE(readConfigFile(&saved), 0);
        QCOMPARE(saved.sn, 4711u);
        // QCOMPARE wants the same type on both sides, hence the casts of the enumeration values
        // here and the unsigned literal above.
        QCOMPARE(saved.tclock, int(CLOCK_TIME));
        QCOMPARE(saved.lang, int(LANG_EN));
        QCOMPARE(saved.cpyar, 9.5f);
        QCOMPARE(saved.irrmin, 300.0f);
        QCOMPARE(saved.utemp, 30.0f);
        QCOMPARE(saved.tprobe, int(PROBE_MANUAL));
        QCOMPARE(saved.remote, int(LINK_BLUETOOTH));
        QCOMPARE(saved.bright, 60);
        QCOMPARE(QString(saved.bluemac), QString("00:11:22:AA:BB:CC"));
        QCOMPARE(QString(saved.bluename), QString("Sensore"));
        QCOMPARE(saved.adci0, 1.5f);
        QCOMPARE(saved.kpyra, 2.0f);
        QCOMPARE(saved.tmmod, 1.1f);

        // The open window changes its captions at once; it does not have to be built again for the
        // new language.
        QCOMPARE(window->systemButton->text(), QString("System"));
        QCOMPARE(window->infoBar->titleLabel->text(), QString("MERIDO"));
        QCOMPARE(window->infoBar->config.tclock, int(CLOCK_TIME));
        QCOMPARE(window->infoBar->clockLabel->text(), QTime::currentTime().toString("HH:mm"));
        QVERIFY(root.readFile("/etc/bluetooth/rfcomm.conf").contains("00:11:22:AA:BB:CC"));
        testkit::saveScreenshot(window.get(), "orbel-english");
    }

    // Nothing edited still writes the file.
    void settingsPathWritesUnchanged()
    {
        testkit::FreshRoot root;
        // The file must be absent at first, otherwise its presence at the end would not prove that
        // applySettings wrote it.
        QVERIFY(!QFile::exists(root.path("/etc/merido.conf")));
        auto window = openWindow();
        window->applySettings(window->config);
        QVERIFY(QFile::exists(root.path("/etc/merido.conf")));
        QCOMPARE(window->systemButton->text(), QString("Sistema"));
    }
};

MERIDO_SCREEN_TEST_MAIN(TestOrbel)
#include "tst_orbel.moc"
