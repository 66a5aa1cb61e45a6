/*
 * Works the application's screens as a person at the instrument would, with keys, touches and
 * typed text, and reads back what they show. A modal window blocks the code that opens it, so a
 * test arranges the answer first, keeps the returned handle or object, and then opens the window;
 * a timer finds the window from within its event loop. Keys travel through simulated GPIO nodes in
 * one directory shared by the whole process, and event filters on the application notice when a
 * poller has seen them. The last functions compare drawings to find text that is cut off or
 * covered.
 */
#include "tests/kit/screentest.h"

#include "screenkit/look.h"
#include "shell/startup.h"

#include "embkeyboard/embkeyboard.h"
#include "embkeyboard/gpiokeyboard.h"
#include "embkeyboard/qkeypushbutton.h"
#include "platform/timescale.h"
#include "sim/devices.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSet>
#include <QMenu>
#include <QPainter>
#include <QProgressDialog>
#include <QStyleOptionMenuItem>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <string>

namespace screentest {
namespace {

constexpr int WaitMs = testkit::WaitMs;
constexpr int LookMs = 5;
constexpr int ActiveMs = 500;

// Null until openKeyLines() makes the directory.
QTemporaryDir*& keyRoot()
{
    static QTemporaryDir* dir = nullptr;
    return dir;
}

using sim::AtRoot;

// The index found in GpioKeyCodes is also used for sim::KeyNodes, so the two tables must keep the
// same order. An unknown key ends the program.
int lineOf(Qt::Key key)
{
    for (int line = 0; line < GPIO_KEY_COUNT; ++line)
        if (GpioKeyCodes[line] == key)
            return line;
    qFatal("screentest: no front-panel key %x", unsigned(key));
    return -1;
}

// Releases the line as soon as a poller sends key; delivered when that
// poller belongs to window.
class PressWatch : public QObject {
public:
    PressWatch(Qt::Key key, QWidget* window) : key(key), window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter returns false on each path, so the event still reaches its receiver.
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != key)
            return false;
        auto* poller = qobject_cast<GpioKeyboard*>(watched);
        if (!poller || sent)
            return false;
        sent = true;
        // Without a window, a poller anywhere counts as the right one.
        delivered = !window || poller->window() == window;
        // The line goes up before the key press is delivered, so even a handler that runs its own
        // event loop finds the key released and gets no repeats from it.
        setKeyDown(key, false);
        loop.quit();
        return false;
    }

    const Qt::Key key;
    const QPointer<QWidget> window;
    bool sent = false;
    bool delivered = false;
    QEventLoop loop;
};

// Looks for a modal window from the event loop until act has run on one.
class ModalWatch : public QObject {
public:
    // The application is the parent, as the watch must outlive the call that makes it; it deletes
    // itself when it is done.
    ModalWatch(std::function<bool(QWidget*)> accepts, std::function<void(QWidget*)> act,
               const std::shared_ptr<bool>& handle)
        : QObject(qApp), accepts(std::move(accepts)), act(std::move(act)), handle(handle)
    {
        clock.start();
        connect(&timer, &QTimer::timeout, this, &ModalWatch::look);
        timer.start(LookMs);
    }

private:
    void look()
    {
        // The caller has dropped its handle, which cancels the watch: act may refer to things that
        // are gone by now.
        if (handle.expired()) {
            timer.stop();
            deleteLater();
            return;
        }
        QWidget* modal = activeModal();
        // Acted on once active, as a person would see it; a window the
        // platform has not activated by ActiveMs (a busy machine) is
        // activated first, so that its focus and keys work as on screen.
        if (modal && modal->isVisible() && (modal->isActiveWindow() || clock.elapsed() > ActiveMs) && accepts(modal)) {
            // The timer stops before act runs, because act may enter an event loop of its own,
            // where a further timeout would act on the window a second time.
            timer.stop();
            *handle.lock() = true;
            if (!modal->isActiveWindow())
                QApplication::setActiveWindow(modal);
            act(modal);
            deleteLater();
        } else if (clock.elapsed() > WaitMs) {
            // Giving up leaves the handle's value false, which tells the caller that no window was
            // accepted.
            timer.stop();
            deleteLater();
        }
    }

