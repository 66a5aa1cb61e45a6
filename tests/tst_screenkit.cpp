// The conventions every screen shares: entry through the on-screen
// keyboard, the Return/Escape/Up/Down handling, notice and confirmation
// boxes, and front-panel keys on a stack of screens.
#include "embkeyboard/embkeyboard.h"
#include "embkeyboard/gpiokeyboard.h"
#include "embkeyboard/qkeypushbutton.h"
#include "platform/screen.h"
#include "platform/timescale.h"
#include "screenkit/screenkit.h"
#include "shell/translator.h"
#include "storage/config.h"
#include "tests/kit/screentest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QStyleOptionComboBox>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <functional>

using MakeControl = std::function<QWidget*()>;
// The band along a control's edges that the focus ring covers.
constexpr int RingMargin = 4;
// Lets a factory function be a column of a QTest table, as focusIsVisible_data() needs.
// QTest::addColumn and QFETCH require the type to be known to the meta-object system, and the
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(MakeControl)

namespace {

// A pop-up form in miniature with its own poller: a text field, an integer
// field (1..99) and a number field (0 or more, two decimals), three buttons
// with Return actions and a focus order, and a button outside the order.
class FormScreen : public ScreenDialog {
public:
    // Builds the controls first and the tables after them: the entry fields, the Return actions
    // and the focus order copy the pointers, so a control has to exist before it is listed.
    explicit FormScreen(QWidget* parent = nullptr) : ScreenDialog(parent, platform::PopupFlags)
    {
        auto* layout = new QVBoxLayout(this);
        // Loops over the addresses of the members, so that each new edit is stored in its member
        // as well as in the layout.
        for (QLineEdit** edit : {&name, &count, &power}) {
            *edit = new QLineEdit;
            layout->addWidget(*edit);
        }
        count->setText("3");
        power->setText("1.50");
        // The first element spells out std::pair because the type of the whole list is deduced
        // from it; the bare braces that follow could not supply one.
        for (auto [button, text] : {std::pair{&save, "Salva"}, {&reset, "Reset"}, {&exitButton, "Exit"},
                                    {&other, "Altro"}}) {
            *button = new QPushButton(QString::fromLatin1(text));
            layout->addWidget(*button);
        }
        poller = new GpioKeyboard(this);

        // acceptLength() shows the notice itself when it refuses, so the callback just returns and
        // leaves both the edit and the record as they were.
        addEntryField({name, "Nome dell'installazione", false, [this](const QString& text) {
                           if (!screenkit::acceptLength(this, text))
                               return;
                           name->setText(text);
                           record = text;
                       }});
        // The edit gets the converted number, not the typed text, so "007" becomes "7". Text that
        // does not convert and numbers outside 1 to 99 end in the same box, and the edit keeps its
        // old value.
        addEntryField({count, "Numero di stringhe", true, [this](const QString& text) {
                           int n = 0;
                           if (!screenkit::toEntryInt(text, &n) || n < 1 || n > 99)
                               return screenkit::showInvalidNumber(this, "Stringhe", text);
                           count->setText(QString::number(n));
                       }});
        // Zero is accepted and "2.5" is shown as "2.50". The range check alone would let nan and
        // inf through, since neither is less than 0, so refusing them rests on the result of
        // toEntryFloat().
        addEntryField({power, "Potenza nominale", true, [this](const QString& text) {
                           float p = 0;
                           if (!screenkit::toEntryFloat(text, &p) || p < 0)
                               return screenkit::showInvalidNumber(this, "Potenza", text);
                           power->setText(QString::number(p, 'f', 2));
                       }});
        // The order of the entries matters. Reset stands before save, so one Return on reset moves
        // the focus to save and then runs save as well, giving one reset and one save. The other
        // way round, save's turn would have passed before it got the focus.
        keys.onReturn = {{exitButton, [this] { reject(); }},
                         {reset, [this] {
                              ++resets;
                              save->setFocus();
                          }},
                         {save, [this] { ++saves; }}};
        // Each entry holds a control, its candidates for Down and its candidates for Up. The first
        // candidate that is enabled gets the focus: Down from save goes to reset, or to exit when
        // reset is disabled. The button "Altro" is left out on purpose of the table, so that the
        // tests can check a control outside it.
        keys.focusOrder = {{name, {count}, {exitButton}},      {count, {power}, {name}},
                           {power, {save}, {count}},           {save, {reset, exitButton}, {power}},
                           {reset, {exitButton}, {save}},      {exitButton, {name}, {reset}}};
    }

