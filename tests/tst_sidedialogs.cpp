// The side dialogs of a measurement: the wiring diagram before a measuring
// screen, the date, time and comment of a save, the electrical-data table and
// the ageing entry.
#include "embkeyboard/embkeyboard.h"
#include "measurement/dialogcollegamenti.h"
#include "measurement/dialogdatielettrici.h"
#include "measurement/dialogdegrado.h"
#include "measurement/dialoginfo.h"
#include "measurement/electricaldata.h"
#include "measurement/paneliv.h"
#include "measurement/stringiv.h"
#include "platform/screen.h"
#include "pvcalc/ageing.h"
#include "screenkit/infobar.h"
#include "shell/orbel.h"
#include "shell/translator.h"
#include "tests/kit/screentest.h"

#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include <limits>
#include <memory>

using namespace screentest;

namespace {

// NaN fails every ordered comparison, so a limit check written only as "refuse when value < 0"
// would let it through. The tables below therefore feed it in as a case of its own.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// The text at row, column of the electrical-data table; null when the cell is empty.
QString cell(DialogDatiElettrici* dialog, int row, int column)
{
    // findChild also looks through nested children, so the grid is found wherever the dialog keeps
    // it. It returns the first one, so the table has to be the first grid layout found.
    auto* table = dialog->findChild<QGridLayout*>();
    QLayoutItem* item = table ? table->itemAtPosition(row, column) : nullptr;
    // A spacer has no widget, and qobject_cast turns null or a widget that is not a label into
    // null. A missing label and a label with empty text then compare equal in the checks.
    auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return label ? label->text() : QString();
}

bool fitsScreen(QWidget* dialog)
{
    return dialog->width() <= platform::ScreenWidth && dialog->height() <= platform::ScreenHeight;
}

// Compares the label's picture with the resource pixel by pixel, so a wrong, scaled or missing
// picture is noticed without looking at file names.
bool showsPicture(DialogCollegamenti* wiring, _meaType type)
{
    const QImage shown = wiring->pictureLabel->pixmap().toImage();
    const QImage expected(DialogCollegamenti::pictureOf(type));
    // Two null images compare equal, so without the isNull check a picture missing on both sides
    // would pass. The conversion is needed because images of different formats compare unequal
    // even when they look the same.
    return !shown.isNull() && shown == expected.convertToFormat(shown.format());
}

}  // namespace

// Each test gets its own root and opener widget from init(). The usual pattern is to set up the
// answer to the next modal window first (whenModal, answerNextBox, answerNextKeyboard), then to
// touch or exec() what opens it, because that call returns only when the window is closed again.
// The handles returned by the helpers are read afterwards. Tests of one dialog alone construct it
// on the stack; those that run exec() mostly allocate it and delete it themselves.
class TestSideDialogs : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void wiringScreen_data();
    void wiringScreen();
    void wiringKeys_data();
    void wiringKeys();
    void mainMenuOpensWiringFirst_data();
    void mainMenuOpensWiringFirst();

    void saveDialogTitle_data();
    void saveDialogTitle();
    void saveDialogProposesNow();
    void proposedDateAndTime();
    void entryLimits_data();
    void entryLimits();
    void cancelledKeyboardKeepsField();
    void clearedTimeDisablesSaveUntilReset();
    void saveHandsBackTexts_data();
    void saveHandsBackTexts();
    void exitHandsBackNothing();

    void valueText_data();
    void valueText();
    void fillFactorIsSinglePrecision();
    void ageingLimits_data();
    void ageingLimits();
    void ageingFraction_data();
    void ageingFraction();
    void electricalTable_data();
    void electricalTable();
    void electricalDataNotNumbers();
    void electricalDataKeys_data();
    void electricalDataKeys();
    void ageingDialogStart_data();
    void ageingDialogStart();
    void ageingEntries_data();
    void ageingEntries();
    void ageingYearsInLetters();
    void ageingCancelledKeyboard();
    void ageingApplyStaysEnabled();
    void ageingResult_data();
    void ageingResult();
    void shownInEnglish();

private:
    // Members are destroyed in reverse order, so opener goes before root here too, as in
    // cleanup().
    std::unique_ptr<testkit::FreshRoot> root;
    std::unique_ptr<QWidget> opener;
};

void TestSideDialogs::init()
{
    // The root comes first so that the widgets created after it already run on it. When isValid()
    // fails, QVERIFY leaves init() and Qt Test does not run the test function.
    root = std::make_unique<testkit::FreshRoot>();
    QVERIFY(root->isValid());
    opener = std::make_unique<QWidget>();
    // The opener covers a whole screen and is visible, standing in for the screen from which the
    // dialogs are opened.
    opener->resize(platform::ScreenWidth, platform::ScreenHeight);
    opener->show();
}

void TestSideDialogs::cleanup()
{
    // Reverse of init(): the widget goes while its root still exists.
    opener.reset();
    root.reset();
}

void TestSideDialogs::wiringScreen_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("picture");
    QTest::newRow("module") << int(MEA_PANEL) << ":/image/schema_pannello.png";
    QTest::newRow("string") << int(MEA_STRING) << ":/image/schema_stringhe.png";
    // 7 is cast to _meaType to reach the fallback. The wiring screen treats what is not a string
    // as a module; the ageing dialog does the opposite, see ageingDialogStart_data().
    QTest::newRow("other kind acts as module") << 7 << ":/image/schema_pannello.png";
}

