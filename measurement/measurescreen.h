#pragma once
#include "drivers/powerdevice.h"
#include "measurement/plotscreen.h"
#include "platform/screen.h"
#include "pvcalc/measurement.h"
#include "storage/config.h"

#include <QString>
#include <functional>

class QAction;
class QKeyEvent;
class QMenu;
class QProgressDialog;
class QPushButton;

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
class MeasureScreen : public PlotScreen {
    Q_OBJECT
public:
    MeasureScreen(QWidget* parent, const MeasureKind& kind);
    ~MeasureScreen() override;

    // The measurement of the last Start, as far as it went.
    const Measurement& measurement() const { return current; }
    // The curve shown may be saved.
    bool canSave() const { return saveAllowed; }
    // The comment of the last save, offered by the next one.
    const QString& lastComment() const { return savedComment; }
    // Modules in series.
    virtual int moduleCount() const { return 1; }
    // The box that tells the result of a save.
    static void showSaveResult(QWidget* parent, int result);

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

public slots:
    void goToReferencePanel();
    void goToEnvMea();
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
    // The plot title after a reference choice.
    virtual void showReferenceTitle(const QString& modelName);
    // The series-resistance submenu, or none.
    virtual QMenu* resistanceMenu() const { return nullptr; }

    int getProbeVar(bool verbose);
    int getControlIrr(float g1, float g2);
    void checkPanelOk();
    void getDegrado();

    const MeasureKind kind;
    _configParam config;
    QString screenTitle;
    Measurement current;
    // A sweep is running: the bar's actions and the keys are ignored.
    bool sweeping = false;

    QAction* unitAction = nullptr;

    void newAction(QAction** action, QMenu* menu, const QString& text, const std::function<void()>& slot);

private:
    void readLocalProbes(QProgressDialog* progress);
    void readRemoteUnit(QProgressDialog* progress);
    using Reading = std::function<float(char* valid)>;
    void readOnce(const Reading& moduleProbe, const Reading& ambientProbe, const Reading& pyranometer);
    void clearReadings();
    int sweep(QProgressDialog* progress, float* g2);
    void showCurve(QProgressDialog* progress);
    void sweepFailed(int status);
    void buildMeasuresMenu(bool afterSweep);

    PowerDevice* powerDevice;
    QString savedComment;
    bool saveAllowed = false;
};
