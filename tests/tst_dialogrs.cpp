// The series-resistance dialog against the simulated power board, converter
// and remote unit: the two phases and their irradiance gates, the sweeps and
// their faults, Reset, the keys while a step runs, and the result view.
#include "drivers/ad7795.h"
#include "measurement/dialogrs.h"
#include "measurement/paneliv.h"
#include "platform/screen.h"
#include "shell/translator.h"
#include "sim/ad7795.h"
#include "sim/powerboard.h"
#include "sim/remoteunit.h"
#include "storage/config.h"
#include "tests/kit/exactfloat.h"
#include "tests/kit/faultkit.h"
#include "tests/kit/instrument.h"
#include "tests/kit/screentest.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using namespace screentest;

namespace {

// Given to the result view as a resistance and as an irradiance, where dashes are expected.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Counts occurrences that do not overlap; the attempts to start the link are counted with it in
// the program log. The part must not be empty, or the position would never advance.
int countOf(const std::string& text, const std::string& part)
{
    int count = 0;
    for (size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size())
        ++count;
    return count;
}

// R = Vmpp / Impp at the model's own maximum-power point.
double modelResistance(const sim::PvModule& module, double irradiance)
{
    // The same three conditions, in the same order, that the tests give to the simulated board, so
    // the expected value and the swept curve come from one model.
    sim::PvCurve curve(module, {irradiance, 25.0, 1});
    return curve.vmpp() / curve.impp();
}

// A missing grid, an empty cell or a widget that is not a label gives an empty text, so a changed
// layout shows up as a failed comparison and not as a crash.
QString gridText(QDialog* dialog, int row, int column)
{
    auto* grid = dialog->findChild<QGridLayout*>();
    QLayoutItem* item = grid ? grid->itemAtPosition(row, column) : nullptr;
    auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return label ? label->text() : QString();
}

}  // namespace

// Each test starts the instrument itself, because the link differs from test to test. Only a
// serial link opens the remote unit, and setIrradiance chooses the source by whether that unit
// exists. A phase is run by phaseAt: it sets the irradiance, waits until the dialog has read it
// and presses the button. What the board sweeps is set apart from that, through its module,
// conditions and faults.
class TestDialogRs : public QObject, public testkit::Instrument {
    Q_OBJECT
    // The instrument on link; a serial one has the remote unit at 900 W/m2.
    void startInstrument(int link = LINK_LOCAL)
    {
        // A failed check in this helper returns only from the helper; the test that called it goes
        // on with the failure recorded.
        QVERIFY(start(onLink(link)));
        if (link == LINK_SERIAL) {
            QVERIFY(openRemote("/dev/ttyUSB0"));
            remote->setIrradiance(900.0);
            remote->start();
        }
    }
    std::unique_ptr<DialogRs> openDialog(QWidget* parent = nullptr)
    {
        // Without an argument the dialog opens over the common opener window; one test passes the
        // module screen instead. The caller owns the dialog and must let it go before its parent.
        auto dialog = std::make_unique<DialogRs>(parent ? parent : opener.get());
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        return dialog;
    }
    // The dialog has read g (remote: exactly; local: to a count).
    static bool hasRead(DialogRs* dialog, float g)
    {
        // Whole values get a tolerance of 0.1 because they may come through the converter. Values
        // with a fraction are used with the remote unit only and need a finer test: after 600.0 a
        // wait for 600.1 with a tolerance of 0.1 would accept the old reading. The 0.0001 is just
        // above the step of a float near 600, about 0.00006.
        return dialog->liveIrradianceValid() &&
               std::fabs(dialog->liveIrradiance() - g) < (g == std::round(g) ? 0.1f : 0.0001f);
    }
    void setIrradiance(DialogRs* dialog, float g)
    {
        // The remote unit exists only with a serial link; otherwise the irradiance comes from the
        // converter.
        if (remote)
            remote->setIrradiance(g);
        else
            converter->setIrradiance(g);
        // Both conditions are needed: the new value must have reached the dialog, and the button
        // must be enabled, since a touch on a disabled button does nothing.
        QTRY_VERIFY_WITH_TIMEOUT(hasRead(dialog, g) && dialog->faseButton->isEnabled(), testkit::WaitMs);
    }
    // One press of the phase button at irradiance g; the step has ended on return.
    void phaseAt(DialogRs* dialog, float g)
    {
        // The order matters: pressed too early, the button would start a step on the previous
        // irradiance, and the gates would judge the wrong value.
        setIrradiance(dialog, g);
        touch(dialog->faseButton);
    }
    static bool refusedWith(const EveryBox& boxes, const QString& text)
    {
        // Asks for exactly one box, so a refusal followed by a second message fails too.
        return boxes.boxes.size() == 1 && boxes.boxes.first().title == "Irradiazione" &&
               boxes.boxes.first().icon == QMessageBox::Warning && boxes.boxes.first().text == text;
    }

private slots:
    // Only the common setup; the link and the simulated devices wait for startInstrument in each
    // test.
    void init() { QVERIFY(setUp(true)); }
    void cleanup() { tearDown(); }

