#pragma once
#include "debugquintor/servicetool.h"

// The service menu of the power-board tools. Makes sure the debug
// directory exists before it builds its buttons.
class DialogQuintorDebug : public ServiceTool {
    Q_OBJECT
public:
    explicit DialogQuintorDebug(QWidget* parent);

    QPushButton* voltMeanButton;
    QPushButton* currMeanButton;
    QPushButton* tempHSinkButton;
    QPushButton* meaQuintorUserButton;
    QPushButton* meaQuintorDebugButton;
    QPushButton* tstQuintorButton;
    QPushButton* killQuintorButton;
    QPushButton* sweepQuintorButton;
    QPushButton* exitButton;

public slots:
    void goToVoltMean();
    void goToCurrMean();
    void goToMeaQuintorUser();
    void goToMeaQuintorDebug();
    void goToTstQuintor();
    void goToKillQuintor();
    void goToTempHSink();
    void goToSweepQuintor();

private:
    template <class Tool>
    void runTool();
};
