// The date, time and comment form of a save through its two dialogs: the
// measurement's and the power-board service's. They differ in that only
// the measurement's Reset refreshes "Salva".
#include "debugquintor/dialoginfosave.h"
#include "measurement/dialoginfo.h"
#include "platform/screen.h"
#include "tests/kit/instrument.h"
#include "tests/kit/screentest.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace screentest;

namespace {

// The test tables carry this as a plain int, which QTest columns accept without registering the
// enum. openForm() opens the measurement's dialog for Measurement and the service's for the other
// value.
enum Form { Measurement, Service };

// One of the dialogs with its result buffers.
struct SaveForm {
    // Owns the dialog. The three pointers below are taken once, at opening, and read again after
    // "Salva", so the dialog has to write its results into the same buffers and must outlive each
    // read of them.
    std::unique_ptr<SaveDialog> dialog;
    const char* date;
    const char* time;
    const char* comment;
};

// The type reaches the measurement's dialog alone; for the service it is dropped, so callers can
// pass one without asking which form they open.
SaveForm openForm(int form, QWidget* opener, const QString& comment, _typeDialog type = DIALOG_PANEL)
{
    SaveForm f;
    if (form == Measurement) {
        auto* info = new DialogInfo(opener, type, comment);
        f = {std::unique_ptr<SaveDialog>(info), info->dateText, info->timeText, info->commentText};
    } else {
        auto* info = new DialogInfoSave(opener, comment);
        f = {std::unique_ptr<SaveDialog>(info), info->date, info->time, info->comment};
    }
    // Shown with show() rather than exec(), so the call returns at once and the test can touch the
    // dialog itself and read result() afterwards.
    f.dialog->show();
    return f;
}

// The names are the titles the keyboard shows for each field, which lets entryLimits() use one
// string both to find the edit and to check the title. A name other than "Data" and "Ora" gives
// the comment.
QLineEdit* field(SaveDialog* dialog, const QString& name)
{
    return name == "Data" ? dialog->dateEdit : name == "Ora" ? dialog->timeEdit : dialog->commentEdit;
}

}  // namespace

class TestSaveDialogs : public QObject, public testkit::Instrument {
    Q_OBJECT
private slots:
    // A failure here makes QTest skip the test function of that row, so the tests can use the
    // opener without checking it.
    void init() { QVERIFY(setUp(true)); }
    void cleanup() { tearDown(); }

