/*
 * Runs a two-phase measurement as a small state machine. A timer reads the irradiance locally or
 * from the remote unit and enables the phase button while the reading is valid; a press runs the
 * sweep of the phase held in fase, and fase moves on only after success. The timer, the buttons
 * and the keys share one event loop with the sweep, so stepRunning and the stopped timer keep them
 * out of a running phase. A second, passive dialog shows a finished result.
 */
#include "measurement/dialogrs.h"

#include "drivers/ad7795.h"
#include "embkeyboard/gpiokeyboard.h"
#include "measurement/electricaldata.h"
#include "measurement/remotelink.h"
#include "platform/screen.h"
#include "platform/timescale.h"
#include "pvcalc/pvcompute.h"
#include "pvcalc/sweep.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr float Phase1Minimum = 500.0f;
constexpr float Phase2Minimum = 200.0f;
constexpr float PhaseDifference = 50.0f;
// Below this current at the maximum-power point there is no resistance.
constexpr float LeastCurrent = 0.01f;
// A result at or below this is not shown and is handed back as it.
constexpr float LeastResistance = 0.1f;
const float NaN = std::numeric_limits<float>::quiet_NaN();
const QString NoValue = QStringLiteral("----");

// Handed to maximumPowerPoint as its power function, so the power goes in unrounded.
float exactPower(float p) { return p; }

QFrame* newRule(QWidget* parent)
{
    auto* rule = new QFrame(parent);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    return rule;
}

}  // namespace

DialogRs::DialogRs(QWidget* parent) : ScreenDialog(parent, platform::PopupFlags)
{
    setObjectName(QStringLiteral("Rs"));
    setWindowTitle(QStringLiteral("Rs"));
    readConfigFile(&config);
    powerDevice = new PowerDevice();
    gpioKeyboard = new GpioKeyboard(this);

    rsLabel = new QLabel(this);
    irradianceLabel = new QLabel(NoValue, this);
    reserveValueWidth(rsLabel);
    reserveValueWidth(irradianceLabel);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(30);
    grid->addWidget(new QLabel(QStringLiteral("Rs"), this), 0, 0);
    grid->addWidget(rsLabel, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("ohm"), this), 0, 2);
    grid->addWidget(new QLabel(tr("Irr."), this), 1, 0);
    grid->addWidget(irradianceLabel, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("W/m²"), this), 1, 2);

    statusLabel = new QLabel(config.remote == LINK_LOCAL ? QStringLiteral(" ") : tr("Attivazione Collegamento.."),
                             this);
    faseButton = new QPushButton(this);
    faseButton->setEnabled(false);
    resetButton = new QPushButton(tr("Reset"), this);
    okButton = new QPushButton(tr("OK"), this);
    okButton->setFlat(true);
    okButton->setAutoDefault(true);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &DialogRs::exitDialog);
    connect(faseButton, &QPushButton::clicked, this, &DialogRs::acquisizioneMisura);
    connect(resetButton, &QPushButton::clicked, this, &DialogRs::resetAll);
    keys.onReturn = {{okButton, [this] { exitDialog(); }},
                     {faseButton, [this] { acquisizioneMisura(); }},
                     {resetButton, [this] { resetAll(); }}};
    // Up and Down alike.
    keys.focusOrder = {{okButton, {faseButton}, {faseButton}},
                       {faseButton, {okButton}, {okButton}},
                       {resetButton, {faseButton}, {faseButton}}};

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(resetButton);
    buttons->addWidget(okButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addWidget(statusLabel);
    layout->addWidget(faseButton);
    layout->addLayout(buttons);

    viewRs();
    labelFaseMisura();
    // Activation waits for the event loop, so that connecting and a possible failure box come
    // after construction and not inside it.
    QTimer::singleShot(platform::scaledMs(ActivationDelayMs), this, &DialogRs::activateRemoteUnit);
}