void TestSideDialogs::wiringScreen()
{
    QFETCH(int, type);
    QFETCH(QString, picture);
    DialogCollegamenti wiring(opener.get(), static_cast<_meaType>(type));
    QCOMPARE(DialogCollegamenti::pictureOf(static_cast<_meaType>(type)), picture);
    // There is no show() before this wait, unlike for the other dialogs: the test relies on the
    // constructor putting the window on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&wiring));
    QCOMPARE(wiring.objectName(), QStringLiteral("Collegamenti"));
    QCOMPARE(wiring.windowFlags(), platform::FullScreenFlags);
    QVERIFY(wiring.isMaximized());
    QCOMPARE(wiring.size(), QSize(platform::ScreenWidth, platform::ScreenHeight));
    QCOMPARE(wiring.infoBar->titleLabel->text(), QString());

    // A resource that cannot be loaded gives an image of size 0 x 0, so this stops the test before
    // the picture is compared.
    QCOMPARE(QImage(picture).size(), QSize(460, 166));
    QVERIFY(showsPicture(&wiring, static_cast<_meaType>(type)));
    // The whole picture and the button are on the screen.
    QRect shown(wiring.pictureLabel->mapTo(&wiring, QPoint(0, 0)), wiring.pictureLabel->size());
    // A label smaller than 460 x 166 would crop the picture even though its pixmap is complete.
    QVERIFY(shown.width() >= 460 && shown.height() >= 166);
    QVERIFY(wiring.rect().contains(shown));
    // mapTo gives the button's corner in the dialog's coordinates, so the check holds even when
    // the button sits inside a nested widget.
    QVERIFY(wiring.rect().contains(QRect(wiring.continueButton->mapTo(&wiring, QPoint(0, 0)), wiring.continueButton->size())));

    QCOMPARE(wiring.continueButton->text(), QStringLiteral("Continua"));
    QVERIFY(wiring.continueButton->isFlat());
    QVERIFY(wiring.continueButton->isDefault());
    QCOMPARE(wiring.continueButton->iconSize(), QSize(32, 32));
    testkit::saveScreenshot(&wiring, type == MEA_STRING ? "collegamenti-stringa" : "collegamenti-modulo");
}

void TestSideDialogs::wiringKeys_data()
{
    QTest::addColumn<int>("key");
    // Says whether the button must have the focus when the key arrives. This separates a key
    // handled by the focused button from one handled by the dialog.
    QTest::addColumn<bool>("buttonFocused");
    QTest::addColumn<int>("result");
    QTest::newRow("Return on the button") << int(Qt::Key_Return) << true << int(QDialog::Accepted);
    // With no focus on the button, Return can accept only through QDialog's handling of the
    // default button.
    QTest::newRow("Return elsewhere") << int(Qt::Key_Return) << false << int(QDialog::Accepted);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << true << int(QDialog::Rejected);
}

void TestSideDialogs::wiringKeys()
{
    QFETCH(int, key);
    QFETCH(bool, buttonFocused);
    QFETCH(int, result);
    for (_meaType type : {MEA_PANEL, MEA_STRING}) {
        // Declared inside the loop so that a key pressed for the module cannot count for the
        // string.
        bool pressed = false;
        auto watch = whenModal<DialogCollegamenti>([&](DialogCollegamenti* wiring) {
            if (!buttonFocused)
                wiring->continueButton->clearFocus();
            // The key is sent only when the focus is as the row wants it. Otherwise pressed stays
            // false and the test fails below instead of testing another case.
            if (wiring->continueButton->hasFocus() == buttonFocused)
                pressed = pressKey(static_cast<Qt::Key>(key), wiring);
            // The dialog runs its own event loop, so it must be closed even when the key was not
            // handled; otherwise confirmWiring() would never return. -1 is neither Accepted nor
            // Rejected.
            if (!pressed)
                wiring->done(-1);
        });
        // confirmWiring() blocks until the watcher above has closed the dialog, so the watcher has
        // to exist first.
        QCOMPARE(DialogCollegamenti::confirmWiring(opener.get(), type), result == QDialog::Accepted);
        // The call above gives only a bool, so this tells whether it was really the key that
        // closed the dialog.
        QVERIFY(pressed);
    }
}

void TestSideDialogs::mainMenuOpensWiringFirst_data()
{
    QTest::addColumn<bool>("string");
    QTest::addColumn<int>("key");
    QTest::newRow("module, left") << false << int(Qt::Key_Escape);
    QTest::newRow("module, continued") << false << int(Qt::Key_Return);
    QTest::newRow("string, left") << true << int(Qt::Key_Escape);
    QTest::newRow("string, continued") << true << int(Qt::Key_Return);
}

