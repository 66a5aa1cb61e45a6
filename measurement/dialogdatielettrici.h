#pragma once
#include "screenkit/screenkit.h"
#include "storage/measures.h"

class GpioKeyboard;
class QGridLayout;
class QLabel;
class QPushButton;

// The electrical values of one measurement at operating conditions and,
// with showStc, at standard test conditions, with the fill factor and the
// deviation of the maximum power. Always ends rejected; nothing is read back.
class DialogDatiElettrici : public ScreenDialog {
    Q_OBJECT
public:
    DialogDatiElettrici(QWidget* parent, bool showStc, _meaType type, float pmax, float vmpp, float impp, float voc,
                        float isc, float pmaxStc, float vmppStc, float imppStc, float vocStc, float iscStc,
                        float deltaPmax);

    bool showStc;
    _meaType meaType;
    GpioKeyboard* gpioKeyboard;
    QPushButton* okButton;

private:
    QLabel* createLabel(float value, bool isFillFactor);
};
