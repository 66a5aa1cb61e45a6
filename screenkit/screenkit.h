#pragma once
#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <functional>
#include <vector>

class QKeyEvent;
class QLineEdit;

// The conventions every screen shares: notice and confirmation boxes, entry
// of a line edit's text through the on-screen keyboard, and the key
// handling of a screen. Window flags and progress dialogs: platform/screen.h.
//
// The texts of the kit are translated in the class context of the screen
// that shows them, else in the context "ScreenDialog" ("Troppo lungo.",
// "Testo inserito", "Conferma?", "Numero non valido : ").
namespace screenkit {

// The longest text a text field takes.
constexpr int MaxTextLength = 255;

// A notice box over screen, not yet run: pop-up flags, icon, window title
// when given, the single button Ok, which is the default.
QMessageBox* newNoticeBox(QWidget* screen, QMessageBox::Icon icon, const QString& title = {});
// Shows a notice box with its texts and waits for its Ok.
void showNotice(QWidget* screen, QMessageBox::Icon icon, const QString& text,
                const QString& informativeText = {}, const QString& title = {});

// The confirmation of a deletion: Critical icon, the operation as main text,
// "Conferma?", Ok and No with No the default. True only for Ok.
bool confirmDeletion(QWidget* screen, const QString& operation);

// The common refusal of a text: refuses a text longer than limit with the
// notice "Testo inserito" / "Troppo lungo." and returns false.
bool acceptLength(QWidget* screen, const QString& text, int limit = MaxTextLength);

// A typed number. The conversions of the screens (base 10, C locale), with
// validity flag; "nan" and "inf" are never a number.
bool toEntryInt(const QString& text, int* value);
bool toEntryFloat(const QString& text, float* value);
// The common refusal of a number: a notice titled with the field's name and
// the informative text "Numero non valido : " followed by the entry.
void showInvalidNumber(QWidget* screen, const QString& title, const QString& entered);

// One line edit of a screen as the entry flow sees it.
struct EntryField {
    QLineEdit* edit = nullptr;
    // The keyboard's window title, already translated.
    QString title;
    // Numbers are typed on the keypad.
    bool keypad = false;
    // Takes an accepted entry: validates it, shows the screen's own message
    // on error, and on success writes it into the line edit and the record.
    std::function<void(const QString& entered)> take;
};

// Runs the on-screen keyboard over screen for field: titled, preloaded with
// the field's text, on the keypad for numbers. True, with the entered text,
// when the keyboard was accepted.
bool runKeyboard(QWidget* screen, const EntryField& field, QString* entered);
// The same for a value that no line edit shows: preloaded with text.
bool runKeyboard(QWidget* screen, const QString& title, const QString& text, bool keypad, QString* entered);

// Return: the action of each control that has the focus when its turn
// comes, tested in the order of the table.
struct ReturnAction {
    QWidget* control;
    std::function<void()> action;
};

// Up and Down: from the control that has the focus to the first enabled
// candidate of the direction; no enabled candidate leaves the focus where
// it is. A step with a null from is taken by any control of the screen
// that no earlier step names.
struct FocusStep {
    QWidget* from;
    std::vector<QWidget*> down;
    std::vector<QWidget*> up;
};

// Up and Down along each column of a grid, wrapping around: Down to the
// next control of the column, Up to the one before.
std::vector<FocusStep> columnSteps(const std::vector<std::vector<QWidget*>>& columns);

struct KeyTable {
    std::vector<ReturnAction> onReturn;
    std::vector<FocusStep> focusOrder;
};

// Return and Up/Down of a screen's key handler, as the table says; every
// other key is left to the caller. Returns the control that Up or Down gave
// the focus to, else null.
QWidget* handleKey(QWidget* screen, const KeyTable& keys, QKeyEvent* event);
QWidget* moveFocus(QWidget* screen, const std::vector<FocusStep>& order, bool down);

}  // namespace screenkit

// A screen of the instrument with its entry fields and key table: a touch on
// an entry field opens the on-screen keyboard (the line edit itself never
// gets the press), Return and Up/Down follow the key table, Escape rejects,
// and every key then goes on to the standard widget handling.
class ScreenDialog : public QDialog {
    Q_OBJECT
public:
    // flags: platform::FullScreenFlags or platform::PopupFlags.
    ScreenDialog(QWidget* parent, Qt::WindowFlags flags);

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // The entry of one field through the on-screen keyboard.
    virtual void editLineObject(QObject* lineObject);

protected:
    // Shows a full screen that is then run with exec(): modal from its first
    // show, since exec() does not make a visible window modal any more.
    void showScreen();
    void addEntryField(screenkit::EntryField field);
    void keyPressEvent(QKeyEvent* event) override;

    screenkit::KeyTable keys;
    std::vector<screenkit::EntryField> entryFields;
};