    std::function<bool(QWidget*)> accepts;
    std::function<void(QWidget*)> act;
    // Weak, so that the watch does not keep alive the very handle whose end cancels it.
    std::weak_ptr<bool> handle;
    QTimer timer;
    QElapsedTimer clock;
};

}  // namespace

bool prepareScreens()
{
    setupApplicationLook(*qApp);
    return openKeyLines();
}

bool openKeyLines()
{
    if (keyRoot())
        return true;
    // Lines opened earlier would not lead to the nodes made below, and key presses written there
    // would go unseen.
    if (isKeyOpened()) {
        qWarning("screentest: the key lines were opened before the kit's key root");
        return false;
    }
    keyRoot() = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/merido-keys-XXXXXX"));
    if (!keyRoot()->isValid())
        return false;
    // The nodes must exist before initKeyGpio() opens them, and both steps run with the key
    // directory as root. Level 1 is a released key; setKeyDown() writes 0 for a pressed one.
    AtRoot at(keyRoot()->path().toStdString());
    for (const char* node : sim::KeyNodes)
        sim::createNode(node, "direction=in level=1");
    initKeyGpio();
    return true;
}

void onKeyLines(const std::function<void()>& f)
{
    // When the lines cannot be opened, f does not run at all.
    if (!openKeyLines())
        return;
    AtRoot at(keyRoot()->path().toStdString());
    f();
}

void setKeyDown(Qt::Key key, bool down)
{
    onKeyLines([&] { sim::setGpioLevel(sim::KeyNodes[lineOf(key)], down ? 0 : 1); });
}

bool pressKey(Qt::Key key, QWidget* screen)
{
    // An open modal window comes before the active window, since it is the one that takes input.
    if (!screen)
        screen = activeModal() ? activeModal() : QApplication::activeWindow();
    PressWatch watch(key, screen ? screen->window() : nullptr);
    qApp->installEventFilter(&watch);
    // Ends the wait when no poller reacts. The loop is the timer's context object, so a timeout
    // that comes after this function has returned is dropped.
    QTimer::singleShot(WaitMs, &watch.loop, &QEventLoop::quit);
    setKeyDown(key, true);
    watch.loop.exec();
    qApp->removeEventFilter(&watch);
    // After a timeout the filter has not released the key, and it would stay down for the next
    // test.
    if (!watch.sent)
        setKeyDown(key, false);
    // False also when the key was sent, but by a poller of another window.
    return watch.delivered;
}

namespace {

// Counts poll periods: a period ends when a poll timer that fired in it
// fires again; at the end of the last, the key is released before that poll.
class PollWatch : public QObject {
public:
    PollWatch(Qt::Key key, int polls) : key(key), polls(polls) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Timer || watched->objectName() != QLatin1String(GpioKeyboard::PollTimerName)
            || done == polls)
            return false;
        // With timers A and B firing as A B A B A and polls at 2, the second A ends the first
        // period and the third A ends the second. Each timer has then polled twice with the key
        // down.
        if (fired.contains(watched)) {
            fired.clear();
            if (++done == polls) {
                // This runs ahead of the timer event's delivery, so the poll that follows already
                // finds the key up.
                setKeyDown(key, false);
                loop.quit();
                return false;
            }
        }
        // The firing that closes one period is also the first of the next.
        fired.insert(watched);
        return false;
    }

    const Qt::Key key;
    const int polls;
    int done = 0;
    QSet<QObject*> fired;
    QEventLoop loop;
};

// Whether a poller has sent one of keys since it was made.
class SentWatch : public QObject {
public:
    explicit SentWatch(std::initializer_list<Qt::Key> keys) : keys(keys) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && qobject_cast<GpioKeyboard*>(watched)
            && keys.contains(Qt::Key(static_cast<QKeyEvent*>(event)->key())))
            sent = true;
        return false;
    }

    const QList<Qt::Key> keys;
    bool sent = false;
};

}  // namespace