// Follows the whole way from a main menu button: the wiring dialog opens, the key accepts or
// rejects it, and only an accepted one leads on to the measuring screen.
void TestSideDialogs::mainMenuOpensWiringFirst()
{
    QFETCH(bool, string);
    QFETCH(int, key);
    Orbel menu;
    // The menu is made the active window so that focus and key events behave as they do in use.
    QApplication::setActiveWindow(&menu);
    bool pressed = false;
    auto watch = whenModal<DialogCollegamenti>([&](DialogCollegamenti* wiring) {
        // Checked in the watcher because the dialog exists only while the touch below is running.
        // A wrong parent or picture leaves pressed false.
        if (wiring->parentWidget() == &menu && showsPicture(wiring, string ? MEA_STRING : MEA_PANEL))
            pressed = pressKey(static_cast<Qt::Key>(key), wiring);
        if (!pressed)
            wiring->done(-1);
    });
    // Continuing opens the module or the string screen.
    bool measuring = false;
    // Matches only the screen that belongs to the touched button, so a string screen opened from
    // the module button would not set measuring.
    auto isScreen = [&](QWidget* w) {
        return string ? qobject_cast<StringIV*>(w) != nullptr : qobject_cast<PanelIV*>(w) != nullptr;
    };
    // Both watchers are set up before the touch: the measuring screen opens within the same call,
    // after the wiring dialog has closed.
    auto screen = whenModal(isScreen,
                            [&](QWidget* w) {
                                measuring = true;
                                w->close();
                            });
    touch(string ? menu.stringButton : menu.panelButton);
    QVERIFY(pressed);
    // After Return measuring must be true. After Escape it must still be false, which shows that
    // no screen opened behind the rejected dialog.
    QCOMPARE(measuring, key == Qt::Key_Return);
    QCOMPARE(activeModal(), nullptr);
    QVERIFY(menu.isVisible());
    // A dialog that was only hidden would still be a child of the menu, and each opening would add
    // one more.
    QVERIFY(menu.findChildren<DialogCollegamenti*>().isEmpty());
}

void TestSideDialogs::saveDialogTitle_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::newRow("module") << int(DIALOG_PANEL) << "Salvataggio Misure Modulo";
    QTest::newRow("string") << int(DIALOG_STRING) << "Salvataggio Misure Stringhe";
    QTest::newRow("other kind acts as module") << 2 << "Salvataggio Misure Modulo";
}

void TestSideDialogs::saveDialogTitle()
{
    QFETCH(int, type);
    QFETCH(QString, title);
    DialogInfo info(opener.get(), static_cast<_typeDialog>(type), QString());
    QCOMPARE(info.windowTitle(), title);
}

void TestSideDialogs::saveDialogProposesNow()
{
    // The dialog reads the clock between before and after. If the second changes meanwhile, say
    // from 09:05:07 to 09:05:08, either text is accepted. This holds as long as construction
    // crosses at most one change of second.
    const QDateTime before = QDateTime::currentDateTime();
    DialogInfo info(opener.get(), DIALOG_STRING, QStringLiteral("Falda est"));
    const QDateTime after = QDateTime::currentDateTime();
    info.show();
    QVERIFY(QTest::qWaitForWindowExposed(&info));
    QCOMPARE(info.objectName(), QStringLiteral("DialogInfo"));
    QCOMPARE(info.windowFlags(), platform::PopupFlags);
    QVERIFY(!info.isMaximized());

    QVERIFY(QStringList({DialogInfo::proposedDate(before), DialogInfo::proposedDate(after)}).contains(info.dateEdit->text()));
    QVERIFY(QStringList({DialogInfo::proposedTime(before), DialogInfo::proposedTime(after)}).contains(info.timeEdit->text()));
    // The buffers handed back are filled with the proposed date and time from the start, in the
    // local 8-bit encoding, so they have to be decoded the same way.
    QCOMPARE(QString::fromLocal8Bit(info.dateText), info.dateEdit->text());
    QCOMPARE(QString::fromLocal8Bit(info.timeText), info.timeEdit->text());
    QCOMPARE(info.commentEdit->text(), QStringLiteral("Falda est"));
    QCOMPARE(info.initialComment, QStringLiteral("Falda est"));
    // The proposed comment is kept in initialComment and in the field. commentText stays empty
    // until a save, see exitHandsBackNothing().
    QCOMPARE(info.commentText[0], '\0');

    QCOMPARE(buttonTexts(&info), QStringList({"Salva", "Reset", "Exit"}));
    QVERIFY(info.saveButton->isEnabled());
    // Exit and not Salva is the default button, so Return does not save unless the focus is on
    // another button.
    QVERIFY(info.exitButton->isDefault());
    QVERIFY(fitsScreen(&info));
    testkit::saveScreenshot(&info, "salvataggio");
}

void TestSideDialogs::proposedDateAndTime()
{
    // Every part but the year has a single digit, which shows the padding with zeros: 4 becomes 04
    // and 9 becomes 09.
    const QDateTime at(QDate(2011, 4, 3), QTime(9, 5, 7));
    QCOMPARE(DialogInfo::proposedDate(at), QStringLiteral("2011/04/03"));
    QCOMPARE(DialogInfo::proposedTime(at), QStringLiteral("09:05:07"));
}

// Each limit is tried on both sides: 10 and 11 characters for the date, 5 and 6 for the time, 255
// and 256 for the comment. Only the length decides, not whether the text is a real date or time.
void TestSideDialogs::entryLimits_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::newRow("date of 10") << "Data" << "2011/04/03" << true;
    QTest::newRow("date of 11") << "Data" << "2011/04/031" << false;
    QTest::newRow("time of 5") << "Ora" << "09:05" << true;
    QTest::newRow("time of 6") << "Ora" << "09:05:" << false;
    QTest::newRow("the proposed time cannot be typed back") << "Ora" << "09:05:07" << false;
    QTest::newRow("comment of 255") << "Commento" << QString(255, QLatin1Char('A')) << true;
    QTest::newRow("comment of 256") << "Commento" << QString(256, QLatin1Char('A')) << false;
    QTest::newRow("comment in words") << "Commento" << "Stringa 3 falda sud" << true;
}