    void opensWithNow_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("shot");
        QTest::newRow("measurement") << int(Measurement) << "DialogInfo" << "Salvataggio Misure Stringhe"
                                     << "Falda est" << "salvataggio";
        QTest::newRow("service") << int(Service) << "DialogInfoSave" << "Salvataggio" << "" << "service-save";
    }
    void opensWithNow()
    {
        QFETCH(int, form);
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, comment);
        QFETCH(QString, shot);
        // The dialog reads the clock somewhere between these two calls, so either reading may
        // match. Opened as the second turns, before may give 09:05:07 and after 09:05:08; both are
        // accepted, which holds while opening crosses one second at most.
        const QDateTime before = QDateTime::currentDateTime();
        SaveForm f = openForm(form, opener.get(), comment, DIALOG_STRING);
        const QDateTime after = QDateTime::currentDateTime();
        SaveDialog* info = f.dialog.get();
        QVERIFY(QTest::qWaitForWindowExposed(info));
        QCOMPARE(info->objectName(), name);
        QCOMPARE(info->windowTitle(), title);
        QCOMPARE(info->windowFlags(), platform::PopupFlags);
        QVERIFY(!info->isMaximized());

        QVERIFY(QStringList({SaveDialog::proposedDate(before), SaveDialog::proposedDate(after)})
                    .contains(info->dateEdit->text()));
        QVERIFY(QStringList({SaveDialog::proposedTime(before), SaveDialog::proposedTime(after)})
                    .contains(info->timeEdit->text()));
        // The date and time buffers are filled as soon as the dialog is open, before anything is
        // saved.
        QCOMPARE(QString::fromLocal8Bit(f.date), info->dateEdit->text());
        QCOMPARE(QString::fromLocal8Bit(f.time), info->timeEdit->text());
        QCOMPARE(info->commentEdit->text(), comment);
        QCOMPARE(info->initialComment, comment);
        // The comment buffer is still empty here even when the edit already shows "Falda est": the
        // text reaches it with "Salva", as the last comparison of this test shows.
        QCOMPARE(f.comment[0], '\0');

        QCOMPARE(buttonTexts(info), QStringList({"Salva", "Reset", "Exit"}));
        QVERIFY(info->saveButton->isEnabled());
        QVERIFY(info->exitButton->isDefault());
        QVERIFY(info->width() <= platform::ScreenWidth && info->height() <= platform::ScreenHeight);
        testkit::saveScreenshot(info, shot);

        touch(info->saveButton);
        QCOMPARE(info->result(), int(QDialog::Accepted));
        QCOMPARE(QString::fromLocal8Bit(f.date), info->dateEdit->text());
        QCOMPARE(QString::fromLocal8Bit(f.time), info->timeEdit->text());
        QCOMPARE(QString::fromLocal8Bit(f.comment), comment);
    }

    void entryLimits_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        for (int form : {Measurement, Service}) {
            const char* name = form == Measurement ? "measurement" : "service";
            // Adds the form itself, so the values streamed after it start at the second column:
            // field, typed, taken. The explicit reference return is needed because a lambda would
            // otherwise deduce a QTestData by value.
            auto row = [&](const char* what) -> QTestData& { return QTest::addRow("%s: %s", name, what) << form; };
            row("date of 10") << "Data" << "2011/04/03" << true;
            row("date of 11") << "Data" << "2011/04/031" << false;
            row("time of 5") << "Ora" << "09:05" << true;
            row("time of 6") << "Ora" << "09:05:" << false;
            // The edit can show eight characters because the dialog puts them there itself; the
            // limit of five applies to what comes from the keyboard.
            row("the proposed time of 8 cannot be typed back") << "Ora" << "09:05:07" << false;
            row("comment of 255") << "Commento" << QString(255, QLatin1Char('A')) << true;
            row("comment of 256") << "Commento" << QString(256, QLatin1Char('A')) << false;
            row("comment in words") << "Commento" << "Stringa 3 falda sud" << true;
        }
    }
    void entryLimits()
    {
        QFETCH(int, form);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        SaveForm f = openForm(form, opener.get(), QStringLiteral("prima"));
        // The leading :: is needed: the QString fetched above is also called field and hides the
        // function.
        QLineEdit* edit = ::field(f.dialog.get(), field);
        const QString before = edit->text();

        // Parks the focus on a known button, so the checks after the entry can tell that the touch
        // did not move it.
        f.dialog->exitButton->setFocus();
        // Both answers are armed before the touch, since the keyboard is modal and runs inside it.
        // The box is awaited in the accepted rows too: there, its not being shown is the result.
        auto box = answerNextBox(QMessageBox::Ok);
        auto keyboard = answerNextKeyboard(typed);
        touch(edit);
        QVERIFY(keyboard->shown);
        QVERIFY(keyboard->typed);
        QCOMPARE(keyboard->title, field);
        QCOMPARE(keyboard->text, before);
        QCOMPARE(keyboard->keypad, field != "Commento");
        QVERIFY(!edit->hasFocus());
        QCOMPARE(f.dialog->focusWidget(), f.dialog->exitButton);

        QCOMPARE(edit->text(), taken ? typed : before);
        QCOMPARE(box->shown, !taken);
        if (!taken) {
            QCOMPARE(box->title, QStringLiteral("Testo inserito"));
            QCOMPARE(box->text, QStringLiteral("Troppo lungo."));
            QCOMPARE(box->icon, QMessageBox::Information);
            QCOMPARE(box->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
        QVERIFY(f.dialog->saveButton->isEnabled());
    }

    // An emptied date or time disables "Salva"; Reset proposes the date,
    // time and comment again, and only the measurement's enables "Salva"
    // with them. The next keyboard use, even a cancelled one, does.
    void clearedFieldDisablesSave_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("resetRefreshesSave");
        QTest::addColumn<QString>("shot");
        // An empty shot name means that no screenshot is taken for the row.
        QTest::newRow("measurement, time") << int(Measurement) << "Ora" << true << "salvataggio-senza-ora";
        QTest::newRow("measurement, date") << int(Measurement) << "Data" << true << "";
        QTest::newRow("service, date") << int(Service) << "Data" << false << "service-save-no-date";
        QTest::newRow("service, time") << int(Service) << "Ora" << false << "";
    }
    void clearedFieldDisablesSave()
    {
        QFETCH(int, form);
        QFETCH(QString, field);
        QFETCH(bool, resetRefreshesSave);
        QFETCH(QString, shot);
        SaveForm f = openForm(form, opener.get(), QStringLiteral("nota"));
        SaveDialog* info = f.dialog.get();
        QLineEdit* edit = ::field(info, field);
        // Entering an empty text is how the field gets emptied.
        auto keyboard = answerNextKeyboard(QString());
        touch(edit);
        QVERIFY(keyboard->shown);
        QCOMPARE(edit->text(), QString());
        QVERIFY(!info->saveButton->isEnabled());
        if (!shot.isEmpty())
            testkit::saveScreenshot(info, shot);

        // Changes the comment from "nota", so that Reset has something to bring back.
        keyboard = answerNextKeyboard(QStringLiteral("altro"));
        touch(info->commentEdit);
        QCOMPARE(info->commentEdit->text(), QStringLiteral("altro"));
        touch(info->resetButton);
        QCOMPARE(info->dateEdit->text(), QString::fromLocal8Bit(f.date));
        QCOMPARE(info->timeEdit->text(), QString::fromLocal8Bit(f.time));
        // The two comparisons above would also pass with edit and buffer both empty; the lengths
        // rule that out. Ten is a date like 2011/04/03, eight a time like 09:05:07.
        QCOMPARE(info->dateEdit->text().size(), 10);
        QCOMPARE(info->timeEdit->text().size(), 8);
        QCOMPARE(info->commentEdit->text(), QStringLiteral("nota"));
        QCOMPARE(info->saveButton->isEnabled(), resetRefreshesSave);

        // The false cancels the keyboard, so "x" is not entered. For the service this is the step
        // that enables "Salva" again after Reset left it disabled.
        keyboard = answerNextKeyboard(QStringLiteral("x"), false);
        touch(info->commentEdit);
        QVERIFY(keyboard->shown);
        QVERIFY(info->saveButton->isEnabled());
        // An emptied comment gives no comment.
        keyboard = answerNextKeyboard(QString());
        touch(info->commentEdit);
        QCOMPARE(info->commentEdit->text(), QString());
        touch(info->saveButton);
        QCOMPARE(info->result(), int(QDialog::Accepted));
        // The dialog was opened with "nota", so an empty buffer shows that the saved comment comes
        // from the edit and does not fall back to the initial one.
        QCOMPARE(f.comment[0], '\0');
    }
};

MERIDO_TEST_MAIN(TestSaveDialogs)
#include "tst_savedialogs.moc"