// Neither device has a Qt parent, so both are deleted here. remoteUnit is still null with a local
// link or when the dialog closes before activation, and deleting null does nothing.
DialogRs::~DialogRs()
{
    delete remoteUnit;
    delete powerDevice;
}

void DialogRs::activateRemoteUnit()
{
    // The timer doubles as the mark of a finished activation; a repeated call would otherwise
    // create a second unit and a second timer.
    if (readTimer)
        return;
    if (config.remote != LINK_LOCAL) {
        statusLabel->setText(tr("Attivazione Collegamento.."));
        remoteUnit = new RemoteUnit(static_cast<_remoteUnitLink>(config.remote), RemoteUnitSensitivity);
        statusLabel->setText(tr("Attivazione Collegamento..."));
        if (connectRemoteUnit(remoteUnit))
            statusLabel->setText(tr("Collegamento Remoto..."));
        else
            msgConnectionOff();
    }
    // Started even when the unit could not be connected: readEnvMea checks the connection on each
    // pass and otherwise marks the reading invalid, which keeps the phase button disabled.
    readTimer = new QTimer(this);
    connect(readTimer, &QTimer::timeout, this, &DialogRs::readEnvMea);
    readTimer->start(platform::scaledMs(ReadingPeriodMs));
}

// An irradiance that is not a finite number is no reading.
void DialogRs::readEnvMea()
{
    // These starting values stand when no source can be asked, so a missing unit counts as an
    // invalid reading and not as an irradiance of zero.
    char valid = 0;
    float g = NaN;
    if (config.remote == LINK_LOCAL)
        g = irradiationAcquire(&valid);
    else if (remoteUnit && remoteUnit->isConnect())
        g = remoteUnit->getPirano(&valid);
    // The finite test matters for the phase limits: a comparison with a value that is not a number
    // is false, so such a reading would pass the test against Phase1Minimum.
    irradianceValid = valid && std::isfinite(g);
    // A unit lost during the reading is reported once; every later reading
    // is invalid.
    if (remoteUnit && remoteUnit->lost && !lostReported) {
        lostReported = true;
        // The box runs its own event loop. With the timer still going, further readings would run
        // behind it; the label and the button are updated first so that they are right while it is
        // open.
        readTimer->stop();
        irradianceLabel->setText(valueText(NaN));
        activateMisuraButton();
        msgConnectionOff();
        readTimer->start(platform::scaledMs(ReadingPeriodMs));
        return;
    }
    irradiance = irradianceValid ? g : NaN;
    irradianceLabel->setText(valueText(irradiance));
    activateMisuraButton();
}

void DialogRs::acquisizioneMisura()
{
    // The Return key reaches this method without passing through the button's click, so the
    // validity of the reading is tested here as well.
    if (stepRunning || !irradianceValid)
        return;
    stepRunning = true;
    // The sweep processes events and the boxes run event loops, so a live timer could replace
    // irradiance in the middle of the phase. It starts again below whether the phase succeeded,
    // failed or was refused.
    if (readTimer)
        readTimer->stop();
    if (fase == FASE_1)
        firstPhase();
    else
        secondPhase();
    labelFaseMisura();
    if (readTimer)
        readTimer->start(platform::scaledMs(ReadingPeriodMs));
    stepRunning = false;
}

// The phase is over only when its sweep gave a resistance.
void DialogRs::firstPhase()
{
    // Kept before the check, but a refused value goes no further: fase stays FASE_1, and the next
    // press overwrites it.
    phase1Irradiance = irradiance;
    if (phase1Irradiance < Phase1Minimum) {
        refuse(tr("Irradiazione troppo bassa."));
        return;
    }
    // Only the phase results are cleared. rs and the two published irradiances still belong to the
    // last completed measurement and stay until phase 2 succeeds.
    resistance1 = 0.0f;
    resistance2 = 0.0f;
    if (acquisizioneDatiPannello(FASE_1))
        fase = FASE_2;
}

