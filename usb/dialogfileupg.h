#pragma once
#include "screenkit/screenkit.h"

#include <QString>

class GpioKeyboard;
class QListWidget;
class QPushButton;

// The upgrade packages at the top of the stick: regular files whose names
// hold "merido" and "upg" in any case. Accepted with the chosen bare name.
class DialogFileUpg : public ScreenDialog {
    Q_OBJECT
public:
    explicit DialogFileUpg(QWidget* parent);

    void readFileUpg();

    QString fileUpg;
    QString dirUpg;
    bool selected;
    QListWidget* fileList;
    QPushButton* confirmButton;
    QPushButton* exitButton;
    GpioKeyboard* gpioKeyboard;

public slots:
    void selectFile();
};
