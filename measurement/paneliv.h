#pragma once
#include "drivers/powerdevice.h"
#include "measurement/pvtypes.h"
#include "screenkit/screenkit.h"
#include "storage/config.h"

#include <QString>
#include <functional>

class InfoBar;
class Plotter;
class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QProgressDialog;
class QPushButton;
class QTimer;

// The full screen on which one module is measured: the plot above a bar of
// buttons with the screen's own battery icon and clock. Start reads the
// environment, sweeps the module on the power board and plots the curve at
// operating conditions.
class PanelIV : public ScreenDialog {
    Q_OBJECT
public:
    explicit PanelIV(QWidget* parent);
    ~PanelIV() override;

public slots:
    void measurePanel();
    void goToReferencePanel();
    void goToSavePanelAcquired();
    void goToEnvMea();
    void goToPanelMea();
    void goToRsMea();
    void displayClock();
    void displayPowerSupply();
    void displayPowerCurveOPC();
    void displayPowerCurveSTC();
    void goToRsMisurato();
    void displayEnvMeaAtMeasure();
    // Closes the screen, except while a sweep runs.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class TestPanelIV;  // the screen tests read the state

    int getProbeVar(bool verbose);
    int getControlIrr(float g1, float g2);
    void checkPanelOk();
    void getDegrado();

    void readLocalProbes(QProgressDialog* progress);
    void readRemoteUnit(QProgressDialog* progress);
    using Reading = std::function<float(char* valid)>;
    void readOnce(const Reading& moduleProbe, const Reading& ambientProbe, const Reading& pyranometer);
    int sweep(QProgressDialog* progress, float* g2);
    void showCurve(QProgressDialog* progress);
    void sweepFailed(int status);
    void buildMeasuresMenu(bool afterSweep);
    void newAction(QAction** action, QMenu* menu, const QString& text, void (PanelIV::*slot)());

    _configParam config;
    QString screenTitle;
    QString lastComment;
    int testResult = 0;
    _raw_ramp_iv rawRamp{};
    _ramp_iv rampOpc{};
    _ramp_iv rampMeasured{};
    _ramp_iv rampStc{};
    _ramp_iv plotOpc{};
    _ramp_iv plotStc{};
    _info_last infoLast{};
    _panelFeature refFeature{};
    bool ageingApplied = false;
    float ageingYears = 0.0f;
    float ageingPercent = 0.0f;
    float temperature;
    float temperatureRead;
    float irradiance;
    float irradianceRead;
    float iscOpc, vocOpc, imppOpc, vmppOpc, pmaxOpc;
    float iscStc, vocStc, imppStc, vmppStc, pmaxStc;
    float deltaPmax;
    char refModelFile[256] = {};
    char refBrandDir[256] = {};
    char refModelName[256] = {};
    char refBrandName[256] = {};
    float rs = 0.0f;
    float rsIrradiance1 = 0.0f;
    float rsIrradiance2 = 0.0f;
    bool canSave = false;
    bool boardRestored = false;
    bool rsDone = false;
    bool irrStable = false;
    bool temperatureValid = false;
    bool irradianceValid = false;
    bool refChosen = false;
    bool curveDone = false;
    bool powerOpcShown = false;
    bool powerStcShown = false;
    // A sweep is running: the bar's actions and the keys are ignored.
    bool sweeping = false;
    // Lock-outs made in the process when the power was last checked.
    int lockOutsSeen;

    PowerDevice* powerDevice;
    Plotter* plotter;
    InfoBar* infoBar;
    QPushButton* startButton;
    QPushButton* compareButton;
    QPushButton* measuresButton;
    QPushButton* saveButton;
    QPushButton* exitButton;
    QMenu* measuresMenu;
    QMenu* rsMenu;
    QMenu* environmentMenu;
    QMenu* powerMenu;
    QAction* rsCalcAction;
    QAction* rsViewAction;
    QAction* envLiveAction;
    QAction* envStoredAction;
    QAction* moduleAction;
    QAction* powerOpcAction;
    QAction* powerStcAction;
    QWidget* buttonBar;
    QLabel* batteryLabel;
    QLabel* clockLabel;
    QTimer* clockTimer;
    QTimer* powerTimer;
};
