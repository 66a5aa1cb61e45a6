#pragma once
#include "screenkit/screenkit.h"
#include "storage/measures.h"

class QLineEdit;
class QPushButton;

// The ageing of the measured module: years of service and loss in percent
// per year. After Accepted the opener reads years (>= 0) and percent
// (0..100) and counts the ageing as applied.
class DialogDegrado : public ScreenDialog {
    Q_OBJECT
public:
    DialogDegrado(QWidget* parent, _meaType type);

    float years;
    float percent;
    bool yearsEntered;
    QLineEdit* yearsEdit;
    QLineEdit* percentEdit;
    QPushButton* applyButton;
    QPushButton* noApplyButton;

private:
    QPushButton* newButton(const QString& text, const char* icon);
    // A valid entry into member and edit; otherwise the box "Numero non valido : ".
    bool takeNumber(const QString& entered, bool (*valid)(float), const QString& errorTitle, QLineEdit* edit,
                    int decimals, float* member);
};
