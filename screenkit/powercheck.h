#pragma once
#include <QDialog>
#include <QString>

class QKeyEvent;
class QLabel;
class QTimer;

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
    // Only mains power ends the lock-out: every other close is refused.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
