#pragma once
#include "debugquintor/servicetool.h"
#include "drivers/powerdevice.h"

#include <QMap>

class QComboBox;
class QDateTime;
class QGridLayout;
class QLabel;
class QLineEdit;
class QProgressDialog;

// One of the board's gate-test commands with a typed gate target (0 to
// 4095) and a list flag, the heat-sink temperature before and after, and
// "Visualizza Dati" for the 128-row reply. The three screens differ only by
// their kind; the gate-test screen also runs the automatic series.
class DialogGateTest : public ServiceTool {
    Q_OBJECT
public:
    struct Kind {
        const char* title;
        const char* label;
        int (PowerDevice::*command)(_tstQuintor* record, int target, int list, QProgressDialog* progress);
        bool viewAfterCommand;  // else after the closing temperature
    };

    DialogGateTest(QWidget* parent, const Kind& kind);

    static constexpr int MaxTarget = 4095;

    void populateListCombo();
    int getListCombo();

    _tstQuintor tstRecord;
    QMap<QString, int> listMap;
    int target = 0;
    float tempStart = 0.0f;
    float tempStop = 0.0f;
    QLineEdit* targetEdit;
    QComboBox* listCombo;
    QLabel* tempStartLabel;
    QLabel* tempStopLabel;
    QPushButton* viewButton;
    QPushButton* execButton;
    QPushButton* sweepButton = nullptr;
    QPushButton* exitButton;

public slots:
    void goToExecCmd();
    void goToViewData();

protected:
    // The progress dialog of a run or a series, shown.
    QProgressDialog* newRunProgress();
    // The command on the run's device.
    int runCommand(int list, QProgressDialog* progress);
    virtual void openView() = 0;

    QGridLayout* grid;

private:
    void takeTarget(const QString& entered);

    const Kind& kind;
};

class DialogSweepQuintor : public DialogGateTest {
    Q_OBJECT
public:
    explicit DialogSweepQuintor(QWidget* parent);
    static const Kind Sweep;

protected:
    void openView() override;
};

class DialogZKillQuintor : public DialogGateTest {
    Q_OBJECT
public:
    explicit DialogZKillQuintor(QWidget* parent);
    static const Kind ZKill;

protected:
    void openView() override;
};

class DialogZTstQuintor : public DialogGateTest {
    Q_OBJECT
public:
    explicit DialogZTstQuintor(QWidget* parent);
    static const Kind ZTst;

    // The series' targets.
    static constexpr int SeriesFirst = 2000;
    static constexpr int SeriesLast = 3200;
    static constexpr int SeriesStep = 100;

    // The clock the series names its files by.
    static QDateTime (*clock)();

public slots:
    void goToExecSweep();

protected:
    void openView() override;
};
