#include "embkeyboard/gpiokeyboard.h"

#include "platform/timescale.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace {

// Whether window takes part in the stacking of the instrument's windows
// (screens, pop-ups and boxes; not menus, combo lists or tool tips).
bool isStackedWindow(const QWidget* window)
{
    const Qt::WindowType type = window->windowType();
    return window->isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

}  // namespace

// The one clock of the key lines, and the instrument's windows in the order
// they were shown: the last visible one is on top.
class KeyClock : public QObject {
public:
    KeyClock() : QObject(qApp)
    {
        timer.setObjectName(QLatin1String(GpioKeyboard::PollTimerName));
        connect(&timer, &QTimer::timeout, this, &KeyClock::poll);
        qApp->installEventFilter(this);
        // The window system may activate a window that has closed meanwhile.
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
            QMetaObject::invokeMethod(this, [this] { keepActive(nullptr); }, Qt::QueuedConnection);
        });
    }

    void add(GpioKeyboard* poller)
    {
        pollers.removeAll(nullptr);
        pollers.append(poller);
        if (!timer.isActive())
            timer.start(platform::scaledMs(GpioKeyboard::PollMs));
    }

    void remove(GpioKeyboard* poller)
    {
        pollers.removeAll(poller);
        pollers.removeAll(nullptr);
        if (pollers.isEmpty())
            timer.stop();
    }

    // The first poller of the topmost visible window that has one; windows
    // shown before the clock existed lie beneath all others.
    GpioKeyboard* keyPoller()
    {
        stack.removeAll(nullptr);
        for (auto window = stack.crbegin(); window != stack.crend(); ++window)
            if (GpioKeyboard* poller = firstPollerOf(*window))
                return poller;
        for (const QPointer<GpioKeyboard>& poller : pollers)
            if (poller && poller->window()->isVisible())
                return poller;
        return nullptr;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::Hide && type != QEvent::WindowActivate)
            || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!isStackedWindow(widget))
            return false;
        // Activation raises a window, unless a modal window holds it beneath.
        QWidget* modal = QApplication::activeModalWidget();
        if (type == QEvent::WindowActivate && modal && modal != widget)
            return false;
        stack.removeAll(widget);
        if (type == QEvent::Hide)
            keepActive(widget);
        else
            stack.append(widget);
        return false;
    }

private:
    GpioKeyboard* firstPollerOf(const QWidget* window) const
    {
        if (!window->isVisible())
            return nullptr;
        for (const QPointer<GpioKeyboard>& poller : pollers)
            if (poller && poller->window() == window)
                return poller;
        return nullptr;
    }

    // Reads the lines for the key window's poller. The key is handed over
    // from the event loop, so that the clock goes on in the loops of the
    // screens the key opens; by then the poller must still be on top and
    // its window not handling a key.
    void poll()
    {
        const int period = platform::scaledMs(GpioKeyboard::PollMs);
        if (timer.interval() != period)
            timer.setInterval(period);
        QPointer<GpioKeyboard> poller = keyPoller();
        if (!poller || handlingKey(poller->window()))
            return;
        int level = 1;
        const int line = GpioKeyboard::pressedLine(&level);
        if (line < 0)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, poller, line] {
                if (poller && keyPoller() == poller && !handlingKey(poller->window()))
                    poller->sendLineKey(line);
            },
            Qt::QueuedConnection);
    }

    bool handlingKey(const QWidget* window) const
    {
        for (const QPointer<GpioKeyboard>& poller : pollers)
            if (poller && poller->window() == window && poller->isHandlingKey())
                return true;
        return false;
    }

    // When no visible window is active (the active one has closed), the
    // topmost of the others is made active, so that its focus shows and the
    // keys move it again.
    void keepActive(const QWidget* closed)
    {
        QWidget* active = QApplication::activeWindow();
        if (active && active != closed && active->isVisible())
            return;
        stack.removeAll(nullptr);
        for (auto window = stack.crbegin(); window != stack.crend(); ++window) {
            if (*window != closed && (*window)->isVisible()) {
                QApplication::setActiveWindow(*window);
                (*window)->activateWindow();
                return;
            }
        }
    }

    QTimer timer;
    QList<QPointer<GpioKeyboard>> pollers;
    QList<QPointer<QWidget>> stack;
};

namespace {

QPointer<KeyClock>& theClock()
{
    static QPointer<KeyClock> clock;
    return clock;
}

KeyClock& keyClock()
{
    if (!theClock())
        theClock() = new KeyClock;
    return *theClock();
}

}  // namespace

GpioKeyboard::GpioKeyboard(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("GPIOKeyboard"));
    // Never shown, so it cannot cover a control and take its touches.
    hide();
    if (!isKeyOpened())
        initKeyGpio();
    keyClock().add(this);
}

GpioKeyboard::~GpioKeyboard()
{
    if (theClock())
        theClock()->remove(this);
}

int GpioKeyboard::pressedLine(int* level)
{
    *level = 1;
    for (int line = 0; line < GPIO_KEY_COUNT; ++line) {
        getGpioKey(line, level);
        if (*level == 0)
            return line;
    }
    return -1;
}

int GpioKeyboard::slotKey()
{
    int level = 1;
    const int line = pressedLine(&level);
    if (line >= 0)
        sendLineKey(line);
    return level;
}

void GpioKeyboard::sendLineKey(int line)
{
    QPointer<GpioKeyboard> self(this);
    busy = true;
    const bool accepted = sendKey(GpioKeyCodes[line]);
    if (self && GpioKeyCodes[line] == Qt::Key_Return && !accepted)
        sendKey(Qt::Key_Space);
    if (self)
        busy = false;
}

// Sends key synchronously to the poller itself; true when someone accepted it.
bool GpioKeyboard::sendKey(Qt::Key key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), false, 1);
    QCoreApplication::sendEvent(this, &event);
    return event.isAccepted();
}
