// The three gate-test screens and their views against the simulated board:
// the target entry, the list flag, a run, a run without a board, the
// automatic series of the gate test and the rows of the views.
#include "debugquintor/debugdir.h"
#include "debugquintor/dialoggatetest.h"
#include "debugquintor/dialogviewgatetest.h"
#include "platform/screen.h"
#include "screenkit/infobar.h"
#include "sim/powerboard.h"
#include "tests/kit/boardfixture.h"
#include "tests/kit/faultkit.h"
#include "tests/kit/screentest.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <memory>

using namespace screentest;
using Fault = sim::PowerBoard::Fault;

namespace {

// The values serve as indexes into Commands and into the title and label arrays of the tests, so
// the order must be the same in all of them.
enum Screen { Sweep, ZKill, ZTst };

// A progress dialog of screen is on show.
bool progressShown(QWidget* screen)
{
    // The search covers nested children too. Existence is not enough, since a dialog can be there
    // and hidden.
    for (QProgressDialog* dialog : screen->findChildren<QProgressDialog*>())
        if (dialog->isVisible())
            return true;
    return false;
}

const char* const Commands[] = {"Z_sweep_quintor", "Z_kill_quintor", "Z_tst_quintor"};

// The lines of a debug file that start with tag " = ", values only.
QString tagValue(const QByteArray& file, const QByteArray& tag)
{
    for (const QByteArray& line : file.split('\n'))
        if (line.startsWith(tag + " = "))
            return QString::fromLatin1(line.mid(tag.size() + 3));
    return QStringLiteral("<none>");
}

// Counts the readings of midnightClock(). It outlives a single test, so a test that uses the clock
// sets it to 0 first.
int clockCalls = 0;
// Every reading of this clock moves it on by half a second, across midnight.
QDateTime midnightClock()
{
    // Reading 0 is 23:59:57 and reading 6, three seconds later, is the first one on the next day.
    const QDateTime start(QDate(2011, 3, 3), QTime(23, 59, 57));
    return start.addMSecs(500LL * clockCalls++);
}

}  // namespace

// The fixture supplies the port opener, the file root and the simulated board. A test that does
// not call startBoard() runs without a board, which is how the error paths are reached.
class TestGateTests : public QObject, public testkit::BoardFixture {
    Q_OBJECT
    void startBoard() { QVERIFY(BoardFixture::startBoard()); }
    // The screen has no parent, so the caller owns it and must delete it.
    DialogGateTest* newScreen(int screen)
    {
        switch (screen) {
        case Sweep:
            return new DialogSweepQuintor(opener.get());
        case ZKill:
            return new DialogZKillQuintor(opener.get());
        default:
            return new DialogZTstQuintor(opener.get());
        }
    }
    QStringList debugFiles() const { return testkit::dirEntries(root->path(DIR_DEBUG)); }

private slots:
    // Runs before each row of each test. The tests count the files in the debug directory, so each
    // row has to start with that directory present and empty.
    void init()
    {
        QVERIFY(setUp());
        QCOMPARE(checkDebugDir(), 0);
    }
    void cleanup() { tearDown(); }

    // Shared by the tests that run once per screen. The ending _data keeps Qt Test from running it
    // as a test of its own.
    void screens_data()
    {
        QTest::addColumn<int>("screen");
        QTest::newRow("gate sweep") << int(Sweep);
        QTest::newRow("gate kill") << int(ZKill);
        QTest::newRow("gate test") << int(ZTst);
    }

