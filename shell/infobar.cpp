/*
 * Keeps a screen's top bar current and locks the instrument while the battery is flat. Repeating
 * timers redraw the clock and, after an initial delay, run checkPowerSupply(), which shows an icon
 * or opens the lock-out dialog and waits in its event loop. That dialog polls for mains itself and
 * closes when it returns, letting the waiting check go on. Two counters shared by the whole
 * process record the lock-outs, so checks made for different screens do not stack them.
 */
#include "shell/infobar.h"

#include "drivers/ad7795.h"
#include "drivers/gpio.h"
#include "embkeyboard/gpiokeyboard.h"
#include "platform/screen.h"
#include "platform/timescale.h"
#include "usb/usbmount.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int ClockPeriodMs = 1000;
constexpr int PowerPeriodMs = 600;
constexpr int FirstPowerCheckMs = 2000;
constexpr int MainsPeriodMs = 600;

// Goes up and down with the dialog's lifetime, whereas lockOutsMade only grows.
int openLockOuts = 0;
int lockOutsMade = 0;
}  // namespace

// For 5 March 2024, 14:07 and a space, the modes give "5/03/24 14:07", "5/03/24 " and "14:07"; the
// date alone keeps the separator at its end.
QString clockText(int mode, const QDateTime& now, QChar separator)
{
    const QString date = now.date().toString(QStringLiteral("d/MM/yy"));
    const QString time = now.time().toString(QStringLiteral("HH:mm"));
    switch (mode) {
    case CLOCK_DATE_TIME:
        return date + separator + time;
    case CLOCK_DATE:
        return date + separator;
    case CLOCK_TIME:
        return time;
    default:
        return {};
    }
}

QString batteryIcon(int level, PowerIcons icons)
{
    static const char* const levels[] = {"full", "75", "50", "25", "15", "alert", "empty"};
    // Level 2 gives ":/icon/battery-50.png", or ":/icon/vbattery-50.png" for Upright. A level such
    // as 7 or -1 has no picture, and checkPowerSupply() takes the empty result as a flat battery.
    if (level < 0 || level >= int(std::size(levels)))
        return {};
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
    // Mains comes first: with it present, the battery level is not even asked for.
    if (isPowerSupply() != 0) {
        label->setPixmap(QPixmap(adapterIcon(icons)));
        return;
    }
    const QString icon = batteryIcon(batteryLevel(), icons);
    if (!icon.isEmpty()) {
        label->setPixmap(QPixmap(icon));
        return;
    }
    // exec() below runs an event loop, so timers of other bars keep firing during a lock-out and
    // arrive here.
    if (DialogShutDown::isOpen())
        return;
    auto* lockOut = new DialogShutDown(parent);
    lockOut->exec();
    delete lockOut;
}

InfoBar::InfoBar(QWidget* parent) : QWidget(parent), powerTimer(nullptr)
{
    setObjectName(QStringLiteral("InfoBar"));
    // The bar's own copy; chooseDisplayClock() changes only this one and writes nothing back.
    readConfigFile(&config);
    usb = usbMounted() != 0;

    powerLabel = new QLabel(this);
    // A placeholder until the first power check.
    powerLabel->setPixmap(QPixmap(adapterIcon()));
    clockLabel = new QLabel(tr(""), this);
    clockLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    titleLabel = new QLabel(tr(""), this);
    titleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    usbLabel = new QLabel(this);
    usbLabel->setPixmap(QPixmap());
    setUsb(usb);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(powerLabel);
    row->addStretch();
    row->addWidget(titleLabel);
    row->addStretch();
    row->addWidget(usbLabel);
    row->addWidget(clockLabel);

    clockTimer = new QTimer(this);
    connect(clockTimer, &QTimer::timeout, this, &InfoBar::visualClock);
    // Drawn once by hand, or the clock would stay blank for the first period.
    visualClock();
    clockTimer->start(platform::scaledMs(ClockPeriodMs));

    QTimer::singleShot(platform::scaledMs(FirstPowerCheckMs), this, &InfoBar::attivaTimerPowerSupply);

    gpioKeyboard = new GpioKeyboard(this);
}

void InfoBar::setTitle(QString title) { titleLabel->setText(title); }

void InfoBar::setUsb(bool mounted)
{
    usbLabel->setPixmap(mounted ? QPixmap(QStringLiteral(":/icon/usb-info.png")) : QPixmap());
    usb = mounted;
}

void InfoBar::chooseDisplayClock(_displayClock mode)
{
    config.tclock = mode;
    visualClock();
}

void InfoBar::attivaTimerPowerSupply()
{
    powerTimer = new QTimer(this);
    connect(powerTimer, &QTimer::timeout, this, &InfoBar::visualPowerSupply);
    // On a flat battery this call does not return until the lock-out has closed.
    visualPowerSupply();
    powerTimer->start(platform::scaledMs(PowerPeriodMs));
}

void InfoBar::visualClock() { clockLabel->setText(clockText(config.tclock, QDateTime::currentDateTime())); }

void InfoBar::visualPowerSupply()
{
    // The bar's own check is paused while its lock-out is open.
    if (powerTimer)
        powerTimer->stop();
    checkPowerSupply(powerLabel, this);
    // The period counts from the end of the check, however long a lock-out held it.
    if (powerTimer)
        powerTimer->start(platform::scaledMs(PowerPeriodMs));
}

DialogShutDown::DialogShutDown(QWidget* parent) : QDialog(parent, platform::PopupFlags)
{
    // Counted before exec(), so isOpen() is already true when the event loop starts.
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

    // Paired with powerDeviceStart(0) in the destructor, so the dialog has to be deleted, not just
    // closed.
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
    // close() ends the exec() in checkPowerSupply(), which then deletes the dialog.
    if (isPowerSupply() != 0)
        close();
}

// Only mains power ends the lock-out; not even a keyboard's Escape does.
void DialogShutDown::keyPressEvent(QKeyEvent* event) { event->accept(); }
