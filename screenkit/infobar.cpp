/*
 * Builds the bar of icons, title and clock and keeps it current with two repeating timers. The
 * clock runs from construction, whereas the power check begins after a one-shot delay; until then
 * powerTimer is null. The configuration read at construction is the bar's own copy, and its tclock
 * selects what the clock shows.
 */
#include "screenkit/infobar.h"

#include "drivers/usbmount.h"
#include "embkeyboard/gpiokeyboard.h"
#include "platform/timescale.h"
#include "screenkit/pictures.h"
#include "screenkit/powercheck.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

namespace {
constexpr int ClockPeriodMs = 1000;
constexpr int PowerPeriodMs = 600;
constexpr int FirstPowerCheckMs = 2000;
}  // namespace

QString clockText(int mode, const QDateTime& now, QChar separator)
{
    const QString date = now.date().toString(QStringLiteral("d/MM/yy"));
    const QString time = now.time().toString(QStringLiteral("HH:mm"));
    switch (mode) {
    case CLOCK_DATE_TIME:
        return date + separator + time;
    case CLOCK_DATE:
        // The separator stays at the end even though no time follows it.
        return date + separator;
    case CLOCK_TIME:
        return time;
    default:
        return {};
    }
}

InfoBar::InfoBar(QWidget* parent) : QWidget(parent), powerTimer(nullptr)
{
    setObjectName(QStringLiteral("InfoBar"));
    // Must come before the first visualClock, which reads config.tclock.
    readConfigFile(&config);
    usb = usbMounted() != 0;

    powerLabel = new QLabel(this);
    powerLabel->setPixmap(screenkit::resourcePixmap(adapterIcon()));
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
    visualClock();
    clockTimer->start(platform::scaledMs(ClockPeriodMs));

    // With the bar as its context, the shot is dropped if the bar is destroyed first.
    QTimer::singleShot(platform::scaledMs(FirstPowerCheckMs), this, &InfoBar::attivaTimerPowerSupply);

    gpioKeyboard = new GpioKeyboard(this);
}

void InfoBar::setTitle(QString title) { titleLabel->setText(title); }

// No timer in this class looks at the mount again after construction, so a change has to be
// reported here.
void InfoBar::setUsb(bool mounted)
{
    usbLabel->setPixmap(mounted ? screenkit::resourcePixmap(QStringLiteral(":/icon/usb-info.png")) : QPixmap());
    usb = mounted;
}

void InfoBar::chooseDisplayClock(_displayClock mode)
{
    // Changes the copy in memory only; the redraw saves waiting up to a second for the next tick.
    config.tclock = mode;
    visualClock();
}

void InfoBar::attivaTimerPowerSupply()
{
    // Assigned before the first check so that visualPowerSupply can stop and restart it.
    powerTimer = new QTimer(this);
    connect(powerTimer, &QTimer::timeout, this, &InfoBar::visualPowerSupply);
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
    // The period counts from the end of the check: after one that lasts 5 s, the next comes 600 ms
    // after it returns.
    if (powerTimer)
        powerTimer->start(platform::scaledMs(PowerPeriodMs));
}