int holdForPolls(Qt::Key key, int polls)
{
    PollWatch watch(key, polls);
    qApp->installEventFilter(&watch);
    // Without a poll timer to count, the wait ends here and the result is smaller than polls.
    QTimer::singleShot(WaitMs, &watch.loop, &QEventLoop::quit);
    setKeyDown(key, true);
    watch.loop.exec();
    qApp->removeEventFilter(&watch);
    // Needed after a timeout; otherwise the filter has released the key already.
    setKeyDown(key, false);
    return watch.done;
}

void holdKeys(std::initializer_list<Qt::Key> keys, int ms)
{
    // Made before the keys go down, so that an early key press is not missed.
    SentWatch watch(keys);
    // No event runs between these calls, so pollers driven by the event loop find all the keys
    // down together.
    for (Qt::Key key : keys)
        setKeyDown(key, true);
    runFor(platform::scaledMs(ms));
    // On a slow machine the time may pass before a poller has reacted. The keys then stay down
    // until one of them is sent or WaitMs is over, as a release now would lose the press.
    if (!QTest::qWaitFor([&] { return watch.sent; }, WaitMs))
        qWarning("screentest: no poller sent the held keys");
    for (Qt::Key key : keys)
        setKeyDown(key, false);
}

void runFor(int ms)
{
    QEventLoop loop;
    // A coarse timer could fire somewhat early or late.
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void touch(QWidget* widget, QPoint position)
{
    // The press alone may close and delete the widget; the release is then left out.
    QPointer<QWidget> target(widget);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, position);
    if (target)
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, position);
}

QAbstractButton* buttonWithText(QWidget* screen, const QString& text)
{
    // Visibility is judged relative to screen, so a button counts even while screen itself is not
    // shown.
    for (QAbstractButton* button : screen->findChildren<QAbstractButton*>())
        if (button->text() == text && button->isVisibleTo(screen))
            return button;
    return nullptr;
}

QWidget* activeModal() { return QApplication::activeModalWidget(); }

std::shared_ptr<bool> whenModal(const std::function<bool(QWidget*)>& accepts,
                                const std::function<void(QWidget*)>& act)
{
    auto handle = std::make_shared<bool>(false);
    // The watch belongs to the application from here on. The caller must keep the returned handle
    // for as long as it wants the window to be looked for.
    new ModalWatch(accepts, act, handle);
    return handle;
}

namespace {

void fillSeen(BoxSeen* fill, QMessageBox* box)
{
    fill->shown = true;
    fill->title = box->windowTitle();
    fill->text = box->text();
    fill->informativeText = box->informativeText();
    fill->icon = box->icon();
    fill->buttons = box->standardButtons();
    fill->defaultButton = box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
    fill->flags = box->windowFlags();
    fill->active = QApplication::activeModalWidget() == box;
    if (QWidget* screen = box->parentWidget())
        for (QProgressDialog* progress : screen->findChildren<QProgressDialog*>())
            if (progress->isVisible()) {
                // With several visible progress dialogs, the value of the first one found is kept.
                if (!fill->overProgress)
                    fill->progressValue = progress->value();
                fill->overProgress = true;
            }
    // Each visible message box adds one, the box being recorded included.
    for (QWidget* window : QApplication::topLevelWidgets())
        fill->openBoxes += qobject_cast<QMessageBox*>(window) && window->isVisible();
}

// A touch on button, else the result -1.
void answer(QMessageBox* box, QMessageBox::StandardButton button)
{
    if (QAbstractButton* chosen = box->button(button))
        touch(chosen);
    else
        box->done(-1);
}

void answerBoxesInto(const std::shared_ptr<Answers>& seen, int left, const QString& shot,
                     QMessageBox::StandardButton button)
{
    if (left == 0)
        return;
    // A strong reference in the callback would keep the answers, and with them the watch handles,
    // alive after the test has dropped them.
    std::weak_ptr<Answers> weak = seen;
    seen->watches.push_back(whenModal<QMessageBox>([weak, left, shot, button](QMessageBox* box) {
        std::shared_ptr<Answers> seen = weak.lock();
        if (!seen)
            return;
        // Recorded before the answer, because the box may be gone once it is closed.
        BoxSeen b;
        fillSeen(&b, box);
        seen->boxes.append(b);
        if (!shot.isEmpty())
            testkit::saveScreenshot(box, shot);
        // The next watch is set before this box is answered, since the answer may lead straight to
        // another box. A count of 3 passes on 2, 1 and 0, where the chain ends; the empty name
        // means that just the first box is saved as a picture.
        answerBoxesInto(seen, left - 1, {}, button);
        answer(box, button);
    }));
}

}  // namespace

