/*
 * Gives screens their notices, their on-screen keyboard entry and their movement by keys. A touch
 * on a registered line edit is caught by the dialog's event filter, which runs the keyboard and
 * passes an accepted text to the field's own function. Key presses go through a table: Return runs
 * the action of the focused control, while Up and Down walk a list of focus steps. Notices and the
 * keyboard run modally, so these calls return only when the user has answered.
 */
#include "screenkit/screenkit.h"

#include "embkeyboard/embkeyboard.h"
#include "platform/screen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <cmath>
#include <memory>

namespace screenkit {
namespace {

// The kit's texts, looked up in the context of the screen that shows them
// and, when that context has no translation, in the screens' common one.
constexpr const char* CommonContext = "ScreenDialog";
// QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves it as it is; the
// lookup happens in translated(). The context written in the macro must match CommonContext, or
// the fallback finds nothing.
constexpr const char* ConfirmText = QT_TRANSLATE_NOOP("ScreenDialog", "Conferma?");
constexpr const char* TooLongText = QT_TRANSLATE_NOOP("ScreenDialog", "Troppo lungo.");
constexpr const char* EnteredTextTitle = QT_TRANSLATE_NOOP("ScreenDialog", "Testo inserito");
constexpr const char* InvalidNumberText = QT_TRANSLATE_NOOP("ScreenDialog", "Numero non valido : ");

QString translated(QWidget* screen, const char* text)
{
    // translate() gives the source text back when it finds no translation, so an equal result
    // counts as none. A translation that equals its source therefore also goes on to the common
    // context.
    const QString own = QCoreApplication::translate(screen->metaObject()->className(), text);
    if (own != QLatin1String(text))
        return own;
    return QCoreApplication::translate(CommonContext, text);
}

}  // namespace

QMessageBox* newNoticeBox(QWidget* screen, QMessageBox::Icon icon, const QString& title)
{
    // The screen is the Qt parent and would delete the box with itself; the functions below hold
    // it in a unique_ptr so that it goes as soon as it is answered.
    auto* box = new QMessageBox(screen);
    box->setWindowFlags(platform::PopupFlags);
    box->setIcon(icon);
    if (!title.isEmpty())
        box->setWindowTitle(title);
    box->setStandardButtons(QMessageBox::Ok);
    box->setDefaultButton(QMessageBox::Ok);
    return box;
}

void showNotice(QWidget* screen, QMessageBox::Icon icon, const QString& text, const QString& informativeText,
                const QString& title)
{
    std::unique_ptr<QMessageBox> box(newNoticeBox(screen, icon, title));
    box->setText(text);
    box->setInformativeText(informativeText);
    box->exec();
}

bool confirmDeletion(QWidget* screen, const QString& operation)
{
    std::unique_ptr<QMessageBox> box(newNoticeBox(screen, QMessageBox::Critical));
    box->setText(operation);
    box->setInformativeText(translated(screen, ConfirmText));
    // Replaces the single Ok of the notice box. No is the default, so a hasty Return deletes
    // nothing, and any result but Ok counts as a refusal.
    box->setStandardButtons(QMessageBox::Ok | QMessageBox::No);
    box->setDefaultButton(QMessageBox::No);
    return box->exec() == QMessageBox::Ok;
}

bool acceptLength(QWidget* screen, const QString& text, int limit)
{
    // The limit itself still passes: with 10, ten characters are accepted and eleven are not.
    // size() counts UTF-16 units, so a character beyond the basic plane counts as two.
    if (text.size() <= limit)
        return true;
    showNotice(screen, QMessageBox::Information, translated(screen, TooLongText), {},
               translated(screen, EnteredTextTitle));
    return false;
}

bool toEntryInt(const QString& text, int* value)
{
    bool ok = false;
    int number = text.toInt(&ok, 10);
    // On failure the caller's value stays as it was. Base 10 is fixed, so "010" gives 10 and
    // "0x10" is refused.
    if (ok)
        *value = number;
    return ok;
}

bool toEntryFloat(const QString& text, float* value)
{
    bool ok = false;
    float number = text.toFloat(&ok);
    // toFloat() also takes words such as "inf" and "nan" as valid, so the finite test is needed to
    // keep them out.
    if (!ok || !std::isfinite(number))
        return false;
    *value = number;
    return true;
}

void showInvalidNumber(QWidget* screen, const QString& title, const QString& entered)
{
    showNotice(screen, QMessageBox::Information, {}, translated(screen, InvalidNumberText) + entered, title);
}

bool runKeyboard(QWidget* screen, const EntryField& field, QString* entered)
{
    return runKeyboard(screen, field.title, field.edit->text(), field.keypad, entered);
}

bool runKeyboard(QWidget* screen, const QString& title, const QString& text, bool keypad, QString* entered)
{
    std::unique_ptr<EmbKeyboard> keyboard(new EmbKeyboard(screen, QString(), QString()));
    keyboard->setWindowTitle(title);
    keyboard->setInitString(text);
    if (keypad)
        keyboard->toKeyPad();
    // A cancelled keyboard leaves *entered untouched, so callers must look at the result before
    // using it.
    if (keyboard->exec() != QDialog::Accepted)
        return false;
    *entered = keyboard->stringEntered();
    return true;
}

QWidget* moveFocus(QWidget* screen, const std::vector<FocusStep>& order, bool down)
{
    QWidget* focus = QApplication::focusWidget();
    // Focus outside this screen is left alone. isAncestorOf() stops at window borders, so a
    // control in a pop-up of this screen does not count as inside.
    if (!focus || !(focus == screen || screen->isAncestorOf(focus)))
        return nullptr;
    // The first step that matches decides, and a step without a from control matches any focus;
    // such a step hides those after it and belongs at the end.
    for (const FocusStep& step : order) {
        if (step.from && !step.from->hasFocus())
            continue;
        // Candidates are tried in order and disabled ones passed over. If none can take the focus,
        // it stays where it is.
        for (QWidget* candidate : down ? step.down : step.up) {
            if (candidate && candidate->isEnabled()) {
                candidate->setFocus();
                return candidate;
            }
        }
        return nullptr;
    }
    return nullptr;
}

std::vector<FocusStep> columnSteps(const std::vector<std::vector<QWidget*>>& columns)
{
    std::vector<FocusStep> steps;
    for (const auto& column : columns) {
        const std::size_t n = column.size();
        // Each column is a ring. With three controls, down from index 2 goes to (2 + 1) % 3 = 0
        // and up from index 0 to (0 + 3 - 1) % 3 = 2; adding n first keeps the unsigned index from
        // going below zero. Each direction has a single candidate, so a disabled neighbour stops
        // the move.
        for (std::size_t i = 0; i < n; ++i)
            steps.push_back({column[i], {column[(i + 1) % n]}, {column[(i + n - 1) % n]}});
    }
    return steps;
}

QWidget* handleKey(QWidget* screen, const KeyTable& keys, QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
        for (const ReturnAction& entry : keys.onReturn)
            if (entry.control && entry.control->hasFocus() && entry.action)
                entry.action();
        return nullptr;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The result is the control that received the focus; it is null when nothing moved, as for
        // the other keys.
        return moveFocus(screen, keys.focusOrder, event->key() == Qt::Key_Down);
    default:
        return nullptr;
    }
}

}  // namespace screenkit

