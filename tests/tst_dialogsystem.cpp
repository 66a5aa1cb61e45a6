// The settings screen: its rows, entries and refusals, the power board's
// version, the clock commands, its keys, and the main window's settings path.
#include "drivers/powerdevice.h"
#include "screenkit/infobar.h"
#include "screenkit/smalldialogs.h"
#include "shell/dialogsystem.h"
#include "shell/orbel.h"
#include "shell/translator.h"
#include "sim/devices.h"
#include "sim/powerboard.h"
#include "sim/root.h"
#include "storage/dirdata.h"
#include "tests/kit/screentest.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QTranslator>

#include <cstring>
#include <functional>
#include <memory>

namespace {

using Edit = std::function<void(_configParam&)>;

// Starts from what readConfigFile yields under the current root and then applies the test's own
// changes. A test therefore creates its FreshRoot before calling this. Fields the edit leaves
// alone keep the values that were read.
_configParam savedConfig(const Edit& edit = {})
{
    _configParam config;
    readConfigFile(&config);
    // The default argument is an empty std::function, which tests false. Calling it without this
    // check would throw std::bad_function_call.
    if (edit)
        edit(config);
    return config;
}

// The configuration comes by value, so the pointer given to the dialog refers to a parameter that
// ends with this call. Tests look at the returned screen's own config member afterwards, not at
// what they passed in.
std::unique_ptr<DialogSystem> openScreen(_configParam config)
{
    auto screen = std::make_unique<DialogSystem>(&config, nullptr);
    // Qt reports hasFocus() only for a widget in the active window, and many tests here rest on
    // the focus, so the screen is made active by hand.
    QApplication::setActiveWindow(screen.get());
    // Waiting runs the event loop, so work the dialog has queued can run here too. If 480 x 272 is
    // not reached within a second, a warning is printed and the test goes on to its own checks.
    if (!QTest::qWaitFor([&] { return screen->size() == QSize(480, 272); }, 1000))
        qWarning("settings screen not maximised");
    return screen;
}

// Runs act once the screen's own event loop runs, then the screen.
int execWith(QDialog& dialog, const std::function<void()>& act)
{
    // The zero timer cannot fire until exec() processes events, so act finds the dialog already
    // modal. exec() blocks until the dialog is done, so act has to lead to its closing. With the
    // dialog as context the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, &dialog, act);
    return dialog.exec();
}

// A stub date program that logs each argument in brackets and exits with status.
void installDateStub(const testkit::FreshRoot& root, int status)
{
    // The brackets make argument boundaries visible: a call with "-s" and "+2026-03-07 09:05"
    // leaves [-s][+2026-03-07 09:05], which shows that the date and time came as one argument
    // despite the space. The log is appended to, so a second call would add to the first.
    root.writeFile("/bin/date", "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\" >> \"$MERIDO_ROOT/var/log/date.args\";"
                                " done\nexit " + QByteArray::number(status) + "\n");
    // The script is started as a program and so needs the execute bit for its owner.
    QFile::setPermissions(root.path("/bin/date"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void loadItalian()
{
    // One translator is created and installed on first use, then kept for the whole run. Tests
    // that want another language load it into this same object, so the application never holds two
    // of them from here.
    if (!qTranslator) {
        qTranslator = new QTranslator;
        qApp->installTranslator(qTranslator);
    }
    loadTranslation(qTranslator, getFileTraslator(LANG_IT));
}

}  // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. The class has no fields: each test builds its own root and screen, and what passes
// from one to the next is the language in qTranslator, which init() resets.
class TestDialogSystem : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and every data row. Most expected texts are Italian, while
    // some tests leave another language loaded, so without this the results would depend on the
    // order of the tests.
    void init() { loadItalian(); }

    // Gives the configuration known values and checks how each row presents them. The serial
    // number is padded to six digits, so 42 reads 000042, and the irradiance gets two decimals, so
    // 600 reads 600.00.
    void rows()
    {
        testkit::FreshRoot root;
        auto screen = openScreen(savedConfig([](_configParam& c) {
            c.sn = 42;
            c.tclock = CLOCK_TIME;
            c.tprobe = PROBE_MODULE;
            c.remote = LINK_LOCAL;
            c.lang = LANG_DE;
            c.bright = 70;
            c.cpyar = DefaultPyranometerSensitivity;
            c.irrmin = 600;
        }));
        QCOMPARE(screen->objectName(), QString("Setting MERIDO"));
        QCOMPARE(screen->infoBar->titleLabel->text(), QString("Impostazione MERIDO"));
        QVERIFY(screen->isMaximized());
        QCOMPARE(screen->serialLabel->text(), QString("000042"));
        QCOMPARE(screen->softwareLabel->text(), QString("IV " MERIDO_VERSION));
        QCOMPARE(screen->clockCombo->currentIndex(), int(CLOCK_TIME));
        QCOMPARE(screen->dateTimeEdit->displayFormat(), QString("yyyy/MM/dd HH:mm"));
        QCOMPARE(screen->dateTimeEdit->minimumDate(), QDate(2011, 1, 1));
        QCOMPARE(screen->probeCombo->currentText(), QString("Modulo"));
        // The probe mode is PROBE_MODULE, so the manual temperature does not apply: its button is
        // disabled and shows dashes instead of the stored number.
        QVERIFY(!screen->userTempButton->isEnabled());
        QCOMPARE(screen->userTempButton->text(), QString("--.-- °C"));
        QCOMPARE(screen->pyranoEdit->text(), QString::number(DefaultPyranometerSensitivity, 'f', 2));
        QCOMPARE(screen->irrMinEdit->text(), QString("600.00"));
        QCOMPARE(screen->remoteCombo->currentText(), QString("Locale"));
        // The two Bluetooth buttons belong to the Bluetooth link, and with LINK_LOCAL they are
        // disabled.
        QVERIFY(!screen->blueMacButton->isEnabled());
        QVERIFY(!screen->blueNameButton->isEnabled());
        QCOMPARE(screen->languageCombo->currentText(), QString("Tedesco"));
        for (int i = 0; i < screen->languageCombo->count(); ++i)
            QVERIFY(!screen->languageCombo->itemIcon(i).isNull());
        QCOMPARE(screen->brightnessButton->text(), QString("70 %"));
        // The percentage is cut to a whole number, not rounded: 12.9 would be expected as 12%.
        QCOMPARE(screen->memoryLabel->text(), QString::number(int(get_use_space_percentage("/meridodata"))) + "%");
        QVERIFY(screen->clockCombo->hasFocus());
        QVERIFY(screen->exitButton->isDefault());
        // Only the last three texts are compared, so the buttons that sit in the rows do not enter
        // into it. "Exit" is the same word in the Italian screen.
        QCOMPARE(screentest::buttonTexts(screen.get()).mid(screentest::buttonTexts(screen.get()).size() - 3),
                 QStringList({"Applica", "Conferma data e ora", "Exit"}));
        for (QPushButton* b : {screen->applyButton, screen->dateTimeButton, screen->exitButton})
            QVERIFY(!b->icon().isNull());
        // Building runs no slot: the configuration copy is as given.
        QCOMPARE(screen->config.tprobe, int(PROBE_MODULE));
        testkit::saveScreenshot(screen.get(), "settings-top");
        QScrollBar* bar = screen->scrollArea->verticalScrollBar();
        // The rows must be taller than the visible area, otherwise the second screenshot would
        // show the same part as the first.
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        testkit::saveScreenshot(screen.get(), "settings-bottom");
    }

    // In every language the buttons and labels show their texts whole.
    void textsWhole_data()
    {
        QTest::addColumn<int>("language");
        // Each row is named after the language's number, which is also the number in the
        // screenshot's name. remoteUnitHasOneName_data() uses these rows as well.
        for (int lang : {LANG_IT, LANG_EN, LANG_FR, LANG_DE, LANG_ES})
            QTest::addRow("%d", lang) << lang;
    }
    void textsWhole()
    {
        QFETCH(int, language);
        testkit::FreshRoot root;
        // Replaces the Italian that init() loaded. It is done before the screen is built so that
        // the texts are created, and their sizes worked out, in this language.
        loadTranslation(qTranslator, getFileTraslator(language));
        auto screen = openScreen(savedConfig());
        // sizeHint() is the width the button asks for to show its text and icon in full, so a
        // narrower button would cut them.
        for (QPushButton* b : {screen->applyButton, screen->dateTimeButton, screen->exitButton})
            QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
        // The search goes through all levels below the scrolled widget, so labels nested inside a
        // row are measured too.
        for (QLabel* label : screen->scrollArea->widget()->findChildren<QLabel*>())
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        testkit::saveScreenshot(screen.get(), QStringLiteral("settings-lang%1").arg(language));
    }

    // The remote unit has one name in each language: the caption of the
    // settings row that five Downs reach is the title of the lost-unit boxes
    // and part of the link's progress title.
    void remoteUnitHasOneName_data() { textsWhole_data(); }
    // Walks to the remote row by key, finds the caption beside it by position, and compares that
    // caption with the translations other screens use for the same words.
    void remoteUnitHasOneName()
    {
        QFETCH(int, language);
        testkit::FreshRoot root;
        loadTranslation(qTranslator, getFileTraslator(language));
        auto screen = openScreen(savedConfig([](_configParam& c) { c.remote = LINK_SERIAL; }));
        DialogSystem* s = screen.get();
        QTRY_VERIFY(s->clockCombo->hasFocus());
        // From the clock the five steps are date and time, probe, pyranometer, minimum irradiance
        // and remote unit. The manual temperature button is not one of them. A control added to
        // the chain before the remote row changes this count.
        QCOMPARE(screentest::holdForPolls(Qt::Key_Down, 5), 5);
        QTRY_VERIFY(s->remoteCombo->hasFocus());
        QWidget* rows = s->scrollArea->widget();
        // Both the combo box and the labels are measured in the coordinates of the scrolled
        // widget, so the scroll position has no effect on the comparison.
        const int rowY = s->remoteCombo->mapTo(rows, s->remoteCombo->rect().center()).y();
        QString caption;
        // The caption is the label that starts to the left of the combo box and whose height spans
        // the combo's centre line. With a centre at 210, a label from 200 to 219 matches and one
        // from 160 to 179 does not. If several matched, the last would be kept.
        for (QLabel* label : rows->findChildren<QLabel*>())
            if (label->x() < s->remoteCombo->mapTo(rows, QPoint()).x() && label->geometry().top() <= rowY
                && label->geometry().bottom() >= rowY)
                caption = label->text();
        QVERIFY(!caption.isEmpty());
        // translate() returns the source text when a context has no entry. A context without a
        // translation would thus give the Italian words and differ from a caption that has been
        // translated.
        for (const char* context : {"DialogAmbiente", "DialogRs", "MeasureScreen"})
            QCOMPARE(QCoreApplication::translate(context, "Unità Remota"), caption);
        // Inside the longer phrase the words may be capitalised differently, so case is ignored
        // here, unlike in the exact comparison above.
        QVERIFY(QCoreApplication::translate("MeasureScreen", "Connessione Unità Remota").contains(caption, Qt::CaseInsensitive));
        testkit::saveScreenshot(s, QStringLiteral("settings-remote-lang%1").arg(language));
    }

    // Changing the clock mode takes effect at once, without Apply: the screen's configuration and
    // the info bar's own copy both follow. The day has no leading zero but the month does, so 7
    // March 2026 reads "7/03/26" followed by a space.
    void clockModeIsLive()
    {
        testkit::FreshRoot root;
        auto screen = openScreen(savedConfig());
        screen->clockCombo->setCurrentIndex(CLOCK_DATE);
        QCOMPARE(screen->config.tclock, int(CLOCK_DATE));
        QCOMPARE(screen->infoBar->config.tclock, int(CLOCK_DATE));
        QCOMPARE(screen->infoBar->clockLabel->text(), QDate::currentDate().toString("d/MM/yy") + " ");
    }

    void powerVersion_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("shown");
        // In the three rows with a board, the text shown is the six characters after the first
        // space: "MERIDO 2.3 PROTO" gives "2.3 PR" and "QUINTOR FP 1.4 REL" gives "FP 1.4".
        QTest::newRow("prototype") << "MERIDO 2.3 PROTO" << "2.3 PR";
        QTest::newRow("FP") << "QUINTOR FP 1.4 REL" << "FP 1.4";
        // An empty board string means that no simulated board is started, so this row checks the
        // text shown when nothing answers.
        QTest::newRow("no board") << "" << "FP 0.0";
        // The reply is 59 characters long: 15 before the filler, 40 of filler and 4 after it. The
        // version near its start must still be read correctly.
        QTest::newRow("longer than its buffer") << "QUINTOR FP 2.1 " + QString(40, 'x') + " REL" << "FP 2.1";
    }
    void powerVersion()
    {
        QFETCH(QString, board);
        QFETCH(QString, shown);
        testkit::FreshRoot root;
        // Declared outside the condition so that the board stays alive for the whole test. The
        // screen is declared later and is therefore destroyed first, while its peer still exists.
        std::unique_ptr<sim::PowerBoard> peer;
        if (!board.isEmpty()) {
            peer = std::make_unique<sim::PowerBoard>();
            QVERIFY(peer->open(POWER_DEVICE_PORT));
            // The version is set before start(), so no request can be answered with a different
            // one.
            peer->setVersion(board.toStdString());
            peer->start();
        }
        // Read once the screen is up, not while it is made.
        _configParam config = savedConfig();
        // openScreen() is not used because its wait runs the event loop, which could fill the
        // label before the check that it is still empty.
        auto screen = std::make_unique<DialogSystem>(&config, nullptr);
        QCOMPARE(screen->powerVersionLabel->text(), QString());
        QApplication::setActiveWindow(screen.get());
        // The event loop runs here until the text appears or testkit::WaitMs has passed. In the
        // row without a board, that time has to cover the screen giving up on an answer.
        QTRY_COMPARE_WITH_TIMEOUT(screen->powerVersionLabel->text(), shown, testkit::WaitMs);
    }

    void numberEntry_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        const QString pyra = "pyranometer", irr = "irradiance", temp = "temperature";
        // The rows mark the accepted ranges, with both ends included: 0 to 1000000 for the
        // pyranometer, 1 to 1000 for the irradiance and -20 to 100 for the temperature. Beside
        // each end stands a value just outside it. 1000000.5 can be held exactly by a float, so it
        // does not collapse into the limit.
        QTest::newRow("pyra 0") << pyra << "0" << true;
        QTest::newRow("pyra 1000000") << pyra << "1000000" << true;
        QTest::newRow("pyra -0.01") << pyra << "-0.01" << false;
        QTest::newRow("pyra 1000000.5") << pyra << "1000000.5" << false;
        QTest::newRow("pyra 12,5") << pyra << "12,5" << false;
        // Every ordered comparison with NaN is false, so a check that only asks whether a number
        // is below the minimum or above the maximum would let it through. Hence a NaN row for each
        // field.
        QTest::newRow("pyra nan") << pyra << "nan" << false;
        QTest::newRow("pyra inf") << pyra << "inf" << false;
        // The largest float is about 3.4e38, so 1e39 is a well-formed number that does not fit.
        // The temperature row with -1e40 does the same on the negative side.
        QTest::newRow("pyra overflow") << pyra << "1e39" << false;
        QTest::newRow("irr 1") << irr << "1" << true;
        QTest::newRow("irr 1000") << irr << "1000" << true;
        QTest::newRow("irr 0.5") << irr << "0.5" << false;
        QTest::newRow("irr 1000.1") << irr << "1000.1" << false;
        QTest::newRow("irr nan") << irr << "nan" << false;
        QTest::newRow("irr empty") << irr << "" << false;
        QTest::newRow("temp -20") << temp << "-20" << true;
        QTest::newRow("temp 100") << temp << "100" << true;
        QTest::newRow("temp -20.01") << temp << "-20.01" << false;
        QTest::newRow("temp 100.01") << temp << "100.01" << false;
        QTest::newRow("temp nan") << temp << "nan" << false;
        QTest::newRow("temp -inf") << temp << "-inf" << false;
        QTest::newRow("temp overflow") << temp << "-1e40" << false;
    }
    void numberEntry()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        testkit::FreshRoot root;
        // PROBE_MANUAL enables the temperature button, which could not be touched otherwise. The
        // three starting values differ from every accepted entry below, so an entry that was
        // ignored cannot pass as taken.
        auto screen = openScreen(savedConfig([](_configParam& c) {
            c.tprobe = PROBE_MANUAL;
            c.cpyar = 10.5f;
            c.irrmin = 600;
            c.utemp = 45;
        }));
        // Holds what differs between the three numeric controls, so that one test body serves them
        // all. value points into the screen's live configuration and is read again after the
        // entry; shown gives the displayed number without its unit.
        struct Field {
            float* value;
            float before;
            QString keyboardTitle;
            QString boxTitle;
            std::function<QString()> shown;
            std::function<void()> open;
        };
        DialogSystem* s = screen.get();
        const std::map<QString, Field> fields = {
            {"pyranometer",
             {&s->config.cpyar, 10.5f, "Sens. Piranometro mV/(kW/m²)", "Sens. Piranometro",
              [s] { return s->pyranoEdit->text(); }, [s] { screentest::touch(s->pyranoEdit); }}},
            {"irradiance",
             {&s->config.irrmin, 600, "Irraggiamento Minimo W/m²", "Irraggiamento Minimo",
              [s] { return s->irrMinEdit->text(); }, [s] { screentest::touch(s->irrMinEdit); }}},
            {"temperature",
             {&s->config.utemp, 45, "Temperatura Manuale (°C)", "Temperatura manuale",
              [s] { return s->userTempButton->text().remove(" °C"); }, [s] { screentest::touch(s->userTempButton); }}},
        };
        const Field& f = fields.at(field);
        // Both helpers are armed before the control is touched, because the touch does not return
        // until the keyboard has closed. The box helper is armed for accepted numbers as well: it
        // then has to report that no box appeared.
        auto box = screentest::answerNextBox(QMessageBox::Ok);
        auto keyboard = screentest::answerNextKeyboard(typed);
        f.open();
        QVERIFY(keyboard->shown && keyboard->typed);
        QVERIFY(keyboard->keypad);
        QCOMPARE(keyboard->title, f.keyboardTitle);
        // The keyboard opens with the current value at two decimals, for example 10.50, not with
        // an empty field.
        QCOMPARE(keyboard->text, QString::number(f.before, 'f', 2));
        QCOMPARE(box->shown, !taken);
        // A refused entry must leave the old value both in the configuration and on the screen.
        const float expected = taken ? typed.toFloat() : f.before;
        QCOMPARE(*f.value, expected);
        QCOMPARE(f.shown(), QString::number(expected, 'f', 2));
        if (!taken) {
            QCOMPARE(box->icon, QMessageBox::Information);
            QCOMPARE(box->title, f.boxTitle);
            QCOMPARE(box->informativeText, QString("Numero non valido."));
            QCOMPARE(box->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
    }

    // After an entry, cancelled, taken or refused, the screen is active
    // again with the focus on the control it was on: the touched button, or,
    // for a line edit, which a touch does not focus, the control before it.
    // Down goes on from there.
    void entryGivesTheFocusBack_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("next");
        // The clock has the focus when the screen opens and a touched line edit does not take it,
        // so for both line edits the focus is expected on the clock and Down leads to the date and
        // time.
        QTest::newRow("pyrano cancelled") << "pyrano" << "5" << false << "clock" << "datetime";
        QTest::newRow("pyrano taken") << "pyrano" << "12.5" << true << "clock" << "datetime";
        QTest::newRow("pyrano refused") << "pyrano" << "-1" << true << "clock" << "datetime";
        QTest::newRow("irrmin cancelled") << "irrmin" << "700" << false << "clock" << "datetime";
        // The arrow keys do not move the focus away from the manual temperature button, so the
        // next control is left empty and the Down step is skipped.
        QTest::newRow("usertemp cancelled") << "usertemp" << "30" << false << "usertemp" << "";
        QTest::newRow("mac cancelled") << "mac" << "x" << false << "mac" << "name";
        QTest::newRow("name taken") << "name" << "UNIT2" << true << "name" << "language";
    }
    void entryGivesTheFocusBack()
    {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(bool, accept);
        QFETCH(QString, focused);
        QFETCH(QString, next);
        testkit::FreshRoot root;
        // The Bluetooth link enables the address and name buttons and the manual probe enables the
        // temperature button. Disabled buttons would open no keyboard.
        auto screen = openScreen(savedConfig([](_configParam& c) {
            c.remote = LINK_BLUETOOTH;
            c.tprobe = PROBE_MANUAL;
        }));
        DialogSystem* s = screen.get();
        const std::map<QString, QWidget*> controls = {
            {"pyrano", s->pyranoEdit}, {"irrmin", s->irrMinEdit},     {"remote", s->remoteCombo},
            {"usertemp", s->userTempButton}, {"mac", s->blueMacButton}, {"name", s->blueNameButton},
            {"language", s->languageCombo}, {"clock", s->clockCombo},  {"datetime", s->dateTimeEdit},
        };
        QTRY_VERIFY(s->clockCombo->hasFocus());
        // The refused row raises a message box after the keyboard, and it has to be dealt with
        // while the touch is still running. This object is therefore in place before the touch.
        screentest::EveryBox boxes;
        auto keyboard = screentest::answerNextKeyboard(typed, accept);
        screentest::touch(controls.at(control));
        QVERIFY(keyboard->shown);
        // The activation and the focus may come back only after further events, so both are polled
        // instead of being checked once.
        QTRY_COMPARE(QApplication::activeWindow(), s);
        QTRY_VERIFY(controls.at(focused)->hasFocus());
        testkit::saveScreenshot(s, "settings-after-entry-" + QString(QTest::currentDataTag()).replace(' ', '-'));
        if (!next.isEmpty()) {
            QCOMPARE(screentest::holdForPolls(Qt::Key_Down), 1);
            QTRY_VERIFY(controls.at(next)->hasFocus());
        }
    }

