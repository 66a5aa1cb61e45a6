/*
 * Builds the pop-up keyboard and edits its text line from the events its keys send. createKeyboard
 * makes one button per character or command and gives it a fixed object name; setLetters later
 * changes only the faces, so key can still find each button by that name. A touched button calls
 * receiptChildKey with an event whose text is either one character or a command name, and that
 * method alone updates the two status flags. Keys of the front panel come in through keyPressEvent
 * instead, where they move the focus or close the dialog.
 */
#include "embkeyboard/embkeyboard.h"

#include "embkeyboard/gpiokeyboard.h"
#include "embkeyboard/qkeypushbutton.h"
#include "platform/screen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The order matters twice: createKeyboard cuts the rows out of it as 10, 9 and 7 letters, and
// alphaToNumber uses the index of a letter to find its symbol.
const QString Letters = QStringLiteral("QWERTYUIOPASDFGHJKLZXCVBNM");
// Needs one symbol for each entry of Letters, at the same index: Q gives 1, A gives -, Z gives the
// opening bracket.
const QString KeyPadSymbols = QStringLiteral("1234567890-+*/.,;:@()_'\"<>");

constexpr int KeyWidth = 26;
constexpr int KeyHeight = 22;
constexpr int Spacing = 2;

}  // namespace

EmbKeyboard::EmbKeyboard(QWidget* parent, QString title, QString initText)
    : QDialog(parent, platform::PopupFlags),
      statusCaps(true),
      statusKeyPad(false),
      escKey(nullptr),
      gpioKeyboard(nullptr),
      lineEdit(nullptr),
      opener(QApplication::focusWidget())
{
    setWindowTitle(title);
    setLayout(createKeyboard());
    gpioKeyboard = new GpioKeyboard(this);
    // Must follow createKeyboard, which makes the line edit that this call fills.
    setInitString(initText);
}

void EmbKeyboard::done(int result)
{
    // Both accept and reject end here, so the focus is handed back on either way out. The opener
    // is a QPointer and reads as null if that control was deleted in the meantime.
    QDialog::done(result);
    if (opener)
        opener->setFocus();
}

QKeyPushButton* EmbKeyboard::createNewKey(QString name)
{
    auto* key = new QKeyPushButton(this);
    key->setObjectName(name);
    int width = KeyWidth;
    int height = KeyHeight;
    // Names arrive already translated, so they are compared with translated names. The sizes come
    // out as 52 x 22 for these keys, 78 x 44 for ENTER and 234 x 22 for the blank.
    if (name == tr(EscName) || name == tr(BackName) || name == tr(CapsName) || name == tr(KeyPadName))
        width *= 2;
    else if (name == tr(EnterName)) {
        width *= 3;
        height *= 2;
    } else if (name == QLatin1String(" "))
        width *= 9;
    key->setFixedSize(width, height);

    // Without a size the key has the style's button icon size.
    const auto icon = [key](const char* file, QSize size = QSize()) {
        key->setIcon(QIcon(QString::fromLatin1(file)));
        if (size.isValid())
            key->setIconSize(size);
    };
    if (name == tr(BackName))
        icon(":/icon/backspace.png", QSize(32, 16));
    else if (name == tr(CapsName))
        icon(":/icon/capslock.png");
    else if (name == tr(EnterName))
        icon(":/icon/enter.png", QSize(32, 32));
    else if (name == tr(LeftName))
        icon(":/icon/left.png");
    else if (name == tr(RightName))
        icon(":/icon/right.png");
    else
        key->setText(name);
    return key;
}

QLayout* EmbKeyboard::createKeyboard()
{
    const auto keyRow = [this](const QStringList& names) {
        auto* keys = new QHBoxLayout;
        keys->setSpacing(Spacing);
        for (const QString& name : names)
            keys->addWidget(createNewKey(name));
        return keys;
    };
    const auto letters = [](int from, int count) {
        QStringList names;
        for (QChar letter : Letters.mid(from, count))
            names << letter;
        return names;
    };

    auto* top = new QHBoxLayout;
    top->setSpacing(Spacing);
    escKey = createNewKey(tr(EscName));
    lineEdit = new QLineEdit(this);
    lineEdit->setFixedHeight(KeyHeight);
    top->addWidget(escKey);
    top->addWidget(lineEdit);

    // Made top to bottom, so the tab chain runs in reading order.
    QHBoxLayout* first = keyRow(letters(0, 10) << tr(BackName));
    auto* middle = new QVBoxLayout;
    middle->setSpacing(Spacing);
    middle->addLayout(keyRow(letters(10, 9)));
    middle->addLayout(keyRow(QStringList{tr(CapsName)} + letters(19, 7)));
    auto* block = new QHBoxLayout;
    block->setSpacing(Spacing);
    block->addLayout(middle);
    block->addWidget(createNewKey(tr(EnterName)));

    auto* layout = new QVBoxLayout;
    layout->setSpacing(Spacing);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(top);
    layout->addLayout(first);
    layout->addLayout(block);
    layout->addLayout(keyRow({tr(KeyPadName), QStringLiteral(" "), tr(LeftName), tr(RightName)}));
    // Starts at 1 to leave out the top row, where the line edit takes the spare width; the other
    // rows are pushed to the left. The cast holds because every item of this layout was added as a
    // box layout.
    for (int k = 1; k < layout->count(); ++k)
        static_cast<QBoxLayout*>(layout->itemAt(k)->layout())->addStretch();
    return layout;
}

