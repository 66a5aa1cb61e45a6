#pragma once
#include "screenkit/screenkit.h"
#include "storage/config.h"

#include <QString>
#include <initializer_list>
#include <vector>

class InfoBar;
class PowerDevice;
class QHBoxLayout;
class QLabel;
class QProgressDialog;
class QPushButton;

// A count of the board converted with a range's calibration set (range 0:
// set 0, any other: set 1); the offset comes off the count before the gain.
double countsToAmps(const _configParam& config, int range, int count);
double countsToVolts(const _configParam& config, int range, int count);

// What every power-board service screen shares: a full screen with its
// status bar and the standard dialog keys, the board-fault message and the
// shape of a run (buttons disabled, one PowerDevice for the run, released
// and re-enabled after).
class ServiceTool : public ScreenDialog {
    Q_OBJECT
public:
    ServiceTool(QWidget* parent, const QString& name, const QString& title);
    ~ServiceTool() override;

    // 0 for PD_OK; otherwise shows the board-fault message over the screen,
    // waits for its Ok and returns 1.
    int reportErrorSerialPort(int status);

    // The board-fault text and icon of a status.
    static QString errorText(int status);
    static bool isCritical(int status);

    // A temperature or converted value: six significant digits.
    static QString valueText(double value);

    InfoBar* infoBar;
    PowerDevice* powerDevice = nullptr;

protected:
    // Steps 1-2 and 4-5 of a run: the buttons given (null ones skipped) are
    // disabled for its length and the line to the board is open in between.
    void beginRun(std::initializer_list<QPushButton*> buttons);
    void endRun();
    void keyPressEvent(QKeyEvent* event) override;

    QPushButton* newButton(const QString& text);
    // Widgets in a row with a stretch before the first and after each; a
    // null entry stands for one more stretch.
    static QHBoxLayout* spacedRow(std::initializer_list<QWidget*> widgets);
    // The bottom row of the run screens: the start temperature, exit, the
    // stop temperature.
    QHBoxLayout* temperatureRow(QLabel* start, QPushButton* exit, QLabel* stop);
    // Reads the heat-sink temperature on the run's device into *celsius (0
    // when it fails) and shows it in label, or READ_FAILED_TEXT.
    void readTemperature(float* celsius, QLabel* label);
    // The progress of one board command, shown at once: pop-up flags, no
    // cancel button, no style sheet.
    QProgressDialog* newProgress(const QString& label, int maximum);
    // True from the start of a run to its end, fault boxes included.
    bool running() const { return inRun; }

private:
    std::vector<QPushButton*> runButtons;
    bool inRun = false;
};

// The text a tool shows when a read-out failed.
#define READ_FAILED_TEXT "Errore"
