#pragma once
#include "screenkit/screenkit.h"

#include <QString>

class GpioKeyboard;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSlider;

// A small pop-up closed by its OK button (which rejects), by Return while
// OK has the focus and by Escape, with a key poller of its own.
class OkDialog : public ScreenDialog {
    Q_OBJECT
public:
    OkDialog(QWidget* parent, const QString& objectName, const QString& title, const QString& okText,
             const char* okIcon);

    QPushButton* okButton;
    GpioKeyboard* gpioKeyboard;
};

// The backlight slider: the backlight follows every change, and the opener
// reads value whatever the result.
class DialogBrightness : public OkDialog {
    Q_OBJECT
public:
    DialogBrightness(QWidget* parent, int value);

    int value;
    QLabel* valueLabel;
    QSlider* slider;

public slots:
    void setValue(int value);

private:
    void viewValue();
};

// The used share of the data memory; a percent of 0 is measured.
class DialogFreeSpace : public OkDialog {
    Q_OBJECT
public:
    DialogFreeSpace(QWidget* parent, int percent);

    int percent;
    QProgressBar* bar;
};

// The number of modules of a string, 2 or more; read after Accepted.
class DialogNumber : public ScreenDialog {
    Q_OBJECT
public:
    DialogNumber(QWidget* parent, int n);

    int numberOfPanel;
    QLineEdit* numberEdit;
    QPushButton* applyButton;
    QPushButton* cancelButton;

protected:
    // The standard dialog keys.
    void keyPressEvent(QKeyEvent* event) override;
};

// The whole screen as "<name>.png" in the working directory; a name that
// is not a bare file name (empty, ".", "..", or with a "/") writes nothing.
void takeScreenShot(QString name);
