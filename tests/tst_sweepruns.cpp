// The service sweep runs and their data views against the simulated board:
// the run's readings and status record, failures on the way, the views'
// rows with calibration set 1, and saving from each view.
#include "debugquintor/datasave.h"
#include "debugquintor/debugdir.h"
#include "debugquintor/dialoggatetest.h"
#include "debugquintor/dialoginfosave.h"
#include "debugquintor/dialogmeaquintor.h"
#include "debugquintor/dialogviewgatetest.h"
#include "debugquintor/dialogviewmeaquintor.h"
#include "platform/screen.h"
#include "screenkit/infobar.h"
#include "sim/powerboard.h"
#include "tests/kit/boardfixture.h"
#include "tests/kit/faultkit.h"
#include "tests/kit/screentest.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <cstring>
#include <functional>
#include <mutex>
#include <memory>

using namespace screentest;
using Fault = sim::PowerBoard::Fault;
using ViewMaker = std::function<DebugDataView*(QWidget*)>;
// Lets a view factory travel through addColumn and QFETCH in saveFromView. The caller owns the
// view that a factory returns.
Q_DECLARE_METATYPE(ViewMaker)

namespace {

// Six significant digits, the form in which the views show amperes and volts.
QString number(double value) { return QString::number(value, 'g', 6); }

// Counts 1000 at point 0, 0 at point 1, the rest negative.
template <class Ramp>
Ramp handRamp()
{
    Ramp ramp;
    // Clears the whole struct first, so that the same template also serves the debug ramp, whose
    // two gate columns the loop never sets.
    std::memset(&ramp, 0, sizeof ramp);
    ramp.i[0] = ramp.v[0] = 1000;
    for (int k = 2; k < RAMP_POINTS; ++k) {
        // Voltage runs twice as fast as current, so exchanged columns show: point 511 holds -511
        // and -1022.
        ramp.i[k] = -k;
        ramp.v[k] = -2 * k;
    }
    return ramp;
}

// Nine different values, so that a field shown or saved in another's place is noticed.
const _info_last HandInfo = {0, 1, 2, 3, 4, 5, 6, 7, 8};

_tstQuintor handTest()
{
    _tstQuintor rec;
    for (int k = 0; k < SWEEP_ROWS; ++k) {
        // The four columns follow different series; row 5 holds 5, -5, 2005 and -2005.
        rec.adi[k] = k;
        rec.adv[k] = -k;
        rec.vGateImp[k] = 2000 + k;
        rec.vGateEff[k] = -2000 - k;
    }
    return rec;
}

// Keeps the order of infoLabels, which must match the nine fields of the status record.
QStringList infoTexts(DialogSweepRun* run)
{
    QStringList out;
    for (QLabel* label : run->infoLabels)
        out << label->text();
    return out;
}

// A board that answers the commands in turn with the replies given, the
// echo first; the last reply serves every later command.
class ReplyQueue : public PtyPeer {
public:
    // The list must not be empty: onCommand limits its index to size() - 1, which would wrap
    // around for an empty vector.
    explicit ReplyQueue(std::vector<std::string> replies) : replies(std::move(replies)) {}
    // Stops serving here and not only in the base class, since onCommand uses members that are
    // gone once this destructor has finished.
    ~ReplyQueue() override { stop(); }

protected:
    void onCommand(const std::string& echo) override
    {
        std::string reply;
        {
            std::lock_guard<std::mutex> guard(lock);
            // next keeps growing past the end while the minimum holds the index on the last reply.
            // The lock covers only this choice, not the sending.
            reply = replies[std::min(next++, replies.size() - 1)];
        }
        send(echo + reply);
    }

private:
    std::mutex lock;
    std::vector<std::string> replies;
    size_t next = 0;
};

std::string sweepReply()
{
    // One line per sweep row with four tab-separated counts, then the status line; status 0 means
    // success, where other tests send 4, 9 or 10.
    std::string rows;
    for (int k = 0; k < SWEEP_ROWS; ++k)
        rows += std::to_string(1000 - k) + "\t" + std::to_string(k) + "\t7\t8\r\n";
    return rows + "ERROR 0\r";
}

}  // namespace

