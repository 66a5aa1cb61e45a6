#pragma once
#include "drivers/gpio.h"

#include <QWidget>

class QTimer;

// The key each front-panel line stands for, in polling order.
inline constexpr Qt::Key GpioKeyCodes[GPIO_KEY_COUNT] = {Qt::Key_Escape, Qt::Key_Up,   Qt::Key_Backtab,
                                                         Qt::Key_Return, Qt::Key_Down, Qt::Key_Tab};

// Front-panel key poller: an invisible child of a screen (or of its status
// bar) that reads the six key lines every 200 ms and sends the first pressed
// key to itself as a key press, so that the event climbs to the window's key
// handler. An unaccepted Return is followed by a Space.
class GpioKeyboard : public QWidget {
    Q_OBJECT
public:
    explicit GpioKeyboard(QWidget* parent);

    static constexpr int PollMs = 200;

public slots:
    // One poll; returns the last level read (0 when a key was sent).
    int slotKey();

private:
    bool sendKey(Qt::Key key);

    QTimer* timer;
};