void DialogRs::secondPhase()
{
    const float g2 = irradiance;
    // Phase 2 needs the weaker light, so a rise is refused before the distance is looked at; fabs
    // alone would accept 900 after 800.
    if (g2 > phase1Irradiance) {
        refuse(tr("Irradiazione troppo alta."));
        return;
    }
    // After a phase 1 at 800, a reading of 760 is refused because it differs by 40, and 750 is
    // accepted since exactly 50 is enough. After 500, a reading of 190 is refused by the minimum
    // although it is 310 lower.
    if (g2 < Phase2Minimum || std::fabs(phase1Irradiance - g2) < PhaseDifference) {
        refuse(tr("Irradiazione troppo bassa."));
        return;
    }
    // A failed sweep leaves fase at FASE_2 with the phase 1 values intact, so phase 2 alone can be
    // repeated.
    if (!acquisizioneDatiPannello(FASE_2))
        return;
    // From here the measurement is complete: the results are published together and the next press
    // begins a new phase 1. With phase resistances of 2.40 and 2.15, rs becomes 2.15.
    fase = FASE_1;
    irradiance1 = phase1Irradiance;
    irradiance2 = g2;
    rs = resistance1 < resistance2 ? resistance1 : resistance2;
    viewRs();
    rsMeasured = true;
}

void DialogRs::refuse(const QString& text)
{
    screenkit::showNotice(this, QMessageBox::Warning, text, {}, tr("Irradiazione"));
}

bool DialogRs::acquisizioneDatiPannello(_eFaseMisura phase)
{
    // Up for the whole step; a failure's box shows above it.
    std::unique_ptr<QProgressDialog> progress(platform::newProgressDialog(
        tr("Misura Modulo..."), QString(), 0, 100, this, platform::ProgressColour::Blue));
    progress->setValue(0);
    progress->show();
    float resistance = 0.0f;
    int status = sweep(&resistance, progress.get());
    if (status != PD_OK) {
        screenkit::showNotice(this, status == PD_NO_REPLY ? QMessageBox::Critical : QMessageBox::Warning,
                              sweepErrorText(status), {}, tr("Power Device"));
        return false;
    }
    (phase == FASE_1 ? resistance1 : resistance2) = resistance;
    return true;
}

// The board's status, or too low a current when the sweep has no
// maximum-power point to take a resistance from.
int DialogRs::sweep(float* resistance, QProgressDialog* progress)
{
    rawRamp = {};
    ramp = {};
    float hsink = 0.0f;
    // The heat sink is checked before the ramp is requested, so at or above the limit the board is
    // not asked to sweep.
    powerDevice->acquireTempHSink(&hsink);
    if (hsink >= HeatSinkLimit)
        return PD_OVERHEAT;
    // Lets the progress window paint before the acquisition. Clicks and keys may be delivered here
    // too, which is why the slots test stepRunning.
    QCoreApplication::processEvents();
    int status = powerDevice->acquireQuintor(&rawRamp, progress);
    if (status != PD_OK)
        return status;
    powerDevice->acquireLastInfo(&infoLast);
    // The configured gain and offset are applied to each point first, because the search for the
    // maximum-power point below works on corrected values.
    for (int k = 0; k < RAMP_POINTS; ++k) {
        ramp.i[k] = correzCorrente(rawRamp.i[k], config.adci1, config.adci1offset);
        ramp.v[k] = correzTensione(rawRamp.v[k], config.adcv1, config.adcv1offset);
    }
    float impp, vmpp, pmax;
    // With vmpp 30.0 and impp 8.0 the resistance is 3.75. With impp 0.005, below LeastCurrent, it
    // is set to 0 without dividing, and the return line turns that 0 into PD_LOW_CURRENT.
    maximumPowerPoint(ramp, &impp, &vmpp, &pmax, exactPower);
    *resistance = impp < LeastCurrent ? 0.0f : vmpp / impp;
    // A quotient that is zero, negative, infinite or not a number ends as PD_LOW_CURRENT too, so
    // PD_OK guarantees a usable resistance.
    return *resistance > 0.0f && std::isfinite(*resistance) ? PD_OK : PD_LOW_CURRENT;
}