// A run reads the heat sink temperature, sweeps, reads the status record and reads the temperature
// again, and each step reports its own failure. Only a failed sweep takes the View button away.
// QObject has to be the first base for moc; the fixture supplies the data tree, the board and the
// opener window.
class TestSweepRuns : public QObject, public testkit::BoardFixture {
    Q_OBJECT
    void startBoard() { QVERIFY(BoardFixture::startBoard()); }
    // The two dialogs share the base DialogSweepRun, so each test body can run once for the user
    // and once for the debug variant.
    DialogSweepRun* newRun(bool debug)
    {
        if (debug)
            return new DialogMeaQuintorDebug(opener.get());
        return new DialogMeaQuintor(opener.get());
    }
    // The nine values the simulated board reports after a sweep.
    QStringList boardInfo() const
    {
        // Icc and Voc are computed from the model under default conditions, so the list is valid
        // only while a test leaves the board's conditions alone. The fifth value, 127, is the
        // index of the last of the 128 reply lines.
        sim::PvCurve curve{sim::PvModule(), sim::PvConditions()};
        return {"1", "0", "10", "40", "127", QString::number(board->currentCounts(curve.isc())),
                QString::number(board->voltageCounts(curve.voc())), "3070", "2048"};
    }

private slots:
    void init()
    {
        QVERIFY(setUp());
        // The tree from setUp must exist before the debug directory can be made in it; the saving
        // tests write there.
        QCOMPARE(checkDebugDir(), 0);
    }
    void cleanup() { tearDown(); }

