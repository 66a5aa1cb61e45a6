/*
 * Shows temperature and irradiance in a small dialog, either as stored values or, in real time, as
 * readings repeated by a timer. In real time a delayed activateRealTime first connects the remote
 * unit if the link needs one, then starts the timer, whose ticks read the values and show them.
 * Connecting and remote reading run the event loop in between to keep the display alive, so the
 * dialog can be closed in the middle of either. The shared flag closing, set by exitDialog, tells
 * them to stop and must be checked after each such point.
 */
#include "measurement/dialogambiente.h"

#include "drivers/ad7795.h"
#include "embkeyboard/gpiokeyboard.h"
#include "measurement/electricaldata.h"
#include "measurement/remotelink.h"
#include "platform/screen.h"
#include "platform/timescale.h"
#include "pvcalc/evaluation.h"
#include "screenkit/pictures.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int ConnectingState = 3;
constexpr int ConnectedState = 0;
const QString NoValue = QStringLiteral("----");

// Runs pending events, including a key or touch that closes the dialog; closing may have changed
// on return.
void processEvents() { QCoreApplication::processEvents(); }

}  // namespace

DialogAmbiente::DialogAmbiente(QWidget* parent, bool realTime, _probeTemp probe, _remoteUnitLink link,
                               float temperature, float irradiance, float probeGain, float probeOffset,
                               bool cellTemperatureKnown)
    : ScreenDialog(parent, platform::PopupFlags),
      realTime(realTime),
      probe(probe),
      link(link),
      temperature(temperature),
      probeGain(probeGain),
      probeOffset(probeOffset)
{
    setObjectName(QStringLiteral("Environment Measures"));
    setWindowTitle(tr("Misure Ambiente"));
    gpioKeyboard = new GpioKeyboard(this);
    readTimer = new QTimer(this);
    connect(readTimer, &QTimer::timeout, this, &DialogAmbiente::readEnvPhisicMea);

    temperatureLabel = new QLabel(this);
    irradianceLabel = new QLabel(this);
    // Done before the texts are set, for both value labels, whose contents change with the
    // readings.
    reserveValueWidth(temperatureLabel);
    reserveValueWidth(irradianceLabel);
    if (realTime) {
        temperatureLabel->setText(NoValue);
        irradianceLabel->setText(NoValue);
    } else {
        temperatureLabel->setText(storedTemperatureText(temperature, cellTemperatureKnown));
        irradianceLabel->setText(valueText(irradiance));
    }
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(30);
    auto addRow = [this, grid](int row, const QString& name, QLabel* value, const QString& unit) {
        grid->addWidget(new QLabel(name, this), row, 0);
        grid->addWidget(new QLabel(QStringLiteral(":"), this), row, 1);
        grid->addWidget(value, row, 2);
        grid->addWidget(new QLabel(unit, this), row, 3);
    };
    addRow(0, temperatureName(), temperatureLabel, QStringLiteral("°C"));
    addRow(1, tr("Irr."), irradianceLabel, QStringLiteral("W/m²"));

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    okButton = new QPushButton(tr("OK"), this);
    okButton->setFlat(true);
    okButton->setAutoDefault(true);
    okButton->setDefault(true);
    cancelButton = new QPushButton(tr("Annulla"), this);
    cancelButton->setFlat(true);
    cancelButton->setIcon(screenkit::resourceIcon(QStringLiteral(":/icon/cancel.png")));
    cancelButton->setIconSize(QSize(24, 24));
    connect(okButton, &QPushButton::clicked, this, &DialogAmbiente::exitDialog);
    connect(cancelButton, &QPushButton::clicked, this, &DialogAmbiente::exitDialog);
    // Both buttons do the same: OK has nothing to hand back, and either way the dialog ends
    // through exitDialog.
    keys.onReturn = {{okButton, [this] { exitDialog(); }}, {cancelButton, [this] { exitDialog(); }}};

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addWidget(rule);
    // statusLabel and linkIconLabel are created only for a remote link, so code that uses them
    // must run only with one.
    if (remoteLink()) {
        statusLabel = new QLabel(tr("Attivazione Collegamento."), this);
        linkIconLabel = new QLabel(this);
        linkIconLabel->setPixmap(QPixmap(linkPicture(link, ConnectingState)));
        auto* linkRow = new QHBoxLayout;
        linkRow->addWidget(statusLabel);
        linkRow->addStretch();
        linkRow->addWidget(linkIconLabel);
        layout->addLayout(linkRow);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    layout->addStretch();

    // Delayed, so that connecting, which can take long, starts from the event loop and not inside
    // the constructor. With this as context, the call is dropped if the dialog is destroyed first.
    if (realTime)
        QTimer::singleShot(platform::scaledMs(ActivationDelayMs), this, &DialogAmbiente::activateRealTime);
}

DialogAmbiente::~DialogAmbiente() { delete remoteUnit; }

bool DialogAmbiente::reading() const { return readTimer->isActive(); }

QString DialogAmbiente::linkPicture(_remoteUnitLink link, int state)
{
    // Any link other than Bluetooth gets the USB pictures. The connected state has a picture of
    // its own, the others are numbered: Bluetooth in state 2 gives ":/icon/radiotray2.png".
    const bool bluetooth = link == LINK_BLUETOOTH;
    if (state == ConnectedState)
        return bluetooth ? QStringLiteral(":/icon/bluetooth.png") : QStringLiteral(":/icon/usbadapter.png");
    return QStringLiteral(":/icon/%1%2.png").arg(bluetooth ? "radiotray" : "usbrs").arg(state);
}

QString DialogAmbiente::temperatureName() const
{
    switch (probe) {
    case PROBE_AUTO:
        return tr("Temp. Auto");
    case PROBE_MANUAL:
        return tr("Temp. Manuale");
    case PROBE_MODULE:
        return tr("Temp. Mod.");
    default:
        return tr("Temp. Amb.");
    }
}

// A computed cell temperature is shown within the range the computation holds.
QString DialogAmbiente::storedTemperatureText(float value, bool cellTemperatureKnown) const
{
    // Only the automatic probe's value is computed; the others are shown as they are.
    if (probe != PROBE_AUTO)
        return valueText(value);
    if (!cellTemperatureKnown)
        return NoValue;
    // A value equal to a bound is shown as beyond it, since a held value no longer tells how far
    // it went.
    if (value <= CellTemperatureMin)
        return QStringLiteral("< ") + QString::number(CellTemperatureMin, 'f', 2);
    if (value >= CellTemperatureMax)
        return QStringLiteral("> ") + QString::number(CellTemperatureMax, 'f', 2);
    return valueText(value);
}

bool DialogAmbiente::remoteLink() const { return link == LINK_SERIAL || link == LINK_BLUETOOTH; }

void DialogAmbiente::showLinkState(int state, const QString& status)
{
    linkIconLabel->setPixmap(QPixmap(linkPicture(link, state)));
    statusLabel->setText(status);
    // Brings the new state to the screen at once, as the caller goes on without returning to the
    // event loop.
    processEvents();
}

void DialogAmbiente::activateRealTime()
{
    // The dialog may have been closed during the activation delay.
    if (!realTime || closing)
        return;
    if (remoteLink()) {
        const QString once = tr("Attivazione Collegamento.");
        const QString twice = tr("Attivazione Collegamento..");
        showLinkState(1, once);
        platform::sleepUs(500);
        // The unit is kept in the member from the start, so that exitDialog can disconnect it
        // while the connection is still being made.
        remoteUnit = new RemoteUnit(link, RemoteUnitSensitivity);
        showLinkState(2, twice);
        bool connected = connectRemoteUnit(
            remoteUnit,
            [&] {
                if (!closing)
                    showLinkState(ConnectingState, twice);
                // False once the dialog is closing, which tells connectRemoteUnit not to go on.
                return !closing;
            },
            [&] {
                showLinkState(2, once);
                platform::sleepUs(600);
                showLinkState(1, once);
            });
        // Checked before the result, so that closing the dialog is not reported as a missing unit.
        if (closing)
            return;
        if (!connected) {
            linkIconLabel->setPixmap(QPixmap(linkPicture(link, 1)));
            msgConnectionOff();
            return;
        }
        showLinkState(ConnectedState, tr("Collegamento Remoto..."));
        // showLinkState has run events again. Without this check the timer could start after
        // exitDialog had stopped it.
        if (closing)
            return;
    }
    // The first reading comes one period later; until then the labels keep their placeholders.
    readTimer->start(platform::scaledMs(ReadingPeriodMs));
}

void DialogAmbiente::readLocal(float* t, char* tValid, float* g, char* gValid)
{
    switch (probe) {
    // The temperature given to the constructor counts as a valid reading.
    case PROBE_MANUAL:
        *t = temperature, *tValid = 1;
        break;
    // Nothing is measured for the automatic probe: *tValid keeps the caller's 0 and the label
    // shows NoValue.
    case PROBE_AUTO:
        break;
    default:
        *t = temperatureAcquire(tValid, probeGain, probeOffset);
    }
    platform::sleepUs(1000);
    *g = irradiationAcquire(gValid);
}

// Irradiance is read before temperature, with events run around each request. An early return
// leaves the remaining outputs as the caller set them, which does no harm because the caller shows
// nothing once closing is set. The growing dots in the status text mark the progress.
void DialogAmbiente::readRemote(float* t, char* tValid, float* g, char* gValid)
{
    statusLabel->setText(tr("Collegamento Remoto."));
    processEvents();
    // exitDialog has disconnected the unit by now, so no further request may go to it.
    if (closing)
        return;
    *g = remoteUnit->getPirano(gValid);
    statusLabel->setText(tr("Collegamento Remoto.."));
    processEvents();
    if (closing)
        return;
    switch (probe) {
    case PROBE_AMBIENT:
        *t = remoteUnit->getTempAmbiente(tValid);
        break;
    case PROBE_MODULE:
        *t = remoteUnit->getTempModulo(tValid);
        break;
    case PROBE_MANUAL:
        *t = temperature, *tValid = 1;
        break;
    // The automatic probe has no remote reading either, so the temperature stays invalid.
    default:
        break;
    }
    statusLabel->setText(tr("Collegamento Remoto..."));
    processEvents();
}

void DialogAmbiente::readEnvPhisicMea()
{
    if (closing)
        return;
    // The zeroes matter: the reading functions leave values and flags untouched for a probe they
    // do not read.
    float t = 0.0f;
    float g = 0.0f;
    char tValid = 0;
    char gValid = 0;
    bool connected = true;
    if (!remoteLink()) {
        readLocal(&t, &tValid, &g, &gValid);
    } else if (remoteUnit && remoteUnit->isConnect()) {
        readRemote(&t, &tValid, &g, &gValid);
        // A unit that drops out halfway makes the whole reading void, even if the irradiance had
        // arrived.
        connected = !remoteUnit->lost;  // lost during the reading
    } else {
        connected = false;
    }
    if (!connected) {
        // Stopped before the notice, so that no further tick starts a reading while it is shown.
        // Nothing here starts the timer again: after a loss the dialog must be reopened to
        // measure.
        readTimer->stop();
        msgConnectionOff();
        temperatureLabel->setText(NoValue);
        irradianceLabel->setText(NoValue);
        // linkIconLabel exists here, because connected can become false only with a remote link.
        linkIconLabel->setPixmap(QPixmap(linkPicture(link, 1)));
        return;
    }
    // The dialog may have been closed during readRemote, leaving the values incomplete.
    if (!closing)
        showReadings(t, tValid, g, gValid);
}

void DialogAmbiente::showReadings(float t, bool tValid, float g, bool gValid)
{
    temperatureLabel->setText(tValid ? valueText(t) : NoValue);
    irradianceLabel->setText(gValid ? valueText(g) : NoValue);
}

void DialogAmbiente::msgConnectionOff()
{
    screenkit::showNotice(this, QMessageBox::Critical, tr("Non connessa o assente."), {}, tr("Unità Remota"));
}

void DialogAmbiente::exitDialog()
{
    // Set before anything else, so that an activation or reading interrupted by this call stops at
    // its next check.
    closing = true;
    readTimer->stop();
    // Only disconnected, not deleted: activateRealTime or readRemote may still be on the call
    // stack and use the object. The destructor deletes it.
    if (remoteLink() && remoteUnit)
        remoteUnit->disconnect();
    // Calls the base class directly, since this class's reject() leads back here and would recurse
    // without end. The dialog's result is therefore a rejection for OK as well.
    ScreenDialog::reject();
}

// Sends closing by other ways, such as Escape, through the same steps of stopping and
// disconnecting.
void DialogAmbiente::reject() { exitDialog(); }

void DialogAmbiente::keyPressEvent(QKeyEvent* event)
{
    // Tab and Backtab swap the focus between the two buttons.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        // If neither button has the focus, it stays where it is.
        if (okButton->hasFocus())
            cancelButton->setFocus();
        else if (cancelButton->hasFocus())
            okButton->setFocus();
    }
    // The base class gets each key, Tab and Backtab included, after the focus has moved.
    ScreenDialog::keyPressEvent(event);
}
