/*
 * Turns a touch into a synthetic key event for the keyboard that owns the button. The press
 * handler colours the button and emits pressedKey, which is connected to getKeyPress of the same
 * object; that builds the event and hands it straight to receiptChildKey.
 */
#include "embkeyboard/qkeypushbutton.h"

#include "embkeyboard/embkeyboard.h"

#include <QCoreApplication>
#include <QKeyEvent>

const char* const QKeyPushButton::NormalStyle =
    "border: 1px solid #8f8f91;border-radius:5px;"
    "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #f6f7fa, stop: 1 #dadbde);";
const char* const QKeyPushButton::PressedStyle =
    "border: 1px solid #8f8f91;border-radius:5px;"
    "background:lightblue;";

QKeyPushButton::QKeyPushButton(EmbKeyboard* parent) : QPushButton(parent), keyboard(parent)
{
    setStyleSheet(QString::fromLatin1(NormalStyle));
    connect(this, &QKeyPushButton::pressedKey, this, &QKeyPushButton::getKeyPress);
}

void QKeyPushButton::mousePressEvent(QMouseEvent*)
{
    setStyleSheet(QString::fromLatin1(PressedStyle));
    // Painted at once, because the key is handled before control returns to the event loop.
    repaint();
    QCoreApplication::processEvents();
    emit pressedKey(keyboard->statusCaps);
}

void QKeyPushButton::mouseReleaseEvent(QMouseEvent*) { setStyleSheet(QString::fromLatin1(NormalStyle)); }

void QKeyPushButton::getKeyPress(bool statusCaps)
{
    const QString name = objectName();
    const QString face = text();
    const QString abc = EmbKeyboard::tr(EmbKeyboard::AbcName);
    bool command = face.contains(abc);
    for (const char* commandName : {EmbKeyboard::BackName, EmbKeyboard::EnterName, EmbKeyboard::KeyPadName,
                                    EmbKeyboard::CapsName, EmbKeyboard::LeftName, EmbKeyboard::RightName,
                                    EmbKeyboard::EscName})
        command = command || name.contains(EmbKeyboard::tr(commandName));
    // Keeps a key with a name of one character out of the commands.
    command = command && name.size() > 1;

    int code = 0;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (command) {
        // The mode key keeps one object name in both modes, so only its face tells ABC apart. Icon
        // keys have no face and go by their name.
        text = face.contains(abc) ? abc : name;
    } else {
        if (face.isEmpty())
            return;
        QChar character = face.at(0);
        if (!statusCaps && character.unicode() < 0x80 && character.isUpper())
            character = character.toLower();
        code = character.unicode();
        text = character;
        if (statusCaps)
            modifiers = Qt::ShiftModifier;
    }
    // The call is direct and finishes before this local event goes out of scope.
    QKeyEvent event(QEvent::KeyPress, code, modifiers, text);
    keyboard->receiptChildKey(&event, false);
    QCoreApplication::processEvents();
}