    void opensAndRunsAtOnce_data() { screens_data(); }
    void opensAndRunsAtOnce()
    {
        QFETCH(int, screen);
        startBoard();
        board->setHeatSinkText("40");
        // Nothing here calls show(): the screen has to come up from its constructor for the wait
        // below to succeed.
        std::unique_ptr<DialogGateTest> test(newScreen(screen));
        QVERIFY(QTest::qWaitForWindowExposed(test.get()));
        const char* titles[] = {"Sweep_Quintor", "Kill_Quintor", "Tst_Quintor"};
        const char* labels[] = {"Sweep_quintor", "Kill_quintor", "tst_quintor"};
        QCOMPARE(test->infoBar->titleLabel->text(), QLatin1String(titles[screen]));
        QVERIFY(labelTexts(test.get()).contains(labels[screen]));
        QCOMPARE(test->windowFlags(), platform::FullScreenFlags);
        QVERIFY(test->isMaximized());
        QCOMPARE(test->targetEdit->text(), QStringLiteral("0"));
        QCOMPARE(test->listCombo->count(), 2);
        QCOMPARE(test->listCombo->itemText(0), QStringLiteral("1 = si list"));
        QCOMPARE(test->listCombo->itemText(1), QStringLiteral("0 = no list"));
        QCOMPARE(test->listCombo->currentText(), QStringLiteral("1 = si list"));
        QCOMPARE(test->tempStartLabel->text(), QString());
        QCOMPARE(test->tempStopLabel->text(), QString());
        QVERIFY(!test->viewButton->isEnabled());
        // Only the gate test has the series button; on the other two screens the pointer is null,
        // and the loop over the buttons further down allows for that.
        QCOMPARE(test->sweepButton != nullptr, screen == ZTst);
        QStringList buttons = {"Esegui", "Visualizza Dati", "exit"};
        if (screen == ZTst)
            buttons << "Esegui Sweep";
        QCOMPARE(buttonTexts(test.get()), buttons);
        testkit::saveScreenshot(test.get(), QString("service-gate-%1-open").arg(screen));

        // Both watchers must exist before the touch, because the whole run takes place inside it
        // and its dialog is gone when it returns.
        testkit::ProgressWatch progress;
        EveryBox boxes;
        touch(test->execButton);
        QCOMPARE(boxes.texts(), QStringList());
        // The heat sink is read before and after the command. The command carries the target,
        // still 0, and the list flag, which is 1 for the first entry of the box.
        QCOMPARE(sent(), QByteArray("temp_hsink\r") + Commands[screen] + " 0 1\rtemp_hsink\r");
        QCOMPARE(test->tempStartLabel->text(), QStringLiteral("40"));
        QCOMPARE(test->tempStopLabel->text(), QStringLiteral("40"));
        QCOMPARE(test->tempStart, 40.0f);
        QVERIFY(test->viewButton->isEnabled());
        for (QPushButton* button : {test->execButton, test->exitButton, test->sweepButton})
            QVERIFY(!button || button->isEnabled());
        // The board's rows, as it sends them.
        const std::vector<sim::PowerBoard::Row> rows = board->rows(SWEEP_ROWS);
        // The first and the last of the 128 rows are checked, which catches a shift by one at
        // either end. For row 127 the two gate values are 3070 and 3067.
        for (int k : {0, 127}) {
            QCOMPARE(test->tstRecord.adi[k], rows[size_t(k)].current);
            QCOMPARE(test->tstRecord.adv[k], rows[size_t(k)].voltage);
            QCOMPARE(test->tstRecord.vGateImp[k], 1800 + 10 * k);
            QCOMPARE(test->tstRecord.vGateEff[k], 1797 + 10 * k);
        }
        QCOMPARE(progress.seen.size(), 1);
        QCOMPARE(progress.seen[0].label, QStringLiteral("Esecuzione comando..."));
        QVERIFY(!progress.seen[0].hasCancelButton);
        QCOMPARE(progress.seen[0].styleSheet, QString());
        // The progress ends at 128, one step for each row of the sweep.
        QCOMPARE(progress.seen[0].values.last(), 128);
        // The dialog has to be deleted and not just hidden, or each run would leave one more child
        // on the screen.
        QVERIFY(!test->findChild<QProgressDialog*>());
        testkit::saveScreenshot(test.get(), QString("service-gate-%1-run").arg(screen));
    }

