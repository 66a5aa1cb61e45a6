/*
 * Watches the front-panel lines with a timer and turns the first one at level 0 into a key press.
 * The timer rests while a key is being handled, and the next poll is due a full interval after the
 * handling ends.
 */
#include "embkeyboard/gpiokeyboard.h"

#include "platform/timescale.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

GpioKeyboard::GpioKeyboard(QWidget* parent) : QWidget(parent), timer(new QTimer(this))
{
    setObjectName(QStringLiteral("GPIOKeyboard"));
    // Never shown, so it cannot cover a control and take its touches.
    hide();
    if (!isKeyOpened())
        initKeyGpio();
    connect(timer, &QTimer::timeout, this, &GpioKeyboard::slotKey);
    timer->start(platform::scaledMs(PollMs));
}

int GpioKeyboard::slotKey()
{
    // Handling a key may run a nested event loop, in which a running timer would poll again.
    timer->stop();
    int level = 1;
    int line = 0;
    for (; line < GPIO_KEY_COUNT; ++line) {
        getGpioKey(line, &level);
        if (level == 0)
            break;
    }
    if (line < GPIO_KEY_COUNT) {
        // The handler may delete this poller, so members are used again only while the guard is
        // set.
        QPointer<GpioKeyboard> self(this);
        bool accepted = sendKey(GpioKeyCodes[line]);
        if (self && GpioKeyCodes[line] == Qt::Key_Return && !accepted)
            sendKey(Qt::Key_Space);
        if (!self)
            return level;
    }
    timer->start(platform::scaledMs(PollMs));
    return level;
}

// Sends key synchronously to the poller itself; true when someone accepted it.
bool GpioKeyboard::sendKey(Qt::Key key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), false, 1);
    QCoreApplication::sendEvent(this, &event);
    return event.isAccepted();
}
