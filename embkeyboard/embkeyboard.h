#pragma once
#include <QDialog>
#include <QPointer>
#include <QString>

class GpioKeyboard;
class QKeyEvent;
class QKeyPushButton;
class QLayout;
class QLineEdit;

// The pop-up keyboard through which every text and number is entered: a
// line edit above a QWERTY block with letter (upper and lower case) and
// keypad modes. Only its own ENTER key accepts it; the front-panel keys move
// the focus (Up, Down) and close it (Escape). However it closes, the focus
// goes back to the control that had it when the keyboard was made.
class EmbKeyboard : public QDialog {
    Q_OBJECT
public:
    EmbKeyboard(QWidget* parent, QString title, QString initText);

    void setInitString(QString text);
    void toKeyPad();
    void toUpperCase();
    void toLowerCase();
    // The text with outer white space removed and inner runs reduced to one blank.
    QString stringEntered();
    QChar alphaToNumber(QChar letter);
    void receiptChildKey(QKeyEvent* key, bool ignore);
    // One key, and the whole key block with the line edit.
    QKeyPushButton* createNewKey(QString name);
    QLayout* createKeyboard();

    // Names of the keys that are not characters, as written on them and
    // compared by the key logic (through the translator). A translation must
    // stay longer than one character and contain no other key's name.
    static constexpr const char* EscName = QT_TR_NOOP("ESC");
    static constexpr const char* BackName = QT_TR_NOOP("BACK");
    static constexpr const char* CapsName = QT_TR_NOOP("CAPS");
    static constexpr const char* EnterName = QT_TR_NOOP("ENTER");
    static constexpr const char* KeyPadName = QT_TR_NOOP(".?123");
    static constexpr const char* AbcName = QT_TR_NOOP("ABC");
    static constexpr const char* LeftName = QT_TR_NOOP("LEFT");
    static constexpr const char* RightName = QT_TR_NOOP("RIGHT");

    bool statusCaps;
    bool statusKeyPad;
    QKeyPushButton* escKey;
    GpioKeyboard* gpioKeyboard;
    QLineEdit* lineEdit;

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QWidget> opener;

    QKeyPushButton* key(const QString& name) const;
    void setLetters(bool keypad, bool upper);
    void highlightBefore(int cursor);
};