    // Several tests below reuse these two rows through their own data functions, so a row added
    // here reaches them as well.
    void runOpens_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::newRow("user") << false;
        QTest::newRow("debug") << true;
    }
    void runOpens()
    {
        QFETCH(bool, debug);
        std::unique_ptr<DialogSweepRun> run(newRun(debug));
        QVERIFY(QTest::qWaitForWindowExposed(run.get()));
        // The space at the end is part of the object name.
        QCOMPARE(run->objectName(), debug ? QStringLiteral("Mea Quintor Debug ") : QStringLiteral("Mea Quintor User "));
        QCOMPARE(run->infoBar->titleLabel->text(), debug ? QStringLiteral("Mea_Quintor Debug") : QStringLiteral("Mea_Quintor User"));
        QCOMPARE(run->windowFlags(), platform::FullScreenFlags);
        QVERIFY(run->isMaximized());
        QCOMPARE(infoTexts(run.get()), QStringList(9, QString()));
        QCOMPARE(run->tempStartLabel->text(), QString());
        QCOMPARE(run->tempStopLabel->text(), QString());
        QCOMPARE(run->statusLabel->text(), QString());
        // There is nothing to view until a sweep has succeeded.
        QVERIFY(!run->viewButton->isEnabled());
        QCOMPARE(run->execButton->text(), debug ? QStringLiteral("Esegui Debug") : QStringLiteral("Esegui Utente"));
        for (const char* text : {"Last Info", "Range", "TestMode", "GateStep", "TimeStep", "LastP", "Icc", "Voc",
                                 "GateLastPoint", "NTC_DAC", "Temp Start: ", "Temp Stop: "})
            QVERIFY2(labelTexts(run.get()).contains(text), text);
        QVERIFY(labelTexts(run.get()).contains(debug ? "Mea_quintor Debug" : "Mea_quintor User"));
    }

    void goodRun_data() { runOpens_data(); }
    void goodRun()
    {
        QFETCH(bool, debug);
        startBoard();
        board->setHeatSinkText("31.5");
        std::unique_ptr<DialogSweepRun> run(newRun(debug));
        QStringList statuses;
        QList<bool> busy;
        // Created before the run, because the progress dialog exists only while the sweep goes on.
        testkit::ProgressWatch progress;
        // The status line as it changes, and whether the buttons are off then.
        QTimer poll;
        // The touch below blocks until the run is over, so the status line can be sampled only
        // from the event loop inside it. Each change goes into statuses, with the state of the
        // buttons under the same index in busy.
        connect(&poll, &QTimer::timeout, run.get(), [&] {
            const QString now = run->statusLabel->text();
            if (statuses.isEmpty() || statuses.last() != now) {
                statuses << now;
                busy << (!run->execButton->isEnabled() && !run->exitButton->isEnabled());
            }
        });
        // An interval of 0 fires on every pass of the event loop, so that even a short-lived
        // status is caught.
        poll.start(0);
        EveryBox boxes;
        touch(run->execButton);
        poll.stop();
        QCOMPARE(boxes.texts().join('|'), QString());
        // The exact traffic: temperature, sweep, record, temperature, each command closed by a
        // carriage return. An added or reordered command fails here.
        QCOMPARE(QByteArray::fromStdString(board->received()), QByteArray("temp_hsink\rmea_quintor\rinfo_last\rtemp_hsink\r"));
        QCOMPARE(infoTexts(run.get()), boardInfo());
        QCOMPARE(run->tempStartLabel->text(), QStringLiteral("31.5"));
        QCOMPARE(run->tempStopLabel->text(), QStringLiteral("31.5"));
        QCOMPARE(run->statusLabel->text(), QString());
        QVERIFY(run->viewButton->isEnabled());
        QVERIFY(run->execButton->isEnabled() && run->exitButton->isEnabled());
        // The device object must be gone after the run, so that the dialog does not keep hold of
        // the port while it waits.
        QVERIFY(!run->powerDevice);
        // The status line ends in four dots, while the label of the progress dialog checked below
        // ends in three.
        const QString sweepText = debug ? "Esecuzione comando Debug...." : "Esecuzione comando User....";
        QVERIFY(statuses.contains("Lettura temperatura iniziale..."));
        QVERIFY(statuses.contains(sweepText));
        QVERIFY(statuses.contains("Lettura temperatura finale..."));
        QVERIFY(statuses.indexOf("Lettura temperatura iniziale...") < statuses.indexOf(sweepText));
        QVERIFY(statuses.indexOf(sweepText) < statuses.indexOf("Lettura temperatura finale..."));
        for (int k = 0; k < statuses.size(); ++k)
            if (!statuses[k].isEmpty())
                QVERIFY(busy[k]);
        QCOMPARE(progress.seen.size(), 1);
        QCOMPARE(progress.seen[0].label, debug ? QStringLiteral("Esecuzione comando Debug...") : QStringLiteral("Esecuzione comando User..."));
        // Progress is counted in ramp points, 512, although the board sends only 128 lines.
        QCOMPARE(progress.seen[0].maximum, 512);
        QVERIFY(!progress.seen[0].hasCancelButton);
        QCOMPARE(progress.seen[0].styleSheet, QString());
        QCOMPARE(progress.seen[0].values.last(), 512);
        // The progress dialog must be destroyed and not merely hidden, or one more would remain
        // with every run.
        QVERIFY(!run->findChild<QProgressDialog*>());
        testkit::saveScreenshot(run.get(), debug ? "service-sweep-debug" : "service-sweep-user");
    }

    void viewOfARun_data() { runOpens_data(); }
    void viewOfARun()
    {
        QFETCH(bool, debug);
        startBoard();
        board->setHeatSinkText("40");
        std::unique_ptr<DialogSweepRun> run(newRun(debug));
        touch(run->execButton);
        const std::vector<sim::PowerBoard::Row> rows = board->rows(SWEEP_ROWS);
        // The same conversion as calibration set 1, in float so that six digits agree: 1000 counts
        // give 6.4 A and (1000 - 0.147721) x 0.282624 = 282.582 V. The offset comes off before the
        // gain is applied.
        auto amps = [](int count) { return number(float(count) * 0.0064f); };
        auto volts = [](int count) { return number((float(count) - 0.147721f) * 0.282624f); };
        QStringList shown;
        float start = -1, stop = -1;
        // The view is modal and lives inside the touch on View, so the handler copies what it
        // needs into locals, which are checked afterwards.
        auto watch = whenModal([](QWidget* w) { return qobject_cast<DebugDataView*>(w) != nullptr; },
                               [&](QWidget* w) {
                                   auto* view = qobject_cast<DebugDataView*>(w);
                                   shown = listTexts(view->dataList);
                                   QCOMPARE(view->objectName(), QStringLiteral("Mea Quintor"));
                                   QCOMPARE(view->infoBar->titleLabel->text(), debug ? QStringLiteral("View Data Mea Quintor Debug") : QStringLiteral("View Data Mea Quintor User"));
                                   QVERIFY(!view->saveButton->isFlat() && !view->exitButton->isFlat());
                                   // The two view classes are told apart by casting, since the
                                   // temperatures are read from the concrete class and not through
                                   // DebugDataView.
                                   if (auto* user = qobject_cast<DialogViewDataMeaQuintor*>(w))
                                       start = user->tempStart, stop = user->tempStop;
                                   if (auto* dbg = qobject_cast<DialogViewDataMeaQuintorDebug*>(w))
                                       start = dbg->tempStart, stop = dbg->tempStop;
                                   view->dataList->scrollToItem(view->dataList->item(250));
                                   testkit::saveScreenshot(view, debug ? "service-view-sweep-debug" : "service-view-sweep-user");
                                   // Without this the view would stay open and the touch that
                                   // opened it would never return.
                                   touch(view->exitButton);
                               });
        touch(run->viewButton);
        QVERIFY(*watch);
        QCOMPARE(start, 40.0f);
        QCOMPARE(stop, 40.0f);
        // One heading and 512 points, so point k is found at index k + 1.
        QCOMPARE(shown.size(), 513);
        if (debug) {
            QCOMPARE(shown[0], QStringLiteral("Num.\t I (dec)\t V (dec)\t Vgate1(dec)\t Vgate2(dec)\t I (A)\t V (V)"));
            for (int k : {0, 1, 64, 127}) {
                const auto& r = rows[size_t(k)];
                QCOMPARE(shown[k + 1], QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7").arg(k).arg(r.current).arg(r.voltage)
                                           .arg(1800 + 10 * k).arg(1797 + 10 * k).arg(amps(r.current), volts(r.voltage)));
            }
            // Beyond the reply: zero counts and what they convert to.
            for (int k : {128, 300, 511})
                QCOMPARE(shown[k + 1], QStringLiteral("%1\t0\t0\t0\t0\t0\t-0.0417495").arg(k));
        } else {
            QCOMPARE(shown[0], QStringLiteral("Num.\t I (dec)\t V (dec)\t I (A)\t V (V)"));
            for (int k : {0, 10, 127}) {
                const auto& r = rows[size_t(k)];
                QCOMPARE(shown[2 * k + 1], QStringLiteral("%1\t%2\t%3\t%4\t%5").arg(2 * k).arg(r.current).arg(r.voltage)
                                               .arg(amps(r.current), volts(r.voltage)));
            }
            // From row 254 on every row repeats the last reply line.
            const auto& last = rows.back();
            for (int k : {254, 255, 300, 511})
                QCOMPARE(shown[k + 1], QStringLiteral("%1\t%2\t%3\t%4\t%5").arg(k).arg(last.current).arg(last.voltage)
                                           .arg(amps(last.current), volts(last.voltage)));
        }
    }

    void viewRows_data() { runOpens_data(); }
    void viewRows()
    {
        QFETCH(bool, debug);
        _info_last info = HandInfo;
        std::unique_ptr<DebugDataView> view;
        if (debug) {
            _raw_ramp_vgate ramp = handRamp<_raw_ramp_vgate>();
            // Different from each other and from the counts, so that the order of the two gate
            // columns shows.
            ramp.vGate1[0] = -5;
            ramp.vGate2[0] = 9;
            view.reset(new DialogViewDataMeaQuintorDebug(opener.get(), &ramp, &info, 1, 2));
            std::memset(&ramp, 0x55, sizeof ramp);  // the view keeps its own copy
        } else {
            _raw_ramp_iv ramp = handRamp<_raw_ramp_iv>();
            view.reset(new DialogViewDataMeaQuintor(opener.get(), &ramp, &info, 1, 2));
            // Overwritten after construction for the same reason as in the debug branch.
            std::memset(&ramp, 0x55, sizeof ramp);
        }
        const QStringList shown = listTexts(view->dataList);
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        testkit::saveScreenshot(view.get(), debug ? "service-view-top-debug" : "service-view-top-user");
        QCOMPARE(shown.size(), 513);
        QCOMPARE(shown[1], debug ? QStringLiteral("0\t1000\t1000\t-5\t9\t6.4\t282.582") : QStringLiteral("0\t1000\t1000\t6.4\t282.582"));
        // Zero counts still show -0.0417495 V, because the voltage offset is subtracted from them.
        QCOMPARE(shown[2], debug ? QStringLiteral("1\t0\t0\t0\t0\t0\t-0.0417495") : QStringLiteral("1\t0\t0\t0\t-0.0417495"));
        // The first three and last two columns are the same in both views; cutting them out this
        // way skips the gate columns that only the debug view has.
        QCOMPARE(shown[512].section('\t', 0, 2), QStringLiteral("511\t-511\t-1022"));
        QCOMPARE(shown[512].section('\t', -2), QStringLiteral("%1\t%2").arg(number(-511 * 0.0064f)).arg(number((-1022.0f - 0.147721f) * 0.282624f)));
    }

    void failedStartTemperature_data() { runOpens_data(); }
    void failedStartTemperature()
    {
        QFETCH(bool, debug);
        startBoard();
        // The fault hits one command only, so the first temperature fails with status 9 while the
        // sweep, the record and the second temperature succeed.
        board->setFault(Fault::Status, 9, 1);
        std::unique_ptr<DialogSweepRun> run(newRun(debug));
        EveryBox boxes;
        touch(run->execButton);
        QCOMPARE(boxes.texts(), QStringList({"Tensione Bassa."}));
        QCOMPARE(boxes.icons().first(), QMessageBox::Warning);
        QCOMPARE(run->tempStartLabel->text(), QStringLiteral("Errore"));
        QCOMPARE(run->tempStopLabel->text(), QStringLiteral("31.5"));
        // A failed temperature counts as 0. The label says Errore, but the view opened below
        // receives the 0.
        QCOMPARE(run->tempStart, 0.0f);
        // Losing a temperature does not spoil the sweep, so its data can still be viewed.
        QVERIFY(run->viewButton->isEnabled());
        QCOMPARE(infoTexts(run.get()), boardInfo());
        // Starts at -1, since 0 is the expected answer and an unset variable would otherwise pass.
        float start = -1;
        auto watch = whenModal([](QWidget* w) { return qobject_cast<DebugDataView*>(w) != nullptr; },
                               [&](QWidget* w) {
                                   if (auto* user = qobject_cast<DialogViewDataMeaQuintor*>(w))
                                       start = user->tempStart;
                                   if (auto* dbg = qobject_cast<DialogViewDataMeaQuintorDebug*>(w))
                                       start = dbg->tempStart;
                                   static_cast<QDialog*>(w)->reject();
                               });
        touch(run->viewButton);
        QCOMPARE(start, 0.0f);
    }

    void failedStopTemperature_data() { runOpens_data(); }
    void failedStopTemperature()
    {
        QFETCH(bool, debug);
        // Only the fourth command may fail, so a scripted peer takes the board's place on the same
        // port: temperature, sweep, record, then status 10 for the closing temperature.
        ReplyQueue peer({"31.5\r\nERROR 0\r", sweepReply(), "1\t2\t3\t4\t5\t6\t7\t8\t9\r\nERROR 0\r", "ERROR 10\r"});
        QVERIFY(peer.open(POWER_DEVICE_PORT));
        peer.start();
        std::unique_ptr<DialogSweepRun> run(newRun(debug));
        EveryBox boxes;
        touch(run->execButton);
        QCOMPARE(QByteArray::fromStdString(peer.received()), QByteArray("temp_hsink\rmea_quintor\rinfo_last\rtemp_hsink\r"));
        QCOMPARE(boxes.texts(), QStringList({"Corrente Bassa."}));
        QCOMPARE(run->tempStartLabel->text(), QStringLiteral("31.5"));
        QCOMPARE(run->tempStopLabel->text(), QStringLiteral("Errore"));
        QCOMPARE(run->tempStop, 0.0f);
        // The record from the script is shown in full, although the step after it fails.
        QCOMPARE(infoTexts(run.get()), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
        QVERIFY(run->viewButton->isEnabled());
    }

    void goodRunThenFailed_data() { runOpens_data(); }
    void goodRunThenFailed()
    {
        QFETCH(bool, debug);
        startBoard();
        std::unique_ptr<DialogSweepRun> run(newRun(debug));
        touch(run->execButton);
        QVERIFY(run->viewButton->isEnabled());
        const QStringList first = infoTexts(run.get());
        // This fault is not limited to one command, so the temperature, the sweep and the second
        // temperature each fail with status 4 and show a box of their own.
        board->setFault(Fault::Status, 4);
        EveryBox boxes;
        QStringList statusAtSweepBox;
        // Reads the status line while each box is still open; the run clears the line at its end,
        // so it could not be checked later.
        boxes.onBox = [&](QMessageBox*) { statusAtSweepBox << run->statusLabel->text(); };
        touch(run->execButton);
        QCOMPARE(boxes.texts(), QStringList(3, "Eccessive Current."));
        // Index 1 is the second of the three boxes, the one for the sweep itself.
        QCOMPARE(statusAtSweepBox[1], debug ? QStringLiteral("Esecuzione comando Debug....") : QStringLiteral("Esecuzione comando User...."));
        // View goes off again even though the first run was good, so old points cannot be shown
        // beside the new, failed temperatures. The record labels, however, keep the first run's
        // values.
        QVERIFY(!run->viewButton->isEnabled());
        QCOMPARE(infoTexts(run.get()), first);
        QCOMPARE(run->tempStartLabel->text(), QStringLiteral("Errore"));
        QCOMPARE(run->tempStopLabel->text(), QStringLiteral("Errore"));
        QCOMPARE(run->statusLabel->text(), QString());
        // No status record is read after a failed sweep.
        QCOMPARE(sent().count("info_last"), 1);
        testkit::saveScreenshot(run.get(), debug ? "service-sweep-debug-failed" : "service-sweep-user-failed");
    }

    void noBoard_data() { runOpens_data(); }
    void noBoard()
    {
        QFETCH(bool, debug);
        std::unique_ptr<DialogSweepRun> run(newRun(debug));
        EveryBox boxes;
        touch(run->execButton);
        // No board has been started, so the port cannot be opened. The run does not give up after
        // the first step: all three try and complain.
        QCOMPARE(boxes.texts(), QStringList(3, "Problem on access Serial Port."));
        // A port that cannot be opened is critical, whereas an error status from the board is
        // shown as a warning.
        QCOMPARE(boxes.icons(), QList<QMessageBox::Icon>(3, QMessageBox::Critical));
        QCOMPARE(run->tempStartLabel->text(), QStringLiteral("Errore"));
        QCOMPARE(run->tempStopLabel->text(), QStringLiteral("Errore"));
        QVERIFY(!run->viewButton->isEnabled());
        QCOMPARE(run->statusLabel->text(), QString());
        QVERIFY(run->execButton->isEnabled() && run->exitButton->isEnabled());
        QVERIFY(!run->findChild<QProgressDialog*>());
    }

    // --- Saving from each of the five views

    void saveFromView_data()
    {
        QTest::addColumn<ViewMaker>("make");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("lines");
        // The factories copy these locals by value, because they run long after this function has
        // returned. They are mutable so that the views can take non-const pointers to the copies.
        _raw_ramp_iv iv = handRamp<_raw_ramp_iv>();
        _raw_ramp_vgate vgate = handRamp<_raw_ramp_vgate>();
        _tstQuintor test = handTest();
        _info_last info = HandInfo;
        // The last column is the length of the saved file: 529 lines for a ramp of 512 points, 136
        // for a gate test of 128 rows.
        QTest::newRow("user sweep") << ViewMaker([=](QWidget* p) mutable { return new DialogViewDataMeaQuintor(p, &iv, &info, 31.5f, 32); })
                                    << "Mea_quintor User" << 529;
        QTest::newRow("debug sweep") << ViewMaker([=](QWidget* p) mutable { return new DialogViewDataMeaQuintorDebug(p, &vgate, &info, 31.5f, 32); })
                                     << "Mea_quintor Debug" << 529;
        QTest::newRow("gate sweep") << ViewMaker([=](QWidget* p) mutable { return new DialogViewSweepQuintor(p, &test, 2500, 31.5f, 32); })
                                    << "Sweep_quintor" << 136;
        QTest::newRow("gate kill") << ViewMaker([=](QWidget* p) mutable { return new DialogViewZKillDataQuintor(p, &test, 2500, 31.5f, 32); })
                                   << "K_kill_quintor" << 136;
        QTest::newRow("gate test") << ViewMaker([=](QWidget* p) mutable { return new DialogViewZTstDataQuintor(p, &test, 2500, 31.5f, 32); })
                                   << "K_tst_quintor" << 136;
    }
    void saveFromView()
    {
        QFETCH(ViewMaker, make);
        QFETCH(QString, command);
        QFETCH(int, lines);
        std::unique_ptr<DebugDataView> view(make(opener.get()));
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));

        // Saved under a typed date and time with a comment.
        auto save = [&](bool accept) {
            return whenModal<DialogInfoSave>([accept](DialogInfoSave* info) {
                // The comment has to be empty every time the dialog opens, even after an earlier
                // save had one.
                QCOMPARE(info->commentEdit->text(), QString());
                // Each field opens the on-screen keyboard within its own touch, so the answer is
                // prepared just before the field is touched.
                auto date = answerNextKeyboard("2011/03/03");
                touch(info->dateEdit);
                auto time = answerNextKeyboard("15:05");
                touch(info->timeEdit);
                auto comment = answerNextKeyboard("prova uno");
                touch(info->commentEdit);
                touch(accept ? info->saveButton : info->exitButton);
            });
        };
        {
            EveryBox boxes;
            auto info = save(false);
            touch(view->saveButton);
            QVERIFY(*info);
            QCOMPARE(boxes.texts(), QStringList());
            // Leaving the dialog after all three fields were filled in must not create a file, nor
            // show a box.
            QCOMPARE(testkit::dirEntries(root->path(DIR_DEBUG)), QStringList());
        }
        {
            auto box = answerNextBox(QMessageBox::Ok);
            auto info = save(true);
            touch(view->saveButton);
            QCOMPARE(box->text, QStringLiteral("Misura Salvata."));
            QCOMPARE(box->icon, QMessageBox::Information);
            QCOMPARE(box->flags, platform::PopupFlags);
            QCOMPARE(box->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
        // The file name is the typed date and time without slashes and colon: 2011/03/03 and 15:05
        // become 20110303-1505.
        const QByteArray written = root->readFile(DIR_DEBUG "/20110303-1505");
        const QList<QByteArray> fileLines = written.split('\n');
        // The text after the final newline is an empty piece of the split, hence the minus one.
        QCOMPARE(fileLines.size() - 1, lines);
        QCOMPARE(fileLines[0], ("comando = " + command).toLatin1());
        QCOMPARE(fileLines[1], QByteArray("data = 2011/03/03"));
        QCOMPARE(fileLines[2], QByteArray("time = 15:05"));
        QCOMPARE(fileLines[3], QByteArray("comment = prova uno"));
        QVERIFY(written.contains("temp_start = 31.500000\ntemp_stop = 32.000000\n"));
        // Sweep files carry the status record, here range 0 and testmode 1 from HandInfo, while
        // the three gate views write their target instead. The line count tells the two kinds
        // apart.
        QVERIFY(lines == 529 ? written.contains("\nrange = 0\ntestmode = 1\n") : written.contains("\ntarget = 2500\n"));
        {
            // The same name again: the first file stays.
            auto box = answerNextBox(QMessageBox::Ok);
            auto info = save(true);
            touch(view->saveButton);
            QCOMPARE(box->text, QStringLiteral("Misura"));
            QCOMPARE(box->informativeText, QStringLiteral("Nome della misura già presente."));
            // The whole content is compared, so neither overwriting nor appending would go
            // unnoticed.
            QCOMPARE(root->readFile(DIR_DEBUG "/20110303-1505"), written);
        }
        {
            // No debug directory: never told as saved.
            QVERIFY(QDir(root->path(DIR_DEBUG)).removeRecursively());
            auto box = answerNextBox(QMessageBox::Ok);
            auto info = save(true);
            touch(view->saveButton);
            QCOMPARE(box->text, QStringLiteral("Misura non salvata."));
            QVERIFY(!QFileInfo::exists(root->path(DIR_DEBUG)));
        }
        // The view stays open through all four attempts, whether cancelled, saved or refused, so
        // the user can try again.
        QVERIFY(view->isVisible());
    }
};

MERIDO_SCREEN_TEST_MAIN(TestSweepRuns)
#include "tst_sweepruns.moc"
