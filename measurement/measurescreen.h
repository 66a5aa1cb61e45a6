#pragma once
#include "drivers/powerdevice.h"
#include "pvcalc/pvtypes.h"
#include "platform/screen.h"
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

// What tells the module screen and the string screen apart.
struct MeasureKind {
    _meaType type;
    QString objectName;
    QString title;           // the plot's first title
    QString sweepLabel;      // the sweep's progress text
    int sweepRange;          // the sweep progress dialog's first range
    platform::ProgressColour sweepColour;
    int readingRange;        // the reading progress dialog's first range
    double startMaxX;        // x axis of an empty plot; 0 keeps the plot's default
    float (*vScale)(double);
    float (*iScale)(double);
    // Any failed sweep clears the lock-out mark; otherwise only the one
    // that reported it.
    bool clearRestoredOnFailure;
};

// The measuring screen of a module or a string: the plot above a bar of
// buttons with the screen's own battery icon and clock. Start reads the
// environment, sweeps on the power board and plots the curve at operating
// conditions; a chosen reference model then judges it at standard
// conditions. The screens give their differences as a MeasureKind and
// build their own buttons' key table.
class MeasureScreen : public ScreenDialog {
    Q_OBJECT
    friend class TestPanelIV;
public:
    MeasureScreen(QWidget* parent, const MeasureKind& kind);
    ~MeasureScreen() override;

public slots:
    void goToReferencePanel();
    void goToEnvMea();
    void displayClock();
    void displayPowerSupply();
    void displayPowerCurveOPC();
    void displayPowerCurveSTC();
    void displayEnvMeaAtMeasure();
    // Closes the screen, except while a sweep runs.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

    // The last step of a screen's constructor: the menu and the show.
    void finishScreen(QAction* unitEntry);
    // Start: the readings, the sweep, the curve and the evaluation.
    void runMeasure();
    void saveAcquired();
    void showElectricalData();

    // Asked before the readings of a Start; false ends it silently.
    virtual bool beforeReadings() { return true; }
    virtual int moduleCount() const { return 1; }
    // The plot title after a reference choice.
    virtual void showReferenceTitle(const QString& modelName);
    // The series-resistance submenu, or none.
    virtual QMenu* resistanceMenu() const { return nullptr; }
    // The series-resistance fields of a record to save.
    virtual void fillResistance(_measure* record) const;

    int getProbeVar(bool verbose);
    int getControlIrr(float g1, float g2);
    void checkPanelOk();
    void getDegrado();

    const MeasureKind kind;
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
    bool canSave = false;
    bool boardRestored = false;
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
    QMenu* environmentMenu;
    QMenu* powerMenu;
    QAction* envLiveAction;
    QAction* envStoredAction;
    QAction* powerOpcAction;
    QAction* powerStcAction;
    QAction* unitAction = nullptr;
    QWidget* buttonBar;
    QLabel* batteryLabel;
    QLabel* clockLabel;
    QTimer* clockTimer;
    QTimer* powerTimer;

    void newAction(QAction** action, QMenu* menu, const QString& text, const std::function<void()>& slot);

private:
    void readLocalProbes(QProgressDialog* progress);
    void readRemoteUnit(QProgressDialog* progress);
    using Reading = std::function<float(char* valid)>;
    void readOnce(const Reading& moduleProbe, const Reading& ambientProbe, const Reading& pyranometer);
    int sweep(QProgressDialog* progress, float* g2);
    void showCurve(QProgressDialog* progress);
    void sweepFailed(int status);
    void buildMeasuresMenu(bool afterSweep);
    void showAxes(const _ramp_iv& curve, int id);
    void dropReference();
    void showPowerCurve(const _ramp_iv& curve, float pmax, bool* own, bool* other);
    void showSaveResult(int result);
};
