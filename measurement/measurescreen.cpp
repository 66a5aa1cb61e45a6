#include "measurement/measurescreen.h"

#include "drivers/ad7795.h"
#include "drivers/remoteunit.h"
#include "pvcalc/ageing.h"
#include "measurement/dialogambiente.h"
#include "measurement/dialogdatielettrici.h"
#include "measurement/dialogdegrado.h"
#include "measurement/dialoginfo.h"
#include "pvcalc/evaluation.h"
#include "measurement/plotter.h"
#include "measurement/referencepanel.h"
#include "pvcalc/stc.h"
#include "pvcalc/sweep.h"
#include "platform/screen.h"
#include "platform/timescale.h"
#include "screenkit/infobar.h"
#include "screenkit/powercheck.h"
#include "screenkit/screenkit.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>
#include <cstring>
#include <memory>
#include <utility>

namespace {

constexpr int ClockPeriodMs = 60000;
constexpr int PowerPeriodMs = 700;
constexpr int ClockPointSize = 28;
constexpr int ReadingPasses = 5;
constexpr int ConnectAttempts = 4;
constexpr float RemoteSensitivity = 10.54f;
constexpr float HeatSinkLimit = 65.0f;
constexpr float AutoTemperature = -20.0f;
const float NaN = std::numeric_limits<float>::quiet_NaN();

void processEvents() { QCoreApplication::processEvents(); }

void copyName(char* to, const char* from)
{
    std::strncpy(to, from ? from : "", 255);
    to[255] = '\0';
}

}  // namespace

