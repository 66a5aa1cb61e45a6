#pragma once
#include "drivers/remoteunit.h"
#include "pvcalc/pvtypes.h"
#include "screenkit/screenkit.h"

class GpioKeyboard;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTimer;

// A pop-up with a temperature and an irradiance. Stored mode shows the two
// values it is given once; live mode connects the remote unit when the link
// is remote, then reads both values every 1100 ms until it is closed. The
// temperature row is named after the temperature source. Always ends
// rejected; nothing is read back.
class DialogAmbiente : public ScreenDialog {
    Q_OBJECT
public:
    // temperature: the value shown in stored mode and, for PROBE_MANUAL,
    // the manual temperature in both modes; irradiance: shown in stored
    // mode; probeGain, probeOffset: the local probe's calibration in live
    // mode; cellTemperatureKnown: stored mode with PROBE_AUTO only, the
    // temperature is a computed cell temperature.
    DialogAmbiente(QWidget* parent, bool realTime, _probeTemp probe, _remoteUnitLink link, float temperature,
                   float irradiance, float probeGain, float probeOffset, bool cellTemperatureKnown);
    ~DialogAmbiente() override;

    // The picture of link in a connect state 1..3, or connected (0).
    static QString linkPicture(_remoteUnitLink link, int state);
    static constexpr int ActivationDelayMs = 800;
    static constexpr int ReadingPeriodMs = 1100;

    // The readings run.
    bool reading() const;
    // The remote unit of live mode once it is made, else none.
    const RemoteUnit* unit() const { return remoteUnit; }

    QPushButton* okButton;
    QPushButton* cancelButton;
    QLabel* temperatureLabel;
    QLabel* irradianceLabel;
    QLabel* statusLabel = nullptr;
    QLabel* linkIconLabel = nullptr;

public slots:
    void activateRealTime();
    void readEnvPhisicMea();
    void exitDialog();
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void msgConnectionOff();
    QString temperatureName() const;
    QString storedTemperatureText(float value, bool cellTemperatureKnown) const;
    bool remoteLink() const;
    void showLinkState(int state, const QString& status);
    void readLocal(float* t, char* tValid, float* g, char* gValid);
    void readRemote(float* t, char* tValid, float* g, char* gValid);
    void showReadings(float t, bool tValid, float g, bool gValid);

    bool realTime;
    _probeTemp probe;
    _remoteUnitLink link;
    float temperature;
    float probeGain;
    float probeOffset;
    RemoteUnit* remoteUnit = nullptr;
    QTimer* readTimer;
    // The dialog is being left: no further connect attempt or reading.
    bool closing = false;
    GpioKeyboard* gpioKeyboard;
};