void TestSideDialogs::entryLimits()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    // The proposed comment is not empty, so a refused entry that wiped the field would be seen.
    DialogInfo info(opener.get(), DIALOG_PANEL, QStringLiteral("prima"));
    info.show();
    QLineEdit* edit = field == "Data" ? info.dateEdit : field == "Ora" ? info.timeEdit : info.commentEdit;
    const QString before = edit->text();

    // The focus is put on a known widget first, so that the checks after the touch can show that
    // the field did not take it.
    info.exitButton->setFocus();
    // Set up for accepted texts too: there box->shown must stay false, which proves that no
    // message appeared.
    auto box = answerNextBox(QMessageBox::Ok);
    auto keyboard = answerNextKeyboard(typed);
    touch(edit);
    QVERIFY(keyboard->shown);
    QVERIFY(keyboard->typed);
    QCOMPARE(keyboard->title, field);
    // The keyboard starts from the text already in the field, so an entry can be corrected rather
    // than typed anew.
    QCOMPARE(keyboard->text, before);
    // Date and time open on the numeric keypad, the comment on the letters.
    QCOMPARE(keyboard->keypad, field != "Commento");
    QVERIFY(!edit->hasFocus());
    QCOMPARE(info.focusWidget(), info.exitButton);

    // A text that is too long is dropped as a whole, not cut to the limit: "2011/04/031" leaves
    // the earlier date in place.
    QCOMPARE(edit->text(), taken ? typed : before);
    QCOMPARE(box->shown, !taken);
    if (!taken) {
        QCOMPARE(box->title, QStringLiteral("Testo inserito"));
        QCOMPARE(box->text, QStringLiteral("Troppo lungo."));
        QCOMPARE(box->icon, QMessageBox::Information);
        QCOMPARE(box->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    QVERIFY(info.saveButton->isEnabled());
}

void TestSideDialogs::cancelledKeyboardKeepsField()
{
    DialogInfo info(opener.get(), DIALOG_PANEL, QString());
    info.show();
    const QString date = info.dateEdit->text();
    auto box = answerNextBox(QMessageBox::Ok);
    // false leaves the keyboard without confirming. "1999" is short enough to be accepted, so an
    // unchanged field can only come from the cancelling.
    auto keyboard = answerNextKeyboard(QStringLiteral("1999"), false);
    touch(info.dateEdit);
    QVERIFY(keyboard->shown);
    QCOMPARE(info.dateEdit->text(), date);
    QVERIFY(!box->shown);
}

void TestSideDialogs::clearedTimeDisablesSaveUntilReset()
{
    DialogInfo info(opener.get(), DIALOG_PANEL, QStringLiteral("nota"));
    info.show();
    // An empty text passes the length limit, so it is taken and clears the field. This is how the
    // dialog gets into the state where saving is blocked.
    auto keyboard = answerNextKeyboard(QString());
    touch(info.timeEdit);
    QVERIFY(keyboard->shown);
    QCOMPARE(info.timeEdit->text(), QString());
    QVERIFY(!info.saveButton->isEnabled());
    testkit::saveScreenshot(&info, "salvataggio-senza-ora");

    // A helper answers one keyboard, so a new one is set up for the next touch.
    keyboard = answerNextKeyboard(QStringLiteral("altro"));
    touch(info.commentEdit);
    QCOMPARE(info.commentEdit->text(), QStringLiteral("altro"));
    touch(info.resetButton);
    // Compared with the dialog's own timeText and not with a new clock reading, so the time spent
    // in the test does not matter.
    QCOMPARE(info.timeEdit->text(), QString::fromLocal8Bit(info.timeText));
    // Guards the line above, which would also hold if both texts were empty. 8 characters are
    // hh:mm:ss, and the 10 below are yyyy/mm/dd.
    QCOMPARE(info.timeEdit->text().size(), 8);
    QCOMPARE(info.dateEdit->text().size(), 10);
    QCOMPARE(info.commentEdit->text(), QStringLiteral("nota"));
    QVERIFY(info.saveButton->isEnabled());
}

void TestSideDialogs::saveHandsBackTexts_data()
{
    QTest::addColumn<QString>("comment");
    QTest::newRow("a comment") << "Impianto nord";
    // The dialog starts with "proposto", so this row shows that clearing the comment gives back an
    // empty text and not the proposal.
    QTest::newRow("no comment") << "";
    QTest::newRow("comment of 255") << QString(255, QLatin1Char('z'));
}

void TestSideDialogs::saveHandsBackTexts()
{
    QFETCH(QString, comment);
    // The test owns the dialog: it reads the buffers after exec() has returned and deletes it at
    // the end.
    auto* info = new DialogInfo(opener.get(), DIALOG_PANEL, QStringLiteral("proposto"));
    // Runs inside the event loop of exec(). Each keyboard opens a further loop within it, so the
    // three fields are filled strictly one after the other before Salva is touched.
    auto watch = whenModal<DialogInfo>([&](DialogInfo* shown) {
        auto keyboard = answerNextKeyboard(QStringLiteral("2011/04/03"));
        touch(shown->dateEdit);
        keyboard = answerNextKeyboard(QStringLiteral("09:05"));
        touch(shown->timeEdit);
        keyboard = answerNextKeyboard(comment);
        touch(shown->commentEdit);
        touch(shown->saveButton);
    });
    QCOMPARE(info->exec(), int(QDialog::Accepted));
    // The members are character buffers. QByteArray takes them up to the terminating zero, so
    // leftovers of the longer proposed time after "09:05" would not count, but a missing
    // terminator would show.
    QCOMPARE(QByteArray(info->dateText), QByteArray("2011/04/03"));
    QCOMPARE(QByteArray(info->timeText), QByteArray("09:05"));
    QCOMPARE(QByteArray(info->commentText), comment.toLocal8Bit());
    delete info;
}

void TestSideDialogs::exitHandsBackNothing()
{
    auto* info = new DialogInfo(opener.get(), DIALOG_STRING, QStringLiteral("proposto"));
    auto watch = whenModal<DialogInfo>([](DialogInfo* shown) { touch(shown->exitButton); });
    QCOMPARE(info->exec(), int(QDialog::Rejected));
    // The field shows "proposto" while the dialog is open, yet nothing of it reaches commentText
    // when the dialog is left with Exit.
    QCOMPARE(info->commentText[0], '\0');
    delete info;
}

void TestSideDialogs::valueText_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("isFillFactor");
    QTest::addColumn<QString>("text");
    QTest::newRow("two decimals") << 75.456f << false << "75.46";
    QTest::newRow("zero") << 0.0f << false << "0.00";
    QTest::newRow("negative") << -3.256f << false << "-3.26";
    QTest::newRow("not a number") << NaN << false << "----";
    QTest::newRow("infinite") << Inf << false << "----";
    QTest::newRow("minus infinite") << -Inf << false << "----";
    // The percentage comes without decimals: 0.7512 gives 75.12, shown as 75 %.
    QTest::newRow("fill factor") << 0.7512f << true << "0.75 (75 %)";
    // 75 / (22 * 4.5) = 75 / 99 = 0.7576, shown as 0.76 and 76 %. Cutting off the decimals instead
    // of rounding would give 75 %.
    QTest::newRow("fill factor rounds its percentage") << 75.0f / (22.0f * 4.5f) << true << "0.76 (76 %)";
    // Plain division gives 0 / 0, which is not a number. The two rows below divide 75 by zero,
    // which is infinite. All three must show dashes.
    QTest::newRow("fill factor of no power") << fillFactor(0, 0, 4.5f) << true << "----";
    QTest::newRow("fill factor without Isc") << fillFactor(75, 22, 0) << true << "----";
    QTest::newRow("fill factor without Voc") << fillFactor(75, 0, 4.5f) << true << "----";
}