    void construction()
    {
        startInstrument();
        auto dialog = openDialog();
        QCOMPARE(dialog->objectName(), QString("Rs"));
        QCOMPARE(dialog->windowTitle(), QString("Rs"));
        QCOMPARE(dialog->windowFlags(), platform::PopupFlags);
        QVERIFY(!dialog->isMaximized());
        QCOMPARE(buttonTexts(dialog.get()), QStringList({"Misura Fase 1", "Reset", "OK"}));
        QVERIFY(dialog->okButton->isDefault());
        // The button stays disabled until a valid irradiance has been read, so no phase can start
        // without one.
        QVERIFY(!dialog->faseButton->isEnabled());
        QCOMPARE(dialog->rsLabel->text(), QString("----"));
        QCOMPARE(dialog->irradianceLabel->text(), QString("----"));
        QCOMPARE(dialog->statusLabel->text(), QString(" "));
        // The resistance starts at 0.1 although the label shows dashes. A caller must look at
        // rsMeasured to know whether the value was measured.
        COMPARE_FLOAT(dialog->rs, 0.1f);
        QVERIFY(!dialog->rsMeasured && dialog->phase() == FASE_1);
        for (const char* fixed : {"Rs", "ohm", "Irr.", "W/m²"})
            QVERIFY(labelTexts(dialog.get()).contains(fixed));
        // The first reading 600 ms and 1000 ms later enables the phase button.
        QTRY_VERIFY_WITH_TIMEOUT(dialog->faseButton->isEnabled(), testkit::WaitMs);
        // The local reading comes back in converter steps, so it is compared with a tolerance.
        QVERIFY(std::fabs(dialog->irradianceLabel->text().toFloat() - 900.0f) < 0.1f);
        QVERIFY(dialog->width() <= platform::ScreenWidth && dialog->height() <= platform::ScreenHeight);
    }

    void firstPhaseGate_data()
    {
        QTest::addColumn<float>("g1");
        QTest::addColumn<bool>("accepted");
        // The limit itself is accepted: 500 starts the phase and 499.9 does not.
        QTest::newRow("500 starts phase 1") << 500.0f << true;
        QTest::newRow("499.9 is refused") << 499.9f << false;
    }
    void firstPhaseGate()
    {
        QFETCH(float, g1);
        QFETCH(bool, accepted);
        // The serial link is used because the unit hands over 499.9 as it is; through the
        // converter a tenth could be lost in the tolerance.
        startInstrument(LINK_SERIAL);
        auto dialog = openDialog();
        QTRY_COMPARE_WITH_TIMEOUT(dialog->statusLabel->text(), QString("Collegamento Remoto..."), testkit::WaitMs);
        EveryBox boxes;
        phaseAt(dialog.get(), g1);
        // A refusal comes before the sweep, so the board has served none and the phase and the
        // button text stay as they were.
        QCOMPARE(sweepsServed(), accepted ? 1 : 0);
        QCOMPARE(dialog->phase(), accepted ? FASE_2 : FASE_1);
        QCOMPARE(dialog->faseButton->text(), accepted ? QString("Misura Fase 2") : QString("Misura Fase 1"));
        if (accepted) {
            QVERIFY(boxes.boxes.isEmpty());
            QVERIFY(dialog->phaseResistance(FASE_1) > 0.1f);
        } else {
            QVERIFY(refusedWith(boxes, "Irradiazione troppo bassa."));
        }
        // One phase alone does not give a result, even when it succeeds.
        QVERIFY(!dialog->rsMeasured);
    }

