#pragma once
#include "tests/kit/testkit.h"

#include <QMessageBox>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class EmbKeyboard;
class QAbstractButton;
class QComboBox;
class QKeyPushButton;
class QListWidget;
class QMenu;
class QTimer;

// Driving screens as a person does, on the offscreen platform: front-panel
// keys through the simulated key lines, touches, the on-screen keyboard and
// the modal boxes, and reading back what a screen shows.
namespace screentest {

// --- Front-panel keys
//
// The driver opens the six key lines once per process, at the first key
// poller, and never again. The kit therefore keeps them in an instrument
// root of its own that lives as long as the program: openKeyLines() must run
// before the first poller is made (MERIDO_SCREEN_TEST_MAIN does it). The key
// nodes of a FreshRoot are then never read by the pollers; use the
// functions below, or onKeyLines() to reach the nodes with sim::.
//
// The pollers run at the suite's time scale: their 200 ms period is 2 ms.

// False when the key lines were opened elsewhere before.
bool openKeyLines();
// Runs f with MERIDO_ROOT set to the key lines' root, so that sim:: calls
// on sim::KeyNodes reach the lines the pollers read.
void onKeyLines(const std::function<void()>& f);
// The line of key (Escape, Up, Backtab, Return, Down, Tab) down or up.
void setKeyDown(Qt::Key key, bool down);

// A short press: key is held down until a poller has sent it, and released
// at that moment, so that one window gets exactly one key press. True when
// that window is screen (by default the active modal window, else the
// active window); waits at most testkit::WaitMs.
bool pressKey(Qt::Key key, QWidget* screen = nullptr);
// A press as a person makes it: key held down across polls of the key lines
// (a press of 0.2 s spans one poll) and released just before the next poll
// reads them, whichever windows the polls hand it to. A poll period ends when
// a poll timer fires again (every poller's, where each has its own). Returns
// the polls that read it held: polls, unless testkit::WaitMs ran out.
int holdForPolls(Qt::Key key, int polls = 1);
// A long press: keys held down together for ms of program time (at the
// suite's time scale), and at least until every poller that was running has
// sent one of them, however busy the machine.
void holdKeys(std::initializer_list<Qt::Key> keys, int ms);
// Runs the event loop for ms of real time (timers fire on time, unlike
// QTest::qWait, which sleeps between its rounds).
void runFor(int ms);

// --- Touches
void touch(QWidget* widget, QPoint position = QPoint());
// The visible button of screen that shows text, or null.
QAbstractButton* buttonWithText(QWidget* screen, const QString& text);

// --- Modal windows
//
// The callbacks below run from the event loop, nested loops included: they
// look for the active modal window every few milliseconds, for at most
// testkit::WaitMs and only while the handle they return is kept. "Next" includes a
// matching window that is open already.

QWidget* activeModal();
// Runs act on the next modal window for which accepts returns true; the
// handle turns true once act has run.
[[nodiscard]] std::shared_ptr<bool> whenModal(const std::function<bool(QWidget*)>& accepts,
                                              const std::function<void(QWidget*)>& act);
template <class T>
[[nodiscard]] std::shared_ptr<bool> whenModal(const std::function<void(T*)>& act)
{
    return whenModal([](QWidget* w) { return qobject_cast<T*>(w) != nullptr; },
                     [act](QWidget* w) { act(qobject_cast<T*>(w)); });
}

// What a message box showed.
struct BoxSeen {
    std::shared_ptr<bool> watch;
    bool shown = false;
    QString title;
    QString text;
    QString informativeText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    Qt::WindowFlags flags;
    // The box was the window on top; a progress dialog of its screen stood
    // beneath it, showing progressValue (else -1).
    bool active = false;
    bool overProgress = false;
    int progressValue = -1;
    // The message boxes open at that moment, this one included.
    int openBoxes = 0;
};
// Answers the next message box with a touch on button (a box without that
// button is closed with the result -1); the result fills in when it opens.
std::shared_ptr<BoxSeen> answerNextBox(QMessageBox::StandardButton button);

// What a series of message boxes showed, in order.
struct BoxesSeen {
    QList<BoxSeen> boxes;
    QStringList texts() const;
    QStringList titles() const;
    QList<QMessageBox::Icon> icons() const;
};

// The next count message boxes (AllBoxes: every one until none has opened
// for testkit::WaitMs), each answered as answerNextBox does once the one
// before was; the first is grabbed as shot when a name is given.
constexpr int AllBoxes = -1;
struct Answers : BoxesSeen {
    std::vector<std::shared_ptr<bool>> watches;
};
std::shared_ptr<Answers> answerBoxes(int count, const QString& shot = {},
                                     QMessageBox::StandardButton button = QMessageBox::Ok);

// Answers with Ok every message box that opens while it lives, nested
// boxes included, keeping what each one showed.
class EveryBox : public QObject, public BoxesSeen {
public:
    EveryBox();
    // Called with each box before it is answered.
    std::function<void(QMessageBox*)> onBox;

private:
    void look();
    QMessageBox* answering = nullptr;
};

// Runs act once, as soon as the module sweep's progress dialog is up (it
// need not be the active window); the watch ends with the returned timer.
std::unique_ptr<QTimer> duringSweep(const std::function<void()>& act);

// --- On-screen keyboard

// The key showing label, else the key named label ("BACK", "ENTER", "CAPS",
// "LEFT", "RIGHT", " "); null when there is none.
QKeyPushButton* keyOf(EmbKeyboard* keyboard, const QString& label);
bool touchKey(EmbKeyboard* keyboard, const QString& label);
// Touches the keys that type text, switching CAPS and the keypad as needed;
// false at the first character no key can give.
bool typeText(EmbKeyboard* keyboard, const QString& text);
// Empties the line edit with BACK from its end.
void clearText(EmbKeyboard* keyboard);

// What a keyboard showed when it opened.
struct KeyboardSeen {
    std::shared_ptr<bool> watch;
    bool shown = false;
    QString title;
    QString text;
    bool keypad = false;  // the letter keys showed the keypad symbols
    bool typed = false;   // every character of the answer could be typed
};
// Answers the next on-screen keyboard: empties it, types text and touches
// ENTER (ESC when accept is false).
std::shared_ptr<KeyboardSeen> answerNextKeyboard(const QString& text, bool accept = true);

// --- What a screen shows: the texts of its visible labels and buttons, in
// the order they were made.
// The horizontal scroll range list would have with each of its rows
// measured: a plain list of its size, font and rows.
int measuredScrollRange(QListWidget* list);
QStringList labelTexts(QWidget* screen);
QStringList buttonTexts(QWidget* screen);
// The entries of a combo or list widget, in their order.
QStringList comboTexts(const QComboBox* combo);
QStringList listTexts(const QListWidget* list);

// The entries of a menu as listed: separators as "-", duplicates kept.
QStringList menuTexts(QMenu* menu);
// The visible entries of menu whose text is drawn cut or elided: each entry
// is drawn by the style in its own place and again far wider, and the text
// must be the same in both.
QStringList cutMenuTexts(QMenu* menu);

// The share (0..1) of the label's pixels of a control drawn without the
// focus (every pixel inside margin that stands out from the most common
// colour) that look the same with the focus: a focus mark drawn over the
// label makes it drop.
double labelKept(const QImage& without, const QImage& with, int margin);

}  // namespace screentest

namespace screentest {
// The instrument's look (application font, no pointer) and the key lines.
bool prepareScreens();
}

// main() of a screen-test program: the test process, then the screens' look
// and the key lines.
#define MERIDO_SCREEN_TEST_MAIN(TestClass) MERIDO_TEST_MAIN_WITH(TestClass, screentest::prepareScreens())