void TestSideDialogs::valueText()
{
    QFETCH(float, value);
    QFETCH(bool, isFillFactor);
    QFETCH(QString, text);
    QCOMPARE(electricalValueText(value, isFillFactor), text);
}

void TestSideDialogs::fillFactorIsSinglePrecision()
{
    // volatile makes the values be read at run time, so the compiler cannot work out the expected
    // result in advance.
    volatile float voc = 37.3f, isc = 8.71f, pmax = 243.7f;
    // Storing the product in a float rounds it to single precision before the division.
    float product = voc * isc;
    QCOMPARE(fillFactor(pmax, voc, isc), pmax / product);
}

// Years need only be finite and not negative. A percentage must in addition be at most 100, with
// 100 itself still allowed.
void TestSideDialogs::ageingLimits_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("years");
    QTest::addColumn<bool>("percent");
    QTest::newRow("0") << 0.0f << true << true;
    QTest::newRow("2.4") << 2.4f << true << true;
    QTest::newRow("100") << 100.0f << true << true;
    QTest::newRow("100.5") << 100.5f << true << false;
    QTest::newRow("1000 years") << 1000.0f << true << false;
    QTest::newRow("-1") << -1.0f << false << false;
    // Just below zero: a check made after cutting the value to a whole number would see 0 and
    // accept it.
    QTest::newRow("-0.01") << -0.01f << false << false;
    QTest::newRow("nan") << NaN << false << false;
    QTest::newRow("inf") << Inf << false << false;
}

void TestSideDialogs::ageingLimits()
{
    QFETCH(float, value);
    QFETCH(bool, years);
    QFETCH(bool, percent);
    QCOMPARE(validAgeingYears(value), years);
    QCOMPARE(validAgeingPercent(value), percent);
}

void TestSideDialogs::ageingFraction_data()
{
    QTest::addColumn<bool>("applied");
    QTest::addColumn<float>("years");
    QTest::addColumn<float>("percent");
    QTest::addColumn<float>("fraction");
    QTest::newRow("not applied") << false << 10.0f << 0.5f << 0.0f;
    // 10 years * 0.5 % = 5 %, as a fraction 0.05.
    QTest::newRow("half a percent over ten years") << true << 10.0f << 0.5f << 0.05f;
    QTest::newRow("no years") << true << 0.0f << 10.0f << 0.0f;
    QTest::newRow("exactly all") << true << 10.0f << 10.0f << 1.0f;
    // 20 * 10 % would be 200 %, a fraction of 2, and is limited to 1.
    QTest::newRow("more than all is all") << true << 20.0f << 10.0f << 1.0f;
    // The product of 1e32 still fits in a float, so this tests the limit with a huge finite value.
    QTest::newRow("everything a year for long") << true << 1e30f << 100.0f << 1.0f;
}

void TestSideDialogs::ageingFraction()
{
    QFETCH(bool, applied);
    QFETCH(float, years);
    QFETCH(float, percent);
    QFETCH(float, fraction);
    // The :: is needed: inside the class the plain name means the test slot, which hides the free
    // function.
    float d = ::ageingFraction(applied, years, percent);
    QCOMPARE(d, fraction);
    // The fraction is a share to be taken away, so what is left must not become negative. With
    // 0.05 about 237.5 of 250 remain, with 1 nothing.
    QVERIFY(250.0 * (1.0 - d) >= 0);
}

void TestSideDialogs::electricalTable_data()
{
    QTest::addColumn<bool>("showStc");
    QTest::addColumn<int>("type");
    QTest::newRow("operating conditions") << false << int(MEA_PANEL);
    QTest::newRow("with standard conditions") << true << int(MEA_PANEL);
    QTest::newRow("string with standard conditions") << true << int(MEA_STRING);
}

