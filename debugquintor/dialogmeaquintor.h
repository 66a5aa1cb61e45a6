#pragma once
#include "debugquintor/servicetool.h"
#include "drivers/powerdevice.h"

class QLabel;
class QProgressDialog;

// One complete sweep of the board with the heat-sink temperature before
// and after and the board's status record after it; "Visualizza Dati"
// opens the sweep's data view. The user and debug screens differ only by
// their kind and their sweep record.
class DialogSweepRun : public ServiceTool {
    Q_OBJECT
public:
    struct Kind {
        const char* name;      // the object name
        const char* title;     // of the status bar
        const char* label;     // beside the run button
        const char* runText;   // the run button
        const char* progress;  // translatable
        const char* status;    // the status line during the sweep
    };

    DialogSweepRun(QWidget* parent, const Kind& kind);

    _info_last infoLast;
    float tempStart = 0.0f;
    float tempStop = 0.0f;
    QLabel* statusLabel;
    QLabel* infoLabels[9];
    QLabel* tempStartLabel;
    QLabel* tempStopLabel;
    QPushButton* viewButton;
    QPushButton* execButton;
    QPushButton* exitButton;

protected:
    void runSweep();
    // Zeroes the sweep record, and runs the sweep into it.
    virtual void clearRecord() = 0;
    virtual int sweep(QProgressDialog* progress) = 0;

private:
    void setStatus(const QString& text);
    void showInfo();

    const Kind& kind;
};

class DialogMeaQuintor : public DialogSweepRun {
    Q_OBJECT
public:
    explicit DialogMeaQuintor(QWidget* parent);
    static const Kind User;

    _raw_ramp_iv rawRamp;

public slots:
    void goToExecCmdUsers();
    void goToViewData();

protected:
    void clearRecord() override;
    int sweep(QProgressDialog* progress) override;
};

class DialogMeaQuintorDebug : public DialogSweepRun {
    Q_OBJECT
public:
    explicit DialogMeaQuintorDebug(QWidget* parent);
    static const Kind Debug;

    _raw_ramp_vgate rawRamp;

public slots:
    void goToExecCmdDebug();
    void goToViewData();

protected:
    void clearRecord() override;
    int sweep(QProgressDialog* progress) override;
};