    QLineEdit* name;
    QLineEdit* count;
    QLineEdit* power;
    QPushButton* save;
    QPushButton* reset;
    QPushButton* exitButton;
    QPushButton* other;
    GpioKeyboard* poller;
    // The last text the name field accepted. It stays empty until then, which is how the tests
    // tell a refused or cancelled entry from one that was taken.
    QString record;
    int saves = 0;
    int resets = 0;
};

// Waits until the window is active, because hasFocus() is false for a widget in an inactive one. A
// failed wait returns from this helper and marks the test as failed, but the calling function
// still goes on.
void open(QWidget& screen)
{
    screen.show();
    QVERIFY(QTest::qWaitForWindowActive(&screen));
}

QLineEdit* field(FormScreen& screen, const QString& which)
{
    return which == "name" ? screen.name : which == "count" ? screen.count : screen.power;
}

// Maps the words of the test tables to controls. A word that is no button is passed on to field(),
// which gives the power edit for anything but "name" and "count".
QWidget* control(FormScreen& screen, const QString& which)
{
    if (which == "save")
        return screen.save;
    if (which == "reset")
        return screen.reset;
    if (which == "exit")
        return screen.exitButton;
    if (which == "other")
        return screen.other;
    return field(screen, which);
}

// A screen with a class context of its own.
class NamedScreen : public FormScreen {
    Q_OBJECT
};

}  // namespace

class TestScreenKit : public QObject {
    Q_OBJECT
private slots:
    // Puts the kit's time scale back after each test, also when one that changed it ended early on
    // a failed check. Otherwise the tests after it would run at the wrong speed.
    void cleanup() { platform::setTimeScale(testkit::TimeScale); }