void TestSideDialogs::electricalTable()
{
    QFETCH(bool, showStc);
    QFETCH(int, type);
    // After the type come Pmax, Vmpp, Impp, Voc and Isc for OPC, then the same five for STC, and
    // last the DPmax of the STC column. All are floats, so the compiler would not notice a swapped
    // pair.
    DialogDatiElettrici data(opener.get(), showStc, static_cast<_meaType>(type), 75.0f, 17.6f, 4.26f, 22.0f, 4.5f,
                             81.53f, 17.92f, 4.55f, 22.4f, 4.86f, -0.0f);
    data.show();
    QVERIFY(QTest::qWaitForWindowExposed(&data));
    QCOMPARE(data.objectName(), QStringLiteral("ElectrictDataMeasures"));
    QCOMPARE(data.windowTitle(), QStringLiteral("Dati Elettrici Misurati"));
    QCOMPARE(data.windowFlags(), platform::PopupFlags);
    QVERIFY(!data.isMaximized());
    QVERIFY(fitsScreen(&data));

    QCOMPARE(cell(&data, 0, 2), QStringLiteral("OPC"));
    // Without standard conditions column 3 stays empty, but the units keep their place in column
    // 4.
    QCOMPARE(cell(&data, 0, 3), showStc ? QStringLiteral("STC") : QString());
    const QStringList names{"Pmax", "Vmpp", "Impp", "Voc", "Isc", "FF", "DPmax"};
    const QStringList units{"W", "V", "A", "V", "A", "", "%"};
    // The fill factor is not passed in; the dialog works it out from the row values, here 75 / (22
    // * 4.5) = 0.76.
    const QStringList opc{"75.00", "17.60", "4.26", "22.00", "4.50", "0.76 (76 %)", "0.00"};
    // 81.53 / (22.4 * 4.86) = 0.749, shown as 0.75 (75 %). The DPmax passed in is negative zero
    // and must appear without a minus sign.
    const QStringList stc{"81.53", "17.92", "4.55", "22.40", "4.86", "0.75 (75 %)", "0.00"};
    // Row 0 holds the headings, so table row 1 belongs to list entry 0.
    for (int row = 1; row <= 7; ++row) {
        QCOMPARE(cell(&data, row, 0), names[row - 1]);
        QCOMPARE(cell(&data, row, 1), QStringLiteral(":"));
        QCOMPARE(cell(&data, row, 2), opc[row - 1]);
        QCOMPARE(cell(&data, row, 3), showStc ? stc[row - 1] : QString());
        QCOMPARE(cell(&data, row, 4), units[row - 1]);
    }
    QCOMPARE(data.findChild<QGridLayout*>()->horizontalSpacing(), 30);
    QCOMPARE(buttonTexts(&data), QStringList({"OK"}));
    QVERIFY(data.okButton->isDefault());
    QCOMPARE(data.okButton->iconSize(), QSize(24, 24));
    // Only the module rows save a picture; the string row would otherwise write under the same
    // name as the module row with STC.
    if (type == MEA_PANEL)
        testkit::saveScreenshot(&data, showStc ? "dati-elettrici-stc" : "dati-elettrici-opc");
}

void TestSideDialogs::electricalDataNotNumbers()
{
    // No show() is needed, as the constructor already fills the labels. The OPC current Isc is 0,
    // which makes only that column's fill factor undefined.
    DialogDatiElettrici data(opener.get(), true, MEA_PANEL, 75.0f, 17.6f, 4.26f, 22.0f, 0.0f, NaN, NaN, NaN, 0.0f,
                             0.0f, Inf);
    QCOMPARE(cell(&data, 1, 2), QStringLiteral("75.00"));
    QCOMPARE(cell(&data, 6, 2), QStringLiteral("----"));
    // Rows 4 and 5 are Voc and Isc, passed as a real zero and shown as such. The others are NaN or
    // infinite, including the fill factor in row 6, which is worked out from them.
    for (int row = 1; row <= 7; ++row)
        QCOMPARE(cell(&data, row, 3), row == 4 || row == 5 ? QStringLiteral("0.00") : QStringLiteral("----"));
    // The infinite DPmax passed in shows only in the STC column; the OPC column keeps 0.00.
    QCOMPARE(cell(&data, 7, 2), QStringLiteral("0.00"));
}

void TestSideDialogs::electricalDataKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void TestSideDialogs::electricalDataKeys()
{
    QFETCH(int, key);
    auto* data = new DialogDatiElettrici(opener.get(), false, MEA_PANEL, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0);
    bool pressed = false;
    auto watch = whenModal<DialogDatiElettrici>([&](DialogDatiElettrici* shown) {
        // The button must have the focus as soon as the dialog opens, without the test setting it.
        // Otherwise no key is sent and pressed fails the test.
        if (shown->okButton->hasFocus())
            pressed = pressKey(static_cast<Qt::Key>(key), shown);
        if (!pressed)
            shown->done(-1);
    });
    // Return on the OK button gives Rejected just as Escape does, so a caller cannot tell from the
    // result how the table was closed.
    QCOMPARE(data->exec(), int(QDialog::Rejected));
    QVERIFY(pressed);
    delete data;
}

void TestSideDialogs::ageingDialogStart_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::newRow("module") << int(MEA_PANEL) << "Degrado Modulo";
    QTest::newRow("string") << int(MEA_STRING) << "Degrado Stringa";
    // Here every kind other than MEA_PANEL counts as a string, while the wiring and save dialogs
    // fall back to the module.
    QTest::newRow("any other kind") << 4 << "Degrado Stringa";
}

