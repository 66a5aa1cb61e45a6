// The module measurement screen against the simulated power board, AD7795
// and remote unit: a sweep from Start to the plotted curve, the refusals,
// the board's faults and the keys during a sweep.
#include "drivers/ad7795.h"
#include "drivers/remoteunit.h"
#include "measurement/dialogambiente.h"
#include "measurement/dialogcollegamenti.h"
#include "measurement/dialogdegrado.h"
#include "measurement/dialoginfo.h"
#include "measurement/dialogrs.h"
#include "measurement/paneliv.h"
#include "measurement/plotter.h"
#include "measurement/referencepanel.h"
#include "pvcalc/pvcompute.h"
#include "screenkit/infobar.h"
#include "screenkit/powercheck.h"
#include "shell/orbel.h"
#include "shell/translator.h"
#include "sim/ad7795.h"
#include "sim/devices.h"
#include "sim/powerboard.h"
#include "sim/remoteunit.h"
#include "tests/kit/datatree.h"
#include "tests/kit/exactfloat.h"
#include "tests/kit/instrument.h"
#include "tests/kit/modelkit.h"
#include "tests/kit/screentest.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLayout>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QDir>
#include <QScopeGuard>
#include <QTimer>
#include <QTranslator>
#include <cmath>
#include <functional>
#include <memory>

using Edit = std::function<void(_configParam&)>;
// The macro specialises a Qt template, so it has to stand at global scope, before the unnamed
// namespace opens.
Q_DECLARE_METATYPE(Edit)

namespace {

using screentest::BoxSeen;
using screentest::answerBoxes;
using screentest::duringSweep;
using Boxes = std::shared_ptr<screentest::Answers>;

// Compares pixels, since QPixmap offers no comparison of its own; the icon is loaded afresh from
// the resources at each call.
bool sameImage(const QPixmap& shown, const QString& icon) { return shown.toImage() == QPixmap(icon).toImage(); }


}  // namespace

// Each test sets up the simulated devices, opens a screen and drives it by touches. A touch on
// Start returns only when the sweep and its boxes are over, so results can be read on the next
// line. For the same reason whatever must answer a modal dialog or box (answerBoxes, whenModal,
// duringSweep) has to be armed before the touch that leads to it; armed later, it would never get
// its turn while the dialog waits.
class TestPanelIV : public QObject, public testkit::Instrument {
    Q_OBJECT
    // The instrument with the configuration edited.
    void startInstrument(const Edit& edit = {}) { QVERIFY(start(edit)); }
    // The caller owns the screen, which has no parent and goes away at the end of the test. There
    // is no show() here: construction() finds the screen maximised straight after this call.
    std::unique_ptr<PanelIV> openScreen()
    {
        auto panel = std::make_unique<PanelIV>(nullptr);
        // Makes the new screen the active window, which focus and key tests rely on.
        QApplication::setActiveWindow(panel.get());
        return panel;
    }
    static float measuredTemperature(const PanelIV& panel) { return panel.measurement().environment.temperature; }
    void compareBox(const BoxSeen& box, QMessageBox::Icon icon, const QString& title, const QString& text)
    {
        // shown comes first because save() hands over a default-made BoxSeen when no box appeared.
        // QVERIFY and QCOMPARE return from this helper only: a mismatch is recorded as a failure,
        // but the calling test goes on with its next line.
        QVERIFY(box.shown);
        QCOMPARE(box.icon, icon);
        QCOMPARE(box.title, title);
        QCOMPARE(box.text, text);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.defaultButton, QMessageBox::Ok);
    }
    // State of a screen after a failed sweep: nothing to save, plot empty,
    // the menu back to its first form.
    void verifyReset(PanelIV& panel)
    {
        // Meant for a screen whose power board failed. An irradiance that merely changed too much
        // is a different state: there the curve stays plotted and can be saved, see
        // unstableIrradiance().
        QVERIFY(!panel.saveButton->isEnabled());
        const Measurement& m = panel.measurement();
        QVERIFY(!panel.canSave() && !m.curveDone && !m.environment.irradianceStable);
        QVERIFY(!panel.envStoredAction->isEnabled());
        QVERIFY(panel.plotter->curve(CURVE_OPC).isEmpty());
        // A good sweep adds "Modulo" and "Potenza" at the end of this menu, so comparing the whole
        // list shows that both were taken out again together with their separators.
        QCOMPARE(screentest::menuTexts(panel.measuresMenu), QStringList({"Rs", "-", "Ambiente"}));
    }

    // The catalogue of the simulated module: "SIM 60" rated as it is, and
    // "SIM 60 plus" rated 10 % higher.
    _panelFeature writeReferences()
    {
        _panelFeature rated = modelkit::modelFeature(sim::PvModule());
        _panelFeature higher = rated;
        // Only pmax is raised; the other ratings stay equal, so a different verdict between the
        // two models can only come from the power.
        higher.pmax *= 1.1f;
        // QVERIFY expands to a plain return without a value, which does not compile in a function
        // that returns a _panelFeature. The lambda returns void and gives the macro a place to
        // return from.
        [&] {
            QVERIFY(modelkit::writeModel(*root, "sim", "Sim Solar", "m1", "SIM 60", rated));
            QVERIFY(modelkit::writeModel(*root, "sim", "Sim Solar", "m2", "SIM 60 plus", higher));
        }();
        return rated;
    }
    // Chooses brand and model in the chooser that opens, and answers the
    // ageing dialog (applied with years and percent when given).
    void chooseReference(MeasureScreen* screen, const QString& model, float years = -1, float percent = 0,
                         const QString& shot = {})
    {
        // Armed before the chooser because both dialogs open inside the one call to
        // goToReferencePanel below. The handler copies its values, so it does not depend on this
        // function's locals. Negative years are the mark for "no ageing".
        auto degrado = screentest::whenModal<DialogDegrado>([=](DialogDegrado* d) {
            if (years < 0)
                return screentest::touch(d->noApplyButton);
            // Writes the dialog's result fields directly and accepts, without going through its
            // input widgets.
            d->years = years;
            d->percent = percent;
            d->accept();
        });
        bool chosen = false;
        auto chooser = screentest::whenModal<ReferencePanel>([&](ReferencePanel* r) {
            // value(0) gives a null pointer instead of asserting when nothing matches. The match
            // has to be exact: "SIM 60" is also the beginning of "SIM 60 plus", and a looser
            // search could pick the wrong model.
            r->brandWidget->setCurrentItem(r->brandWidget->findItems("Sim Solar", Qt::MatchExactly).value(0));
            r->modelWidget->setCurrentItem(r->modelWidget->findItems(model, Qt::MatchExactly).value(0));
            // The state of the confirm button is noted before the touch, since that touch ends the
            // dialog.
            chosen = r->confirmButton->isEnabled();
            if (!shot.isEmpty())
                testkit::saveScreenshot(r, shot);
            screentest::touch(r->confirmButton);
        });
        // Calls the slot by its name through the meta-object, whatever its C++ access. In the same
        // thread this is a direct call that returns after the dialogs have closed, so the
        // chooser's handler may hold references to locals. A name that no longer matches a slot
        // would not stop the build; it would show as the failed check below.
        QMetaObject::invokeMethod(screen, "goToReferencePanel");
        // Needs both: the handler has run, and the selection was good enough to enable the confirm
        // button.
        QVERIFY(*chooser && chosen);
    }
    // For a case where the screen turns the reference down: no handler for the ageing dialog is
    // armed, so that dialog is not expected to open.
    void chooseReferenceWithoutAgeing(MeasureScreen* screen)
    {
        auto chooser = screentest::whenModal<ReferencePanel>([&](ReferencePanel* r) {
            r->brandWidget->setCurrentItem(r->brandWidget->item(0));
            r->modelWidget->setCurrentItem(r->modelWidget->findItems("SIM 60", Qt::MatchExactly).value(0));
            screentest::touch(r->confirmButton);
        });
        QMetaObject::invokeMethod(screen, "goToReferencePanel");
        QVERIFY(*chooser);
    }
    // Saves through the save dialog with the given date and time; the box
    // that follows is answered and returned.
    BoxSeen save(PanelIV& panel, const QString& date, const QString& time, const QString& comment,
                 const QString& shot = {})
    {
        // With a shot name two pictures are stored, one of the filled-in dialog under that name
        // and one of the following box with "-box" added.
        auto info = screentest::whenModal<DialogInfo>([=](DialogInfo* d) {
            d->dateEdit->setText(date);
            d->timeEdit->setText(time);
            d->commentEdit->setText(comment);
            if (!shot.isEmpty())
                testkit::saveScreenshot(d, shot);
            screentest::touch(d->saveButton);
        });
        // The box comes up within the same touch as the dialog, so its answer is armed beforehand
        // too.
        Boxes boxes = answerBoxes(1, shot.isEmpty() ? QString() : shot + "-box");
        screentest::touch(panel.saveButton);
        // value(0) returns an empty BoxSeen if no box came; compareBox() then fails on shown.
        return boxes->boxes.value(0);
    }

