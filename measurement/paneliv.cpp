#include "measurement/paneliv.h"

#include "drivers/ad7795.h"
#include "drivers/remoteunit.h"
#include "measurement/plotter.h"
#include "measurement/sweep.h"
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
#include <memory>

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

}  // namespace

PanelIV::PanelIV(QWidget* parent)
    : ScreenDialog(parent, platform::FullScreenFlags),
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
    setObjectName(QStringLiteral("PanelIV"));
    screenTitle = tr("Panel IV");
    readConfigFile(&config);
    infoBar = new InfoBar(this);
    powerDevice = new PowerDevice();

    buttonBar = new QWidget(this);
    plotter = new Plotter(this, screenTitle, buttonBar);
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

    rsMenu = new QMenu(tr("Rs"), this);
    newAction(&rsCalcAction, rsMenu, tr("Calcolo"), &PanelIV::goToRsMea);
    rsMenu->addSeparator();
    newAction(&rsViewAction, rsMenu, tr("Misurato"), &PanelIV::goToRsMisurato);
    rsViewAction->setEnabled(false);
    environmentMenu = new QMenu(tr("Ambiente"), this);
    newAction(&envLiveAction, environmentMenu, tr("Attuale"), &PanelIV::goToEnvMea);
    environmentMenu->addSeparator();
    newAction(&envStoredAction, environmentMenu, tr("Misurato"), &PanelIV::displayEnvMeaAtMeasure);
    envStoredAction->setEnabled(false);
    powerMenu = new QMenu(tr("Potenza"), this);
    newAction(&powerOpcAction, powerMenu, tr("Potenza OPC"), &PanelIV::displayPowerCurveOPC);
    powerMenu->addSeparator();
    newAction(&powerStcAction, powerMenu, tr("Potenza STC"), &PanelIV::displayPowerCurveSTC);
    powerStcAction->setEnabled(false);
    powerStcAction->setVisible(false);
    newAction(&moduleAction, nullptr, tr("Modulo"), &PanelIV::goToPanelMea);
    measuresMenu = new QMenu(this);
    buildMeasuresMenu(false);
    measuresButton->setMenu(measuresMenu);

    connect(exitButton, &QPushButton::clicked, this, &PanelIV::reject);
    connect(startButton, &QPushButton::clicked, this, &PanelIV::measurePanel);
    connect(compareButton, &QPushButton::clicked, this, &PanelIV::goToReferencePanel);
    connect(measuresButton, &QPushButton::clicked, this, &PanelIV::goToEnvMea);
    connect(saveButton, &QPushButton::clicked, this, &PanelIV::goToSavePanelAcquired);
    keys.onReturn = {{exitButton, [this] { reject(); }},
                     {startButton, [this] { measurePanel(); }},
                     {compareButton, [this] { goToReferencePanel(); }},
                     {measuresButton, [this] { goToEnvMea(); }},
                     {saveButton, [this] { goToSavePanelAcquired(); }}};

    clockTimer = new QTimer(this);
    connect(clockTimer, &QTimer::timeout, this, &PanelIV::displayClock);
    clockTimer->start(platform::scaledMs(ClockPeriodMs));
    powerTimer = new QTimer(this);
    connect(powerTimer, &QTimer::timeout, this, &PanelIV::displayPowerSupply);
    powerTimer->start(platform::scaledMs(PowerPeriodMs));
    showScreen();
}

PanelIV::~PanelIV()
{
    delete powerDevice;
    delete plotter;
}

void PanelIV::newAction(QAction** action, QMenu* menu, const QString& text, void (PanelIV::*slot)())
{
    *action = new QAction(text, this);
    connect(*action, &QAction::triggered, this, slot);
    if (menu)
        menu->addAction(*action);
}

void PanelIV::buildMeasuresMenu(bool afterSweep)
{
    measuresMenu->clear();
    measuresMenu->addMenu(rsMenu);
    measuresMenu->addSeparator();
    measuresMenu->addMenu(environmentMenu);
    if (!afterSweep)
        return;
    measuresMenu->addSeparator();
    measuresMenu->addAction(moduleAction);
    measuresMenu->addSeparator();
    measuresMenu->addMenu(powerMenu);
}

void PanelIV::displayClock()
{
    QFont font = clockLabel->font();
    font.setPointSize(ClockPointSize);
    clockLabel->setFont(font);
    // The date above the time.
    clockLabel->setText(clockText(config.tclock, QDateTime::currentDateTime(), QLatin1Char('\n')));
}