void TestSideDialogs::ageingDialogStart()
{
    QFETCH(int, type);
    QFETCH(QString, title);
    DialogDegrado ageing(opener.get(), static_cast<_meaType>(type));
    ageing.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ageing));
    QCOMPARE(ageing.objectName(), QStringLiteral("DialogDegrado"));
    QCOMPARE(ageing.windowTitle(), title);
    QCOMPARE(ageing.windowFlags(), platform::PopupFlags);
    QVERIFY(fitsScreen(&ageing));
    QCOMPARE(ageing.yearsEdit->text(), QString());
    QCOMPARE(ageing.percentEdit->text(), QStringLiteral("10.00"));
    // The value is already 0 although the field is empty. yearsEntered is what tells "nothing
    // entered yet" from an entered 0.
    QCOMPARE(ageing.years, 0.0f);
    QCOMPARE(ageing.percent, 10.0f);
    QVERIFY(!ageing.yearsEntered);
    QVERIFY(labelTexts(&ageing).contains(QStringLiteral("%")));
    QCOMPARE(buttonTexts(&ageing), QStringList({"Applica", "Non Applicare"}));
    // Applica stays blocked until the years have been entered; the proposed 10 % alone is not
    // enough.
    QVERIFY(!ageing.applyButton->isEnabled());
    QVERIFY(ageing.noApplyButton->isDefault());
    if (type == MEA_PANEL)
        testkit::saveScreenshot(&ageing, "degrado");
}

void TestSideDialogs::ageingEntries_data()
{
    QTest::addColumn<bool>("yearsField");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<float>("value");
    // 0 is a valid entry: the value does not change, but the field shows it and Applica becomes
    // available.
    QTest::newRow("no years") << true << "0" << true << "0" << 0.0f;
    // The field rounds only for display. The value kept is 2.4, so reading it back from the text
    // would lose the 0.4.
    QTest::newRow("years shown whole, kept exact") << true << "2.4" << true << "2" << 2.4f;
    QTest::newRow("many years") << true << "250" << true << "250" << 250.0f;
    QTest::newRow("negative years") << true << "-1" << false << "" << 0.0f;
    // The comma is refused rather than read as 1 or 15; decimals need a point.
    QTest::newRow("years with a decimal comma") << true << "1,5" << false << "" << 0.0f;
    QTest::newRow("no percent") << false << "0" << true << "0.00" << 0.0f;
    QTest::newRow("all percent") << false << "100" << true << "100.00" << 100.0f;
    QTest::newRow("percent kept exact") << false << "33.333" << true << "33.33" << 33.333f;
    QTest::newRow("percent over 100") << false << "100.5" << false << "10.00" << 10.0f;
    QTest::newRow("percent negative") << false << "-0.5" << false << "10.00" << 10.0f;
    // Unlike a cleared comment, an empty percentage is not a number, so the former value stays.
    QTest::newRow("empty percent") << false << "" << false << "10.00" << 10.0f;
}

