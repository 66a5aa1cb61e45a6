#pragma once
#include "screenkit/screenkit.h"
#include "storage/measures.h"

class GpioKeyboard;
class InfoBar;
class QKeyEvent;
class QLabel;
class QPushButton;

// The wiring diagram of a module or of a string, shown before its measuring
// screen: accepted when the user continues, rejected when the user leaves.
class DialogCollegamenti : public ScreenDialog {
    Q_OBJECT
public:
    DialogCollegamenti(QWidget* parent, _meaType type);

    // Shows the diagram of type over parent; true when the user continued.
    static bool confirmWiring(QWidget* parent, _meaType type);

    static QString pictureOf(_meaType type);

    InfoBar* infoBar;
    GpioKeyboard* gpioKeyboard;
    QLabel* pictureLabel;
    QPushButton* continueButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
