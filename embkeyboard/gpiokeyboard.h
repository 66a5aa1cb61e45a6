#pragma once
#include "drivers/gpio.h"

#include <QWidget>

// The key each front-panel line stands for, in polling order.
inline constexpr Qt::Key GpioKeyCodes[GPIO_KEY_COUNT] = {Qt::Key_Escape, Qt::Key_Up,   Qt::Key_Backtab,
                                                         Qt::Key_Return, Qt::Key_Down, Qt::Key_Tab};

// Front-panel key poller: an invisible child of a screen (or of its status
// bar) through which the key lines reach the screen. One clock, shared by all
// pollers, reads the six lines every 200 ms and hands the first pressed key
// to the poller of the topmost window that has one; that poller sends it to
// itself as a key press, so that the event climbs to the window's key
// handler. Pollers of covered windows, and of a window busy with its key, do
// not act. An unaccepted Return is followed by a Space.
//
// The clock also keeps a window active: when the active window closes, the
// topmost of the remaining gets active again, with its focus.
class GpioKeyboard : public QWidget {
    Q_OBJECT
public:
    explicit GpioKeyboard(QWidget* parent);
    ~GpioKeyboard() override;

    static constexpr int PollMs = 200;
    // The object name of the clock's timer.
    static constexpr const char* PollTimerName = "GPIOKeyPoll";

    // True while this poller's key is being handled.
    bool isHandlingKey() const { return busy; }

public slots:
    // One poll of the lines by this poller alone; returns the last level
    // read (0 when a key was sent).
    int slotKey();

private:
    // The first pressed line in polling order, else -1; level is the last
    // level read.
    static int pressedLine(int* level);
    // Sends the key of line, and a Space after an unaccepted Return.
    void sendLineKey(int line);
    bool sendKey(Qt::Key key);

    bool busy = false;
    friend class KeyClock;
};
