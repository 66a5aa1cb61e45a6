#pragma once
#include <QPushButton>

class EmbKeyboard;

// A key of the on-screen keyboard: a touch turns into a key of the keyboard
// at once, on press; the standard push-button behaviour never runs.
class QKeyPushButton : public QPushButton {
    Q_OBJECT
public:
    explicit QKeyPushButton(EmbKeyboard* parent);

    static const char* const NormalStyle;
    static const char* const PressedStyle;

signals:
    void pressedKey(bool statusCaps);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private slots:
    void getKeyPress(bool statusCaps);

private:
    EmbKeyboard* keyboard;
};
