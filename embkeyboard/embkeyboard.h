#pragma once
#include <QDialog>
#include <QString>

class GpioKeyboard;
class QKeyEvent;
class QKeyPushButton;
class QLayout;
class QLineEdit;

// The pop-up keyboard through which every text and number is entered: a
// line edit above a QWERTY block with letter (upper and lower case) and
// keypad modes. Only its own ENTER key accepts it; the front-panel keys move
// the focus (Up, Down) and close it (Escape).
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
    // compared by the key logic (through the translator).
    static constexpr const char* EscName = "ESC";
    static constexpr const char* BackName = "BACK";
    static constexpr const char* CapsName = "CAPS";
    static constexpr const char* EnterName = "ENTER";
    static constexpr const char* KeyPadName = ".?123";
    static constexpr const char* AbcName = "ABC";
    static constexpr const char* LeftName = "LEFT";
    static constexpr const char* RightName = "RIGHT";

    bool statusCaps;
    bool statusKeyPad;
    QKeyPushButton* escKey;
    GpioKeyboard* gpioKeyboard;
    QLineEdit* lineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QKeyPushButton* key(const QString& name) const;
    void setLetters(bool keypad, bool upper);
    void highlightBefore(int cursor);
};
