/*
 * Measures a current-voltage curve on the power board between two environment readings and
 * compares it with a chosen reference module at standard conditions. Start leads through
 * runMeasure, getProbeVar, sweep and showCurve to checkPanelOk; choosing a reference also ends
 * there, so sweep and choice may come in either order. The results travel in current, which the
 * display and save methods read. The flag sweeping covers the whole run, because events are
 * processed during it and clicks or keys can arrive midway. The constructor leaves the screen
 * unfinished until finishScreen builds the menu and shows it.
 */
#include "measurement/measurescreen.h"

#include "drivers/ad7795.h"
#include "drivers/remoteunit.h"
#include "measurement/dialogambiente.h"
#include "measurement/dialogdatielettrici.h"
#include "measurement/dialogdegrado.h"
#include "measurement/dialoginfo.h"
#include "measurement/plotter.h"
#include "measurement/referencepanel.h"
#include "measurement/remotelink.h"
#include "platform/timescale.h"
#include "pvcalc/evaluation.h"
#include "pvcalc/stc.h"
#include "pvcalc/sweep.h"
#include "screenkit/screenkit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <limits>
#include <memory>


namespace {

constexpr int ClockPeriodMs = 60000;
constexpr int ReadingPasses = 5;
// Marks a reading that was not taken. The decisions in getProbeVar rest on the validity flags
// beside it, not on this value.
const float NaN = std::numeric_limits<float>::quiet_NaN();

// Lets the progress dialogs repaint while a long step holds the GUI thread. It also delivers
// waiting clicks and keys, which is why several slots test sweeping first.
void processEvents() { QCoreApplication::processEvents(); }

// Makes an own copy of at most 255 bytes, so a name of 300 bytes loses its last 45. A null pointer
// gives an empty name.
QByteArray copyName(const char* from) { return QByteArray(from ? from : "").left(255); }

}  // namespace

MeasureScreen::MeasureScreen(QWidget* parent, const MeasureKind& kind)
    : PlotScreen(parent, kind.title, {ClockPeriodMs, true, false, false}), kind(kind)
{
    setObjectName(kind.objectName);
    screenTitle = kind.title;
    readConfigFile(&config);
    powerDevice = new PowerDevice();
    // A kind whose starting maximum is 0 or less keeps the plotter's own axis; sweep applies the
    // same rule before each new curve.
    if (kind.startMaxX > 0)
        plotter->setAxisX(0, kind.startMaxX);

    startButton = newBarButton(tr("Start"));
    startButton->setFlat(true);
    startButton->setAutoDefault(true);
    compareButton = newBarButton(tr("Confronto"));
    compareButton->setFlat(true);
    measuresButton = newBarButton(tr("Misure"));
    saveButton = newBarButton(tr("Salva"));
    saveButton->setFlat(true);
    saveButton->setEnabled(false);
    exitButton = newBarButton(tr("Exit"));
    exitButton->setFlat(true);
    exitButton->setDefault(true);
    finishBar();

    environmentMenu = new QMenu(tr("Ambiente"), this);
    newAction(&envLiveAction, environmentMenu, tr("Attuale"), [this] { goToEnvMea(); });
    environmentMenu->addSeparator();
    newAction(&envStoredAction, environmentMenu, tr("Misurato"), [this] { displayEnvMeaAtMeasure(); });
    envStoredAction->setEnabled(false);
    powerMenu = new QMenu(tr("Potenza"), this);
    newAction(&powerOpcAction, powerMenu, tr("Potenza OPC"), [this] { displayPowerCurveOPC(); });
    powerMenu->addSeparator();
    newAction(&powerStcAction, powerMenu, tr("Potenza STC"), [this] { displayPowerCurveSTC(); });
    powerStcAction->setEnabled(false);
    powerStcAction->setVisible(false);
    measuresMenu = new QMenu(this);
    measuresButton->setMenu(measuresMenu);

    connect(exitButton, &QPushButton::clicked, this, &MeasureScreen::reject);
    connect(startButton, &QPushButton::clicked, this, &MeasureScreen::runMeasure);
    connect(compareButton, &QPushButton::clicked, this, &MeasureScreen::goToReferencePanel);
    connect(measuresButton, &QPushButton::clicked, this, &MeasureScreen::goToEnvMea);
    connect(saveButton, &QPushButton::clicked, this, &MeasureScreen::saveAcquired);
}