MeasureScreen::MeasureScreen(QWidget* parent, const MeasureKind& kind)
    : ScreenDialog(parent, platform::FullScreenFlags),
      kind(kind),
      temperature(NaN),
      temperatureRead(NaN),
      irradiance(NaN),
      irradianceRead(NaN),
      iscOpc(NaN),
      vocOpc(NaN),
      imppOpc(0.0f),
      vmppOpc(0.0f),
      pmaxOpc(0.0f),
      iscStc(NaN),
      vocStc(NaN),
      imppStc(NaN),
      vmppStc(NaN),
      pmaxStc(NaN),
      deltaPmax(NaN),
      lockOutsSeen(DialogShutDown::openings())
{
    setObjectName(kind.objectName);
    screenTitle = kind.title;
    readConfigFile(&config);
    infoBar = new InfoBar(this);
    powerDevice = new PowerDevice();

    buttonBar = new QWidget(this);
    plotter = new Plotter(this, screenTitle, buttonBar);
    if (kind.startMaxX > 0)
        plotter->setAxisX(0, kind.startMaxX);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(plotter);
    layout->addWidget(buttonBar);

    auto newButton = [this](const QString& text) {
        auto* button = new QPushButton(text, buttonBar);
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        return button;
    };
    startButton = newButton(tr("Start"));
    startButton->setFlat(true);
    startButton->setAutoDefault(true);
    compareButton = newButton(tr("Confronto"));
    compareButton->setFlat(true);
    measuresButton = newButton(tr("Misure"));
    saveButton = newButton(tr("Salva"));
    saveButton->setFlat(true);
    saveButton->setEnabled(false);
    exitButton = newButton(tr("Exit"));
    exitButton->setFlat(true);
    exitButton->setDefault(true);
    batteryLabel = new QLabel(buttonBar);
    clockLabel = new QLabel(buttonBar);
    auto* bar = new QHBoxLayout(buttonBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(1);
    for (QPushButton* button : {startButton, compareButton, measuresButton, saveButton, exitButton})
        bar->addWidget(button);
    bar->addStretch();
    bar->addWidget(batteryLabel);
    bar->addWidget(clockLabel);
    displayPowerSupply();
    displayClock();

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

    clockTimer = new QTimer(this);
    connect(clockTimer, &QTimer::timeout, this, &MeasureScreen::displayClock);
    clockTimer->start(platform::scaledMs(ClockPeriodMs));
    powerTimer = new QTimer(this);
    connect(powerTimer, &QTimer::timeout, this, &MeasureScreen::displayPowerSupply);
    powerTimer->start(platform::scaledMs(PowerPeriodMs));
}

void MeasureScreen::finishScreen(QAction* unitEntry)
{
    unitAction = unitEntry;
    buildMeasuresMenu(false);
    showScreen();
}

MeasureScreen::~MeasureScreen()
{
    delete powerDevice;
    delete plotter;
}

void MeasureScreen::newAction(QAction** action, QMenu* menu, const QString& text, const std::function<void()>& slot)
{
    *action = new QAction(text, this);
    connect(*action, &QAction::triggered, this, slot);
    if (menu)
        menu->addAction(*action);
}

void MeasureScreen::buildMeasuresMenu(bool afterSweep)
{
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

void MeasureScreen::displayClock()
{
    QFont font = clockLabel->font();
    font.setPointSize(ClockPointSize);
    clockLabel->setFont(font);
    // The date above the time.
    clockLabel->setText(clockText(config.tclock, QDateTime::currentDateTime(), QLatin1Char('\n')));
}

// Any lock-out, whichever check opened it, cut the power board.
void MeasureScreen::displayPowerSupply()
{
    checkPowerSupply(batteryLabel, this, PowerIcons::Upright);
    if (DialogShutDown::openings() != lockOutsSeen) {
        lockOutsSeen = DialogShutDown::openings();
        boardRestored = true;
    }
}

// One pass of readings: the temperature by its configured source (the
// automatic and the manual source give their fixed values whatever the
// link), then the irradiance. A valid value replaces the last one.
void MeasureScreen::readOnce(const Reading& moduleProbe, const Reading& ambientProbe, const Reading& pyranometer)
{
    char valid = 0;
    float t;
    switch (config.tprobe) {
    case PROBE_AUTO:
        t = AutoTemperature, valid = 1;
        break;
    case PROBE_MANUAL:
        t = config.utemp, valid = 1;
        break;
    case PROBE_MODULE:
        t = moduleProbe(&valid);
        break;
    default:
        t = ambientProbe(&valid);
    }
    if (valid) {
        temperatureRead = t;
        temperatureValid = true;
    }
    valid = 0;
    float g = pyranometer(&valid);
    if (valid) {
        irradianceRead = g;
        irradianceValid = true;
    }
}

void MeasureScreen::readLocalProbes(QProgressDialog* progress)
{
    if (progress) {
        progress->setMaximum(5);
        progress->setValue(0);
        progress->show();
        processEvents();
    }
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
    RemoteUnit unit(static_cast<_remoteUnitLink>(config.remote), RemoteSensitivity);
    bool connected = false;
    for (int failures = 0; failures < ConnectAttempts && !connected;) {
        connected = unit.connect() != 0;
        if (!connected) {
            unit.disconnect();
            ++failures;
            if (progress)
                progress->setValue(failures);
        }
    }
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

int MeasureScreen::getProbeVar(bool verbose)
{
    std::unique_ptr<QProgressDialog> progress;
    if (verbose) {
        progress.reset(platform::newProgressDialog(tr("Acquisizione Misure Ambiente"), QString(), 0, kind.readingRange, this,
                                                   platform::ProgressColour::Blue));
        progress->setMinimumDuration(0);
    }
    temperatureRead = NaN;
    irradianceRead = NaN;
    temperatureValid = false;
    irradianceValid = false;
    if (config.remote == LINK_LOCAL)
        readLocalProbes(progress.get());
    else
        readRemoteUnit(progress.get());
    progress.reset();

    if (!temperatureValid || !irradianceValid) {
        screenkit::showNotice(this, QMessageBox::Warning,
                              !temperatureValid ? tr("Temperatura non rilevata.") : tr("Irradiazione non rilevata."),
                              {}, tr("Misure Ambiente"));
        envStoredAction->setEnabled(false);
        return 1;
    }
    if (verbose && !irradianceSufficient(irradianceRead, config.irrmin)) {
        screenkit::showNotice(this, QMessageBox::Warning,
                              tr("Irraggiamento insufficiente (< ") + QString::number(config.irrmin, 'f', 2) +
                                  " W/m²)");
        envStoredAction->setEnabled(false);
        return 1;
    }
    envStoredAction->setEnabled(true);
    return 0;
}

void MeasureScreen::runMeasure()
{
    if (sweeping)
        return;
    sweeping = true;
    temperatureRead = NaN;
    irradianceRead = NaN;
    temperatureValid = false;
    irradianceValid = false;

    float g2 = NaN;
    if (!beforeReadings()) {
        sweeping = false;
        return;
    }
    irrStable = false;
    if (getProbeVar(true) == 0) {
        std::unique_ptr<QProgressDialog> progress(platform::newProgressDialog(
            kind.sweepLabel, QString(), 0, kind.sweepRange, this, kind.sweepColour));
        int status = sweep(progress.get(), &g2);
        if (status != PD_OK) {
            progress.reset();
            sweepFailed(status);
        } else if (curveDone) {
            showCurve(progress.get());
            progress.reset();
            getControlIrr(irradiance, g2);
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
    const float g1 = irradianceRead;
    const float t1 = temperatureRead;
    plotter->testResult = 4;
    plotter->setViewPassTest(false);
    plotter->clearPlotter();
    if (kind.startMaxX > 0)
        plotter->setAxisX(0, kind.startMaxX);
    progress->setValue(0);
    progress->show();
    rawRamp = {};
    rampOpc = {};
    rampMeasured = {};
    rampStc = {};
    plotOpc = {};
    // Nothing of an earlier sweep can be saved or evaluated from here on.
    canSave = false;
    saveButton->setEnabled(false);
    curveDone = false;

    float hsink = 0.0f;
    powerDevice->acquireTempHSink(&hsink);
    if (hsink >= HeatSinkLimit)
        return PD_OVERHEAT;
    processEvents();
    int status = powerDevice->acquireQuintor(&rawRamp, progress);
    if (status != PD_OK)
        return status;
    powerDevice->acquireLastInfo(&infoLast);
    if (getProbeVar(false) != 0)
        return PD_OK;

    irradiance = g1;
    temperature = t1;
    temperatureRead = t1;
    *g2 = irradianceRead;
    irradianceRead = g1;
    curveDone = true;
    return PD_OK;
}

void MeasureScreen::showCurve(QProgressDialog* progress)
{
    progress->setLabelText(tr("Generazione Grafico..."));
    progress->setMaximum(512);
    progress->setWindowModality(Qt::WindowModal);
    progress->setValue(0);
    progress->show();
    SweepCurves curves = processSweep(rawRamp, infoLast, config, [progress](int k) { progress->setValue(k); });
    rampMeasured = curves.measured;
    rampOpc = curves.rounded;
    plotOpc = curves.plot;
    iscOpc = curves.isc;
    vocOpc = curves.voc;
    imppOpc = curves.impp;
    vmppOpc = curves.vmpp;
    pmaxOpc = curves.pmax;

    canSave = true;
    saveButton->setEnabled(true);
    buildMeasuresMenu(true);
    showAxes(plotOpc, CURVE_OPC);
    deltaPmax = 0.0f;
}

void MeasureScreen::sweepFailed(int status)
{
    screenkit::showNotice(this, status == PD_NO_REPLY ? QMessageBox::Critical : QMessageBox::Warning,
                          sweepErrorText(status, boardRestored), {}, tr("Power Device"));

    if (kind.clearRestoredOnFailure || (status == PD_NO_REPLY && boardRestored))
        boardRestored = false;
    canSave = false;
    irrStable = false;
    powerStcShown = false;
    powerOpcShown = false;
    temperatureValid = false;
    irradianceValid = false;
    curveDone = false;
    saveButton->setEnabled(false);
    envStoredAction->setEnabled(false);
    buildMeasuresMenu(false);
}

int MeasureScreen::getControlIrr(float g1, float g2)
{
    irrStable = irradianceStable(g1, g2);
    if (irrStable)
        return 0;
    screenkit::showNotice(this, QMessageBox::Warning, tr("Valori STC non disponibili.\nRipetere."), {},
                          tr("Delta Irraggiamento Elevato"));
    return 1;
}

void MeasureScreen::showAxes(const _ramp_iv& curve, int id)
{
    double maxV = 0.0;
    double maxI = 0.0;
    QVector<QPointF> points = curvePoints(curve, &maxV, &maxI);
    plotter->setAxisX(0, kind.vScale(maxV));
    plotter->setAxisY(0, kind.iScale(maxI));
    plotter->setCurveData(id, points);
}

void MeasureScreen::showReferenceTitle(const QString& modelName)
{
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
    copyName(refBrandDir, chooser->selectedBrand->dirName);
    copyName(refBrandName, chooser->selectedBrand->name);
    copyName(refModelFile, chooser->selectedModel->fileName);
    copyName(refModelName, chooser->selectedModel->name);
    delete chooser;
    refFeature = {};
    getPanelFeature(refBrandDir, refModelFile, &refFeature);
    showReferenceTitle(panelText(refModelName));
    refChosen = true;
    checkPanelOk();
}

void MeasureScreen::dropReference()
{
    refChosen = false;
    refModelName[0] = refBrandName[0] = refBrandDir[0] = '\0';
    temperature = CellTemperatureMin;
}

void MeasureScreen::checkPanelOk()
{
    if (!temperatureValid && !irradianceValid)
        return;
    if (temperatureValid)
        temperature = temperatureRead;
    if (irradianceValid)
        irradiance = irradianceRead;
    if (!refChosen || !curveDone)
        return;

    temperature = calcola_temperatura(config.tprobe, moduleCount(), temperature, irradiance, vocOpc, &refFeature);
    if (!cellTemperatureInRange(temperature)) {
        std::unique_ptr<QMessageBox> box(screenkit::newNoticeBox(this, QMessageBox::Information));
        box->setInformativeText(tr("Temperatura fuori limite."));
        box->exec();
        dropReference();
        return;
    }
    if (!irrStable)
        return;

    StcResult stc = translateToStc(rampOpc, {iscOpc, vocOpc, imppOpc, vmppOpc, pmaxOpc}, irradiance, temperature,
                                   refFeature);
    rampStc = stc.curve;
    plotStc = stc.plot;
    iscStc = stc.values.isc;
    vocStc = stc.values.voc;
    imppStc = stc.values.impp;
    vmppStc = stc.values.vmpp;
    pmaxStc = stc.values.pmax;
    showAxes(plotStc, CURVE_STC);

    getDegrado();
    float d = ageingFraction(ageingApplied, ageingYears, ageingPercent);
    Verdict verdict = judge(kind.type, moduleCount(), pmaxStc, refFeature, d);
    deltaPmax = verdict.deltaPmax;
    testResult = verdict.testResult;
    for (auto [shown, redraw] : {std::pair{powerOpcShown, &MeasureScreen::displayPowerCurveOPC},
                                 std::pair{powerStcShown, &MeasureScreen::displayPowerCurveSTC}}) {
        if (shown) {
            (this->*redraw)();
            (this->*redraw)();
        }
    }
    plotter->testResult = testResult;
    plotter->setViewPassTest(true);
    powerStcAction->setEnabled(true);
    powerStcAction->setVisible(true);
}

void MeasureScreen::getDegrado()
{
    DialogDegrado dialog(this, MEA_PANEL);
    ageingApplied = dialog.exec() == QDialog::Accepted;
    if (ageingApplied) {
        ageingYears = dialog.years;
        ageingPercent = dialog.percent;
    }
}

// A toggle: a second press removes the curve; one power curve replaces the other.
void MeasureScreen::showPowerCurve(const _ramp_iv& curve, float pmax, bool* own, bool* other)
{
    if (*own) {
        plotter->clearCurve(CURVE_POWER);
        *own = *other = false;
        return;
    }
    plotter->pmaxValue = pmax;
    plotter->setCurveData(CURVE_POWER, powerCurvePoints(curve));
    *own = true;
    *other = false;
}

void MeasureScreen::displayPowerCurveOPC() { showPowerCurve(plotOpc, pmaxOpc, &powerOpcShown, &powerStcShown); }

void MeasureScreen::displayPowerCurveSTC() { showPowerCurve(plotStc, pmaxStc, &powerStcShown, &powerOpcShown); }

void MeasureScreen::showElectricalData()
{
    DialogDatiElettrici dialog(this, irrStable && refChosen, kind.type, pmaxOpc, vmppOpc, imppOpc, vocOpc, iscOpc,
                               pmaxStc, vmppStc, imppStc, vocStc, iscStc, deltaPmax);
    dialog.exec();
}

void MeasureScreen::goToEnvMea()
{
    if (sweeping)
        return;
    float t = 0.0f;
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
    _probeTemp probe = PROBE_AMBIENT;
    float t = temperature;
    switch (config.tprobe) {
    case PROBE_AUTO:
    case PROBE_MODULE:
        probe = static_cast<_probeTemp>(config.tprobe);
        break;
    case PROBE_MANUAL:
        probe = PROBE_MANUAL;
        temperature = config.utemp;
        break;
    default:
        if (refChosen)
            t = calcola_temperatura_ambiente_da_modulo(temperature, irradiance, &refFeature);
    }
    DialogAmbiente dialog(this, false, probe, LINK_LOCAL, t, irradiance, 0.0f, 0.0f, refChosen);
    dialog.exec();
}

void MeasureScreen::fillResistance(_measure* record) const
{
    record->mrstest = 0;
    record->mrs = record->mrsi1 = record->mrsi2 = 0.0f;
}

void MeasureScreen::saveAcquired()
{
    if (sweeping || !canSave)
        return;
    DialogInfo info(this, DIALOG_PANEL, lastComment);
    if (info.exec() != QDialog::Accepted)
        return;
    lastComment = QString::fromLocal8Bit(info.commentText);

    const bool compared = irrStable && refChosen;
    _measure record{};
    record.mdata = info.dateText;
    record.mtime = info.timeText;
    record.mnpan = moduleCount();
    record.misc = iscOpc;
    record.mvoc = vocOpc;
    record.mimpp = imppOpc;
    record.mvmpp = vmppOpc;
    record.mpmax = pmaxOpc;
    if (compared) {
        record.sisc = iscStc;
        record.svoc = vocStc;
        record.simpp = imppStc;
        record.svmpp = vmppStc;
        record.spmax = pmaxStc;
        record.rname = refModelName;
        record.rbname = refBrandName;
        record.refFeature = refFeature;
    }
    record.mdpmax = deltaPmax;
    record.mtemp = temperature;
    record.mprobe = config.tprobe;
    record.mirr = irradiance;
    record.mcomp = compared ? 1 : 0;
    record.mcom = info.commentText[0] ? info.commentText : nullptr;
    record.mdegy = ageingYears;
    record.mdegp = ageingPercent;
    record.rrimb = 0;
    record.mtest = testResult;
    fillResistance(&record);
    record.curve = rampMeasured;
    const int result = saveMeasuresData(&record, kind.type, config.sn);

    canSave = false;
    saveButton->setEnabled(false);
    showSaveResult(result);
}

// Only a name already present has its own texts; any other failure is
// reported as one.
void MeasureScreen::showSaveResult(int result)
{
    if (result == -3)
        screenkit::showNotice(this, QMessageBox::Information, tr("Misura"), tr("Nome della misura già presente."));
    else if (result < 0)
        screenkit::showNotice(this, QMessageBox::Critical, tr("Errore nel salvataggio."));
    else
        screenkit::showNotice(this, QMessageBox::Information, tr("Misura Salvata."));
}

void MeasureScreen::reject()
{
    if (!sweeping)
        ScreenDialog::reject();
}

void MeasureScreen::keyPressEvent(QKeyEvent* event)
{
    // A sweep in progress takes no key: nothing may start a second exchange.
    if (sweeping) {
        event->accept();
        return;
    }
    ScreenDialog::keyPressEvent(event);
}