    // An empty refusal means the phase runs. Three rules meet here: the second irradiance may not
    // exceed the first, must lie at least 50 below it and must be at least 200.
    void secondPhaseGates_data()
    {
        QTest::addColumn<float>("g1");
        QTest::addColumn<float>("g2");
        QTest::addColumn<QString>("refusal");
        // Equal values are not above the first, so the complaint is that the light has changed too
        // little: 600 - 600 = 0, less than 50, and the text is the one for too low.
        QTest::newRow("the same irradiance") << 600.0f << 600.0f << "Irradiazione troppo bassa.";
        QTest::newRow("50 below") << 600.0f << 550.0f << "";
        // 600 - 550.1 = 49.9, just short of the 50 that the row before it reaches.
        QTest::newRow("49.9 below") << 600.0f << 550.1f << "Irradiazione troppo bassa.";
        QTest::newRow("0.1 above") << 600.0f << 600.1f << "Irradiazione troppo alta.";
        // 199 is 401 below the first phase, so the distance is no problem and only the lower limit
        // of 200 can refuse it.
        QTest::newRow("199 is too low") << 600.0f << 199.0f << "Irradiazione troppo bassa.";
        QTest::newRow("200 is enough") << 600.0f << 200.0f << "";
    }
    void secondPhaseGates()
    {
        QFETCH(float, g1);
        QFETCH(float, g2);
        QFETCH(QString, refusal);
        startInstrument(LINK_SERIAL);
        auto dialog = openDialog();
        phaseAt(dialog.get(), g1);
        QCOMPARE(dialog->phase(), FASE_2);
        // Made after the first phase, so it holds only what the second one shows.
        EveryBox boxes;
        phaseAt(dialog.get(), g2);
        if (refusal.isEmpty()) {
            QVERIFY(boxes.boxes.isEmpty());
            QCOMPARE(sweepsServed(), 2);
            // After a complete measurement the dialog is ready for a new phase 1, with the result
            // kept.
            QVERIFY(dialog->rsMeasured && dialog->phase() == FASE_1);
            QCOMPARE(dialog->irradiance1, g1);
            QCOMPARE(dialog->irradiance2, g2);
        } else {
            QVERIFY(refusedWith(boxes, refusal));
            QCOMPARE(sweepsServed(), 1);
            // A refused second phase does not cost the first one: the dialog stays in phase 2 and
            // can try again at another irradiance.
            QVERIFY(!dialog->rsMeasured && dialog->phase() == FASE_2);
            QCOMPARE(dialog->faseButton->text(), QString("Misura Fase 2"));
        }
    }