// Has to run before the first sweep: the menu built after a sweep adds unitAction, which is set
// here.
void MeasureScreen::finishScreen(QAction* unitEntry)
{
    unitAction = unitEntry;
    buildMeasuresMenu(false);
    showScreen();
}

// The power board object was made without a parent, so it needs this delete; the actions and menus
// go with the screen.
MeasureScreen::~MeasureScreen() { delete powerDevice; }

void MeasureScreen::newAction(QAction** action, QMenu* menu, const QString& text, const std::function<void()>& slot)
{
    *action = new QAction(text, this);
    connect(*action, &QAction::triggered, this, slot);
    if (menu)
        menu->addAction(*action);
}

void MeasureScreen::buildMeasuresMenu(bool afterSweep)
{
    // QMenu::clear deletes only the actions the menu itself owns, here the separators. The entries
    // are children of the screen and the submenus own theirs, so all of them can be added again.
    measuresMenu->clear();
    if (QMenu* rs = resistanceMenu()) {
        measuresMenu->addMenu(rs);
        measuresMenu->addSeparator();
    }
    measuresMenu->addMenu(environmentMenu);
    if (!afterSweep)
        return;
    measuresMenu->addSeparator();
    measuresMenu->addAction(unitAction);
    measuresMenu->addSeparator();
    measuresMenu->addMenu(powerMenu);
}

// One pass of readings: the temperature by its configured source (the
// automatic and the manual source give their fixed values whatever the
// link), then the irradiance. A valid value replaces the last one.
void MeasureScreen::readOnce(const Reading& moduleProbe, const Reading& ambientProbe, const Reading& pyranometer)
{
    EnvironmentReading& env = current.environment;
    char valid = 0;
    float t;
    switch (config.tprobe) {
    case PROBE_AUTO:
        t = CellTemperatureMin, valid = 1;
        break;
    case PROBE_MANUAL:
        t = config.utemp, valid = 1;
        break;
    case PROBE_MODULE:
        t = moduleProbe(&valid);
        break;
    // PROBE_AMBIENT lands here, together with a value that matches none of the sources above.
    default:
        t = ambientProbe(&valid);
    }
    if (valid) {
        env.temperatureRead = t;
        env.temperatureValid = true;
    }
    // Cleared again, or the flag left by the temperature would make a failed irradiance reading
    // count as valid.
    valid = 0;
    float g = pyranometer(&valid);
    if (valid) {
        env.irradianceRead = g;
        env.irradianceValid = true;
    }
}

// Run before each round of readings, so that a flag set afterwards proves a valid value from this
// round. The irradiance and temperature stored with the last curve are left alone.
void MeasureScreen::clearReadings()
{
    EnvironmentReading& env = current.environment;
    env.temperatureRead = NaN;
    env.irradianceRead = NaN;
    env.temperatureValid = false;
    env.irradianceValid = false;
}

void MeasureScreen::readLocalProbes(QProgressDialog* progress)
{
    if (progress) {
        // The passes set 0 to 4, below the maximum of 5, so the bar does not reach its end, where
        // a QProgressDialog resets itself by default.
        progress->setMaximum(5);
        progress->setValue(0);
        progress->show();
        processEvents();
    }
    // The passes are not averaged: the last valid value wins. Readings of 20.1, 20.3, invalid,
    // 20.2 and invalid give 20.2, and one valid pass in five is enough.
    for (int pass = 0; pass < ReadingPasses; ++pass) {
        readOnce([this](char* valid) { return temperatureAcquire(valid, config.tmmod, config.tomod); },
                 [this](char* valid) { return temperatureAcquire(valid, config.tmenv, config.toenv); },
                 irradiationAcquire);
        platform::sleepUs(500);
        if (progress)
            progress->setValue(pass);
    }
}

