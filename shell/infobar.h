#pragma once
#include "storage/config.h"

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <QWidget>

class GpioKeyboard;
class QKeyEvent;
class QLabel;
class QTimer;

// The clock text of a display mode, date and time parted by separator;
// empty for an unknown mode.
QString clockText(int mode, const QDateTime& now, QChar separator = QLatin1Char(' '));

// The pictures of the power state: the status bar's, or the upright ones
// of the measuring screens' button bars.
enum class PowerIcons { Bar, Upright };

// The resource picture of a battery level 0 (full) .. 6; empty for any other.
QString batteryIcon(int level, PowerIcons icons = PowerIcons::Bar);
QString adapterIcon(PowerIcons icons = PowerIcons::Bar);

// One power check: the mains or battery icon on label, or, on a flat battery
// without mains, the lock-out over parent until mains returns. While a
// lock-out is open anywhere, no other check opens one.
void checkPowerSupply(QLabel* label, QWidget* parent, PowerIcons icons = PowerIcons::Bar);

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

// The low-battery lock-out: no buttons, no keys; holds the power board off
// for its lifetime and closes itself when mains power returns.
class DialogShutDown : public QDialog {
    Q_OBJECT
public:
    explicit DialogShutDown(QWidget* parent);
    ~DialogShutDown() override;

    // True while a lock-out exists.
    static bool isOpen();
    // Lock-outs made so far in this process.
    static int openings();

    QTimer* mainsTimer;

public slots:
    void powerSupplyChecked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