    // A touch opens the keyboard titled for the field with its text, on the
    // keypad for numbers; the line edit never gets the touch. A rejected
    // keyboard changes nothing and shows nothing.
    void touchOpensTheKeyboard_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("keypad");
        QTest::newRow("text") << "name" << "Nome dell'installazione" << "Impianto" << false;
        QTest::newRow("integer") << "count" << "Numero di stringhe" << "3" << true;
        QTest::newRow("number") << "power" << "Potenza nominale" << "1.50" << true;
    }
    void touchOpensTheKeyboard()
    {
        QFETCH(QString, which);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(bool, keypad);
        FormScreen screen;
        screen.name->setText("Impianto");
        open(screen);
        // Gives the focus to a button first, so that the touched edit could be seen to take it.
        screen.save->setFocus();
        // The text 99 would be valid in each of the three fields. If an edit keeps its old text,
        // that is due to the cancel and not to a refused value.
        auto keyboard = screentest::answerNextKeyboard("99", false);
        auto box = screentest::answerNextBox(QMessageBox::Ok);
        screentest::touch(field(screen, which));
        QVERIFY(keyboard->shown);
        QCOMPARE(keyboard->title, title);
        QCOMPARE(keyboard->text, text);
        QCOMPARE(keyboard->keypad, keypad);
        QCOMPARE(field(screen, which)->text(), text);
        QVERIFY(!field(screen, which)->hasFocus());
        QVERIFY(!box->shown);
        QCOMPARE(screen.record, QString());
    }

    // The line edits are in the tab chain, never in the touch's.
    void entryFieldsAreReachedByTabOnly()
    {
        FormScreen screen;
        open(screen);
        // Tab focus without click focus is what keeps a touch from moving the focus into the edit.
        QCOMPARE(screen.name->focusPolicy(), Qt::TabFocus);
        // Asks for the keyboard on a button that was not registered as an entry field. The short
        // run gives a keyboard opened with a delay time to appear before the test looks for one.
        screen.editLineObject(screen.other);
        screentest::runFor(20);
        QCOMPARE(screentest::activeModal(), nullptr);
    }

    // 255 characters are taken, 256 refused with the common notice; no line
    // break ever reaches the record.
    void textEntry_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("refused");
        // The keyboard opens with the field's text and typing adds to it, so 254 characters bring
        // each row to the edge of the limit: one more makes 255 and is taken, two more make 256
        // and are refused.
        const QString long254(254, 'X');
        QTest::newRow("255 characters") << long254 << "A" << long254 + "A" << false;
        QTest::newRow("256 characters") << long254 << "AB" << long254 << true;
        // Blanks at both ends are dropped and the two in the middle become one.
        QTest::newRow("outer blanks") << "" << " A  B " << "A B" << false;
        // Nothing is typed in this row. Pressing ENTER on the text already there is enough to turn
        // its line break into a blank.
        QTest::newRow("line break") << "riga\nnuova" << "" << "riga nuova" << false;
    }
    void textEntry()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(bool, refused);
        FormScreen screen;
        screen.name->setText(before);
        open(screen);
        // Works the real keys instead of using answerNextKeyboard(), so the keyboard's own
        // handling of the text is tested too. It is armed before the touch, which does not return
        // until the keyboard has closed.
        auto typing = screentest::whenModal<EmbKeyboard>([typed](EmbKeyboard* keyboard) {
            screentest::typeText(keyboard, typed);
            screentest::touchKey(keyboard, "ENTER");
        });
        auto box = screentest::answerNextBox(QMessageBox::Ok);
        screentest::touch(screen.name);
        QVERIFY(*typing);
        QCOMPARE(box->shown, refused);
        QCOMPARE(screen.name->text(), after);
        if (refused) {
            QCOMPARE(box->title, QString("Testo inserito"));
            QCOMPARE(box->text, QString("Troppo lungo."));
            QCOMPARE(box->icon, QMessageBox::Information);
            QCOMPARE(box->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            QCOMPARE(box->defaultButton, QMessageBox::Ok);
            QCOMPARE(box->flags, platform::PopupFlags);
        } else {
            // In the accepted rows the record must equal what the edit shows, so the cleaned text
            // is what gets stored, not the text as typed.
            QCOMPARE(screen.record, after);
        }
    }

    // Numbers convert with a validity flag; not-a-number and infinity are
    // refused like any other invalid entry.
    void numberEntry_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("boxTitle");
        // The fields start at 3 and 1.50, so these values in the third column mean that the entry
        // was refused. An empty box title means that no box is expected.
        QTest::newRow("integer") << "count" << "12" << "12" << "";
        QTest::newRow("integer reformatted") << "count" << "007" << "7" << "";
        QTest::newRow("integer below range") << "count" << "0" << "3" << "Stringhe";
        QTest::newRow("integer above range") << "count" << "100" << "3" << "Stringhe";
        QTest::newRow("not an integer") << "count" << "12abc" << "3" << "Stringhe";
        QTest::newRow("empty integer") << "count" << "" << "3" << "Stringhe";
        QTest::newRow("number") << "power" << "2.5" << "2.50" << "";
        QTest::newRow("negative number") << "power" << "-1" << "1.50" << "Potenza";
        QTest::newRow("nan") << "power" << "nan" << "1.50" << "Potenza";
        QTest::newRow("inf") << "power" << "inf" << "1.50" << "Potenza";
        QTest::newRow("-inf") << "power" << "-inf" << "1.50" << "Potenza";
        // 1e39 is a well-formed number but beyond the largest float, about 3.4e38, so it has to be
        // refused at the conversion.
        QTest::newRow("overflow") << "power" << "1e39" << "1.50" << "Potenza";
        QTest::newRow("not a number") << "power" << "abc" << "1.50" << "Potenza";
    }
    void numberEntry()
    {
        QFETCH(QString, which);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(QString, boxTitle);
        FormScreen screen;
        open(screen);
        auto keyboard = screentest::answerNextKeyboard(typed);
        auto box = screentest::answerNextBox(QMessageBox::Ok);
        screentest::touch(field(screen, which));
        QVERIFY(keyboard->typed);
        QCOMPARE(field(screen, which)->text(), after);
        QCOMPARE(box->shown, !boxTitle.isEmpty());
        if (box->shown) {
            QCOMPARE(box->title, boxTitle);
            QCOMPARE(box->text, QString());
            // The box repeats the text exactly as typed. For the empty entry the message therefore
            // ends after the colon and the blank.
            QCOMPARE(box->informativeText, "Numero non valido : " + typed);
        }
    }

    // Return runs the action of each control of the table that has the
    // focus at its turn, so an action that moves the focus on lets the next
    // one run too; elsewhere it does nothing.
    void returnRunsTheFocusedControl_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("saves");
        QTest::addColumn<int>("resets");
        QTest::addColumn<bool>("rejected");
        QTest::newRow("save") << "save" << 1 << 0 << false;
        // Both counts are 1: the reset action moves the focus to save, whose turn comes later in
        // the same pass.
        QTest::newRow("reset, then save") << "reset" << 1 << 1 << false;
        QTest::newRow("exit") << "exit" << 0 << 0 << true;
        QTest::newRow("line edit") << "name" << 0 << 0 << false;
        QTest::newRow("outside the table") << "other" << 0 << 0 << false;
    }
    void returnRunsTheFocusedControl()
    {
        QFETCH(QString, focus);
        QFETCH(int, saves);
        QFETCH(int, resets);
        QFETCH(bool, rejected);
        FormScreen screen;
        open(screen);
        control(screen, focus)->setFocus();
        QVERIFY(screentest::pressKey(Qt::Key_Return));
        // Lets a late or repeated action happen before the counters are read, so a count of 1 also
        // means that nothing ran twice.
        screentest::runFor(20);
        QCOMPARE(screen.saves, saves);
        QCOMPARE(screen.resets, resets);
        QCOMPARE(screen.isVisible(), !rejected);
        // Return on a line edit must not open its keyboard, so no modal window may be up.
        QCOMPARE(screentest::activeModal(), nullptr);
    }

    void escapeRejects_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("on a button") << "save";
        QTest::newRow("on a line edit") << "name";
    }
    void escapeRejects()
    {
        QFETCH(QString, focus);
        FormScreen screen;
        open(screen);
        control(screen, focus)->setFocus();
        QVERIFY(screentest::pressKey(Qt::Key_Escape));
        QCOMPARE(screen.result(), int(QDialog::Rejected));
        // This is the check that proves the closing: a dialog that has not finished yet also gives
        // 0, the value of Rejected, as its result.
        QVERIFY(!screen.isVisible());
    }

    void upAndDownFollowTheTable_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("resetEnabled");
        QTest::addColumn<QString>("to");
        QTest::newRow("name down") << "name" << int(Qt::Key_Down) << true << "count";
        QTest::newRow("name up") << "name" << int(Qt::Key_Up) << true << "exit";
        QTest::newRow("save down") << "save" << int(Qt::Key_Down) << true << "reset";
        // Reset is passed over, and the second candidate of save's Down list gets the focus.
        QTest::newRow("save down, reset disabled") << "save" << int(Qt::Key_Down) << false << "exit";
        // Up from exit lists reset alone. With that disabled there is no other candidate, so the
        // focus stays where it is.
        QTest::newRow("exit up, reset disabled") << "exit" << int(Qt::Key_Up) << false << "exit";
        QTest::newRow("exit down") << "exit" << int(Qt::Key_Down) << true << "name";
        QTest::newRow("outside the table") << "other" << int(Qt::Key_Down) << true << "other";
    }
    void upAndDownFollowTheTable()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(bool, resetEnabled);
        QFETCH(QString, to);
        FormScreen screen;
        screen.reset->setEnabled(resetEnabled);
        open(screen);
        control(screen, from)->setFocus();
        QVERIFY(screentest::pressKey(Qt::Key(key)));
        QVERIFY(control(screen, to)->hasFocus());
    }

    // A held Down moves one place each poll period, and no faster: five
    // places take four periods at least. At a tenth of real time, so that a
    // poll period is 20 ms.
    void holdingDownMovesAboutFivePlaces()
    {
        FormScreen screen;
        open(screen);
        screen.name->setFocus();
        int moves = 0;
        // Connected after the first setFocus(), so that one is not counted. From here on each
        // change of focus adds one to the moves.
        connect(qApp, &QApplication::focusChanged, &screen, [&] { ++moves; });
        // Set after the screen is open and before the period is computed, so that scaledMs(200)
        // gives the 20 ms used in the bound below.
        platform::setTimeScale(0.1);
        const int period = platform::scaledMs(200);
        QElapsedTimer clock;
        clock.start();
        screentest::setKeyDown(Qt::Key_Down, true);
        QTRY_VERIFY(moves >= 5);
        const qint64 elapsed = clock.elapsed();
        screentest::setKeyDown(Qt::Key_Down, false);
        // The first move may come at once, so five moves are separated by four periods. With a
        // period of 20 ms the bound is 4 * 20 * 95 / 100 = 76 ms; the missing 5% allows for timers
        // that fire a little early.
        QVERIFY2(elapsed >= 4 * period * 95 / 100, qPrintable(QString::number(elapsed)));
    }

    void noticeBox()
    {
        FormScreen screen;
        open(screen);
        QStringList labels;
        // Armed before showNotice(), which blocks until the box is closed. The labels have to be
        // collected in here, while the box still exists.
        auto shot = screentest::whenModal<QMessageBox>([&labels](QMessageBox* box) {
            labels = screentest::labelTexts(box);
            testkit::saveScreenshot(box, "notice-box");
            screentest::touch(box->button(QMessageBox::Ok));
        });
        screenkit::showNotice(&screen, QMessageBox::Information, "Troppo lungo.", {}, "Testo inserito");
        QVERIFY(*shot);
        QVERIFY(labels.contains("Troppo lungo."));
        // With the box gone, the screen must be left with its own four buttons and no others.
        QCOMPARE(screentest::buttonTexts(&screen), (QStringList{"Salva", "Reset", "Exit", "Altro"}));
        auto box = screentest::answerNextBox(QMessageBox::Ok);
        // Leaves out the title, which is optional, and passes a second text, which belongs in the
        // informative part of the box.
        screenkit::showNotice(&screen, QMessageBox::Warning, "Installazione", "Nome dell'installazione già presente.");
        QVERIFY(box->shown);
        QCOMPARE(box->icon, QMessageBox::Warning);
        QCOMPARE(box->text, QString("Installazione"));
        QCOMPARE(box->informativeText, QString("Nome dell'installazione già presente."));
        QCOMPARE(box->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box->defaultButton, QMessageBox::Ok);
        QCOMPARE(box->flags, platform::PopupFlags);
    }

    // Only Ok confirms; the front-panel keys cannot answer the box (held
    // Return and Escape reach the screen beneath, whose controls have no
    // focus, and which closes after the box).
    void confirmation_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("Ok") << int(QMessageBox::Ok) << true;
        QTest::newRow("No") << int(QMessageBox::No) << false;
        // Cancel is not among the buttons of the box, so it stands for a closing without either of
        // them. That must count as a refusal.
        QTest::newRow("closed otherwise") << int(QMessageBox::Cancel) << false;
    }
    void confirmation()
    {
        QFETCH(int, answer);
        QFETCH(bool, confirmed);
        FormScreen screen;
        open(screen);
        bool stayedOpen = false;
        std::shared_ptr<screentest::BoxSeen> box;
        // Runs inside the box's own event loop. The keys are held first and the answer is armed
        // after them: in the other order the box could close before it had withstood the keys.
        auto keys = screentest::whenModal<QMessageBox>([&](QMessageBox* shown) {
            screentest::holdKeys({Qt::Key_Return, Qt::Key_Escape}, 1000);
            stayedOpen = shown->isVisible();
            if (answer == QMessageBox::Ok)
                testkit::saveScreenshot(shown, "confirmation-box");
            box = screentest::answerNextBox(QMessageBox::StandardButton(answer));
        });
        QCOMPARE(screenkit::confirmDeletion(&screen, "Cancella Misure Modulo"), confirmed);
        QVERIFY(*keys);
        QVERIFY(stayedOpen);
        // The pointer is set inside the callback above, so it is still null if that did not run
        // and has to be tested before use.
        QVERIFY(box && box->shown);
        QCOMPARE(box->icon, QMessageBox::Critical);
        QCOMPARE(box->text, QString("Cancella Misure Modulo"));
        QCOMPARE(box->informativeText, QString("Conferma?"));
        QCOMPARE(box->buttons, QMessageBox::Ok | QMessageBox::No);
        QCOMPARE(box->defaultButton, QMessageBox::No);
        QCOMPARE(box->flags, platform::PopupFlags);
        // The Return held during the box must not have run an action of the screen beneath.
        QCOMPARE(screen.saves + screen.resets, 0);
        QTRY_VERIFY(!screen.isVisible());
    }

    // One long press of Escape closes the screen above and the one beneath.
    // The kit's texts in the language of the installed translation, for a
    // screen whose own context has no translation of them too.
    void kitTextsInTheScreensLanguage_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<bool>("ownContext");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("tooLong");
        QTest::newRow("it") << int(LANG_IT) << false << "Conferma?" << "Troppo lungo.";
        QTest::newRow("de") << int(LANG_DE) << false << "Bestätigen?" << "Zu lang.";
        // The rows with a context of their own use NamedScreen. Its class name differs from the
        // one the kit's texts would be found under for a plain screen, and the texts must still
        // come out translated.
        QTest::newRow("de, own context") << int(LANG_DE) << true << "Bestätigen?" << "Zu lang.";
        QTest::newRow("es, own context") << int(LANG_ES) << true << "¿Confirmar?" << "Demasiado largo.";
    }
    void kitTextsInTheScreensLanguage()
    {
        QFETCH(int, lang);
        QFETCH(bool, ownContext);
        testkit::FreshRoot root;
        QTranslator translator;
        QVERIFY(loadTranslation(&translator, getFileTraslator(lang)));
        // The translator is local to the test, and its destructor takes it out of the application,
        // so no row inherits the language of the one before.
        qApp->installTranslator(&translator);
        std::unique_ptr<FormScreen> screen(ownContext ? new NamedScreen : new FormScreen);
        // FormScreen has no Q_OBJECT, so its meta-object is that of ScreenDialog; NamedScreen has
        // one and reports its own name. The check makes sure that the two cases really differ in
        // translation context.
        QCOMPARE(QString(screen->metaObject()->className()), QString(ownContext ? "NamedScreen" : "ScreenDialog"));
        auto confirmBox = screentest::answerNextBox(QMessageBox::No);
        QVERIFY(!screenkit::confirmDeletion(screen.get(), "Cancella"));
        auto lengthBox = screentest::answerNextBox(QMessageBox::Ok);
        // The last argument replaces the usual limit: three characters against a limit of 2 bring
        // up the notice without a long text.
        QVERIFY(!screenkit::acceptLength(screen.get(), "abc", 2));
        QTEST(confirmBox->informativeText, "confirm");
        QTEST(lengthBox->text, "tooLong");
    }

    // Every kind of control the screens use shows that it has the focus.
    void focusIsVisible_data()
    {
        // The column holds functions that make the control, not controls. Each row thus gets a
        // fresh widget when it runs, and the layout hands it to that row's dialog, which deletes
        // it.
        QTest::addColumn<MakeControl>("make");
        using Make = MakeControl;
        auto flatButton = [] {
            auto* b = new QPushButton("Sistema");
            b->setFlat(true);
            return b;
        };
        QTest::newRow("flat button") << Make(flatButton);
        QTest::newRow("button") << Make([] { return new QPushButton("Salva"); });
        QTest::newRow("tool button") << Make([] {
            auto* b = new QToolButton;
            b->setText("In");
            b->setFocusPolicy(Qt::StrongFocus);
            return b;
        });
        QTest::newRow("line edit") << Make([] { return new QLineEdit("Rossi"); });
        QTest::newRow("combo") << Make([] {
            auto* c = new QComboBox;
            c->addItems({"Italiano", "English"});
            return c;
        });
        QTest::newRow("check box") << Make([] { return new QCheckBox("Remoto"); });
        // A fixed moment, so that the pictures compared later cannot differ because the clock
        // moved on.
        QTest::newRow("date and time") << Make([] { return new QDateTimeEdit(QDateTime(QDate(2026, 12, 19), QTime(9, 30))); });
        QTest::newRow("slider") << Make([] { return new QSlider(Qt::Horizontal); });
        QTest::newRow("table") << Make([] {
            auto* t = new QTableWidget(3, 2);
            t->setItem(0, 0, new QTableWidgetItem("Modulo"));
            return t;
        });
        // A style sheet without selector, as on the keyboard's keys.
        QTest::newRow("styled button") << Make([] {
            auto* b = new QPushButton("A");
            b->setStyleSheet(QKeyPushButton::NormalStyle);
            return b;
        });
    }
    void focusIsVisible()
    {
        QFETCH(MakeControl, make);
        // A plain QDialog and not a ScreenDialog: the mark of the focus has to appear without any
        // help from the screen class.
        QDialog screen(nullptr, platform::PopupFlags);
        auto* layout = new QVBoxLayout(&screen);
        // A second control to hold the focus while the picture without it is taken.
        auto* other = new QPushButton("Exit");
        QWidget* control = make();
        layout->addWidget(other);
        layout->addWidget(control);
        open(screen);
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        // Grabbed only after the other button is known to have the focus, since a window gives it
        // to one of its controls on its own when it opens.
        const QImage without = control->grab().toImage();
        control->setFocus();
        QTRY_VERIFY(control->hasFocus());
        const QImage with = control->grab().toImage();
        // Any difference at all counts here. The next check limits it: beyond the ring's margin,
        // more than 0.9 of the label has to be kept.
        QVERIFY(with != without);
        // The ring leaves the control's own text and picture (a slider has
        // no text).
        if (!qobject_cast<QSlider*>(control))
            QVERIFY2(screentest::labelKept(without, with, RingMargin) > 0.9,
                     qPrintable(QString::number(screentest::labelKept(without, with, RingMargin))));
        // Back without the focus, it looks as before.
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        QCOMPARE(control->grab().toImage(), without);
    }

    // Combo boxes and submenu entries show an arrow a user sees on the
    // panel: more than a few pixels of ink at the arrow's place.
    void choosersShowTheirArrow()
    {
        constexpr int LeastArrowPixels = 20;
        // Counts the pixels darker than the middle between the ink and white. For black ink the
        // limit is (0 + 255) / 2 = 127, so the faint edges of smoothed lines are left out. The
        // loops include bottom() and right(), which in a QRect are the last row and column inside
        // it.
        auto inkIn = [](const QImage& image, const QRect& rect, const QColor& ink) {
            int count = 0;
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x)
                    count += qGray(image.pixel(x, y)) < (qGray(ink.rgb()) + 255) / 2;
            return count;
        };
        QDialog screen(nullptr, platform::PopupFlags);
        auto* layout = new QVBoxLayout(&screen);
        auto* combo = new QComboBox;
        combo->addItems({"Italiano", "English"});
        layout->addWidget(combo);
        open(screen);
        testkit::saveScreenshot(&screen, "combo-arrow");
        QStyleOptionComboBox option;
        // initFrom() fills in the general part, such as the rectangle and the state. The
        // subcontrols belong to combo boxes alone and are set separately.
        option.initFrom(combo);
        option.subControls = QStyle::SC_All;
        // Asks the style in use for the place of the arrow, so the test does not depend on a fixed
        // layout. The result is clipped to the combo box before its pixels are read, as the style
        // may place it partly outside.
        const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
        QVERIFY2(inkIn(combo->grab().toImage(), arrow & combo->rect(), combo->palette().color(QPalette::ButtonText)) >=
                     LeastArrowPixels,
                 qPrintable(QStringLiteral("combo %1,%2 %3x%4").arg(arrow.x()).arg(arrow.y()).arg(arrow.width()).arg(arrow.height())));

        QMenu menu;
        menu.addAction("Modulo");
        QMenu* sub = menu.addMenu("Stringa");
        sub->addAction("Vuoto");
        // popup() returns at once, where exec() would block until the menu closes.
        menu.popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const QRect entry = menu.actionGeometry(sub->menuAction());
        // A square at the right end of the entry, as wide as the entry is high. For an entry 100
        // wide and 20 high that starts at 0, it covers the columns 79 to 98.
        const QRect arrowEnd(entry.right() - entry.height(), entry.top(), entry.height(), entry.height());
        const QImage drawn = menu.grab().toImage();
        testkit::saveScreenshot(&menu, "submenu-arrow");
        QVERIFY2(inkIn(drawn, arrowEnd, menu.palette().color(QPalette::WindowText)) >= LeastArrowPixels, "submenu");
        // The counter-check: an entry without a submenu must have no ink at all at its right end.
        // Otherwise the label, and not an arrow, could be what was counted above.
        const QRect plain = menu.actionGeometry(menu.actions().first());
        QCOMPARE(inkIn(drawn, plain.translated(0, 0).adjusted(plain.width() - plain.height(), 0, 0, 0),
                       menu.palette().color(QPalette::WindowText)),
                 0);
    }

    // A held Escape closes one screen a poll: a press of one poll the screen
    // on top only, a longer one the screens beneath in turn.
    void heldEscapeClosesOneScreenPerPoll_data()
    {
        QTest::addColumn<int>("polls");
        QTest::addColumn<int>("closed");
        QTest::newRow("one poll") << 1 << 1;
        QTest::newRow("two polls") << 2 << 2;
        QTest::newRow("three polls") << 3 << 3;
    }
    void heldEscapeClosesOneScreenPerPoll()
    {
        QFETCH(int, polls);
        QFETCH(int, closed);
        FormScreen bottom;
        open(bottom);
        // Each screen is the child of the one before and is declared after it. Locals are
        // destroyed in reverse order, so each child is gone before its parent, which would
        // otherwise try to delete an object on the stack.
        FormScreen middle(&bottom);
        open(middle);
        FormScreen top(&middle);
        open(top);
        std::vector<FormScreen*> stack{&top, &middle, &bottom};
        // The helper returns the number of polls that really took place. Comparing it first keeps
        // a badly timed key press from looking like a fault in the closing.
        QCOMPARE(screentest::holdForPolls(Qt::Key_Escape, polls), polls);
        // Gives a screen too many the time to close, so that the loop below would notice it.
        screentest::runFor(20);
        // The list starts at the top. With two polls, the screens at 0 and 1 are closed and the
        // one at 2 is still visible.
        for (int k = 0; k < 3; ++k)
            QCOMPARE(stack[k]->isVisible(), k >= closed);
    }

    // Once the screen above has closed, the one beneath is active again with
    // its focus where it was, and Down moves it.
    void closeGivesTheKeysBack()
    {
        FormScreen below;
        open(below);
        below.save->setFocus();
        FormScreen above(&below);
        open(above);
        QCOMPARE(screentest::holdForPolls(Qt::Key_Escape), 1);
        QTRY_VERIFY(!above.isVisible());
        // Activation arrives through the window system after the closing, so it is waited for.
        // Until then hasFocus() would be false even with the focus in the right place.
        QTRY_COMPARE(QApplication::activeWindow(), &below);
        QVERIFY(below.save->hasFocus());
        QCOMPARE(screentest::holdForPolls(Qt::Key_Down), 1);
        // Reset follows save in the focus order, so this shows that the keys reach the screen and
        // start from its old place.
        QTRY_VERIFY(below.reset->hasFocus());
    }

    // The keyboard's Escape closes the keyboard only.
    void escapeClosesTheKeyboardOnly()
    {
        FormScreen screen;
        open(screen);
        int polls = 0;
        // The key is held from inside the keyboard's event loop. The number of polls is kept and
        // compared outside, because a failed check in here would leave just the lambda.
        auto keyboard = screentest::whenModal<EmbKeyboard>([&](EmbKeyboard*) {
            polls = screentest::holdForPolls(Qt::Key_Escape);
        });
        screentest::touch(screen.name);
        QVERIFY(*keyboard);
        QCOMPARE(polls, 1);
        // If the same press also reached the screen beneath, it would close within this time.
        screentest::runFor(20);
        QVERIFY(screen.isVisible());
        QCOMPARE(screen.record, QString());
    }

    // A touched line edit does not take the focus: after the entry, taken or
    // cancelled, Return presses the control that had the focus.
    void touchLeavesTheFocus_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("accept");
        QTest::newRow("text taken") << "name" << true;
        QTest::newRow("text cancelled") << "name" << false;
        QTest::newRow("number taken") << "count" << true;
        QTest::newRow("number cancelled") << "power" << false;
    }
    void touchLeavesTheFocus()
    {
        QFETCH(QString, which);
        QFETCH(bool, accept);
        FormScreen screen;
        open(screen);
        screen.save->setFocus();
        // 7 is a valid entry for each field used here, so no box comes up to disturb the focus in
        // the accepted rows.
        auto keyboard = screentest::answerNextKeyboard("7", accept);
        screentest::touch(field(screen, which));
        QVERIFY(keyboard->shown);
        QTRY_COMPARE(QApplication::activeWindow(), &screen);
        // The touched edit has not kept the focus, although the keyboard was opened for it.
        QVERIFY(screen.save->hasFocus());
        QCOMPARE(screentest::holdForPolls(Qt::Key_Return), 1);
        // One poll of Return gives exactly one save, which shows that the key acts on the button
        // and not on the edit touched last.
        QTRY_COMPARE(screen.saves, 1);
    }
};

// The include of the moc output below has to follow the classes: both NamedScreen and the test
// class carry Q_OBJECT in this source file, and their meta-object code needs the full definitions.
MERIDO_SCREEN_TEST_MAIN(TestScreenKit)
#include "tst_screenkit.moc"