void MeasureScreen::readRemoteUnit(QProgressDialog* progress)
{
    if (progress) {
        progress->setMaximum(4);
        progress->show();
        progress->setWindowTitle(tr("Connessione Unità Remota"));
        progress->setLabelText(tr("Attivazione Collegamento..."));
        processEvents();
        progress->setValue(1);
        processEvents();
    }
    // The connection lives only for this call, so a complete measurement over a remote link
    // connects twice, before and after the sweep.
    RemoteUnit unit(static_cast<_remoteUnitLink>(config.remote), RemoteUnitSensitivity);
    int failures = 0;
    const bool connected = connectRemoteUnit(&unit, {}, [&] {
        if (progress)
            progress->setValue(++failures);
    });
    if (progress) {
        progress->setValue(4);
        processEvents();
    }
    if (connected) {
        if (progress) {
            progress->setLabelText(tr("Acquisizione Misure Ambiente"));
            progress->setMaximum(6);
            progress->setValue(1);
            progress->show();
            processEvents();
        }
        // A link lost in the third pass ends the loop, but valid values from the first two stay
        // and getProbeVar can still accept them. Without a connection no pass runs, so even a
        // manual temperature is not stored and both flags stay false.
        for (int pass = 1; pass <= ReadingPasses && !unit.lost; ++pass) {
            readOnce([&unit](char* valid) { return unit.getTempModulo(valid); },
                     [&unit](char* valid) { return unit.getTempAmbiente(valid); },
                     [&unit](char* valid) { return unit.getPirano(valid); });
            if (progress)
                progress->setValue(pass);
        }
    }
    // Absent, or lost during the passes.
    if (!connected || unit.lost)
        screenkit::showNotice(this, QMessageBox::Critical, tr("Non connessa o assente."), {},
                              tr("Unità Remota"));
    unit.disconnect();
}

// Returns 0 when both quantities were read and 1 after telling the user why not; if both are
// missing, only the temperature is named. verbose marks the reading before a sweep: it shows
// progress and demands the minimum irradiance. The reading after a sweep skips both.
int MeasureScreen::getProbeVar(bool verbose)
{
    std::unique_ptr<QProgressDialog> progress;
    if (verbose) {
        progress.reset(platform::newProgressDialog(tr("Acquisizione Misure Ambiente"), QString(), 0, kind.readingRange, this,
                                                   platform::ProgressColour::Blue));
        progress->setMinimumDuration(0);
    }
    clearReadings();
    if (config.remote == LINK_LOCAL)
        readLocalProbes(progress.get());
    else
        readRemoteUnit(progress.get());
    // The progress dialog goes before the checks, so that it is not on screen together with a
    // notice.
    progress.reset();

    const EnvironmentReading& env = current.environment;
    if (!env.temperatureValid || !env.irradianceValid) {
        const QString missing =
            !env.temperatureValid ? tr("Temperatura non rilevata.") : tr("Irradiazione non rilevata.");
        screenkit::showNotice(this, QMessageBox::Warning, missing, {}, tr("Misure Ambiente"));
        envStoredAction->setEnabled(false);
        return 1;
    }
    if (verbose && !irradianceSufficient(env.irradianceRead, config.irrmin)) {
        screenkit::showNotice(this, QMessageBox::Warning,
                              tr("Irraggiamento insufficiente (< ") + QString::number(config.irrmin, 'f', 2) +
                                  " W/m²)");
        envStoredAction->setEnabled(false);
        return 1;
    }
    envStoredAction->setEnabled(true);
    return 0;
}

// sweeping is set before anything that processes events and cleared on each way out. It stays set
// through the graph and the comparison with its dialogs, so neither a second Start nor Exit can
// cut in.
void MeasureScreen::runMeasure()
{
    if (sweeping)
        return;
    sweeping = true;
    clearReadings();

    float g2 = NaN;
    if (!beforeReadings()) {
        sweeping = false;
        return;
    }
    current.environment.irradianceStable = false;
    if (getProbeVar(true) == 0) {
        std::unique_ptr<QProgressDialog> progress(platform::newProgressDialog(
            kind.sweepLabel, QString(), 0, kind.sweepRange, this, kind.sweepColour));
        int status = sweep(progress.get(), &g2);
        if (status != PD_OK) {
            // Removed before sweepFailed opens its notice. PD_OK with curveDone still false takes
            // neither branch: the second reading failed and getProbeVar has already reported it.
            progress.reset();
            sweepFailed(status);
        } else if (current.curveDone) {
            showCurve(progress.get());
            progress.reset();
            // The stability flag has to be set before checkPanelOk, which passes it on with
            // current to translateMeasurement.
            getControlIrr(current.environment.irradiance, g2);
            checkPanelOk();
        }
    }
    sweeping = false;
}