    // The short-circuit current follows the irradiance: at 600 of 1000, 8.90 gives about 5.34 and
    // 17.80 about 10.68. More current at much the same voltage means a smaller resistance, so
    // doubling it makes phase 2 the smaller one.
    void measuredOverTheModule_data()
    {
        QTest::addColumn<double>("secondCurrent");
        QTest::newRow("phase 1 smaller") << 8.90;
        QTest::newRow("phase 2 smaller") << 17.80;
    }
    // Beside the module screen, which holds its own line to the board: the
    // smaller resistance, near the model's own at the two irradiances.
    void measuredOverTheModule()
    {
        QFETCH(double, secondCurrent);
        startInstrument();
        // Declared before the dialog that gets it as parent, so the dialog is destroyed first even
        // if a check ends the test early.
        PanelIV panel(nullptr);
        sim::PvModule first;
        sim::PvModule second;
        second.iscStc = secondCurrent;
        // The board's conditions and the irradiance the dialog reads are two separate settings.
        // They are kept equal by hand: 1000 here and in the first phaseAt, 600 in both for the
        // second.
        board->setConditions({1000.0, 25.0, 1});
        auto dialog = openDialog(&panel);
        EveryBox boxes;
        phaseAt(dialog.get(), 1000.0f);
        QCOMPARE(dialog->phase(), FASE_2);
        // The module is changed between the phases only, so that each sweep sees one module from
        // start to end.
        board->setModule(second);
        board->setConditions({600.0, 25.0, 1});
        phaseAt(dialog.get(), 600.0f);
        QVERIFY2(boxes.boxes.isEmpty(), qPrintable(boxes.texts().join(", ")));
        QCOMPARE(sweepsServed(), 2);

        const double r1 = modelResistance(first, 1000.0);
        const double r2 = modelResistance(second, 600.0);
        const float r1Measured = dialog->phaseResistance(FASE_1);
        const float r2Measured = dialog->phaseResistance(FASE_2);
        QVERIFY(dialog->rsMeasured);
        COMPARE_FLOAT(dialog->rs, std::min(r1Measured, r2Measured));
        // Checks that the two phases come out in the same order as in the model. With swapped
        // resistances the minimum alone would still be right.
        QCOMPARE(r1Measured < r2Measured, r1 < r2);
        QCOMPARE(dialog->rsLabel->text(), QString::number(dialog->rs, 'f', 2));
        QVERIFY(std::fabs(dialog->irradiance1 - 1000.0f) < 0.1f);
        QVERIFY(std::fabs(dialog->irradiance2 - 600.0f) < 0.1f);
        // The errors are relative to the model and signed, so the log line tells on which side a
        // measurement lies.
        const double e1 = (r1Measured - r1) / r1;
        const double e2 = (r2Measured - r2) / r2;
        qInfo("R1 %.4f (model %.4f, %+.2f %%), R2 %.4f (model %.4f, %+.2f %%), rs %.4f", r1Measured, r1, 100 * e1,
              r2Measured, r2, 100 * e2, dialog->rs);
        // The sweep finds the maximum-power point from measured points, so 3 % either way is
        // allowed.
        QVERIFY(std::fabs(e1) < 0.03 && std::fabs(e2) < 0.03);
        QCOMPARE(dialog->faseButton->text(), QString("Misura Fase 1"));
        if (secondCurrent == first.iscStc)
            testkit::saveScreenshot(dialog.get(), "rs-misurato");

        // The module screen sweeps on its own line afterwards.
        touch(dialog->okButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        // The dialog is gone before the module screen measures, so the sweep that follows must
        // work on the screen's own line.
        dialog.reset();
        board->setModule(first);
        board->setConditions({900.0, 25.0, 1});
        converter->setIrradiance(900.0);
        panel.measurePanel();
        QVERIFY2(boxes.boxes.isEmpty(), qPrintable(boxes.texts().join(", ")));
        // The count runs through the whole test: two phases of the dialog and one sweep of the
        // module screen.
        QCOMPARE(sweepsServed(), 3);
    }

    // Four faults in each of the two phases make eight rows. The fault numbers are the cases of
    // the switch in the test, where 3 falls to the default.
    void failedSweep_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("text");
        const QString overheat =
            "Attendere raffreddamento...\nStrumento surriscaldato.\nAttendere prima di riprendere i test.";
        for (int phase : {1, 2}) {
            QTest::addRow("phase %d, reverse polarity", phase)
                << phase << 0 << int(QMessageBox::Warning) << "Polarità Inversa.";
            QTest::addRow("phase %d, no reply", phase)
                << phase << 1 << int(QMessageBox::Critical) << "Problema di connessione al Power Device.";
            QTest::addRow("phase %d, hot heat sink", phase) << phase << 2 << int(QMessageBox::Warning) << overheat;
            QTest::addRow("phase %d, no current", phase)
                << phase << 3 << int(QMessageBox::Warning) << "Corrente troppo bassa.";
        }
    }
    // The phase stays to be done again, and nothing is measured.
    void failedSweep()
    {
        QFETCH(int, phase);
        QFETCH(int, fault);
        QFETCH(int, icon);
        QFETCH(QString, text);
        startInstrument();
        auto dialog = openDialog();
        if (phase == 2)
            phaseAt(dialog.get(), 900.0f);
        // Taken before the fault. It is 0 when phase 1 is the one to fail and above 0 when phase 1
        // has already succeeded, and it must be the same afterwards.
        const float resistance1 = dialog->phaseResistance(FASE_1);
        QCOMPARE(resistance1 > 0.0f, phase == 2);

        sim::PvModule dead;
        // A current this small leaves the board working but gives the sweep almost nothing to
        // measure, which leads to the message about low current.
        dead.iscStc = 0.005;
        switch (fault) {
        case 0:
            board->setFault(sim::PowerBoard::Fault::Status, PD_REVERSE_POLARITY);
            break;
        case 1:
            board->setFault(sim::PowerBoard::Fault::Silence);
            break;
        case 2:
            board->setHeatSink(70.0);
            break;
        default:
            board->setModule(dead);
        }
        // Both watchers start after any successful phase 1, so that they see only the step that
        // fails.
        EveryBox boxes;
        testkit::ProgressWatch progress;
        const _eFaseMisura before = dialog->phase();
        // 600 passes the gates in either phase: it is above 500 for phase 1, and for phase 2 it is
        // 300 below 900 and above 200. The box therefore comes from the sweep and not from the
        // irradiance.
        phaseAt(dialog.get(), 600.0f);
        QCOMPARE(boxes.boxes.size(), 1);
        // The step's progress dialog, up from its start, stands beneath the
        // box, which is on top.
        QCOMPARE(progress.seen.size(), 1);
        QCOMPARE(progress.seen[0].label, QString("Misura Modulo..."));
        QVERIFY(boxes.boxes.first().active);
        QVERIFY(boxes.boxes.first().overProgress);
        // The progress dialog must be deleted, not just hidden, or each failed step would leave
        // one behind as a child.
        QVERIFY(!dialog->findChild<QProgressDialog*>());
        QCOMPARE(int(boxes.boxes.first().icon), icon);
        QCOMPARE(boxes.boxes.first().title, QString("Power Device"));
        QCOMPARE(boxes.boxes.first().text, text);
        QCOMPARE(dialog->phase(), before);
        QCOMPARE(dialog->faseButton->text(), phase == 1 ? QString("Misura Fase 1") : QString("Misura Fase 2"));
        QVERIFY(!dialog->rsMeasured);
        // A failed step leaves the resistance at its starting 0.1 and does not clear it as Reset
        // does.
        COMPARE_FLOAT(dialog->rs, 0.1f);
        QCOMPARE(dialog->rsLabel->text(), QString("----"));
        COMPARE_FLOAT(dialog->phaseResistance(FASE_1), resistance1);
        COMPARE_FLOAT(dialog->phaseResistance(FASE_2), 0.0f);
        QVERIFY(!QApplication::activeModalWidget() || !qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()));