QStringList BoxesSeen::texts() const
{
    QStringList all;
    for (const BoxSeen& box : boxes)
        all << box.text;
    return all;
}

QStringList BoxesSeen::titles() const
{
    QStringList all;
    for (const BoxSeen& box : boxes)
        all << box.title;
    return all;
}

QList<QMessageBox::Icon> BoxesSeen::icons() const
{
    QList<QMessageBox::Icon> all;
    for (const BoxSeen& box : boxes)
        all << box.icon;
    return all;
}

EveryBox::EveryBox() { QTimer::singleShot(LookMs, this, &EveryBox::look); }

void EveryBox::look()
{
    // A timer of its own for each look, so that boxes opened while onBox
    // runs are seen too.
    QTimer::singleShot(LookMs, this, &EveryBox::look);
    auto* box = qobject_cast<QMessageBox*>(activeModal());
    // The box whose onBox is running is still open and would otherwise be taken again at the next
    // look.
    if (!box || box == answering || !box->isVisible())
        return;
    // onBox may open a second box, which a nested look() answers. Putting the outer one back
    // afterwards keeps it from being answered twice.
    QMessageBox* outer = answering;
    answering = box;
    BoxSeen seen;
    fillSeen(&seen, box);
    boxes.append(seen);
    // onBox may close the box itself and so delete it.
    QPointer<QMessageBox> alive(box);
    if (onBox)
        onBox(box);
    if (alive)
        answer(box, QMessageBox::Ok);
    answering = outer;
}

std::shared_ptr<BoxSeen> answerNextBox(QMessageBox::StandardButton button)
{
    auto seen = std::make_shared<BoxSeen>();
    // A plain pointer is enough: seen owns the watch's handle, so when seen goes, the callback is
    // no longer run. Capturing seen itself would keep that handle alive.
    BoxSeen* fill = seen.get();
    seen->watch = whenModal<QMessageBox>([fill, button](QMessageBox* box) {
        fillSeen(fill, box);
        answer(box, button);
    });
    return seen;
}

std::shared_ptr<Answers> answerBoxes(int count, const QString& shot, QMessageBox::StandardButton button)
{
    auto seen = std::make_shared<Answers>();
    answerBoxesInto(seen, count, shot, button);
    return seen;
}

// The caller must keep the timer, as destroying it ends the watch. The sweep is recognised by the
// label of a visible progress dialog.
std::unique_ptr<QTimer> duringSweep(const std::function<void()>& act)
{
    auto timer = std::make_unique<QTimer>();
    QTimer* watch = timer.get();
    QObject::connect(watch, &QTimer::timeout, [watch, act] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<QProgressDialog*>(w);
            if (progress && progress->isVisible() && progress->labelText() == QLatin1String("Misura Modulo...")) {
                // Stopped first, so that act runs once even if it enters an event loop.
                watch->stop();
                act();
                // act may have closed windows, so the rest of the list is not looked at.
                return;
            }
        }
    });
    watch->start(2);
    return timer;
}

QKeyPushButton* keyOf(EmbKeyboard* keyboard, const QString& label)
{
    // Shown text wins over object names: all keys are tried by text before any is tried by name.
    // Keys without text are passed over, so an empty label does not match them there.
    const QList<QKeyPushButton*> keys = keyboard->findChildren<QKeyPushButton*>();
    for (QKeyPushButton* key : keys)
        if (!key->text().isEmpty() && key->text() == label)
            return key;
    for (QKeyPushButton* key : keys)
        if (key->objectName() == label)
            return key;
    return nullptr;
}

bool touchKey(EmbKeyboard* keyboard, const QString& label)
{
    QKeyPushButton* key = keyOf(keyboard, label);
    if (!key || !key->isEnabled())
        return false;
    touch(key);
    return true;
}