    // A touch beside the fields (a label, a disabled button) leaves the
    // focus where it is, and the keys go on moving it.
    void touchBesideTheFieldsKeepsTheKeys_data()
    {
        QTest::addColumn<QString>("touched");
        QTest::newRow("label") << "label";
        QTest::newRow("disabled button") << "disabled";
        QTest::newRow("between the rows") << "rows";
    }
    void touchBesideTheFieldsKeepsTheKeys()
    {
        QFETCH(QString, touched);
        testkit::FreshRoot root;
        auto screen = openScreen(savedConfig());
        DialogSystem* s = screen.get();
        QTRY_VERIFY(s->clockCombo->hasFocus());
        QWidget* target = s->scrollArea->widget();
        if (touched == "label") {
            // The list of labels is built once, before the loop begins, so giving target a new
            // value inside the loop does not disturb the iteration.
            for (QLabel* label : target->findChildren<QLabel*>())
                if (label->text() == "Sens. Pyra")
                    target = label;
            // If no label had the text, target would still be the container and the row would
            // silently test something else.
            QVERIFY(target != s->scrollArea->widget());
        } else if (touched == "disabled") {
            QVERIFY(!s->userTempButton->isEnabled());
            target = s->userTempButton;
        }
        // The point (1, 1) lies in the top left corner of the scrolled widget, outside the
        // controls. The other two rows aim at the widget chosen above.
        screentest::touch(target, touched == "rows" ? QPoint(1, 1) : QPoint());
        QVERIFY(s->clockCombo->hasFocus());
        QCOMPARE(screentest::holdForPolls(Qt::Key_Down), 1);
        QTRY_VERIFY(s->dateTimeEdit->hasFocus());
    }

