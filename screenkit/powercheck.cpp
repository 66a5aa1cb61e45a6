/*
 * Turns the mains and battery readings into a picture on a label or, when neither gives one, into
 * a modal dialog that blocks the caller. The dialog polls for mains on its own timer and refuses
 * to close without it. A counter raised in its constructor and lowered in its destructor tells
 * later checks that one is already open.
 */
#include "screenkit/powercheck.h"

#include "drivers/ad7795.h"
#include "drivers/gpio.h"
#include "platform/screen.h"
#include "platform/timescale.h"
#include "screenkit/pictures.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int MainsPeriodMs = 600;

int openLockOuts = 0;
int lockOutsMade = 0;
}  // namespace

QString batteryIcon(int level, PowerIcons icons)
{
    static const char* const levels[] = {"full", "75", "50", "25", "15", "alert", "empty"};
    if (level < 0 || level >= int(std::size(levels)))
        return {};
    // Level 2 gives ":/icon/battery-50.png" for the bar and ":/icon/vbattery-50.png" for the
    // upright set.
    return QStringLiteral(":/icon/%1battery-%2.png")
        .arg(icons == PowerIcons::Upright ? QStringLiteral("v") : QString(), QLatin1String(levels[level]));
}

QString adapterIcon(PowerIcons icons)
{
    return icons == PowerIcons::Upright ? QStringLiteral(":/icon/vac-adapter.png")
                                        : QStringLiteral(":/icon/ac-adapter.png");
}

void checkPowerSupply(QLabel* label, QWidget* parent, PowerIcons icons)
{
    if (isPowerSupply() != 0) {
        label->setPixmap(screenkit::resourcePixmap(adapterIcon(icons)));
        return;
    }
    const QString icon = batteryIcon(batteryLevel(), icons);
    // A level outside 0 to 6 has no path, and that leads on to the lock-out; level 6 still shows
    // its picture.
    if (!icon.isEmpty()) {
        label->setPixmap(screenkit::resourcePixmap(icon));
        return;
    }
    // exec() below runs an event loop, so a timer can start another check before this one returns.
    if (DialogShutDown::isOpen())
        return;
    auto* lockOut = new DialogShutDown(parent);
    lockOut->exec();
    delete lockOut;
}

DialogShutDown::DialogShutDown(QWidget* parent) : QDialog(parent, platform::PopupFlags)
{
    ++openLockOuts;
    ++lockOutsMade;
    setWindowTitle(tr("Batteria"));
    auto* picture = new QLabel(this);
    picture->setPixmap(QPixmap(QStringLiteral(":/icon/alert-big.png")));
    auto* texts = new QVBoxLayout;
    texts->addWidget(new QLabel(tr("Batteria Insufficiente."), this));
    texts->addWidget(new QLabel(tr("Ricaricare la batteria."), this));
    auto* row = new QHBoxLayout;
    row->addWidget(picture);
    row->addStretch();
    row->addLayout(texts);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);

    powerDeviceStart(1);
    mainsTimer = new QTimer(this);
    connect(mainsTimer, &QTimer::timeout, this, &DialogShutDown::powerSupplyChecked);
    mainsTimer->start(platform::scaledMs(MainsPeriodMs));
}

DialogShutDown::~DialogShutDown()
{
    powerDeviceStart(0);
    --openLockOuts;
}

bool DialogShutDown::isOpen() { return openLockOuts > 0; }

int DialogShutDown::openings() { return lockOutsMade; }

void DialogShutDown::powerSupplyChecked()
{
    // close() ends in reject(), which reads the mains again; if that reading disagrees, the dialog
    // stays and the next tick tries again.
    if (isPowerSupply() != 0)
        close();
}

// A window manager's close and Escape both come here.
void DialogShutDown::reject()
{
    if (isPowerSupply() != 0)
        QDialog::reject();
}

// Only mains power ends the lock-out; not even a keyboard's Escape does.
void DialogShutDown::keyPressEvent(QKeyEvent* event) { event->accept(); }
