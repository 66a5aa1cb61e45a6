#pragma once
#include "drivers/powerdevice.h"
#include "drivers/remoteunit.h"
#include "pvcalc/pvtypes.h"
#include "screenkit/screenkit.h"
#include "storage/config.h"

#include <QDialog>

class GpioKeyboard;
class QGridLayout;
class QKeyEvent;
class QLabel;
class QProgressDialog;
class QPushButton;
class QTimer;

// The phase the next press of the phase button runs.
enum _eFaseMisura : int { FASE_1 = 0, FASE_2 = 1 };

// The series resistance of a module from two sweeps on the dialog's own
// power-board line: phase 1 at an irradiance of at least 500 W/m2, phase 2
// at least 200 W/m2 and at least 50 W/m2 below phase 1. Each phase takes
// R = Vmpp / Impp at the maximum-power point of its sweep; the result is the
// smaller of the two. Always ends rejected; the opener reads rs, irradiance1
// and irradiance2 when rsMeasured is set.
class DialogRs : public ScreenDialog {
    Q_OBJECT
public:
    explicit DialogRs(QWidget* parent);
    ~DialogRs() override;

    static constexpr int ActivationDelayMs = 600;
    static constexpr int ReadingPeriodMs = 1000;

    // The last completed measurement: kept and shown until the next one
    // completes or Reset.
    float rs = 0.0f;
    float irradiance1 = 0.0f;
    float irradiance2 = 0.0f;
    bool rsMeasured = false;

    // The phase the next press runs, and the resistance a phase gave.
    _eFaseMisura phase() const { return fase; }
    float phaseResistance(_eFaseMisura p) const { return p == FASE_1 ? resistance1 : resistance2; }
    // The last irradiance reading; not a number after an invalid one.
    float liveIrradiance() const { return irradiance; }
    bool liveIrradianceValid() const { return irradianceValid; }

    QLabel* rsLabel;
    QLabel* irradianceLabel;
    QLabel* statusLabel;
    QPushButton* okButton;
    QPushButton* faseButton;
    QPushButton* resetButton;

public slots:
    void exitDialog();
    void activateRemoteUnit();
    void readEnvMea();
    void resetAll();
    void acquisizioneMisura();
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // One sweep of the phase; true when it gave the phase's resistance,
    // otherwise its fault was shown.
    bool acquisizioneDatiPannello(_eFaseMisura phase);
    int sweep(float* resistance, QProgressDialog* progress);
    void firstPhase();
    void secondPhase();
    void viewRs();
    void labelFaseMisura();
    void activateMisuraButton();
    void msgConnectionOff();
    void refuse(const QString& text);

    _configParam config;
    float irradiance = 0.0f;
    // The irradiance at the start of the phase 1 now running or completed.
    float phase1Irradiance = 0.0f;
    float resistance1 = 0.0f;
    float resistance2 = 0.0f;
    bool irradianceValid = false;
    _eFaseMisura fase = FASE_1;
    // A phase step runs: its buttons, Reset, OK and the keys are ignored.
    bool stepRunning = false;
    bool lostReported = false;
    _raw_ramp_iv rawRamp{};
    _ramp_iv ramp{};
    _info_last infoLast{};
    PowerDevice* powerDevice;
    QTimer* readTimer = nullptr;
    RemoteUnit* remoteUnit = nullptr;
    GpioKeyboard* gpioKeyboard;
};

// A resistance and its two irradiances, shown once; OK closes it.
class DialogViewRs : public QDialog {
    Q_OBJECT
public:
    DialogViewRs(QWidget* parent, float resistance, float irradiance1, float irradiance2);

    QPushButton* okButton;

private:
    void createLabel(const QString& name, float value, const QString& unit, QGridLayout* grid, int row);
};