    void manualTemperature()
    {
        testkit::FreshRoot root;
        auto screen = openScreen(savedConfig([](_configParam& c) {
            c.tprobe = PROBE_AMBIENT;
            c.utemp = 31.5f;
        }));
        // Choosing "Manuale" asks at once; cancelled, the value stays.
        auto keyboard = screentest::answerNextKeyboard("70", false);
        // Item 3 is the manual mode. Cancelling the keyboard keeps the old temperature but not the
        // old mode: the mode stays manual and the button becomes usable.
        screen->probeCombo->setCurrentIndex(3);
        QVERIFY(keyboard->shown);
        QCOMPARE(keyboard->text, QString("31.50"));
        QCOMPARE(screen->config.tprobe, int(PROBE_MANUAL));
        QCOMPARE(screen->config.utemp, 31.5f);
        QVERIFY(screen->userTempButton->isEnabled());
        QCOMPARE(screen->userTempButton->text(), QString("31.50 °C"));
        // Leaving it disables the button.
        screen->probeCombo->setCurrentIndex(2);
        // Item 2 is the automatic mode. The temperature of 31.5 is no longer shown once the manual
        // mode is left, and dashes take its place.
        QCOMPARE(screen->config.tprobe, int(PROBE_AUTO));
        QVERIFY(!screen->userTempButton->isEnabled());
        QCOMPARE(screen->userTempButton->text(), QString("--.-- °C"));
    }