// The sweep itself, from the first reading to the second; a board status
// other than 0 on failure. Without a usable second reading the curve is not
// done and the status is 0.
int MeasureScreen::sweep(QProgressDialog* progress, float* g2)
{
    EnvironmentReading& env = current.environment;
    // Kept aside because the second getProbeVar call clears these fields and writes its own values
    // into them.
    const float g1 = env.irradianceRead;
    const float t1 = env.temperatureRead;
    plotter->testResult = 4;
    plotter->setViewPassTest(false);
    plotter->clearPlotter();
    if (kind.startMaxX > 0)
        plotter->setAxisX(0, kind.startMaxX);
    progress->setValue(0);
    progress->show();
    current.raw = {};
    current.opc.rounded = {};
    current.opc.measured = {};
    current.stc.curve = {};
    current.opc.plot = {};
    // Nothing of an earlier sweep can be saved or evaluated from here on.
    saveAllowed = false;
    saveButton->setEnabled(false);
    current.curveDone = false;

    float hsink = 0.0f;
    powerDevice->acquireTempHSink(&hsink);
    // A temperature exactly at the limit already refuses the sweep. The check comes before
    // acquireQuintor, so no curve is taken with a heat sink that hot.
    if (hsink >= HeatSinkLimit)
        return PD_OVERHEAT;
    processEvents();
    int status = powerDevice->acquireQuintor(&current.raw, progress);
    if (status != PD_OK)
        return status;
    powerDevice->acquireLastInfo(&current.info);
    // curveDone is still false here, which is how runMeasure recognises a sweep without a usable
    // second reading.
    if (getProbeVar(false) != 0)
        return PD_OK;

    // The curve is filed under the conditions before the sweep; the second irradiance leaves only
    // through g2. With 812 W/m2 before and 805 after, irradiance becomes 812 and g2 805, and
    // getControlIrr compares the two. The second temperature is dropped.
    env.irradiance = g1;
    env.temperature = t1;
    env.temperatureRead = t1;
    *g2 = env.irradianceRead;
    env.irradianceRead = g1;
    current.curveDone = true;
    return PD_OK;
}

void MeasureScreen::showCurve(QProgressDialog* progress)
{
    progress->setLabelText(tr("Generazione Grafico..."));
    progress->setMaximum(512);
    // For a modal progress dialog setValue also processes events, so input can arrive between the
    // steps of processSweep.
    progress->setWindowModality(Qt::WindowModal);
    progress->setValue(0);
    progress->show();
    current.opc = processSweep(current.raw, current.info, config, [progress](int k) { progress->setValue(k); });

    saveAllowed = true;
    saveButton->setEnabled(true);
    buildMeasuresMenu(true);
    drawCurve(current.opc.plot, CURVE_OPC, kind.type);
    // The new curve has not been compared yet, so the deviation of an earlier one must not show in
    // the electrical data.
    current.verdict.deltaPmax = 0.0f;
}

void MeasureScreen::sweepFailed(int status)
{
    // The text depends on lockedOut, so it has to be made before the flag is cleared below.
    screenkit::showNotice(this, status == PD_NO_REPLY ? QMessageBox::Critical : QMessageBox::Warning,
                          sweepErrorText(status, lockedOut), {}, tr("Power Device"));

    if (kind.clearRestoredOnFailure || (status == PD_NO_REPLY && lockedOut))
        lockedOut = false;
    saveAllowed = false;
    EnvironmentReading& env = current.environment;
    env.irradianceStable = false;
    forgetPowerCurve();
    env.temperatureValid = false;
    env.irradianceValid = false;
    current.curveDone = false;
    saveButton->setEnabled(false);
    envStoredAction->setEnabled(false);
    buildMeasuresMenu(false);
}