void TestSideDialogs::ageingEntries()
{
    QFETCH(bool, yearsField);
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    QFETCH(QString, shown);
    QFETCH(float, value);
    DialogDegrado ageing(opener.get(), MEA_STRING);
    ageing.show();
    QLineEdit* edit = yearsField ? ageing.yearsEdit : ageing.percentEdit;
    const QString before = edit->text();
    auto box = answerNextBox(QMessageBox::Ok);
    auto keyboard = answerNextKeyboard(typed);
    touch(edit);
    QVERIFY(keyboard->shown);
    QVERIFY(keyboard->typed);
    QCOMPARE(keyboard->title, yearsField ? QStringLiteral("Degrado Modulo : Anni") : QStringLiteral("Degrado Modulo : Degrado %"));
    QCOMPARE(keyboard->text, before);
    QVERIFY(keyboard->keypad);

    QCOMPARE(edit->text(), shown);
    // Compares the stored number, not the shown text. For a refused entry it must still be the
    // starting value, 0 years or 10 %.
    QCOMPARE(yearsField ? ageing.years : ageing.percent, value);
    // Only a valid entry of years enables Applica; a valid percentage leaves it disabled.
    QCOMPARE(ageing.applyButton->isEnabled(), yearsField && taken);
    QCOMPARE(ageing.yearsEntered, yearsField && taken);
    QCOMPARE(box->shown, !taken);
    if (!taken) {
        QCOMPARE(box->title, yearsField ? QStringLiteral("Degrado Anni") : QStringLiteral("Degrado Percentuale"));
        // The message stands in the informative text, together with what was typed, so the main
        // text must be empty.
        QCOMPARE(box->text, QString());
        QCOMPARE(box->informativeText, QStringLiteral("Numero non valido : ") + typed);
        QCOMPARE(box->icon, QMessageBox::Information);
        QCOMPARE(box->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
}

void TestSideDialogs::ageingYearsInLetters()
{
    DialogDegrado ageing(opener.get(), MEA_PANEL);
    ageing.show();
    auto box = answerNextBox(QMessageBox::Ok);
    // The keyboard is worked by hand here because the entry consists of letters, while this field
    // opens on the keypad.
    auto typed = whenModal<EmbKeyboard>([](EmbKeyboard* keyboard) {
        // The letters are under the keypad: typeText goes back to them.
        typeText(keyboard, QStringLiteral("DUE"));
        touchKey(keyboard, QString::fromLatin1(EmbKeyboard::EnterName));
    });
    touch(ageing.yearsEdit);
    // whenModal hands back a flag that becomes true when its handler has run, so the test cannot
    // pass without a keyboard having opened.
    QVERIFY(*typed);
    QVERIFY(box->shown);
    QCOMPARE(box->informativeText, QStringLiteral("Numero non valido : DUE"));
    QCOMPARE(ageing.yearsEdit->text(), QString());
    QVERIFY(!ageing.applyButton->isEnabled());
}

void TestSideDialogs::ageingCancelledKeyboard()
{
    DialogDegrado ageing(opener.get(), MEA_PANEL);
    ageing.show();
    auto box = answerNextBox(QMessageBox::Ok);
    // "5" would be a valid entry, so the unchanged state comes from cancelling alone. The box
    // watcher shows that a cancelled text is not even checked.
    auto keyboard = answerNextKeyboard(QStringLiteral("5"), false);
    touch(ageing.yearsEdit);
    QVERIFY(keyboard->shown);
    QCOMPARE(ageing.yearsEdit->text(), QString());
    QVERIFY(!ageing.yearsEntered);
    QVERIFY(!ageing.applyButton->isEnabled());
    QVERIFY(!box->shown);
}

void TestSideDialogs::ageingApplyStaysEnabled()
{
    DialogDegrado ageing(opener.get(), MEA_PANEL);
    ageing.show();
    auto keyboard = answerNextKeyboard(QStringLiteral("3"));
    touch(ageing.yearsEdit);
    auto box = answerNextBox(QMessageBox::Ok);
    // The first entry, 3, has enabled Applica. The refused -3 must undo neither the value nor the
    // button, as a valid number of years is still there.
    keyboard = answerNextKeyboard(QStringLiteral("-3"));
    touch(ageing.yearsEdit);
    QVERIFY(box->shown);
    QCOMPARE(ageing.yearsEdit->text(), QStringLiteral("3"));
    QCOMPARE(ageing.years, 3.0f);
    QVERIFY(ageing.applyButton->isEnabled());
}

void TestSideDialogs::ageingResult_data()
{
    QTest::addColumn<bool>("apply");
    QTest::newRow("Applica") << true;
    QTest::newRow("Non Applicare") << false;
}

void TestSideDialogs::ageingResult()
{
    QFETCH(bool, apply);
    auto* ageing = new DialogDegrado(opener.get(), MEA_PANEL);
    auto watch = whenModal<DialogDegrado>([&](DialogDegrado* shown) {
        // Entering 0 enables Applica without changing the stored value.
        auto keyboard = answerNextKeyboard(QStringLiteral("0"));
        touch(shown->yearsEdit);
        touch(apply ? shown->applyButton : shown->noApplyButton);
    });
    QCOMPARE(ageing->exec(), int(apply ? QDialog::Accepted : QDialog::Rejected));
    // The numbers are the same after both buttons. Only the result of exec() tells whether the
    // ageing is to be applied, so a caller must look at that.
    QCOMPARE(ageing->years, 0.0f);
    QCOMPARE(ageing->percent, 10.0f);
    delete ageing;
}

// The screens' own texts and the kit's messages they show, from the
// translation of the configured language.
void TestSideDialogs::shownInEnglish()
{
    QTranslator english;
    QVERIFY(loadTranslation(&english, getFileTraslator(LANG_EN)));
    // Installed before the dialogs are built, so that the texts they set during construction are
    // already looked up in English.
    qApp->installTranslator(&english);
    {
        // The block ends the life of the dialogs before the translator is removed.
        DialogCollegamenti wiring(opener.get(), MEA_STRING);
        QCOMPARE(wiring.continueButton->text(), QStringLiteral("Continue"));
        DialogInfo info(opener.get(), DIALOG_STRING, QString());
        QCOMPARE(info.windowTitle(), QStringLiteral("Save String Measures"));
        QCOMPARE(buttonTexts(&info), QStringList({"Save", "Reset", "Exit"}));
        DialogDatiElettrici data(opener.get(), true, MEA_PANEL, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0);
        QCOMPARE(data.windowTitle(), QStringLiteral("Measured Electrical Data"));

        info.show();
        auto box = answerNextBox(QMessageBox::Ok);
        // Eight characters exceed the limit of five for the time, which is a simple way to bring
        // up the message and check its translation.
        auto keyboard = answerNextKeyboard(QStringLiteral("09:05:07"));
        touch(info.timeEdit);
        QCOMPARE(keyboard->title, QStringLiteral("Time"));
        QCOMPARE(box->title, QStringLiteral("Entered text"));
        QCOMPARE(box->text, QStringLiteral("Too long."));

        DialogDegrado ageing(opener.get(), MEA_PANEL);
        QCOMPARE(ageing.windowTitle(), QStringLiteral("Module Ageing"));
        ageing.show();
        box = answerNextBox(QMessageBox::Ok);
        keyboard = answerNextKeyboard(QStringLiteral("-2"));
        touch(ageing.yearsEdit);
        QCOMPARE(keyboard->title, QStringLiteral("Module Ageing : Years"));
        QCOMPARE(box->title, QStringLiteral("Ageing Years"));
        QCOMPARE(box->informativeText, QStringLiteral("Invalid number : -2"));
        testkit::saveScreenshot(&ageing, "degrado-en");
    }
    // The other tests compare Italian texts, so the English translation must not stay installed.
    qApp->removeTranslator(&english);
}

MERIDO_SCREEN_TEST_MAIN(TestSideDialogs)
#include "tst_sidedialogs.moc"