    void bluetoothEntry_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        const QString mac = "mac", name = "name", bits = "MAC deve essere formato da 48 bit.",
                      character = "Carattere non ammesso nel nome.";
        // An empty refusal means that the entry is taken. It is then stored exactly as typed, so
        // the lower case address stays in lower case.
        QTest::newRow("mac upper") << mac << "00:1A:2B:3C:4D:5E" << "";
        QTest::newRow("mac lower") << mac << "aa:bb:cc:dd:ee:ff" << "";
        // A valid address has 17 characters: six pairs of hexadecimal digits and five colons. The
        // rows with 16 and 18 test the length alone. Those with 17 have the right length but a
        // wrong digit, no colons, or one wrong separator, so a check of the length would not be
        // enough.
        QTest::newRow("mac 16") << mac << "00:1A:2B:3C:4D:5" << bits;
        QTest::newRow("mac 18") << mac << "00:1A:2B:3C:4D:5EF" << bits;
        QTest::newRow("mac 17 not hex") << mac << "00:1A:2B:3C:4D:5G" << bits;
        QTest::newRow("mac 17 no colons") << mac << "001A2B3C4D5E6F7A8" << bits;
        QTest::newRow("mac 17 semicolon") << mac << "00:1A:2B:3C:4D;5E" << bits;
        QTest::newRow("mac empty") << mac << "" << bits;
        QTest::newRow("name 1") << name << "A" << "";
        // 60 characters is the longest name accepted and 61 is the first that is too long.
        QTest::newRow("name 60") << name << QString(60, 'N') << "";
        QTest::newRow("name 61") << name << QString(61, 'N') << "Nome troppo lungo.";
        QTest::newRow("name empty") << name << "" << "Il nome non può essere nullo.";
        // The name is written to rfcomm.conf between double quotes with a semicolon after them, as
        // in comment "SENSORE 7"; and these two characters would break that syntax.
        QTest::newRow("name quote") << name << "Sensore \"2\"" << character;
        QTest::newRow("name semicolon") << name << "Sensore;2" << character;
    }
    void bluetoothEntry()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        testkit::FreshRoot root;
        auto screen = openScreen(savedConfig([](_configParam& c) {
            c.remote = LINK_BLUETOOTH;
            std::strcpy(c.bluemac, "01:02:03:04:05:06");
            std::strcpy(c.bluename, "MERIDO");
        }));
        const bool mac = field == "mac";
        QPushButton* button = mac ? screen->blueMacButton : screen->blueNameButton;
        // Points at the array inside the screen's configuration and copies nothing, so reading it
        // after the entry gives the new content.
        const char* stored = mac ? screen->config.bluemac : screen->config.bluename;
        const QString before = mac ? "01:02:03:04:05:06" : "MERIDO";
        auto box = screentest::answerNextBox(QMessageBox::Ok);
        auto keyboard = screentest::answerNextKeyboard(typed);
        screentest::touch(button);
        QVERIFY(keyboard->shown && keyboard->typed);
        QVERIFY(!keyboard->keypad);
        QCOMPARE(keyboard->title, QString(mac ? "Bluetooh MAC (formato AA:BB:CC:DD:EE:FF)" : "Nome Dispositivo Remoto"));
        QCOMPARE(keyboard->text, before);
        const QString expected = refusal.isEmpty() ? typed : before;
        QCOMPARE(QString(stored), expected);
        QCOMPARE(button->text(), expected);
        QCOMPARE(box->shown, !refusal.isEmpty());
        if (!refusal.isEmpty()) {
            QCOMPARE(box->title, QString(mac ? "Bluetooth MAC" : "Bluetooth Nome Dispositivo Remoto"));
            QCOMPARE(box->informativeText, refusal);
        }
    }

    void dateAndTime_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("date set") << 0;
        QTest::newRow("date fails") << 1;
    }
    void dateAndTime()
    {
        QFETCH(int, status);
        testkit::FreshRoot root;
        installDateStub(root, status);
        auto screen = openScreen(savedConfig());
        screen->dateTimeEdit->setDateTime(QDateTime(QDate(2026, 3, 7), QTime(9, 5)));
        screentest::touch(screen->dateTimeButton);
        // The month, day, hour and minute are padded to two digits, so 9:05 on 7 March is passed
        // as 2026-03-07 09:05.
        QCOMPARE(root.readFile("/var/log/date.args"), QByteArray("[-s][+2026-03-07 09:05]"));
        // The hardware clock is written only after the date command has succeeded. The one
        // comparison covers both rows: with exit status 0 hwclock must be in the log, with 1 it
        // must be missing.
        QCOMPARE(QString::fromStdString(sim::programLog()).contains("/sbin/hwclock -w"), status == 0);
    }

    void focusOrder_data()
    {
        QTest::addColumn<int>("remote");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("scroll");
        // The columns are declared as int, and Qt Test requires the streamed type to match
        // exactly, so the key and link constants are converted first.
        const int down = Qt::Key_Down, up = Qt::Key_Up;
        const int bluetooth = LINK_BLUETOOTH;
        // Each entry names a control, where Down and Up lead from it, and what each move does to
        // the view. An empty scroll means that the position stays, min is the top, half the middle
        // and max the bottom. The chain is a ring: Down from exit leads to clock and Up from clock
        // leads to exit.
        const struct {
            const char* from;
            const char* down;
            const char* downScroll;
            const char* up;
            const char* upScroll;
        } chain[] = {
            {"clock", "datetime", "", "exit", ""},
            {"datetime", "probe", "", "clock", ""},
            {"probe", "pyrano", "", "datetime", ""},
            {"pyrano", "irrmin", "half", "probe", ""},
            {"irrmin", "remote", "max", "pyrano", "min"},
            {"remote", "mac", "", "irrmin", "half"},
            {"mac", "name", "", "remote", ""},
            {"name", "language", "", "mac", ""},
            {"language", "brightness", "", "name", ""},
            {"brightness", "exit", "", "language", ""},
            {"exit", "clock", "min", "brightness", "max"},
        };
        for (const auto& step : chain) {
            QTest::addRow("%s down", step.from) << bluetooth << step.from << down << step.down << step.downScroll;
            QTest::addRow("%s up", step.from) << bluetooth << step.from << up << step.up << step.upScroll;
        }
        // Without the Bluetooth link the address and name buttons are disabled, so the remote row
        // and the language are direct neighbours. One row tests this downwards and one upwards.
        QTest::newRow("remote down, local") << int(LINK_LOCAL) << "remote" << down << "language" << "";
        QTest::newRow("language up, serial") << int(LINK_SERIAL) << "language" << up << "remote" << "";
        // These three buttons can hold the focus but are not part of the chain, so the arrows
        // leave both the focus and the view as they are.
        for (const char* still : {"usertemp", "apply", "confirm"}) {
            QTest::addRow("%s down stays", still) << bluetooth << still << down << still << "";
            QTest::addRow("%s up stays", still) << bluetooth << still << up << still << "";
        }
    }
    void focusOrder()
    {
        QFETCH(int, remote);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        QFETCH(QString, scroll);
        testkit::FreshRoot root;
        auto screen = openScreen(savedConfig([remote](_configParam& c) {
            c.remote = remote;
            c.tprobe = PROBE_MANUAL;
        }));
        DialogSystem* s = screen.get();
        const std::map<QString, QWidget*> controls = {
            {"clock", s->clockCombo},       {"datetime", s->dateTimeEdit}, {"probe", s->probeCombo},
            {"usertemp", s->userTempButton}, {"pyrano", s->pyranoEdit},     {"irrmin", s->irrMinEdit},
            {"remote", s->remoteCombo},     {"mac", s->blueMacButton},     {"name", s->blueNameButton},
            {"language", s->languageCombo}, {"brightness", s->brightnessButton},
            {"apply", s->applyButton},      {"confirm", s->dateTimeButton}, {"exit", s->exitButton},
        };
        QScrollBar* bar = s->scrollArea->verticalScrollBar();
        // The view starts at 1, which differs from the top at 0. A maximum above 2 keeps the
        // bottom distinct from that start as well, so an untouched view is not mistaken for one
        // sent to either end.
        QVERIFY(bar->maximum() > 2);
        const int before = 1;
        controls.at(from)->setFocus();
        QVERIFY(controls.at(from)->hasFocus());
        // Set after the focus, so that any scrolling caused by focusing the control cannot shift
        // the starting position.
        bar->setValue(before);
        QVERIFY(screentest::pressKey(Qt::Key(key), s));
        QTRY_VERIFY(controls.at(to)->hasFocus());
        // Turns the scroll names of the data rows into positions for this screen. The middle uses
        // whole-number division, so a maximum of 201 gives 100.
        const std::map<QString, int> positions = {
            {"", before}, {"min", 0}, {"half", bar->maximum() / 2}, {"max", bar->maximum()}};
        QCOMPARE(bar->value(), positions.at(scroll));
    }

    void returnKey_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("result");
        // Only Return on apply ends the screen as accepted. Exit rejects it directly, while
        // brightness and confirm leave it open until Escape rejects it.
        QTest::newRow("apply") << "apply" << int(QDialog::Accepted);
        QTest::newRow("exit") << "exit" << int(QDialog::Rejected);
        QTest::newRow("brightness") << "brightness" << int(QDialog::Rejected);
        QTest::newRow("confirm") << "confirm" << int(QDialog::Rejected);
    }
    // Return from the front panel runs the focused control; Escape then closes.
    void returnKey()
    {
        QFETCH(QString, control);
        QFETCH(int, result);
        testkit::FreshRoot root;
        auto screen = openScreen(savedConfig());
        DialogSystem* s = screen.get();
        const std::map<QString, QWidget*> controls = {{"apply", s->applyButton},
                                                      {"exit", s->exitButton},
                                                      {"brightness", s->brightnessButton},
                                                      {"confirm", s->dateTimeButton}};
        bool brightnessSeen = false;
        // Armed in every row, though the flag may be set only in the brightness row. That also
        // proves that Return on the other controls does not open the slider.
        auto brightness = screentest::whenModal<DialogBrightness>([&](DialogBrightness* d) {
            brightnessSeen = true;
            d->reject();
        });
        bool stillOpen = false;
        const int got = execWith(*s, [&] {
            QApplication::setActiveWindow(s);
            controls.at(control)->setFocus();
            QVERIFY(screentest::pressKey(Qt::Key_Return, s));
            // Lets whatever the key press queued run before the test looks at whether the screen
            // is still open.
            QCoreApplication::processEvents();
            stillOpen = s->isVisible();
            if (stillOpen)
                QVERIFY(screentest::pressKey(Qt::Key_Escape, s));
        });
        QCOMPARE(got, result);
        QCOMPARE(brightnessSeen, control == "brightness");
        QCOMPARE(stillOpen, control == "brightness" || control == "confirm");
        if (control == "confirm")
            QVERIFY(QString::fromStdString(sim::programLog()).contains("/bin/date -s +"));
    }

    // Return on a combo box runs its slot with the current item.
    void returnOnCombos()
    {
        testkit::FreshRoot root;
        auto screen = openScreen(savedConfig([](_configParam& c) {
            c.tclock = CLOCK_TIME;
            c.tprobe = PROBE_MANUAL;
            c.utemp = 20;
            c.remote = LINK_SERIAL;
        }));
        DialogSystem* s = screen.get();
        // Opening the screen does not push the configured clock mode to the info bar, which still
        // shows date and time although CLOCK_TIME is set. Return on the combo box then applies it
        // without any change of item.
        QCOMPARE(s->infoBar->config.tclock, int(CLOCK_DATE_TIME));
        s->clockCombo->setFocus();
        QVERIFY(screentest::pressKey(Qt::Key_Return, s));
        QTRY_COMPARE(s->infoBar->config.tclock, int(CLOCK_TIME));

        // The manual mode is already selected, so no item changes. Return alone has to open the
        // keyboard, and 33 replaces the 20 set above.
        auto keyboard = screentest::answerNextKeyboard("33");
        s->probeCombo->setFocus();
        QVERIFY(screentest::pressKey(Qt::Key_Return, s));
        QTRY_VERIFY(keyboard->shown);
        QTRY_COMPARE(s->config.utemp, 33.0f);
        QCOMPARE(s->userTempButton->text(), QString("33.00 °C"));

        // The offscreen platform gives no window the activation back.
        QApplication::setActiveWindow(s);
        s->remoteCombo->setFocus();
        QVERIFY(s->remoteCombo->hasFocus());
        // With signals blocked, the new item does not run its slot. The address button is still
        // disabled afterwards, so when it becomes enabled, the Return key must have done it.
        s->remoteCombo->blockSignals(true);
        s->remoteCombo->setCurrentIndex(2);
        s->remoteCombo->blockSignals(false);
        QVERIFY(!s->blueMacButton->isEnabled());
        QVERIFY(screentest::pressKey(Qt::Key_Return, s));
        QTRY_VERIFY(s->blueMacButton->isEnabled());
        QCOMPARE(s->config.remote, int(LINK_BLUETOOTH));

        s->languageCombo->setFocus();
        // The same arrangement for the language: the item changes silently and the configuration
        // follows only on Return.
        s->languageCombo->blockSignals(true);
        s->languageCombo->setCurrentIndex(LANG_ES);
        s->languageCombo->blockSignals(false);
        QVERIFY(screentest::pressKey(Qt::Key_Return, s));
        QTRY_COMPARE(s->config.lang, int(LANG_ES));
    }

    // Every edited value reaches the file through the main window; the
    // language and the remote-unit configuration follow.
    void appliedThroughTheMainWindow()
    {
        testkit::FreshRoot root;
        // The serial number and kpyra are not edited in this test. Finding 42 and 2.0 again at the
        // end shows that saving keeps the values the test left alone.
        root.writeFile("/etc/merido.conf", "sn = 42\nkpyra = 2.0\n");
        auto window = std::make_unique<Orbel>(nullptr);
        QApplication::setActiveWindow(window.get());
        // The function is registered before the system button is touched, because that touch
        // blocks while the settings screen is open. Everything inside runs during the touch.
        auto opened = screentest::whenModal<DialogSystem>([](DialogSystem* s) {
            s->clockCombo->setCurrentIndex(CLOCK_DATE);
            s->probeCombo->setCurrentIndex(1);
            // Item 2 is the Bluetooth link. It has to be chosen before the entries below, since
            // the address and name buttons are disabled with the other links.
            s->remoteCombo->setCurrentIndex(2);
            s->languageCombo->setCurrentIndex(LANG_FR);
            // The list type is deduced from its elements, which must all have one type. The casts
            // to QWidget* make line edits and buttons agree.
            auto answers = {std::make_pair(static_cast<QWidget*>(s->pyranoEdit), QString("12.25")),
                            std::make_pair(static_cast<QWidget*>(s->irrMinEdit), QString("250")),
                            std::make_pair(static_cast<QWidget*>(s->blueMacButton), QString("00:11:22:AA:BB:CC")),
                            std::make_pair(static_cast<QWidget*>(s->blueNameButton), QString("SENSORE 7"))};
            for (const auto& [control, text] : answers) {
                auto keyboard = screentest::answerNextKeyboard(text);
                screentest::touch(control);
                QVERIFY(keyboard->shown);
            }
            // The slider dialog is closed with reject(), yet 35 is what ends up in the file: the
            // level is taken over as the slider moves, not when its dialog is accepted.
            auto slider = screentest::whenModal<DialogBrightness>([](DialogBrightness* d) {
                d->slider->setValue(35);
                d->reject();
            });
            screentest::touch(s->brightnessButton);
            QVERIFY(*slider);
            testkit::saveScreenshot(s, "settings-edited");
            // Apply comes last because it closes the screen and hands the edited configuration to
            // the main window.
            screentest::touch(s->applyButton);
        });
        screentest::touch(window->systemButton);
        QVERIFY(*opened);

        // Reads the file afresh rather than looking at the window's memory, so the checks below
        // cover writing and parsing together.
        _configParam saved;
        QCOMPARE(readConfigFile(&saved), 0);
        QCOMPARE(saved.sn, 42u);
        QCOMPARE(saved.tclock, int(CLOCK_DATE));
        QCOMPARE(saved.tprobe, int(PROBE_MODULE));
        QCOMPARE(saved.remote, int(LINK_BLUETOOTH));
        QCOMPARE(saved.lang, int(LANG_FR));
        QCOMPARE(saved.cpyar, 12.25f);
        QCOMPARE(saved.irrmin, 250.0f);
        QCOMPARE(saved.bright, 35);
        QCOMPARE(saved.kpyra, 2.0f);
        QCOMPARE(QString(saved.bluemac), QString("00:11:22:AA:BB:CC"));
        QCOMPARE(QString(saved.bluename), QString("SENSORE 7"));
        // The main window changes its own texts and clock mode straight away, without being built
        // again.
        QCOMPARE(window->systemButton->text(), QString("Système"));
        QCOMPARE(window->infoBar->config.tclock, int(CLOCK_DATE));
        const QByteArray rfcomm = root.readFile("/etc/bluetooth/rfcomm.conf");
        QVERIFY(rfcomm.contains("device 00:11:22:AA:BB:CC;"));
        QVERIFY(rfcomm.contains("comment \"SENSORE 7\";"));
        testkit::saveScreenshot(window.get(), "settings-applied-french");

        // Opened again in the new language.
        QString applyText;
        // The text is copied out while the screen exists and compared after it has closed. The
        // string is declared outside because the function writes to it by reference.
        auto again = screentest::whenModal<DialogSystem>([&applyText](DialogSystem* s) {
            applyText = s->applyButton->text();
            testkit::saveScreenshot(s, "settings-french");
            screentest::touch(s->exitButton);
        });
        screentest::touch(window->systemButton);
        QVERIFY(*again);
        QCOMPARE(applyText, QString("Appliquer"));
    }

    // Exit hands nothing back, though the backlight already changed.
    void exitKeepsTheFile()
    {
        testkit::FreshRoot root;
        root.writeFile("/etc/merido.conf", "bright = 80\n");
        // The whole file is kept and compared byte by byte, so even a rewrite with equal settings
        // in another layout would be noticed.
        const QByteArray before = root.readFile("/etc/merido.conf");
        auto window = std::make_unique<Orbel>(nullptr);
        QApplication::setActiveWindow(window.get());
        // Cleared once the window exists, so that the entries found later come from the time the
        // settings screen was used and not from the start.
        sim::clearNodeLog(sim::BacklightBus);
        auto opened = screentest::whenModal<DialogSystem>([](DialogSystem* s) {
            s->languageCombo->setCurrentIndex(LANG_EN);
            auto slider = screentest::whenModal<DialogBrightness>([](DialogBrightness* d) {
                d->slider->setValue(0);
                d->reject();
            });
            screentest::touch(s->brightnessButton);
            // The button shows the new level although the slider dialog was rejected. The change
            // lives in the screen alone, and the window's configuration still holds 80 after Exit.
            QCOMPARE(s->brightnessButton->text(), QString("0 %"));
            screentest::touch(s->exitButton);
        });
        screentest::touch(window->systemButton);
        QVERIFY(*opened);
        QCOMPARE(root.readFile("/etc/merido.conf"), before);
        QCOMPARE(window->config.bright, 80);
        // English was chosen in the screen but not applied, so the main window keeps its Italian
        // text.
        QCOMPARE(window->systemButton->text(), QString("Sistema"));
        // Has to come before the next check, since back() on an empty log is undefined. Only the
        // last entry is compared, so writes made along the way do not matter.
        QVERIFY(!sim::nodeLog(sim::BacklightBus).empty());
        QCOMPARE(QString::fromStdString(sim::nodeLog(sim::BacklightBus).back()), QString("write 02 fe"));
    }
};

// The test class with its Q_OBJECT macro is defined in this source file, so the generated moc code
// is included below it, where the class is already complete.
MERIDO_SCREEN_TEST_MAIN(TestDialogSystem)
#include "tst_dialogsystem.moc"