// Returns 0 for a steady irradiance and 1 after the warning. The result is also kept in
// irradianceStable, so runMeasure can ignore the return value.
int MeasureScreen::getControlIrr(float g1, float g2)
{
    current.environment.irradianceStable = irradianceStable(g1, g2);
    if (current.environment.irradianceStable)
        return 0;
    screenkit::showNotice(this, QMessageBox::Warning, tr("Valori STC non disponibili.\nRipetere."), {},
                          tr("Delta Irraggiamento Elevato"));
    return 1;
}

void MeasureScreen::showReferenceTitle(const QString& modelName)
{
    // Built from screenTitle and not from the title on show, so a second choice replaces the model
    // name instead of adding another.
    plotter->setTitle(screenTitle + " / " + modelName);
}

void MeasureScreen::goToReferencePanel()
{
    if (sweeping)
        return;
    auto* chooser = new ReferencePanel(this);
    if (chooser->exec() != QDialog::Accepted || !chooser->selectedBrand || !chooser->selectedModel) {
        delete chooser;
        return;
    }
    ChosenReference& ref = current.reference;
    // The names are copied while the chooser still exists, since its selected entries are not used
    // after the delete. Leaving without a full choice returns earlier and keeps the previous
    // reference.
    ref.brandDir = copyName(chooser->selectedBrand->dirName);
    ref.brandName = copyName(chooser->selectedBrand->name);
    ref.modelFile = copyName(chooser->selectedModel->fileName);
    ref.modelName = copyName(chooser->selectedModel->name);
    delete chooser;
    // Emptied first, so that no value of the previous module remains where getPanelFeature writes
    // nothing.
    ref.feature = {};
    getPanelFeature(ref.brandDir.constData(), ref.modelFile.constData(), &ref.feature);
    showReferenceTitle(panelText(ref.modelName.constData()));
    ref.chosen = true;
    checkPanelOk();
}

void MeasureScreen::checkPanelOk()
{
    // Only Translated goes on to the drawing and the verdict. An out-of-range temperature gets a
    // notice and the remaining steps end silently, so callers need not check beforehand whether a
    // comparison is possible.
    switch (translateMeasurement(current, config.tprobe, moduleCount())) {
    case StcStep::Translated:
        break;
    case StcStep::OutOfRange: {
        std::unique_ptr<QMessageBox> box(screenkit::newNoticeBox(this, QMessageBox::Information));
        box->setInformativeText(tr("Temperatura fuori limite."));
        box->exec();
        return;
    }
    default:
        return;
    }
    drawCurve(current.stc.plot, CURVE_STC, kind.type);

    // Asked before judgeMeasurement, which receives the ageing as part of current.
    getDegrado();
    judgeMeasurement(current, kind.type, moduleCount());
    // A power curve on show is drawn again from the new values.
    if (powerOpcShown()) {
        // Each call toggles the curve: the first takes the old one away, the second draws the new
        // one. A single call would leave it hidden.
        displayPowerCurveOPC();
        displayPowerCurveOPC();
    } else if (powerStcShown()) {
        displayPowerCurveSTC();
        displayPowerCurveSTC();
    }
    plotter->testResult = current.verdict.testResult;
    plotter->setViewPassTest(true);
    powerStcAction->setEnabled(true);
    powerStcAction->setVisible(true);
}

void MeasureScreen::getDegrado()
{
    DialogDegrado dialog(this, MEA_PANEL);
    Ageing& ageing = current.ageing;
    // Refusing the ageing clears only applied; years and percent keep their earlier values, so
    // applied has to be tested before they are used.
    ageing.applied = dialog.exec() == QDialog::Accepted;
    if (ageing.applied) {
        ageing.years = dialog.years;
        ageing.percent = dialog.percent;
    }
}

void MeasureScreen::displayPowerCurveOPC() { togglePowerCurve(CURVE_OPC, current.opc.plot, current.opc.pmax); }

void MeasureScreen::displayPowerCurveSTC()
{
    togglePowerCurve(CURVE_STC, current.stc.plot, current.stc.values.pmax);
}