// Writes rs as well as showing it: the call in the constructor lifts the initial 0 to 0.1, and a
// measured 0.08 would also become 0.1 and read as dashes.
void DialogRs::viewRs()
{
    if (rs > LeastResistance) {
        rsLabel->setText(QString::number(rs, 'f', 2));
    } else {
        rs = LeastResistance;
        rsLabel->setText(NoValue);
    }
}

void DialogRs::resetAll()
{
    if (stepRunning)
        return;
    // Returns to phase 1 and drops the last result. rs is left at 0 here, not at the 0.1 that
    // viewRs would store. The button stays disabled until the timer brings the next valid reading,
    // and lostReported is kept, so a loss already told is not told again.
    rs = irradiance = irradiance1 = irradiance2 = phase1Irradiance = resistance1 = resistance2 = 0.0f;
    fase = FASE_1;
    rsMeasured = false;
    irradianceValid = false;
    rsLabel->setText(NoValue);
    labelFaseMisura();
    activateMisuraButton();
}

void DialogRs::labelFaseMisura() { faseButton->setText(fase == FASE_1 ? tr("Misura Fase 1") : tr("Misura Fase 2")); }

void DialogRs::activateMisuraButton() { faseButton->setEnabled(irradianceValid); }

void DialogRs::msgConnectionOff()
{
    screenkit::showNotice(this, QMessageBox::Critical, tr("Non connessa o assente."), {}, tr("Unità Remota"));
}

// The common way out for OK, Return on it and reject. It ends in the base class's reject, since
// the dialog's own reject calls back into this method and would recurse without end.
void DialogRs::exitDialog()
{
    if (stepRunning)
        return;
    if (config.remote != LINK_LOCAL && remoteUnit)
        remoteUnit->disconnect();
    ScreenDialog::reject();
}

void DialogRs::reject() { exitDialog(); }

void DialogRs::keyPressEvent(QKeyEvent* event)
{
    // A running phase step takes no key.
    if (stepRunning) {
        event->accept();
        return;
    }
    ScreenDialog::keyPressEvent(event);
}

// The values go through valueText, so one that is not finite shows as dashes. Unlike on the
// measuring dialog, the floor of 0.1 is not treated as absent here and reads 0.10.
DialogViewRs::DialogViewRs(QWidget* parent, float resistance, float irradiance1, float irradiance2)
    : QDialog(parent, platform::PopupFlags)
{
    setObjectName(QStringLiteral("RsDataMeasures"));
    setWindowTitle(QStringLiteral("Rs"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(30);
    createLabel(QStringLiteral("Rs"), resistance, QStringLiteral("ohm"), grid, 0);
    createLabel(QStringLiteral("Irr. 1"), irradiance1, QStringLiteral("W/m²"), grid, 1);
    createLabel(QStringLiteral("Irr. 2"), irradiance2, QStringLiteral("W/m²"), grid, 2);

    okButton = new QPushButton(tr("OK"), this);
    okButton->setFlat(true);
    okButton->setAutoDefault(true);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addLayout(grid);
    layout->addStretch();
    layout->addWidget(newRule(this));
    layout->addStretch();
    layout->addWidget(okButton);
    layout->addStretch();
}

void DialogViewRs::createLabel(const QString& name, float value, const QString& unit, QGridLayout* grid, int row)
{
    grid->addWidget(new QLabel(name, this), row, 0);
    grid->addWidget(new QLabel(QStringLiteral(":"), this), row, 1);
    grid->addWidget(new QLabel(valueText(value), this), row, 2);
    grid->addWidget(new QLabel(unit, this), row, 4);
}