// Any lock-out, whichever check opened it, cut the power board.
void PanelIV::displayPowerSupply()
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
void PanelIV::readOnce(const Reading& moduleProbe, const Reading& ambientProbe, const Reading& pyranometer)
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

void PanelIV::readLocalProbes(QProgressDialog* progress)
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

void PanelIV::readRemoteUnit(QProgressDialog* progress)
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
        for (int pass = 1; pass <= ReadingPasses; ++pass) {
            readOnce([&unit](char* valid) { return unit.getTempModulo(valid); },
                     [&unit](char* valid) { return unit.getTempAmbiente(valid); },
                     [&unit](char* valid) { return unit.getPirano(valid); });
            if (progress)
                progress->setValue(pass);
        }
    } else {
        screenkit::showNotice(this, QMessageBox::Critical, tr("Non connessa o assente."), {},
                              tr("Unità Remota"));
    }
    unit.disconnect();
}

int PanelIV::getProbeVar(bool verbose)
{
    std::unique_ptr<QProgressDialog> progress;
    if (verbose) {
        progress.reset(platform::newProgressDialog(tr("Acquisizione Misure Ambiente"), QString(), 0, 10, this,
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

void PanelIV::measurePanel()
{
    if (sweeping)
        return;
    sweeping = true;
    temperatureRead = NaN;
    irradianceRead = NaN;
    irrStable = false;
    temperatureValid = false;
    irradianceValid = false;

    float g2 = NaN;
    if (getProbeVar(true) == 0) {
        std::unique_ptr<QProgressDialog> progress(platform::newProgressDialog(
            tr("Misura Modulo..."), QString(), 0, 512, this, platform::ProgressColour::Blue));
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
int PanelIV::sweep(QProgressDialog* progress, float* g2)
{
    const float g1 = irradianceRead;
    const float t1 = temperatureRead;
    plotter->testResult = 4;
    plotter->setViewPassTest(false);
    plotter->clearPlotter();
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

void PanelIV::showCurve(QProgressDialog* progress)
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
    plotter->setAxisX(0, curves.scaleV);
    plotter->setAxisY(0, curves.scaleI);
    plotter->setCurveData(CURVE_OPC, curves.points);
    deltaPmax = 0.0f;
}

void PanelIV::sweepFailed(int status)
{
    screenkit::showNotice(this, status == PD_NO_REPLY ? QMessageBox::Critical : QMessageBox::Warning,
                          sweepErrorText(status, boardRestored), {}, tr("Power Device"));

    canSave = false;
    irrStable = false;
    powerStcShown = false;
    powerOpcShown = false;
    boardRestored = false;
    temperatureValid = false;
    irradianceValid = false;
    curveDone = false;
    saveButton->setEnabled(false);
    envStoredAction->setEnabled(false);
    buildMeasuresMenu(false);
}

int PanelIV::getControlIrr(float g1, float g2)
{
    irrStable = irradianceStable(g1, g2);
    if (irrStable)
        return 0;
    screenkit::showNotice(this, QMessageBox::Warning, tr("Valori STC non disponibili.\nRipetere."), {},
                          tr("Delta Irraggiamento Elevato"));
    return 1;
}

// The evaluation against the reference module, the reference choice, the
// side dialogs, the power curves and the save are attached here.
void PanelIV::checkPanelOk() {}
void PanelIV::getDegrado() {}
void PanelIV::goToReferencePanel()
{
    if (sweeping)
        return;
}

void PanelIV::goToSavePanelAcquired()
{
    if (sweeping)
        return;
}

void PanelIV::goToEnvMea()
{
    if (sweeping)
        return;
}

void PanelIV::goToPanelMea() {}
void PanelIV::goToRsMea()
{
    if (sweeping)
        return;
}
void PanelIV::displayPowerCurveOPC() {}
void PanelIV::displayPowerCurveSTC() {}
void PanelIV::goToRsMisurato() {}
void PanelIV::displayEnvMeaAtMeasure() {}

void PanelIV::reject()
{
    if (!sweeping)
        ScreenDialog::reject();
}

void PanelIV::keyPressEvent(QKeyEvent* event)
{
    // A sweep in progress takes no key: nothing may start a second exchange.
    if (sweeping) {
        event->accept();
        return;
    }
    ScreenDialog::keyPressEvent(event);
}