bool typeText(EmbKeyboard* keyboard, const QString& text)
{
    const QString modeKey = QString::fromLatin1(EmbKeyboard::KeyPadName);
    // Only a key that shows the character types it (a letter key shows its
    // keypad symbol in keypad mode).
    auto touchShown = [keyboard](const QString& label) {
        const QList<QKeyPushButton*> keys = keyboard->findChildren<QKeyPushButton*>();
        for (QKeyPushButton* key : keys)
            if (key->text() == label && key->isEnabled()) {
                touch(key);
                return true;
            }
        return false;
    };
    for (QChar character : text) {
        const QString label(character);
        // Up to three modes: the keypad, and the letters in either case.
        bool typed = touchShown(label);
        // A capital typed while the keypad is up may need two attempts: the first returns to the
        // letters, the second changes their case. A character found in no mode makes the function
        // return false, with the text before it already typed.
        for (int attempt = 0; !typed && attempt < 3; ++attempt) {
            // The mode key names the mode it leads to, so any other text on it means that the
            // keypad is up.
            bool keypadShown = keyOf(keyboard, modeKey)->text() != EmbKeyboard::tr(EmbKeyboard::KeyPadName);
            if (keypadShown || !character.isLetter())
                touchKey(keyboard, modeKey);
            else
                touchKey(keyboard, QString::fromLatin1(EmbKeyboard::CapsName));
            typed = touchShown(label);
        }
        if (!typed)
            return false;
    }
    return true;
}

void clearText(EmbKeyboard* keyboard)
{
    // From the end of the text, Back can reach every character.
    keyboard->lineEdit->end(false);
    while (!keyboard->lineEdit->text().isEmpty())
        touchKey(keyboard, QString::fromLatin1(EmbKeyboard::BackName));
}

std::shared_ptr<KeyboardSeen> answerNextKeyboard(const QString& text, bool accept)
{
    auto seen = std::make_shared<KeyboardSeen>();
    KeyboardSeen* fill = seen.get();
    seen->watch = whenModal<EmbKeyboard>([fill, text, accept](EmbKeyboard* keyboard) {
        // The state is read before clearText() and typeText() change it.
        fill->shown = true;
        fill->title = keyboard->windowTitle();
        fill->text = keyboard->lineEdit->text();
        fill->keypad = keyOf(keyboard, QStringLiteral("1")) != nullptr;
        clearText(keyboard);
        fill->typed = typeText(keyboard, text);
        // The closing key is touched even when typing failed; typed tells the caller about that.
        touchKey(keyboard, QString::fromLatin1(accept ? EmbKeyboard::EnterName : EmbKeyboard::EscName));
    });
    return seen;
}

namespace {

template <class T>
QStringList visibleTexts(QWidget* screen)
{
    QStringList texts;
    for (T* widget : screen->findChildren<T*>())
        if (widget->isVisibleTo(screen))
            texts << widget->text();
    return texts;
}

}  // namespace

QStringList labelTexts(QWidget* screen) { return visibleTexts<QLabel>(screen); }

QStringList buttonTexts(QWidget* screen) { return visibleTexts<QAbstractButton>(screen); }

QStringList comboTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int k = 0; k < combo->count(); ++k)
        texts << combo->itemText(k);
    return texts;
}

QStringList listTexts(const QListWidget* list)
{
    QStringList texts;
    for (int k = 0; k < list->count(); ++k)
        texts << list->item(k)->text();
    return texts;
}