ScreenDialog::ScreenDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

void ScreenDialog::showScreen()
{
    // Must come before the window is shown, as a change of modality has no effect on a visible
    // window.
    setWindowModality(Qt::ApplicationModal);
    showMaximized();
}

void ScreenDialog::addEntryField(screenkit::EntryField field)
{
    // Reached by Tab, never focused by a touch.
    field.edit->setFocusPolicy(Qt::TabFocus);
    field.edit->installEventFilter(this);
    entryFields.push_back(std::move(field));
}

bool ScreenDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (const screenkit::EntryField& field : entryFields) {
            if (field.edit == watched) {
                // A virtual call, so a derived dialog can add its own work after the entry.
                // Returning at once keeps the press from the line edit and ends the loop, whose
                // table may have changed meanwhile.
                editLineObject(watched);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ScreenDialog::editLineObject(QObject* lineObject)
{
    for (const screenkit::EntryField& field : entryFields) {
        if (field.edit != lineObject)
            continue;
        // The table may change while the keyboard is open.
        screenkit::EntryField entry = field;
        QString entered;
        // The field's text is not set here: take decides what becomes of it and may refuse it. It
        // runs only after an accepted entry.
        if (screenkit::runKeyboard(this, entry, &entered) && entry.take)
            entry.take(entered);
        return;
    }
}

void ScreenDialog::keyPressEvent(QKeyEvent* event)
{
    screenkit::handleKey(this, keys, event);
    if (event->key() == Qt::Key_Escape)
        reject();
    // Calls QWidget's handler and so passes over QDialog's, which would also press the default
    // button on Return and handle Escape a second time.
    QWidget::keyPressEvent(event);
}