        // Mended, the same phase runs again.
        board->setFault(sim::PowerBoard::Fault::None);
        // All three settings are put back whichever fault was used, so the repeat does not depend
        // on the row.
        board->setHeatSink(31.5);
        board->setModule(sim::PvModule());
        // When phase 1 failed it has to be done now; when phase 2 failed its phase 1 still counts,
        // and only the second step is repeated.
        if (phase == 1) {
            phaseAt(dialog.get(), 900.0f);
            QCOMPARE(boxes.texts(), QStringList{text});
            QCOMPARE(dialog->phase(), FASE_2);
        }
        phaseAt(dialog.get(), 600.0f);
        // The texts still hold just the message of the fault, so the repeated steps raised no box
        // of their own.
        QCOMPARE(boxes.texts(), QStringList{text});
        QVERIFY(dialog->rsMeasured && dialog->rs > 0.1f);
    }

    void resetAfterMeasurement()
    {
        startInstrument();
        auto dialog = openDialog();
        phaseAt(dialog.get(), 900.0f);
        phaseAt(dialog.get(), 600.0f);
        QVERIFY(dialog->rsMeasured);
        // Kept before Reset, which clears the measurement but must leave the last irradiance on
        // the screen.
        const QString irradianceShown = dialog->irradianceLabel->text();
        touch(dialog->resetButton);
        QVERIFY(!dialog->rsMeasured);
        QCOMPARE(dialog->phase(), FASE_1);
        // Reset gives 0, unlike the 0.1 of a new dialog.
        COMPARE_FLOAT(dialog->rs, 0.0f);
        COMPARE_FLOAT(dialog->irradiance1, 0.0f);
        COMPARE_FLOAT(dialog->irradiance2, 0.0f);
        COMPARE_FLOAT(dialog->phaseResistance(FASE_1), 0.0f);
        COMPARE_FLOAT(dialog->phaseResistance(FASE_2), 0.0f);
        QCOMPARE(dialog->rsLabel->text(), QString("----"));
        QCOMPARE(dialog->faseButton->text(), QString("Misura Fase 1"));
        // Although a valid irradiance is still displayed, the button waits for a fresh reading
        // before a phase can start again.
        QVERIFY(!dialog->faseButton->isEnabled());
        QCOMPARE(dialog->irradianceLabel->text(), irradianceShown);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->faseButton->isEnabled(), testkit::WaitMs);
    }

    // A new phase 1 after a measurement keeps the measurement handed back
    // until the new one is complete.
    void newMeasurementKeepsTheLastOne()
    {
        startInstrument();
        auto dialog = openDialog();
        phaseAt(dialog.get(), 900.0f);
        phaseAt(dialog.get(), 600.0f);
        // Copies taken now, since the members are overwritten when the next measurement completes.
        const float rs = dialog->rs;
        const float g1 = dialog->irradiance1;
        const float g2 = dialog->irradiance2;
        // 800 is above the first pair's 600, which is allowed: this is a new phase 1, and only its
        // own limit of 500 applies.
        phaseAt(dialog.get(), 800.0f);
        QCOMPARE(dialog->phase(), FASE_2);
        QVERIFY(dialog->rsMeasured);
        COMPARE_FLOAT(dialog->rs, rs);
        COMPARE_FLOAT(dialog->irradiance1, g1);
        COMPARE_FLOAT(dialog->irradiance2, g2);
        QCOMPARE(dialog->rsLabel->text(), QString::number(rs, 'f', 2));
        // 300 below the new first phase, so the gates pass and the new pair replaces the old one.
        phaseAt(dialog.get(), 500.0f);
        QVERIFY(std::fabs(dialog->irradiance1 - 800.0f) < 0.1f);
        QVERIFY(std::fabs(dialog->irradiance2 - 500.0f) < 0.1f);
    }

    // Neither the keys nor touches start anything while a step runs: during
    // its sweep or while its box waits.
    void inputDuringStep()
    {
        startInstrument();
        auto dialog = openDialog();
        setIrradiance(dialog.get(), 900.0f);
        // The flags carry the outcome out of the callbacks, because a failed check inside a lambda
        // would leave only the lambda.
        bool returnSent = false, escapeSent = false;
        // The callback runs while the touch on the phase button has not yet returned. The focus is
        // moved to each button before Return is sent, so that the key would press it if the step
        // did not hold it off.
        auto watch = duringSweep([&] {
            QApplication::setActiveWindow(dialog.get());
            dialog->faseButton->setFocus();
            returnSent = pressKey(Qt::Key_Return, dialog.get());
            dialog->resetButton->setFocus();
            pressKey(Qt::Key_Return, dialog.get());
            escapeSent = pressKey(Qt::Key_Escape, dialog.get());
            touch(dialog->faseButton);
            touch(dialog->resetButton);
            touch(dialog->okButton);
        });
        touch(dialog->faseButton);
        // Both keys were really delivered, so the missing effect is not due to keys that never
        // arrived.
        QVERIFY(returnSent && escapeSent);
        QCOMPARE(sweepsServed(), 1);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->phase(), FASE_2);
        // Had Reset worked during the sweep, this resistance would be 0.
        QVERIFY(dialog->phaseResistance(FASE_1) > 0.1f);

        bool boxSeen = false;
        // The touch on the box's own button comes last and is required: the step is waiting for
        // the box and phaseAt would not return without it.
        auto onBox = whenModal<QMessageBox>([&](QMessageBox* box) {
            boxSeen = true;
            escapeSent = pressKey(Qt::Key_Escape, dialog.get());
            dialog->resetButton->setFocus();
            pressKey(Qt::Key_Return, dialog.get());
            touch(box->button(QMessageBox::Ok));
        });
        phaseAt(dialog.get(), 880.0f);  // less than 50 below phase 1
        QVERIFY(boxSeen && escapeSent);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->phase(), FASE_2);
        QVERIFY(dialog->phaseResistance(FASE_1) > 0.1f);

        // Afterwards Escape closes the dialog.
        QApplication::setActiveWindow(dialog.get());
        // The same key that was ignored twice now closes the dialog, so the keys are held off only
        // while a step runs.
        QVERIFY(pressKey(Qt::Key_Escape, dialog.get()));
        QVERIFY(!dialog->isVisible());
    }

    // The numbers in the first and last columns are positions in the button array of the test.
    void keys_data()
    {
        QTest::addColumn<int>("from");  // 0 OK, 1 phase, 2 Reset
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");    // -1 closed
        QTest::newRow("Down from OK") << 0 << int(Qt::Key_Down) << 1;
        QTest::newRow("Up from OK") << 0 << int(Qt::Key_Up) << 1;
        QTest::newRow("Down from the phase") << 1 << int(Qt::Key_Down) << 0;
        QTest::newRow("Up from Reset") << 2 << int(Qt::Key_Up) << 1;
        QTest::newRow("Return on OK") << 0 << int(Qt::Key_Return) << -1;
        QTest::newRow("Escape") << 2 << int(Qt::Key_Escape) << -1;
    }
    void keys()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        startInstrument();
        auto dialog = openDialog();
        // A disabled button cannot take the focus, so the rows that start from or lead to the
        // phase button need the first reading.
        QTRY_VERIFY_WITH_TIMEOUT(dialog->faseButton->isEnabled(), testkit::WaitMs);
        QPushButton* buttons[] = {dialog->okButton, dialog->faseButton, dialog->resetButton};
        buttons[from]->setFocus();
        QVERIFY(pressKey(static_cast<Qt::Key>(key), dialog.get()));
        if (to < 0) {
            QVERIFY(!dialog->isVisible());
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
        } else {
            QVERIFY(buttons[to]->hasFocus());
        }
    }

    // OK is the default button, yet Return must go to the one with the focus and start the sweep.
    void returnOnThePhaseButton()
    {
        startInstrument();
        auto dialog = openDialog();
        setIrradiance(dialog.get(), 900.0f);
        dialog->faseButton->setFocus();
        QVERIFY(pressKey(Qt::Key_Return, dialog.get()));
        QCOMPARE(sweepsServed(), 1);
        QCOMPARE(dialog->phase(), FASE_2);
    }

    // The unit answers in both rows, once with a value that is not a number and once with no
    // digits at all; the dialog must treat them alike.
    void invalidIrradiance_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::newRow("not a number") << "IRR = nan W/m2\r\n";
        QTest::newRow("dashes") << "IRR = -- W/m2\r\n";
    }
    void invalidIrradiance()
    {
        QFETCH(QString, reply);
        startInstrument(LINK_SERIAL);
        EveryBox boxes;
        auto dialog = openDialog();
        // A valid reading first, so that the test sees the button being disabled again and not
        // merely its initial state.
        QTRY_VERIFY_WITH_TIMEOUT(dialog->faseButton->isEnabled(), testkit::WaitMs);
        remote->setAnswer("IRR", sim::RemoteUnitPeer::Answer::Text, reply.toStdString());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->faseButton->isEnabled(), testkit::WaitMs);
        QCOMPARE(dialog->irradianceLabel->text(), QString("----"));
        QVERIFY(std::isnan(dialog->liveIrradiance()));
        // A unit that answers is there, however long its readings stay
        // invalid: no box, the readings go on, and a valid one counts again.
        remote->clearCommands();
        // Counts the irradiance queries sent since the commands were cleared.
        auto readings = [this] {
            const std::vector<std::string> sent = remote->commandTexts();
            return int(std::count(sent.begin(), sent.end(), "IRR"));
        };
        // More than twice the number of readings after which a unit is given up. If invalid
        // answers counted like missing ones, the box would have appeared by now.
        QTRY_VERIFY_WITH_TIMEOUT(readings() > 2 * REMOTE_LOST_READINGS, 2 * testkit::WaitMs);
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(dialog->irradianceLabel->text(), QString("----"));
        remote->setAnswer("IRR", sim::RemoteUnitPeer::Answer::Normal);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->faseButton->isEnabled(), testkit::WaitMs);
        QVERIFY(boxes.boxes.isEmpty());
    }

    // A unit unplugged while the dialog reads: the same box, once.
    void remoteUnitUnplugged()
    {
        startInstrument(LINK_SERIAL);
        EveryBox boxes;
        auto dialog = openDialog();
        QTRY_VERIFY_WITH_TIMEOUT(dialog->faseButton->isEnabled(), testkit::WaitMs);
        remote->close();
        // Twice the usual wait, as the loss may be noticed only after several failed readings.
        QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, 2 * testkit::WaitMs);
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Critical);
        QCOMPARE(boxes.boxes.first().text, QString("Non connessa o assente."));
        runFor(50);
        // Still one box after more dialog time, so the loss is reported once and not again at each
        // reading.
        QCOMPARE(boxes.boxes.size(), 1);
        QVERIFY(!dialog->faseButton->isEnabled());
        QCOMPARE(dialog->irradianceLabel->text(), QString("----"));
    }

    void remoteUnitAbsent()
    {
        startInstrument(LINK_BLUETOOTH);
        EveryBox boxes;
        auto dialog = openDialog();
        QCOMPARE(dialog->statusLabel->text(), QString("Attivazione Collegamento.."));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, testkit::WaitMs);
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Critical);
        QCOMPARE(boxes.boxes.first().title, QString("Unità Remota"));
        QCOMPARE(boxes.boxes.first().text, QString("Non connessa o assente."));
        // Four attempts to start the link come before the single box; the box does not follow each
        // attempt.
        QCOMPARE(countOf(sim::programLog(), "/usr/bin/mrdhci.sh start 00:11:22:33:44:55"), 4);
        runFor(50);
        QCOMPARE(boxes.boxes.size(), 1);
        // Without any reading the phase button is never enabled, but the dialog can still be
        // closed.
        QVERIFY(!dialog->faseButton->isEnabled());
        QCOMPARE(dialog->irradianceLabel->text(), QString("----"));
        touch(dialog->okButton);
        QVERIFY(!dialog->isVisible());
    }

    // Each value is formatted by itself with two decimals: 0.853 becomes 0.85, and a resistance
    // that is not a number leaves the 700.00 beside it untouched.
    void resultView_data()
    {
        QTest::addColumn<float>("rs");
        QTest::addColumn<float>("g1");
        QTest::addColumn<float>("g2");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("measured") << 0.853f << 812.5f << 604.25f << QStringList({"0.85", "812.50", "604.25"});
        QTest::newRow("the least") << 0.1f << 0.0f << 0.0f << QStringList({"0.10", "0.00", "0.00"});
        QTest::newRow("not a number") << NaN << 700.0f << NaN << QStringList({"----", "700.00", "----"});
    }
    void resultView()
    {
        QFETCH(float, rs);
        QFETCH(float, g1);
        QFETCH(float, g2);
        QFETCH(QStringList, shown);
        DialogViewRs view(opener.get(), rs, g1, g2);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.objectName(), QString("RsDataMeasures"));
        QCOMPARE(view.windowTitle(), QString("Rs"));
        QCOMPARE(view.windowFlags(), platform::PopupFlags);
        const QStringList names = {"Rs", "Irr. 1", "Irr. 2"};
        const QStringList units = {"ohm", "W/m²", "W/m²"};
        // Column 3 is left out of the checks: the name, colon and value are in 0 to 2 and the unit
        // is in 4.
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(gridText(&view, row, 0), names.at(row));
            QCOMPARE(gridText(&view, row, 1), QString(":"));
            QCOMPARE(gridText(&view, row, 2), shown.at(row));
            QCOMPARE(gridText(&view, row, 4), units.at(row));
        }
        QVERIFY(view.okButton->isDefault());
        if (QTest::currentDataTag() == QString("measured"))
            testkit::saveScreenshot(&view, "rs-visto");
        touch(view.okButton);
        QVERIFY(!view.isVisible());
        // OK closes the view with Rejected too; the view hands nothing back through its result.
        QCOMPARE(view.result(), int(QDialog::Rejected));
    }

    void shownInEnglish()
    {
        startInstrument(LINK_SERIAL);
        QTranslator english;
        QVERIFY(loadTranslation(&english, getFileTraslator(LANG_EN)));
        qApp->installTranslator(&english);
        // Takes the translator out on any way out of the test, before the object itself is
        // destroyed, so that later tests get the Italian texts.
        auto restore = qScopeGuard([&] { qApp->removeTranslator(&english); });
        // Built after the translator is installed and never shown: the texts must be right from
        // the constructor.
        DialogRs dialog(opener.get());
        QCOMPARE(buttonTexts(&dialog), QStringList({"Phase 1 measurement", "Reset", "OK"}));
        QCOMPARE(dialog.statusLabel->text(), QString("Activating Link.."));
    }
};

// The moc output is included below because the class is defined in this source file, where no
// header would bring it in.
MERIDO_SCREEN_TEST_MAIN(TestDialogRs)
#include "tst_dialogrs.moc"