QStringList menuTexts(QMenu* menu)
{
    QStringList texts;
    // Separators get an entry of their own, so that positions in the list match those in the menu.
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

namespace {

// initStyleOption() is protected in QMenu. Naming it here makes it accessible, and the pointer
// taken still has QMenu's member type, so it can be called on a plain QMenu.
struct MenuOption : QMenu {
    using QMenu::initStyleOption;
};

QImage drawnMenuItem(QMenu* menu, QAction* action, QSize size)
{
    QStyleOptionMenuItem option;
    (menu->*(&MenuOption::initStyleOption))(&option, action);
    // The item's own rectangle gives way to the requested size, which lets cutMenuTexts() draw it
    // wider than the menu is.
    option.rect = QRect(QPoint(0, 0), size);
    // A highlight would change the background and count as ink.
    option.state &= ~QStyle::State_Selected;
    QImage image(size, QImage::Format_RGB32);
    image.fill(menu->palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.setFont(menu->font());
    menu->style()->drawControl(QStyle::CE_MenuItem, &option, &painter, menu);
    return image;
}

// The rightmost column of image, left of limit, that differs from its
// background (the top left pixel); -1 when none does.
int lastInkColumn(const QImage& image, int limit)
{
    const QRgb background = image.pixel(0, 0);
    for (int x = std::min(limit, image.width()) - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != background)
                return x;
    return -1;
}

}  // namespace

QStringList cutMenuTexts(QMenu* menu)
{
    // The far right of the wide drawing, where a submenu's arrow goes.
    constexpr int ArrowRoom = 32;
    constexpr int Wider = 400;
    // Gives the items their final geometry even when the menu has not been shown.
    menu->ensurePolished();
    menu->adjustSize();
    QStringList cut;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        // Each item is drawn at its real size and again with 400 pixels to spare; its text is
        // whole when both drawings agree as far as the text reaches.
        const QSize size = menu->actionGeometry(action).size();
        const QImage drawn = drawnMenuItem(menu, action, size);
        const QImage wide = drawnMenuItem(menu, action, size + QSize(Wider, 0));
        // For an item 100 pixels wide the search starts at column 467 of 500, left of the arrow.
        // Ink ending at column 120 means cut text; ending at column 80, it leaves columns 0 to 80
        // to compare. Without ink the result is -1 and nothing is compared.
        const int textEnd = lastInkColumn(wide, size.width() + Wider - ArrowRoom);
        // An arrow over the text, too, makes the two drawings differ.
        bool whole = textEnd < size.width();
        for (int x = 0; whole && x <= textEnd; ++x)
            for (int y = 0; whole && y < size.height(); ++y)
                whole = drawn.pixel(x, y) == wide.pixel(x, y);
        if (!whole || size.width() == 0)
            cut << action->text();
    }
    return cut;
}

int measuredScrollRange(QListWidget* list)
{
    // A plain list with the same font, size and texts shows what range Qt itself works out, for
    // comparison with the one that list has.
    QListWidget plain;
    plain.setFont(list->font());
    plain.setFixedSize(list->size());
    for (int row = 0; row < list->count(); ++row)
        plain.addItem(list->item(row)->text());
    plain.show();
    // Lays the items out at once; the scroll range would otherwise wait for the event loop.
    plain.doItemsLayout();
    return plain.horizontalScrollBar()->maximum();
}

double labelKept(const QImage& without, const QImage& with, int margin)
{
    // Ink stands out from the background by far more than a focus tint or
    // a shade of a gradient.
    constexpr int InkContrast = 96;
    constexpr int SameInk = 48;
    // The margin leaves out the frame, whose pixels are not part of the label. Pictures of
    // different sizes, or a margin that leaves nothing, give 0.
    const QRect inside = without.rect().adjusted(margin, margin, -margin, -margin);
    if (with.size() != without.size() || inside.isEmpty())
        return 0.0;
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[without.pixel(x, y)];
    // The commonest colour is taken as the background, which holds as long as no colour of the
    // label covers more pixels.
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    int ink = 0;
    int kept = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const int grey = qGray(without.pixel(x, y));
            // On a white background (255) a grey of 180 differs by 75 and is skipped, while a grey
            // of 100 differs by 155 and is ink. That ink is kept if the other picture has a grey
            // from 53 to 147 there.
            if (std::abs(grey - qGray(background)) < InkContrast)
                continue;
            ++ink;
            kept += std::abs(qGray(with.pixel(x, y)) - grey) < SameInk;
        }
    // With 150 of 200 ink pixels kept the result is 0.75. A picture without ink gives 0, so a
    // blank label does not pass as a kept one.
    return ink == 0 ? 0.0 : double(kept) / ink;
}

}  // namespace screentest