    void targetEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("taken");  // -1: refused
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("4095") << "4095" << 4095;
        QTest::newRow("leading zeros") << "0012" << 12;
        QTest::newRow("4096") << "4096" << -1;
        QTest::newRow("-1") << "-1" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("letters") << "abc" << -1;
        QTest::newRow("a fraction") << "12.5" << -1;
    }
    void targetEntry()
    {
        QFETCH(QString, typed);
        QFETCH(int, taken);
        for (int screen : {Sweep, ZKill, ZTst}) {
            std::unique_ptr<DialogGateTest> test(newScreen(screen));
            // A first valid entry moves the target away from its initial 0, so that a refused
            // entry that keeps the old value can be told from one that resets it.
            auto first = answerNextKeyboard("321");
            touch(test->targetEdit);
            QCOMPARE(test->target, 321);
            // The answer is armed for valid entries too. For those the box must not appear, which
            // the check of box->shown confirms.
            auto box = answerNextBox(QMessageBox::Ok);
            auto keyboard = answerNextKeyboard(typed);
            touch(test->targetEdit);
            QVERIFY(keyboard->shown);
            QCOMPARE(keyboard->title, QStringLiteral("Tensione di Gate da Impostare"));
            // The keyboard opens with the present target, not with an empty field.
            QCOMPARE(keyboard->text, QStringLiteral("321"));
            QVERIFY(keyboard->keypad);
            QCOMPARE(test->target, taken < 0 ? 321 : taken);
            QCOMPARE(test->targetEdit->text(), QString::number(taken < 0 ? 321 : taken));
            QCOMPARE(box->shown, taken < 0);
            if (taken < 0) {
                QCOMPARE(box->title, QStringLiteral("Tensione di Gate inserita."));
                // The refused text is quoted as typed, so for the empty entry nothing follows the
                // colon.
                QCOMPARE(box->informativeText, "Numero non valido : " + typed);
                QCOMPARE(box->icon, QMessageBox::Information);
            }
        }
    }

    void cancelledEntryKeepsTarget()
    {
        std::unique_ptr<DialogGateTest> test(newScreen(ZKill));
        // 77 would be a valid target, so only the cancelling can be what keeps it at 0.
        auto keyboard = answerNextKeyboard("77", false);
        touch(test->targetEdit);
        QVERIFY(keyboard->shown);
        QCOMPARE(test->target, 0);
        QCOMPARE(test->targetEdit->text(), QStringLiteral("0"));
    }

    void listFlag_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("item");
        QTest::addColumn<QByteArray>("flag");
        // Index and flag run opposite ways: entry 0 of the box sends "1" and entry 1 sends "0".
        // Sending the index itself would swap the two.
        for (int screen : {Sweep, ZKill, ZTst}) {
            QTest::addRow("%s, si", Commands[screen]) << screen << 0 << QByteArray("1");
            QTest::addRow("%s, no", Commands[screen]) << screen << 1 << QByteArray("0");
        }
    }
    void listFlag()
    {
        QFETCH(int, screen);
        QFETCH(int, item);
        QFETCH(QByteArray, flag);
        startBoard();
        std::unique_ptr<DialogGateTest> test(newScreen(screen));
        auto keyboard = answerNextKeyboard("1234");
        touch(test->targetEdit);
        test->listCombo->setCurrentIndex(item);
        QCOMPARE(test->getListCombo(), flag.toInt());
        touch(test->execButton);
        QCOMPARE(sent(), QByteArray("temp_hsink\r") + Commands[screen] + " 1234 " + flag + "\rtemp_hsink\r");
    }

    void noBoard_data() { screens_data(); }
    void noBoard()
    {
        QFETCH(int, screen);
        std::unique_ptr<DialogGateTest> test(newScreen(screen));
        testkit::ProgressWatch progress;
        EveryBox boxes;
        QList<bool> viewEnabled;
        // Each box opens above the run's progress dialog, which stands
        // through the whole run, and is the active window.
        QList<bool> aboveProgress;
        // Called while each box is open, so it records the state of the screen in the middle of
        // the run, which can no longer be seen after touch() returns.
        boxes.onBox = [&](QMessageBox* box) {
            viewEnabled << test->viewButton->isEnabled();
            aboveProgress << (progressShown(test.get()) && QApplication::activeModalWidget() == box);
        };
        touch(test->execButton);
        // The three boxes belong to the three exchanges of a run: the opening temperature, the
        // command and the closing temperature. A failure in one does not stop the next.
        QCOMPARE(boxes.texts(), QStringList(3, "Problem on access Serial Port."));
        QCOMPARE(aboveProgress, QList<bool>(3, true));
        QCOMPARE(progress.seen.size(), 1);
        QCOMPARE(progress.seen[0].label, QStringLiteral("Esecuzione comando..."));
        QVERIFY(!test->findChild<QProgressDialog*>());
        QCOMPARE(boxes.icons(), QList<QMessageBox::Icon>(3, QMessageBox::Critical));
        // The sweep and kill screens offer the data before the closing reading.
        QCOMPARE(viewEnabled, (QList<bool>{false, false, screen != ZTst}));
        QCOMPARE(test->tempStartLabel->text(), QStringLiteral("Errore"));
        QCOMPARE(test->tempStopLabel->text(), QStringLiteral("Errore"));
        QVERIFY(test->viewButton->isEnabled());
        QStringList shown;
        // The view is modal, so touch() returns only once it is closed. The watcher therefore has
        // to be set up first, and it must reject the view after reading the list.
        auto watch = whenModal([](QWidget* w) { return qobject_cast<DialogViewGateTest*>(w) != nullptr; },
                               [&](QWidget* w) {
                                   shown = listTexts(qobject_cast<DialogViewGateTest*>(w)->dataList);
                                   static_cast<QDialog*>(w)->reject();
                               });
        touch(test->viewButton);
        // The header and 128 rows make 129 entries. A run that got no data still offers the view,
        // with zeros in each column after the row number.
        QCOMPARE(shown.size(), 129);
        QCOMPARE(shown[1], QStringLiteral("0\t0\t0\t0\t0"));
        QCOMPARE(shown[128], QStringLiteral("127\t0\t0\t0\t0"));
    }

    void series_data()
    {
        QTest::addColumn<bool>("runFirst");
        QTest::addColumn<int>("item");
        QTest::newRow("fresh screen") << false << 0;
        QTest::newRow("after a run") << true << 0;
        QTest::newRow("no list") << false << 1;
    }
    void series()
    {
        QFETCH(bool, runFirst);
        QFETCH(int, item);
        startBoard();
        board->setHeatSinkText("31.5");
        DialogZTstQuintor test(opener.get());
        if (runFirst)
            touch(test.execButton);
        // Drops the commands of the first run, so that the comparison below sees those of the
        // series alone.
        board->clearReceived();
        test.listCombo->setCurrentIndex(item);
        EveryBox boxes;
        testkit::ProgressWatch progress;
        touch(test.sweepButton);
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(progress.seen.size(), 1);
        QByteArray expected;
        // From 2000 to 3200 in steps of 100 there are 13 targets. The series sends no temp_hsink
        // between them, in contrast to a single run.
        for (int target = 2000; target <= 3200; target += 100)
            expected += "Z_tst_quintor " + QByteArray::number(target) + (item == 0 ? " 1\r" : " 0\r");
        QCOMPARE(sent(), expected);
        const QStringList files = debugFiles();
        QCOMPARE(files.size(), 13);
        QStringList targets;
        for (const QString& name : files) {
            const QByteArray file = root->readFile(DIR_DEBUG "/" + name);
            QCOMPARE(tagValue(file, "comando"), QStringLiteral("K_tst_quintor"));
            QCOMPARE(tagValue(file, "comment"), QString());
            // The series takes no temperature itself and saves what the screen holds: 31.5 from an
            // earlier run, or 0 on a fresh screen.
            QCOMPARE(tagValue(file, "temp_start"), runFirst ? QStringLiteral("31.500000") : QStringLiteral("0.000000"));
            QCOMPARE(tagValue(file, "temp_stop"), runFirst ? QStringLiteral("31.500000") : QStringLiteral("0.000000"));
            QCOMPARE(file.count('\n'), 136);
            targets << tagValue(file, "target");
        }
        // The files come in the order of their names, which need not be that of the run. Sorting
        // as text is enough because each target has four digits.
        targets.sort();
        QStringList expectedTargets;
        for (int target = 2000; target <= 3200; target += 100)
            expectedTargets << QString::number(target);
        QCOMPARE(targets, expectedTargets);
        // The target typed before is not restored; the last step of the series stays on the
        // screen.
        QCOMPARE(test.target, 3200);
        QCOMPARE(test.targetEdit->text(), QStringLiteral("3200"));
        QVERIFY(test.viewButton->isEnabled());
        for (QPushButton* button : {test.execButton, test.exitButton, test.sweepButton})
            QVERIFY(button->isEnabled());
        // The series leaves the label alone, so it is still empty if no single run came before.
        QCOMPARE(test.tempStartLabel->text(), runFirst ? QStringLiteral("31.5") : QString());
        testkit::saveScreenshot(&test, "service-gate-series");
    }

    void seriesWithoutBoard()
    {
        DialogZTstQuintor test(opener.get());
        testkit::ProgressWatch progress;
        EveryBox boxes;
        int aboveProgress = 0;
        boxes.onBox = [&](QMessageBox* box) {
            aboveProgress += progressShown(&test) && QApplication::activeModalWidget() == box;
        };
        touch(test.sweepButton);
        // One box for each of the 13 targets: the series goes on after a failure, and a file is
        // still written for each target.
        QCOMPARE(boxes.texts(), QStringList(13, "Problem on access Serial Port."));
        QCOMPARE(aboveProgress, 13);
        // One progress dialog for the whole series.
        QCOMPARE(progress.seen.size(), 1);
        QVERIFY(!test.findChild<QProgressDialog*>());
        QCOMPARE(debugFiles().size(), 13);
        QVERIFY(test.viewButton->isEnabled());
        QCOMPARE(test.target, 3200);
    }

    void seriesAcrossMidnight()
    {
        startBoard();
        clockCalls = 0;
        // The clock is shared by all screens of the class, so it is put back straight after the
        // touch, ahead of the checks, which would leave the function on a failure.
        DialogZTstQuintor::clock = midnightClock;
        DialogZTstQuintor test(opener.get());
        touch(test.sweepButton);
        DialogZTstQuintor::clock = &QDateTime::currentDateTime;
        // One reading for each target. With separate readings for date and time, a file could get
        // the old date together with a time after midnight.
        QCOMPARE(clockCalls, 13);
        const QStringList files = debugFiles();
        QCOMPARE(files.size(), 13);
        for (const QString& name : files) {
            const QByteArray file = root->readFile(DIR_DEBUG "/" + name);
            const QDateTime named = QDateTime::fromString(tagValue(file, "data") + " " + tagValue(file, "time"),
                                                          "yyyy/MM/dd HH:mm:ss");
            QVERIFY2(named.isValid(), qPrintable(name));
            // Date and time of one reading of the clock.
            const qint64 fromStart = QDateTime(QDate(2011, 3, 3), QTime(23, 59, 57)).msecsTo(named);
            // The 13 readings span 0 to 6000 ms. A file with the old date and the new time would
            // lie almost a day before the start and give a negative value.
            QVERIFY2(fromStart >= 0 && fromStart <= 6500, qPrintable(name));
        }
        QVERIFY(files.contains("20110303-235959"));
        QVERIFY(files.contains("20110304-000000"));
        // File names go down to the second, and readings 6 and 7 at 00:00:00.0 and 00:00:00.5
        // share one. The second file gets a suffix instead of replacing the first.
        QVERIFY(files.contains("20110304-000000-2"));
    }

    void views_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("flat");
        QTest::newRow("gate sweep") << int(Sweep) << "View Data Sweep Quintor"
                                    << "Num.\t ADI (dec)\t ADV (dec)\t vGate Imp(dec)\t vGate Eff(dec)" << true;
        QTest::newRow("gate kill") << int(ZKill) << "View Data Z Kill Quintor"
                                   << "Num.\t ADI (dec)\t ADV (dec)\t vGate Imp(dec)\t vGate Eff(dec)" << true;
        // The gate test's header differs from the other two in the small letters of "imp" and
        // "eff", so the three headers cannot be merged into one text.
        QTest::newRow("gate test") << int(ZTst) << "View Data Z Tst Quintor"
                                   << "Num.\t ADI (dec)\t ADV (dec)\t vGate imp(dec)\t vGate eff(dec)" << false;
    }
    void views()
    {
        QFETCH(int, screen);
        QFETCH(QString, title);
        QFETCH(QString, header);
        QFETCH(bool, flat);
        _tstQuintor rec;
        // Each column gets its own range of values, so swapped columns show up, and two of them
        // are negative, so a lost sign does too.
        for (int k = 0; k < SWEEP_ROWS; ++k) {
            rec.adi[k] = k;
            rec.adv[k] = -k;
            rec.vGateImp[k] = 2000 + k;
            rec.vGateEff[k] = -30000 - k;
        }
        std::unique_ptr<DialogViewGateTest> view;
        if (screen == Sweep)
            view.reset(new DialogViewSweepQuintor(opener.get(), &rec, 2100, 1, 2));
        else if (screen == ZKill)
            view.reset(new DialogViewZKillDataQuintor(opener.get(), &rec, 2100, 1, 2));
        else
            view.reset(new DialogViewZTstDataQuintor(opener.get(), &rec, 2100, 1, 2));
        rec.adi[0] = 99;  // the view keeps its own copy
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QCOMPARE(view->infoBar->titleLabel->text(), title);
        QCOMPARE(view->saveButton->isFlat(), flat);
        QVERIFY(!view->exitButton->isFlat());
        QCOMPARE(view->target, 2100);
        const QStringList shown = listTexts(view->dataList);
        QCOMPARE(shown.size(), 129);
        QCOMPARE(shown[0], header);
        // Row 0 is at index 1, behind the header. Its second column is still 0 and not the 99
        // written to the record after the view was made.
        QCOMPARE(shown[1], QStringLiteral("0\t0\t0\t2000\t-30000"));
        QCOMPARE(shown[128], QStringLiteral("127\t127\t-127\t2127\t-30127"));
        testkit::saveScreenshot(view.get(), QString("service-gate-%1-view").arg(screen));
        touch(view->exitButton);
        // The exit button closes the view as rejected, so a caller cannot take leaving it for an
        // acceptance.
        QCOMPARE(view->result(), int(QDialog::Rejected));
    }
};

MERIDO_SCREEN_TEST_MAIN(TestGateTests)
#include "tst_gatetests.moc"