private slots:
    // Qt Test calls init() before and cleanup() after each test function and each of its data
    // rows, so no row inherits faults, readings or files from the one before.
    void init() { QVERIFY(setUp()); }
    void cleanup() { tearDown(); }

    void construction()
    {
        // With date and time both shown the clock text has two lines, which the search for a line
        // break further down relies on.
        startInstrument([](_configParam& c) { c.tclock = CLOCK_DATE_TIME; });
        auto panel = openScreen();
        const Measurement& m = panel->measurement();
        QCOMPARE(panel->objectName(), QString("PanelIV"));
        QVERIFY(panel->isMaximized());
        // Only the first five texts are compared; what the bar may hold after them is left open.
        QCOMPARE(screentest::buttonTexts(panel->buttonBar).mid(0, 5),
                 QStringList({"Start", "Confronto", "Misure", "Salva", "Exit"}));
        QVERIFY(!panel->saveButton->isEnabled());
        QVERIFY(panel->exitButton->isDefault());
        QCOMPARE(screentest::menuTexts(panel->measuresMenu), QStringList({"Rs", "-", "Ambiente"}));
        QCOMPARE(screentest::menuTexts(panel->rsMenu), QStringList({"Calcolo", "-", "Misurato"}));
        QVERIFY(!panel->rsViewAction->isEnabled());
        QCOMPARE(screentest::menuTexts(panel->environmentMenu), QStringList({"Attuale", "-", "Misurato"}));
        QVERIFY(!panel->envStoredAction->isEnabled());
        QVERIFY(!panel->powerStcAction->isVisible());
        // The info bar may be hidden, or visible but outside the panel's layout, where indexOf()
        // gives -1. Only a visible bar inside the layout fails.
        QVERIFY(!panel->infoBar->isVisible() || panel->layout()->indexOf(panel->infoBar) < 0);
        QVERIFY(sameImage(panel->batteryLabel->pixmap(), ":/icon/vac-adapter.png"));
        // On battery the screen's own check shows the upright battery.
        sim::setGpioLevel(sim::MainsNode, 0);
        QTRY_VERIFY(sameImage(panel->batteryLabel->pixmap(), ":/icon/vbattery-full.png"));
        sim::setGpioLevel(sim::MainsNode, 1);
        QCOMPARE(panel->clockLabel->font().pointSize(), 28);
        QVERIFY(panel->clockLabel->text().contains('\n'));
        // NaN marks a value that has not been measured. It needs isnan(), because NaN does not
        // compare equal even to itself. The maximum power is different: it starts at 0.
        QVERIFY(std::isnan(m.environment.temperature) && std::isnan(m.environment.irradianceRead));
        COMPARE_FLOAT(m.opc.pmax, 0.0f);
        QVERIFY(std::isnan(m.opc.isc));
    }

    void goodSweep_data()
    {
        QTest::addColumn<double>("irradiance");
        QTest::addColumn<double>("cellTemp");
        // Both rows stay above the 600 W/m² that lowIrradianceRefused() shows to be the minimum
        // for a sweep.
        QTest::newRow("STC") << 1000.0 << 25.0;
        QTest::newRow("dim and warm") << 650.0 << 48.0;
    }
    void goodSweep()
    {
        QFETCH(double, irradiance);
        QFETCH(double, cellTemp);
        startInstrument();
        // The board and the converter are separate simulations: the board produces the curve, the
        // converter the irradiance reading. Both get the same irradiance, otherwise curve and
        // reading would describe different light.
        board->setConditions({irradiance, cellTemp, 1});
        converter->setIrradiance(irradiance);
        sim::PvCurve model(sim::PvModule(), {irradiance, cellTemp, 1});
        auto panel = openScreen();
        const Measurement& m = panel->measurement();
        // No box is expected, yet one answer is armed: an unexpected box would otherwise wait for
        // ever, while now it is closed and its text becomes the failure message.
        Boxes boxes = answerBoxes(1);
        screentest::touch(panel->startButton);
        // The condition is repeated inside the message because QVERIFY2 may evaluate its message
        // even when the check holds, and first() must not be called on an empty list.
        QVERIFY2(boxes->boxes.isEmpty(), boxes->boxes.isEmpty() ? "" : qPrintable(boxes->boxes.first().text));
        QCOMPARE(sweepsServed(), 1);

        // The key values by the rounding rules, near the model's.
        const _configParam& c = config;
        // Works out the expected values from the raw readings and the calibration in the
        // configuration, independently of what the screen stored.
        float isc = correzCorrente(m.info.icc, c.adci1, c.adci1offset);
        float voc = correzTensione(m.info.voc, c.adcv1, c.adcv1offset);
        COMPARE_FLOAT(m.opc.isc, rndCurrent(isc));
        // Voc is rounded by way of the product with the unrounded current, and this can differ
        // from rounding it directly. With 37.1252 V and 6.5 A the product 241.3138 becomes 241.31,
        // divided by 6.5 that is 37.1246, and the result is 37.12; direct rounding would give
        // 37.13.
        COMPARE_FLOAT(m.opc.voc, rndf(rndf(voc * isc, 2) / isc, 2));
        // The comparison with the model needs wider limits than the exact ones above: 0.02 A, 0.3
        // V and 2 % of the power.
        QVERIFY(std::fabs(m.opc.isc - model.isc()) < 0.02);
        QVERIFY(std::fabs(m.opc.voc - model.voc()) < 0.3);
        QVERIFY(std::fabs(m.opc.pmax - model.pmax()) < 0.02 * model.pmax());
        // Vmpp is derived from the already rounded power and current, so the three displayed
        // values agree with each other up to the last digit.
        COMPARE_FLOAT(m.opc.vmpp, rndf(m.opc.pmax / m.opc.impp, 2));

        // Kept for saving: the calibrated curve, unrounded.
        for (int k = 0; k < RAMP_POINTS; ++k) {
            // The stored points are calibrated but not rounded; the rounded voltages are a second
            // array made from them.
            COMPARE_FLOAT(m.opc.measured.i[k], correzCorrente(m.raw.i[k], c.adci1, c.adci1offset));
            COMPARE_FLOAT(m.opc.measured.v[k], correzTensione(m.raw.v[k], c.adcv1, c.adcv1offset));
            COMPARE_FLOAT(m.opc.rounded.v[k], rndVoltage(m.opc.measured.v[k]));
        }
        // At least one point has to differ between the two arrays, or the loop above could not
        // tell a rounded curve from an unrounded one.
        QVERIFY(m.opc.measured.v[0] != m.opc.rounded.v[0]);

        // The plotted curve ends at Isc and Voc.
        QVector<QPointF> curve = panel->plotter->curve(CURVE_OPC);
        QCOMPARE(curve.size(), RAMP_POINTS);
        // The curve runs from Voc to Isc, so the current is taken from its last point and the
        // voltage from its first. The limits are far below a rounding step of 0.01, so the ends
        // must meet the rounded key values themselves.
        QVERIFY(std::fabs(curve.last().y() - m.opc.isc) < 1e-5);
        QVERIFY(std::fabs(curve.first().x() - m.opc.voc) < 1e-4);
        // Both rows expect the same axis ends, although the dim row has a much lower current.
        QCOMPARE(panel->plotter->plotSettings().maxX, 50.0);
        QCOMPARE(panel->plotter->plotSettings().maxY, 10.0);

        // Ready to save and to evaluate; the readings of the measurement kept.
        QVERIFY(panel->saveButton->isEnabled() && panel->canSave() && m.curveDone && m.environment.irradianceStable);
        QVERIFY(panel->envStoredAction->isEnabled());
        QCOMPARE(screentest::menuTexts(panel->measuresMenu), QStringList({"Rs", "-", "Ambiente", "-", "Modulo", "-", "Potenza"}));
        QVERIFY(std::fabs(m.environment.irradiance - irradiance) < 2.0);
        COMPARE_FLOAT(m.environment.irradianceRead, m.environment.irradiance);
        // cellTemp goes to the module on the board only and no probe is set from it, so 25 °C is
        // expected in the row with 48 °C as well.
        QVERIFY(std::fabs(m.environment.temperature - 25.0f) < 0.5f);
        // No reference has been chosen yet, so there is nothing to deviate from.
        COMPARE_FLOAT(m.verdict.deltaPmax, 0.0f);
        if (QTest::currentDataTag() == QString("STC"))
            testkit::saveScreenshot(panel.get(), "paneliv-sweep");

        // A second sweep moves the entries to the end once more.
        screentest::touch(panel->startButton);
        QCOMPARE(sweepsServed(), 2);
        // Comparing the complete list also catches entries or separators that were added a second
        // time.
        QCOMPARE(screentest::menuTexts(panel->measuresMenu), QStringList({"Rs", "-", "Ambiente", "-", "Modulo", "-", "Potenza"}));
    }

    // A short Escape on the environment dialog over a swept module closes
    // the dialog only: the screen keeps its curve, unsaved, and is active
    // again.
    void escapeOnTheEnvironmentKeepsTheCurve()
    {
        startInstrument();
        auto panel = openScreen();
        Boxes boxes = answerBoxes(1);
        screentest::touch(panel->startButton);
        QVERIFY(boxes->boxes.isEmpty());
        QVERIFY(panel->canSave());
        int polls = 0;
        auto dialog = screentest::whenModal<DialogAmbiente>([&](DialogAmbiente*) {
            // Holds the key until the key poller has looked and returns the number of polls;
            // exactly one makes this a short press.
            polls = screentest::holdForPolls(Qt::Key_Escape);
        });
        panel->envLiveAction->trigger();
        QVERIFY(*dialog);
        QCOMPARE(polls, 1);
        // Gives the event loop some more time, so that a late Escape reaching the screen behind
        // the dialog would take effect before the checks.
        screentest::runFor(20);
        QVERIFY(panel->isVisible());
        // QDialog::Rejected is 0 too, so this line rules out an accept; that the screen was not
        // rejected is shown by isVisible() above.
        QCOMPARE(panel->result(), 0);
        QVERIFY(panel->canSave() && panel->saveButton->isEnabled());
        QCOMPARE(panel->plotter->curve(CURVE_OPC).size(), RAMP_POINTS);
        // The window becomes active again through events, so the check is repeated until it holds.
        QTRY_COMPARE(QApplication::activeWindow(), panel.get());
    }

    void temperatureSources_data()
    {
        QTest::addColumn<int>("link");
        QTest::addColumn<int>("probe");
        QTest::addColumn<float>("expected");
        // Each value must have exactly the type of its column: Qt Test checks this at run time and
        // aborts on a mismatch. Hence int() around the enumerators and the f suffix for the float
        // column.
        QTest::newRow("local, manual") << int(LINK_LOCAL) << int(PROBE_MANUAL) << 45.0f;
        // The automatic rows expect -20 °C on both links. For the remote row this matches neither
        // of the unit's two readings, 47 and 21, so the value does not come from them.
        QTest::newRow("local, automatic") << int(LINK_LOCAL) << int(PROBE_AUTO) << -20.0f;
        QTest::newRow("local, module probe") << int(LINK_LOCAL) << int(PROBE_MODULE) << 25.0f;
        QTest::newRow("remote, manual") << int(LINK_SERIAL) << int(PROBE_MANUAL) << 45.0f;
        QTest::newRow("remote, automatic") << int(LINK_SERIAL) << int(PROBE_AUTO) << -20.0f;
        QTest::newRow("remote, module probe") << int(LINK_SERIAL) << int(PROBE_MODULE) << 47.0f;
        QTest::newRow("remote, ambient probe") << int(LINK_SERIAL) << int(PROBE_AMBIENT) << 21.0f;
    }
    void temperatureSources()
    {
        QFETCH(int, link);
        QFETCH(int, probe);
        QFETCH(float, expected);
        startInstrument([=](_configParam& c) {
            c.remote = link;
            c.tprobe = probe;
            // Set in every row, so the rows with a probe also show that the manual temperature is
            // not used in its place.
            c.utemp = 45.0f;
        });
        // start() comes last, when version and readings are already in place, so the unit has its
        // full set of answers from its first reply on. All this precedes the opening of the
        // screen.
        if (link == LINK_SERIAL) {
            QVERIFY(openRemote("/dev/ttyUSB0"));
            remote->setVersion("VERSION : REMOTE 2.0.1");
            remote->setIrradiance(880.0);
            remote->setCellTemperature(47.0);
            remote->setAmbientTemperature(21.0);
            remote->start();
        }
        auto panel = openScreen();
        Boxes boxes = answerBoxes(1);
        screentest::touch(panel->startButton);
        QVERIFY2(boxes->boxes.isEmpty(), boxes->boxes.isEmpty() ? "" : qPrintable(boxes->boxes.first().text));
        // The sources have different temperatures, so the value found tells which of them was
        // read.
        QVERIFY(std::fabs(measuredTemperature(*panel) - expected) < 0.05f);
        QVERIFY(panel->measurement().curveDone);
        // 880 W/m² is set on the remote unit alone; finding it shows that the irradiance came over
        // the link too.
        if (link == LINK_SERIAL)
            QVERIFY(std::fabs(panel->measurement().environment.irradiance - 880.0f) < 0.01f);
    }

    // Absent, or connected and then answering no reading, so that the
    // readings without a reply go past the bound and the passes stop there: the
    // lost-link box, then the missing temperature.
    void remoteUnitAbsent_data()
    {
        QTest::addColumn<bool>("present");
        QTest::newRow("absent") << false;
        QTest::newRow("lost while reading") << true;
    }
    void remoteUnitAbsent()
    {
        QFETCH(bool, present);
        startInstrument([](_configParam& c) {
            c.remote = LINK_SERIAL;
            c.tprobe = PROBE_MODULE;
        });
        if (present) {
            QVERIFY(openRemote("/dev/ttyUSB0"));
            remote->setVersion("VERSION : REMOTE 2.0.1");
            // The version is still answered, so the unit counts as connected and the loss shows
            // only once the readings start.
            remote->setAnswer("IRR", sim::RemoteUnitPeer::Answer::Silent);
            remote->setAnswer("TEMPCELL", sim::RemoteUnitPeer::Answer::Silent);
            remote->start();
        }
        auto panel = openScreen();
        Boxes boxes = answerBoxes(2);
        screentest::touch(panel->startButton);
        // The order of the boxes matters: first the cause, then the temperature that is missing
        // because of it.
        QCOMPARE(boxes->boxes.size(), 2);
        compareBox(boxes->boxes.at(0), QMessageBox::Critical, "Unità Remota", "Non connessa o assente.");
        compareBox(boxes->boxes.at(1), QMessageBox::Warning, "Misure Ambiente", "Temperatura non rilevata.");
        if (present) {
            const std::vector<std::string> sent = remote->commandTexts();
            // Irradiance and cell temperature requests are counted together, as both go
            // unanswered. The exact number shows that the screen neither gives up before the bound
            // nor goes on asking after it.
            QCOMPARE(int(std::count(sent.begin(), sent.end(), "IRR") + std::count(sent.begin(), sent.end(), "TEMPCELL")),
                     REMOTE_LOST_READINGS);
        }
        // Nothing was sent to the power board: the sweep was given up before the module was
        // touched.
        QCOMPARE(board->commandsServed(), 0);
        QVERIFY(!panel->envStoredAction->isEnabled());
    }

    // A unit that answers "--" for every reading (its probes unplugged) is
    // there: every pass reads it, and only the missing temperature is told.
    void remoteUnitAnsweringDashes()
    {
        startInstrument([](_configParam& c) {
            c.remote = LINK_SERIAL;
            c.tprobe = PROBE_MODULE;
        });
        remote = std::make_unique<sim::RemoteUnitPeer>();
        QVERIFY(remote->open("/dev/ttyUSB0"));
        remote->setVersion("VERSION : REMOTE 2.0.1");
        remote->setAnswer("IRR", sim::RemoteUnitPeer::Answer::Dashes);
        remote->setAnswer("TEMPCELL", sim::RemoteUnitPeer::Answer::Dashes);
        remote->setAnswer("TEMPENV", sim::RemoteUnitPeer::Answer::Dashes);
        remote->start();
        auto panel = openScreen();
        // One box is expected but two answers are armed, so a wrong lost-link box would fail the
        // count below instead of blocking the test.
        Boxes boxes = answerBoxes(2);
        screentest::touch(panel->startButton);
        QCOMPARE(boxes->boxes.size(), 1);
        compareBox(boxes->boxes.at(0), QMessageBox::Warning, "Misure Ambiente", "Temperatura non rilevata.");
        const std::vector<std::string> sent = remote->commandTexts();
        // All five requests for the irradiance are sent. A reply of dashes is still a reply and
        // does not count towards the bound that ends the readings in remoteUnitAbsent().
        QCOMPARE(int(std::count(sent.begin(), sent.end(), "IRR")), 5);
        QCOMPARE(board->commandsServed(), 0);
    }

    void readingFailures_data()
    {
        QTest::addColumn<int>("probe");
        QTest::addColumn<QString>("text");
        // The converter fails for both readings in both rows. With the module probe the missing
        // temperature is reported and the irradiance gets no box of its own; with a manual
        // temperature no probe is needed, and so the irradiance failure comes to light.
        QTest::newRow("probe and pyranometer") << int(PROBE_MODULE) << "Temperatura non rilevata.";
        QTest::newRow("pyranometer, manual temperature") << int(PROBE_MANUAL) << "Irradiazione non rilevata.";
    }
    void readingFailures()
    {
        QFETCH(int, probe);
        QFETCH(QString, text);
        startInstrument([=](_configParam& c) { c.tprobe = probe; });
        converter->setFailAll(true);
        auto panel = openScreen();
        Boxes boxes = answerBoxes(1);
        screentest::touch(panel->startButton);
        QCOMPARE(boxes->boxes.size(), 1);
        compareBox(boxes->boxes.at(0), QMessageBox::Warning, "Misure Ambiente", text);
        QCOMPARE(board->commandsServed(), 0);
        QVERIFY(!panel->envStoredAction->isEnabled());
    }

    // A second reading that fails ends the sweep with its own message: no
    // curve, and nothing of the sweep before can be saved.
    void secondReadingFails()
    {
        startInstrument();
        auto panel = openScreen();
        // The first sweep leaves a curve and an enabled Save, so that the checks at the end can
        // show them being withdrawn.
        screentest::touch(panel->startButton);
        QVERIFY(panel->saveButton->isEnabled() && panel->measurement().curveDone);

        // The handler acts while the sweep runs, which is after the first environment reading and
        // before the second; only the second one meets the failing converter.
        auto watch = duringSweep([this] { converter->setFailAll(true); });
        Boxes boxes = answerBoxes(2);
        screentest::touch(panel->startButton);
        QCOMPARE(boxes->boxes.size(), 1);
        compareBox(boxes->boxes.at(0), QMessageBox::Warning, "Misure Ambiente", "Temperatura non rilevata.");
        // Two sweeps were served, so the board did its work the second time as well and only the
        // reading after it failed.
        QCOMPARE(sweepsServed(), 2);
        QVERIFY(!panel->saveButton->isEnabled() && !panel->canSave() && !panel->measurement().curveDone);
        QVERIFY(panel->plotter->curve(CURVE_OPC).isEmpty());
        QVERIFY(!panel->envStoredAction->isEnabled());
    }

    void lowIrradianceRefused()
    {
        startInstrument();
        // Below the 600 W/m² named in the message, so the first reading already refuses the sweep.
        converter->setIrradiance(550.0);
        auto panel = openScreen();
        Boxes boxes = answerBoxes(1);
        screentest::touch(panel->startButton);
        QCOMPARE(boxes->boxes.size(), 1);
        compareBox(boxes->boxes.at(0), QMessageBox::Warning, "", "Irraggiamento insufficiente (< 600.00 W/m²)");
        QCOMPARE(board->commandsServed(), 0);
        QVERIFY(!panel->envStoredAction->isEnabled() && !panel->saveButton->isEnabled());
    }

    // A refusal box stays the window on top, and its Ok closes it: no
    // progress dialog is shown or would show itself by Qt's own delay while
    // the box waits.
    void refusalBoxStaysOnTop_data()
    {
        QTest::addColumn<int>("probe");
        QTest::addColumn<double>("irradiance");
        QTest::addColumn<bool>("probesFail");
        QTest::newRow("low irradiance") << int(PROBE_AMBIENT) << 550.0 << false;
        QTest::newRow("no temperature") << int(PROBE_MODULE) << 900.0 << true;
    }
    void refusalBoxStaysOnTop()
    {
        QFETCH(int, probe);
        QFETCH(double, irradiance);
        QFETCH(bool, probesFail);
        startInstrument([=](_configParam& c) { c.tprobe = probe; });
        converter->setIrradiance(irradiance);
        converter->setFailAll(probesFail);
        auto panel = openScreen();
        // progressShown starts as true and the other two as false, so a handler that never runs
        // cannot pass for a good result.
        bool onTop = false, progressShown = true, closed = false;
        auto watch = screentest::whenModal<QMessageBox>([&](QMessageBox* box) {
            // These states exist only while the box waits, so they are noted inside the handler
            // and checked after the touch has returned.
            onTop = QApplication::activeModalWidget() == box;
            progressShown = false;
            // allWidgets() also lists hidden widgets. That is needed here: a hidden
            // QProgressDialog whose timer is still running would show itself later, on top of the
            // box, so an active timer counts just like a visible dialog.
            for (QWidget* w : QApplication::allWidgets()) {
                auto* p = qobject_cast<QProgressDialog*>(w);
                if (!p)
                    continue;
                progressShown |= p->isVisible();
                for (QTimer* timer : p->findChildren<QTimer*>())
                    progressShown |= timer->isActive();
            }
            screentest::touch(box->button(QMessageBox::Ok));
            // The touch on Ok must close the box at once, not after some further event.
            closed = !box->isVisible();
        });
        screentest::touch(panel->startButton);
        QVERIFY(*watch);
        QVERIFY(onTop);
        QVERIFY(!progressShown);
        QVERIFY(closed);
        QCOMPARE(board->commandsServed(), 0);
    }

    // The second reading is not held to the minimum, only to the first one.
    void lowIrradianceAfterTheSweep()
    {
        startInstrument();
        converter->setIrradiance(610.0);
        auto panel = openScreen();
        // 595 is below the minimum of 600, but only 15 W/m² or about 2.5 % away from the first
        // reading of 610, which is accepted as stable. unstableIrradiance() drops by 40 W/m² or 5
        // % and is not.
        auto watch = duringSweep([this] { converter->setIrradiance(595.0); });
        Boxes boxes = answerBoxes(1);
        screentest::touch(panel->startButton);
        QVERIFY2(boxes->boxes.isEmpty(), boxes->boxes.isEmpty() ? "" : qPrintable(boxes->boxes.first().text));
        const Measurement& m = panel->measurement();
        QVERIFY(m.curveDone && m.environment.irradianceStable && panel->saveButton->isEnabled());
    }

    void unstableIrradiance()
    {
        startInstrument();
        converter->setIrradiance(800.0);
        auto panel = openScreen();
        const Measurement& m = panel->measurement();
        // A drop from 800 to 760 is 5 %; both readings lie well above the minimum, so only the
        // difference between them can cause the box.
        auto watch = duringSweep([this] { converter->setIrradiance(760.0); });
        Boxes boxes = answerBoxes(1);
        screentest::touch(panel->startButton);
        QCOMPARE(boxes->boxes.size(), 1);
        compareBox(boxes->boxes.at(0), QMessageBox::Warning, "Delta Irraggiamento Elevato",
                   "Valori STC non disponibili.\nRipetere.");
        // This flag turns off the window's default title-bar hints, so the title bar has only what
        // the box asks for.
        QVERIFY(boxes->boxes.at(0).flags.testFlag(Qt::CustomizeWindowHint));
        // The curve stays plotted and can be saved.
        QVERIFY(!m.environment.irradianceStable);
        QVERIFY(m.curveDone && panel->saveButton->isEnabled());
        QCOMPARE(panel->plotter->curve(CURVE_OPC).size(), RAMP_POINTS);
        // The first reading is the one that is kept: neither the second, 760, nor the mean of the
        // two, 780, would be within 2 of 800.
        QVERIFY(std::fabs(m.environment.irradiance - 800.0f) < 2.0f);
        COMPARE_FLOAT(m.environment.irradianceRead, m.environment.irradiance);
    }

    void heatSink_data()
    {
        QTest::addColumn<double>("celsius");
        QTest::addColumn<bool>("stops");
        // The limit itself belongs to the stopping side: 65.0 stops and 64.9 still runs.
        QTest::newRow("65.0 stops") << 65.0 << true;
        QTest::newRow("80.2 stops") << 80.2 << true;
        QTest::newRow("64.9 runs") << 64.9 << false;
    }
    void heatSink()
    {
        QFETCH(double, celsius);
        QFETCH(bool, stops);
        startInstrument();
        board->setHeatSink(celsius);
        auto panel = openScreen();
        // Only one row stores a picture. The exact comparison is fine, since the value is the same
        // literal as in the table.
        Boxes boxes = answerBoxes(1, celsius == 65.0 ? "paneliv-overheat" : "");
        screentest::touch(panel->startButton);
        // The heat sink is asked before the sweep command goes out, so a hot instrument serves no
        // sweep at all.
        QCOMPARE(sweepsServed(), stops ? 0 : 1);
        if (!stops) {
            QVERIFY(boxes->boxes.isEmpty());
            QVERIFY(panel->measurement().curveDone);
            return;
        }
        QCOMPARE(boxes->boxes.size(), 1);
        compareBox(boxes->boxes.at(0), QMessageBox::Warning, "Power Device",
                   "Attendere raffreddamento...\nStrumento surriscaldato.\nAttendere prima di riprendere i test.");
        verifyReset(*panel);
    }

    void boardFaults_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("3") << 3 << "Tensione Eccessiva.";
        QTest::newRow("4") << 4 << "Corrente Eccessiva.";
        QTest::newRow("5") << 5 << "Potenza Eccessiva.";
        QTest::newRow("6") << 6 << "Energia Eccessiva.";
        QTest::newRow("7") << 7 << "Polarità Inversa.";
        QTest::newRow("8") << 8 << "Negativo Flottante.";
        QTest::newRow("9") << 9 << "Tensione troppo bassa.";
        QTest::newRow("10") << 10 << "Corrente troppo bassa.";
        // A status without a text of its own still stops the sweep and opens the box, with an
        // empty text.
        QTest::newRow("2, without a text") << 2 << "";
    }
    // After a good sweep, so that the reset of the screen shows.
    void boardFaults()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        startInstrument();
        auto panel = openScreen();
        screentest::touch(panel->startButton);
        QVERIFY(panel->saveButton->isEnabled());

        // Set after the good sweep, so that only the second one meets the fault.
        board->setFault(sim::PowerBoard::Fault::Status, status);
        Boxes boxes = answerBoxes(1);
        screentest::touch(panel->startButton);
        QCOMPARE(boxes->boxes.size(), 1);
        compareBox(boxes->boxes.at(0), QMessageBox::Warning, "Power Device", text);
        QVERIFY(boxes->boxes.at(0).flags.testFlag(Qt::CustomizeWindowHint));
        verifyReset(*panel);
    }

    // Without a reply the text tells whether a lock-out cut the board since
    // the last failure.
    void noReply()
    {
        startInstrument();
        auto panel = openScreen();
        board->setFault(sim::PowerBoard::Fault::Silence);
        Boxes boxes = answerBoxes(1);
        screentest::touch(panel->startButton);
        QCOMPARE(boxes->boxes.size(), 1);
        compareBox(boxes->boxes.at(0), QMessageBox::Critical, "Power Device", "Problema di connessione al Power Device.");
        verifyReset(*panel);

        // The lock-out takes place between two failures, so the next failure has to mention it.
        QVERIFY(lockOut());

        // Two touches with one box each. The first failure after the lock-out reports the restored
        // power module, and reporting it uses it up: the second gives the plain connection text
        // again.
        boxes = answerBoxes(2);
        screentest::touch(panel->startButton);
        screentest::touch(panel->startButton);
        QCOMPARE(boxes->boxes.size(), 2);
        compareBox(boxes->boxes.at(0), QMessageBox::Critical, "Power Device", "Eseguito ripristino modulo potenza.");
        compareBox(boxes->boxes.at(1), QMessageBox::Critical, "Power Device", "Problema di connessione al Power Device.");
    }

    // Neither a front-panel key nor a touch starts anything while a sweep
    // runs; the screen's key poller keeps running during a sweep started by
    // a touch.
    void keysDuringSweep()
    {
        startInstrument();
        auto panel = openScreen();
        bool returnSent = false, escapeSent = false;
        auto watch = duringSweep([&] {
            // Start keeps the focus, as when the progress dialog is not active.
            QApplication::setActiveWindow(panel.get());
            panel->startButton->setFocus();
            // The results are only noted here and checked after the sweep, since a failed check
            // inside the handler would merely leave the handler.
            returnSent = screentest::pressKey(Qt::Key_Return, panel.get());
            escapeSent = screentest::pressKey(Qt::Key_Escape, panel.get());
            screentest::touch(panel->startButton);
            screentest::touch(panel->exitButton);
        });
        Boxes boxes = answerBoxes(1);
        screentest::touch(panel->startButton);
        // Both keys must have got through, otherwise the undisturbed sweep below would prove
        // nothing.
        QVERIFY(returnSent && escapeSent);
        QVERIFY2(boxes->boxes.isEmpty(), boxes->boxes.isEmpty() ? "" : qPrintable(boxes->boxes.first().text));
        // A sweep started by the key or by the touch on Start would have added its own commands to
        // these.
        QCOMPARE(board->commandsServed(), 3);  // heat sink, sweep, status record
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->result(), 0);
        QVERIFY(panel->measurement().curveDone);

        // Afterwards the keys work again: Return on Start sweeps, Escape closes.
        QApplication::setActiveWindow(panel.get());
        panel->startButton->setFocus();
        QVERIFY(screentest::pressKey(Qt::Key_Return, panel.get()));
        // The total is two, the sweep from the touch and this one; none was held back from the
        // keys pressed earlier and started later.
        QCOMPARE(sweepsServed(), 2);
        QVERIFY(screentest::pressKey(Qt::Key_Escape, panel.get()));
        QVERIFY(!panel->isVisible());
        QCOMPARE(panel->result(), int(QDialog::Rejected));
    }

    // After a sweep every menu and submenu shows its texts whole, in each
    // language.
    void menusShowWholeTexts_data()
    {
        QTest::addColumn<int>("language");
        // The row name is the number of the language, since the loop has no text for it.
        for (int lang : {LANG_IT, LANG_EN, LANG_FR, LANG_DE, LANG_ES})
            QTest::newRow(qPrintable(QString::number(lang))) << lang;
    }
    void menusShowWholeTexts()
    {
        QFETCH(int, language);
        startInstrument();
        QTranslator translator;
        QVERIFY(loadTranslation(&translator, getFileTraslator(language)));
        // Installed before the screen is built, so that its buttons and menus get their texts in
        // this language.
        qApp->installTranslator(&translator);
        // Runs on every way out, including the return of a failed QVERIFY. Locals are destroyed in
        // reverse order, so the screen goes first, then the translator is removed, and only then
        // is it destroyed.
        auto restore = qScopeGuard([&] { qApp->removeTranslator(&translator); });
        auto panel = openScreen();
        screentest::touch(panel->startButton);
        QVERIFY(panel->measurement().curveDone);
        // popup() returns at once, unlike exec(), so the test can go on while the menu is open;
        // the wait below makes sure it is really on screen.
        panel->measuresMenu->popup(panel->measuresButton->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(panel->measuresMenu));
        if (language == LANG_IT)
            testkit::saveScreenshot(panel->measuresMenu, "paneliv-measures-menu");
        // Checked after a sweep, when the menu has its entries for module and power as well.
        // cutMenuTexts() returns the texts that do not fit, and these go into the failure message.
        for (QMenu* menu : {panel->measuresMenu, panel->rsMenu, panel->environmentMenu, panel->powerMenu}) {
            const QStringList cut = screentest::cutMenuTexts(menu);
            QVERIFY2(cut.isEmpty(), qPrintable(menu->title() + ": " + cut.join(", ")));
        }
        panel->measuresMenu->hide();
    }

    void shownInEnglish()
    {
        startInstrument();
        // Too low for a sweep, so that the translated refusal can be checked without one.
        converter->setIrradiance(500.0);
        QTranslator english;
        QVERIFY(loadTranslation(&english, getFileTraslator(LANG_EN)));
        qApp->installTranslator(&english);
        auto restore = qScopeGuard([&] { qApp->removeTranslator(&english); });
        auto panel = openScreen();
        QCOMPARE(screentest::buttonTexts(panel->buttonBar).mid(0, 5),
                 QStringList({"Start", "Compare", "Measures", "Save", "Exit"}));
        Boxes boxes = answerBoxes(1);
        screentest::touch(panel->startButton);
        QCOMPARE(boxes->boxes.size(), 1);
        QCOMPARE(boxes->boxes.at(0).text, QString("Insufficient irradiance (< 600.00 W/m²)"));
    }

    // Wiring, sweep, reference, STC values near the model's, pass; the
    // same module rated 10 % higher fails.
    void evaluatedSweep()
    {
        startInstrument([](_configParam& c) { c.tprobe = PROBE_MODULE; });
        // The same 900 W/m² and 40 °C go to the board, the pyranometer and the probe. They differ
        // from the standard conditions, so the conversion to STC has real work to do.
        board->setConditions({900.0, 40.0, 1});
        converter->setIrradiance(900.0);
        converter->setProbeTemperature(40.0);
        // Written before the chooser opens, which lists the models it finds.
        writeReferences();
        // The same module computed directly at 1000 W/m² and 25 °C, as the yardstick for the
        // converted values.
        sim::PvCurve stc(sim::PvModule(), {1000.0, 25.0, 1});
        auto panel = openScreen();
        const Measurement& m = panel->measurement();
        Boxes boxes = answerBoxes(1);
        screentest::touch(panel->startButton);
        QVERIFY(boxes->boxes.isEmpty() && m.curveDone && m.environment.irradianceStable);
        // There is no verdict before a reference has been chosen, even though the sweep is
        // complete.
        QVERIFY(panel->plotter->bannerText().isEmpty());

        chooseReference(panel.get(), "SIM 60", -1, 0, "referencepanel");
        QVERIFY(m.reference.chosen);
        QCOMPARE(QByteArray(m.reference.brandDir), QByteArray("sim"));
        QCOMPARE(QByteArray(m.reference.modelFile), QByteArray("m1"));
        QCOMPARE(QByteArray(m.reference.modelName), QByteArray("SIM 60"));
        QCOMPARE(QByteArray(m.reference.brandName), QByteArray("Sim Solar"));
        QVERIFY(std::fabs(m.environment.temperature - 40.0f) < 0.05f);
        // The limits widen with what goes into the value: 0.5 % for the current, 3 % for the
        // voltage and 4 % for the power.
        QVERIFY(std::fabs(m.stc.values.isc - stc.isc()) <= 0.005 * stc.isc());
        QVERIFY(std::fabs(m.stc.values.voc - stc.voc()) <= 0.03 * stc.voc());
        QVERIFY(std::fabs(m.stc.values.pmax - stc.pmax()) <= 0.04 * stc.pmax());
        QVERIFY(!m.ageing.applied);
        QCOMPARE(m.verdict.testResult, 1);
        QCOMPARE(panel->plotter->bannerText(), QString("Misure @ STC - Ok"));
        QCOMPARE(panel->plotter->curve(CURVE_STC).size(), RAMP_POINTS);
        // This entry is hidden on a new screen; the STC curve it needs exists only after the
        // evaluation.
        QVERIFY(panel->powerStcAction->isVisible() && panel->powerStcAction->isEnabled());
        COMPARE_FLOAT(m.verdict.deltaPmax, DELTAPMAX(m.stc.values.pmax, m.reference.feature.pmax));
        testkit::saveScreenshot(panel.get(), "paneliv-evaluated");

        // Power curves: one replaces the other, a second press removes it.
        panel->powerOpcAction->trigger();
        QVERIFY(panel->powerOpcShown() && !panel->powerStcShown());
        // Kept as a copy, to show below that the STC power curve has replaced these points and not
        // just the state of the menu.
        QVector<QPointF> opcPower = panel->plotter->curve(CURVE_POWER);
        QCOMPARE(opcPower.size(), RAMP_POINTS);
        COMPARE_FLOAT(panel->plotter->pmaxValue, m.opc.pmax);
        testkit::saveScreenshot(panel.get(), "paneliv-power-opc");
        panel->powerStcAction->trigger();
        QVERIFY(!panel->powerOpcShown() && panel->powerStcShown());
        QVERIFY(panel->plotter->curve(CURVE_POWER) != opcPower);
        // The marked maximum power has to follow the curve that is shown.
        COMPARE_FLOAT(panel->plotter->pmaxValue, m.stc.values.pmax);
        panel->powerStcAction->trigger();
        QVERIFY(!panel->powerOpcShown() && !panel->powerStcShown());
        QVERIFY(panel->plotter->curve(CURVE_POWER).isEmpty());

        // Rated 10 % higher, with 0.5 % a year over 10 years of ageing.
        chooseReference(panel.get(), "SIM 60 plus", 10, 0.5f);
        QVERIFY(m.ageing.applied);
        // Ten years at 0.5 % take 5 % off the rating, so the reference asks for 1.1 × 0.95 = 1.045
        // times the module's real power. The ageing allowance narrows the gap from 10 % to 4.5 %,
        // but the module still fails.
        QCOMPARE(m.verdict.testResult, 0);
        QCOMPARE(panel->plotter->bannerText(), QString("Misure @ STC - No"));
        // The deviation refers to the aged rating. The cast brings the product back to float
        // before the macro uses it, since a double carried on could differ in the last bits.
        COMPARE_FLOAT(m.verdict.deltaPmax,
                      DELTAPMAX(m.stc.values.pmax, float(m.reference.feature.pmax * (1.0 - 0.05f))));
        testkit::saveScreenshot(panel.get(), "paneliv-evaluated-fail");
    }

    // The saved file holds what the screen showed; a second save of the
    // same date and time is refused with its own texts.
    void saveAndReadBack()
    {
        startInstrument([](_configParam& c) { c.tprobe = PROBE_MODULE; });
        board->setConditions({900.0, 40.0, 1});
        converter->setIrradiance(900.0);
        converter->setProbeTemperature(40.0);
        writeReferences();
        auto panel = openScreen();
        const Measurement& m = panel->measurement();
        screentest::touch(panel->startButton);
        chooseReference(panel.get(), "SIM 60");
        // The resistance as the Rs dialog hands it over.
        auto rsDialog = screentest::whenModal<DialogRs>([](DialogRs* d) {
            d->rs = 0.42f;
            d->irradiance1 = 905.0f;
            d->irradiance2 = 903.0f;
            d->rsMeasured = true;
            // The dialog is left with reject(), and the screen takes the values all the same: the
            // view entry becomes available and the file below contains them.
            d->reject();
        });
        panel->rsCalcAction->trigger();
        QVERIFY(*rsDialog);
        QVERIFY(panel->rsViewAction->isEnabled());

        BoxSeen box = save(*panel, "19/12/2026", "10:15", "roof east", "paneliv-save");
        compareBox(box, QMessageBox::Information, "", "Misura Salvata.");
        // A measurement can be saved once; Save stays off until another sweep.
        QVERIFY(!panel->saveButton->isEnabled() && !panel->canSave());
        QCOMPARE(panel->lastComment(), QString("roof east"));

        const QStringList files = root->files("/meridodata/datameapanel");
        QCOMPARE(files.size(), 1);
        _measure rec{};
        QVERIFY(readMeasureData(files.first().toLocal8Bit().constData(), &rec, MEA_PANEL) >= 0);
        // Set up only after a successful read, so there is something to free, and it also covers
        // the early return of a failed check.
        auto release = qScopeGuard([&] { freeMeasureData(&rec); });
        QCOMPARE(QByteArray(rec.mdata), QByteArray("19/12/2026"));
        QCOMPARE(QByteArray(rec.mtime), QByteArray("10:15"));
        QCOMPARE(QByteArray(rec.mcom), QByteArray("roof east"));
        QCOMPARE(rec.mnpan, 1);
        QCOMPARE(rec.mcomp, 1);
        QCOMPARE(rec.mtest, m.verdict.testResult);
        QCOMPARE(rec.mprobe, int(PROBE_MODULE));
        QCOMPARE(QByteArray(rec.rname), QByteArray("SIM 60"));
        QCOMPARE(QByteArray(rec.rbname), QByteArray("Sim Solar"));
        const std::pair<float, float> values[] = {
            {rec.misc, m.opc.isc},   {rec.mvoc, m.opc.voc},   {rec.mimpp, m.opc.impp},
            {rec.mvmpp, m.opc.vmpp}, {rec.mpmax, m.opc.pmax}, {rec.sisc, m.stc.values.isc},
            {rec.svoc, m.stc.values.voc},   {rec.simpp, m.stc.values.impp}, {rec.svmpp, m.stc.values.vmpp},
            {rec.spmax, m.stc.values.pmax}, {rec.mirr, m.environment.irradiance}, {rec.mrs, 0.42f},
            {rec.mrsi1, 905.0f},         {rec.mrsi2, 903.0f},         {rec.refFeature.pmax, m.reference.feature.pmax},
        };
        // A limit of 0.006 is just over half a step of 0.01, so a value stored with two decimals
        // passes and one that is a whole step off does not. The index in the message tells which
        // pair failed.
        for (size_t k = 0; k < std::size(values); ++k)
            QVERIFY2(std::fabs(values[k].first - values[k].second) < 0.006f,
                     qPrintable(QString("value %1: %2 / %3").arg(k).arg(values[k].first).arg(values[k].second)));
        QVERIFY(std::fabs(rec.mtemp - m.environment.temperature) < 0.006f);
        QVERIFY(std::fabs(rec.mdpmax - m.verdict.deltaPmax) < 0.006f);
        QCOMPARE(rec.mrstest, 1);
        // Compares every 51st point with the unrounded curve, which is the one that is saved.
        for (int k = 0; k < RAMP_POINTS; k += 51)
            QVERIFY(std::fabs(rec.curve.i[k] - m.opc.measured.i[k]) < 0.006f);

        // The next sweep may be saved once more; the same name is refused.
        auto degrado = screentest::whenModal<DialogDegrado>([](DialogDegrado* d) { d->reject(); });
        screentest::touch(panel->startButton);
        // The reference is kept over the new sweep, so the ageing dialog comes up by itself,
        // without the chooser.
        QVERIFY(*degrado);
        QVERIFY(panel->saveButton->isEnabled());
        box = save(*panel, "19/12/2026", "10:15", "");
        compareBox(box, QMessageBox::Information, "", "Misura");
        QCOMPARE(box.informativeText, QString("Nome della misura già presente."));
        // A refused save switches Save off just like a successful one.
        QVERIFY(!panel->saveButton->isEnabled());
        // The comment is taken from the dialog even though nothing was written: the empty text has
        // replaced "roof east".
        QCOMPARE(panel->lastComment(), QString());
        QCOMPARE(root->files("/meridodata/datameapanel").size(), 1);
    }

    // A save that fails for another reason says so; a missing directory
    // leaves no free name.
    void saveFailures_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("text");
        QTest::newRow("saved") << 4000 << int(QMessageBox::Information) << "Misura Salvata.";
        // Among the negative results only -3, the name already present, is shown as information;
        // the others share one critical text.
        QTest::newRow("name present") << -3 << int(QMessageBox::Information) << "Misura";
        QTest::newRow("incomplete") << -4 << int(QMessageBox::Critical) << "Errore nel salvataggio.";
        QTest::newRow("no directory") << -2 << int(QMessageBox::Critical) << "Errore nel salvataggio.";
        QTest::newRow("not written") << -1 << int(QMessageBox::Critical) << "Errore nel salvataggio.";
    }
    void saveFailures()
    {
        QFETCH(int, result);
        QFETCH(int, icon);
        QFETCH(QString, text);
        startInstrument();
        auto panel = openScreen();
        Boxes boxes = answerBoxes(1);
        // Passes the result straight to the function that shows it, so no failure has to be
        // produced on disk.
        MeasureScreen::showSaveResult(panel.get(), result);
        QCOMPARE(boxes->boxes.size(), 1);
        compareBox(boxes->boxes.at(0), QMessageBox::Icon(icon), "", text);
    }
    void saveWithoutDirectory()
    {
        startInstrument();
        auto panel = openScreen();
        screentest::touch(panel->startButton);
        // Removed after the sweep, so that only the save finds it missing.
        QVERIFY(QDir(root->path("/meridodata/datameapanel")).removeRecursively());
        BoxSeen box = save(*panel, "19/12/2026", "10:16", "");
        // The box is the one for a name already present, not the critical one.
        compareBox(box, QMessageBox::Information, "", "Misura");
        QVERIFY(!panel->saveButton->isEnabled());
    }

    // A cell temperature beyond the limits drops the reference.
    void temperatureOutOfRange()
    {
        // 100.1 °C does not prevent the sweep itself; it is turned down only when a reference is
        // to be evaluated.
        startInstrument([](_configParam& c) { c.tprobe = PROBE_MANUAL; c.utemp = 100.1f; });
        writeReferences();
        auto panel = openScreen();
        const Measurement& m = panel->measurement();
        screentest::touch(panel->startButton);
        QVERIFY(m.curveDone);
        auto box = screentest::answerNextBox(QMessageBox::Ok);
        chooseReferenceWithoutAgeing(panel.get());
        QVERIFY(box->shown);
        QCOMPARE(box->informativeText, QString("Temperatura fuori limite."));
        QCOMPARE(box->icon, QMessageBox::Information);
        QVERIFY(!m.reference.chosen);
        // The refused temperature is replaced by -20, the value the automatic rows of
        // temperatureSources() expect.
        COMPARE_FLOAT(m.environment.temperature, -20.0f);
        QCOMPARE(QByteArray(m.reference.modelName), QByteArray());
        // Only the name of the model is cleared, its file name stays. Whether a reference is in
        // use is therefore told by chosen, not by the file name.
        QCOMPARE(QByteArray(m.reference.modelFile), QByteArray("m1"));
        QVERIFY(panel->plotter->bannerText().isEmpty());
    }

    void openedFromTheMainWindow()
    {
        startInstrument();
        Orbel window;
        QApplication::setActiveWindow(&window);
        // The wiring dialog comes before the measurement screen. Both handlers are armed
        // beforehand because everything happens within the one touch, and each waits for its own
        // type of dialog.
        auto wiring = screentest::whenModal<DialogCollegamenti>(
            [](DialogCollegamenti* dialog) { screentest::touch(dialog->continueButton); });
        bool opened = false;
        auto watch = screentest::whenModal<PanelIV>([&](PanelIV* panel) {
            opened = panel->parentWidget() == &window && panel->isMaximized();
            // Closing the screen lets the touch on the main window's button return.
            panel->reject();
        });
        screentest::touch(window.panelButton);
        QVERIFY(*wiring);
        QVERIFY(opened);
        // The closed screen must be gone, not just hidden, or each opening would leave another
        // child on the main window.
        QVERIFY(window.findChildren<PanelIV*>().isEmpty());
    }
};

// The .moc file is included because a class with Q_OBJECT is declared in this source file; it has
// to come after the class.
MERIDO_SCREEN_TEST_MAIN(TestPanelIV)
#include "tst_paneliv.moc"