void MeasureScreen::showElectricalData()
{
    const KeyValues& s = current.stc.values;
    const SweepCurves& o = current.opc;
    // The STC values are passed even before a comparison; compared() decides whether the dialog
    // shows them.
    DialogDatiElettrici dialog(this, current.compared(), kind.type, o.pmax, o.vmpp, o.impp, o.voc, o.isc, s.pmax,
                               s.vmpp, s.impp, s.voc, s.isc, current.verdict.deltaPmax);
    dialog.exec();
}

void MeasureScreen::goToEnvMea()
{
    if (sweeping)
        return;
    float t = 0.0f;
    // The module probe's calibration is the starting choice and only the ambient probe replaces
    // it. t matters for the manual source alone, since live mode reads the others itself.
    float gain = config.tmmod;
    float offset = config.tomod;
    if (config.tprobe == PROBE_MANUAL) {
        t = config.utemp;
    } else if (config.tprobe == PROBE_AMBIENT) {
        gain = config.tmenv;
        offset = config.toenv;
    }
    DialogAmbiente dialog(this, true, static_cast<_probeTemp>(config.tprobe),
                          static_cast<_remoteUnitLink>(config.remote), t, 0.0f, gain, offset, false);
    dialog.exec();
}

void MeasureScreen::displayEnvMeaAtMeasure()
{
    EnvironmentReading& env = current.environment;
    const ChosenReference& ref = current.reference;
    _probeTemp probe = PROBE_AMBIENT;
    float t = env.temperature;
    switch (config.tprobe) {
    case PROBE_AUTO:
    case PROBE_MODULE:
        probe = static_cast<_probeTemp>(config.tprobe);
        break;
    case PROBE_MANUAL:
        probe = PROBE_MANUAL;
        env.temperature = config.utemp;
        break;
    default:
        // Only the local t receives the computed temperature. Writing it back to env.temperature
        // would convert it once more each time the dialog is opened.
        if (ref.chosen)
            t = calcola_temperatura_ambiente_da_modulo(env.temperature, env.irradiance, &ref.feature);
    }
    // Stored mode neither connects nor reads a probe, so the local link and the zero calibration
    // have no effect.
    DialogAmbiente dialog(this, false, probe, LINK_LOCAL, t, env.irradiance, 0.0f, 0.0f, ref.chosen);
    dialog.exec();
}

void MeasureScreen::saveAcquired()
{
    if (sweeping || !saveAllowed)
        return;
    DialogInfo info(this, DIALOG_PANEL, savedComment);
    if (info.exec() != QDialog::Accepted)
        return;
    // Kept for the next save, whose dialog starts with this comment. Cancelling returns earlier
    // and changes neither the comment nor the permission to save.
    savedComment = QString::fromLocal8Bit(info.commentText);

    const _measure record =
        measureRecord(current, {info.dateText, info.timeText, info.commentText, moduleCount(), config.tprobe});
    const int result = saveMeasuresData(&record, kind.type, config.sn);

    // Withdrawn whatever saveMeasuresData returned, so each sweep gets one attempt; showCurve
    // grants the next.
    saveAllowed = false;
    saveButton->setEnabled(false);
    showSaveResult(this, result);
}

// Only a name already present has its own texts; any other failure is
// reported as one.
void MeasureScreen::showSaveResult(QWidget* parent, int result)
{
    // Tested before the general case, because -3 is negative too and would otherwise get the plain
    // error text.
    if (result == -3)
        screenkit::showNotice(parent, QMessageBox::Information, tr("Misura"), tr("Nome della misura già presente."));
    else if (result < 0)
        screenkit::showNotice(parent, QMessageBox::Critical, tr("Errore nel salvataggio."));
    else
        screenkit::showNotice(parent, QMessageBox::Information, tr("Misura Salvata."));
}

// Exit ends here as well. During a sweep the request is dropped, because runMeasure is still using
// powerDevice and the widgets of this screen.
void MeasureScreen::reject()
{
    if (!sweeping)
        PlotScreen::reject();
}

void MeasureScreen::keyPressEvent(QKeyEvent* event)
{
    // A sweep in progress takes no key: nothing may start a second exchange.
    if (sweeping) {
        event->accept();
        return;
    }
    PlotScreen::keyPressEvent(event);
}