QKeyPushButton* EmbKeyboard::key(const QString& name) const
{
    // Matches the object name set in createNewKey, not the face. A name without a key gives null,
    // and setLetters uses the result unchecked, so each name it asks for needs a button.
    return findChild<QKeyPushButton*>(name, Qt::FindDirectChildrenOnly);
}

void EmbKeyboard::setInitString(QString text)
{
    if (!text.isEmpty())
        lineEdit->setText(text);
}

void EmbKeyboard::setLetters(bool keypad, bool upper)
{
    for (QChar letter : Letters) {
        // For the key named Q the face becomes 1 in keypad mode, otherwise Q or q.
        QChar face = keypad ? alphaToNumber(letter) : upper ? letter : letter.toLower();
        key(letter)->setText(face);
    }
    key(tr(KeyPadName))->setText(keypad ? tr(AbcName) : tr(KeyPadName));
    // While CAPS is disabled statusCaps cannot change, so ABC returns to the case that was in use
    // before.
    key(tr(CapsName))->setEnabled(!keypad);
}

void EmbKeyboard::toKeyPad() { setLetters(true, statusCaps); }

void EmbKeyboard::toUpperCase() { setLetters(false, true); }

void EmbKeyboard::toLowerCase() { setLetters(false, false); }

QString EmbKeyboard::stringEntered() { return lineEdit->text().simplified(); }

QChar EmbKeyboard::alphaToNumber(QChar letter)
{
    // The lookup ignores case: w is found as W at index 1 and gives 2. A character outside Letters
    // comes back unchanged.
    int index = Letters.indexOf(letter.toUpper());
    return index < 0 ? letter : KeyPadSymbols.at(index);
}

// Puts the cursor at position cursor, highlighting the character before it.
void EmbKeyboard::highlightBefore(int cursor)
{
    // A selection of positive length leaves the cursor at its end, so cursorPosition still reports
    // the requested position afterwards.
    if (cursor > 0)
        lineEdit->setSelection(cursor - 1, 1);
    else
        lineEdit->setCursorPosition(0);
}

void EmbKeyboard::receiptChildKey(QKeyEvent* key, bool ignore)
{
    if (ignore)
        return;
    const QString text = key->text();
    // Read before any setText, which moves the cursor to the end of the line.
    const int pos = lineEdit->cursorPosition();
    QString line = lineEdit->text();
    if (text.size() == 1) {
        // Inserting into a copy keeps the highlighted character, which typing into the line edit
        // would replace. With AB and the cursor at 1, X gives AXB with X highlighted and the
        // cursor at 2.
        line.insert(pos, text);
        lineEdit->setText(line);
        highlightBefore(pos + 1);
    } else if (text.contains(tr(EscName))) {
        reject();
    } else if (text.contains(tr(EnterName))) {
        accept();
    } else if (text.contains(tr(LeftName))) {
        if (pos > 0)
            highlightBefore(pos - 1);
    } else if (text.contains(tr(RightName))) {
        if (pos < line.size())
            highlightBefore(pos + 1);
    } else if (text.contains(tr(BackName))) {
        if (pos > 0) {
            line.remove(pos - 1, 1);
            lineEdit->setText(line);
            // From position 1 the first remaining character stays highlighted.
            highlightBefore(std::max(pos - 1, 1));
        }
    } else if (text.contains(tr(CapsName))) {
        statusCaps ? toLowerCase() : toUpperCase();
        statusCaps = !statusCaps;
    } else if (text.contains(tr(KeyPadName))) {
        if (!statusKeyPad) {
            toKeyPad();
            statusKeyPad = true;
        }
    } else if (text.contains(tr(AbcName))) {
        statusCaps ? toUpperCase() : toLowerCase();
        statusKeyPad = false;
    }
}

void EmbKeyboard::keyPressEvent(QKeyEvent* event)
{
    const auto moveFocus = [this](Qt::Key direction) {
        // QWidget moves the focus itself on Tab and Backtab, so Down steps back through the tab
        // chain and Up steps forward. The event lives on the stack, which is why it is sent and
        // not posted.
        QKeyEvent tab(QEvent::KeyPress, direction, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &tab);
    };
    switch (event->key()) {
    case Qt::Key_Return:
        // The Return of the front-panel poller carries no text and so does not accept the dialog.
        if (event->text().contains(tr(EnterName)))
            accept();
        break;
    case Qt::Key_Down:
        moveFocus(Qt::Key_Backtab);
        break;
    case Qt::Key_Up:
        moveFocus(Qt::Key_Tab);
        break;
    case Qt::Key_Escape:
        reject();
        break;
    default:
        break;
    }
    // Bypasses QDialog, whose own handler would click a default button on Return.
    QWidget::keyPressEvent(event);
}
