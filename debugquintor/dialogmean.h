#pragma once
#include "debugquintor/servicetool.h"
#include "drivers/powerdevice.h"
#include "storage/config.h"

#include <QMap>

class QComboBox;
class QLabel;

// One averaged raw reading of the board's current or voltage input on a
// chosen range, shown in hexadecimal, decimal and converted with the
// range's calibration set. The two twins differ only by their direction.
class DialogRangeMean : public ServiceTool {
    Q_OBJECT
public:
    struct Range {
        const char* label;
        int number;
    };
    struct Direction {
        const char* name;         // object name and status-bar title
        const char* commandName;  // the name label of the grid
        Range ranges[2];          // in the order of the choice
        const char* unit;
        int (*acquire)(PowerDevice& device, unsigned char range, int* counts);
        double (*convert)(const _configParam& config, int range, int count);
    };

    DialogRangeMean(QWidget* parent, const Direction& direction);

    int getRange();
    void populateRange();

    _configParam config;
    QMap<QString, int> rangeMap;
    QComboBox* rangeCombo;
    QLabel* hexLabel;
    QLabel* decLabel;
    QLabel* valueLabel;
    QLabel* messageLabel;
    QPushButton* execButton;
    QPushButton* exitButton;

public slots:
    void goToExecCmd();

private:
    const Direction& direction;
};

class DialogCurrMean : public DialogRangeMean {
    Q_OBJECT
public:
    explicit DialogCurrMean(QWidget* parent);
    static const Direction Current;
};

class DialogVoltMean : public DialogRangeMean {
    Q_OBJECT
public:
    explicit DialogVoltMean(QWidget* parent);
    static const Direction Voltage;
};
