#pragma once
#include "storage/config.h"

#include <QDateTime>
#include <QString>
#include <QWidget>

class GpioKeyboard;
class QLabel;
class QTimer;

// The clock text of a display mode, date and time parted by separator;
// empty for an unknown mode.
QString clockText(int mode, const QDateTime& now, QChar separator = QLatin1Char(' '));

// The bar at the top of every full screen: power state, title, USB icon and
// clock, and the screen's front-panel key poller.
class InfoBar : public QWidget {
    Q_OBJECT
public:
    explicit InfoBar(QWidget* parent);

    void setTitle(QString title);
    void setUsb(bool mounted);
    void chooseDisplayClock(_displayClock mode);

    _configParam config;
    bool usb;
    QLabel* powerLabel;
    QLabel* clockLabel;
    QLabel* titleLabel;
    QTimer* clockTimer;
    QTimer* powerTimer;
    QLabel* usbLabel;
    GpioKeyboard* gpioKeyboard;

public slots:
    void attivaTimerPowerSupply();

private slots:
    void visualClock();
    void visualPowerSupply();
};
