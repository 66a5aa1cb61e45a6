#pragma once
#include "screenkit/screenkit.h"
#include "storage/config.h"

class InfoBar;
class QComboBox;
class QDateTimeEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

// The settings screen: the instrument's identity and its settings. It edits
// a copy of the configuration; after Accepted the opener reads config. The
// date and time and the backlight take effect at once.
class DialogSystem : public ScreenDialog {
    Q_OBJECT
public:
    DialogSystem(_configParam* config, QWidget* parent);

    void userTempOnPushButton();

    _configParam config;
    int usedMemory;
    InfoBar* infoBar;
    QScrollArea* scrollArea;
    QLabel* serialLabel;
    QLabel* softwareLabel;
    QLabel* powerVersionLabel;
    QComboBox* clockCombo;
    QDateTimeEdit* dateTimeEdit;
    QComboBox* probeCombo;
    QPushButton* userTempButton;
    QLineEdit* pyranoEdit;
    QLineEdit* irrMinEdit;
    QComboBox* remoteCombo;
    QPushButton* blueMacButton;
    QPushButton* blueNameButton;
    QComboBox* languageCombo;
    QPushButton* brightnessButton;
    QLabel* memoryLabel;
    QPushButton* applyButton;
    QPushButton* dateTimeButton;
    QPushButton* exitButton;

public slots:
    void setLanguage(int index);
    void applyDateTime();
    void setProbeTemp(int index);
    void setDisplayClock(int index);
    void setRemoteUnitLink(int index);
    void setBrightness();
    void insertBlueMac();
    void insertBlueName();
    void readPWVersion();
    void positionScrollBarForBELO_IrrMinEdit();
    void positionScrollBarForBELO_pyranoEdit();
    void insertUserTemperature();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The scroll bar's position after Up or Down left a control.
    struct ScrollStep {
        QWidget* from;
        int key;
        int (*position)(int maximum);
    };

    void buildRows();
    void buildKeys();
    QComboBox* newCombo(const QStringList& items, int current);
    QPushButton* newButton(const QString& text, const char* icon);
    void takeNumber(QLineEdit* edit, float* field, float low, float high, const QString& title,
                    const QString& entered);

    std::vector<ScrollStep> scrollSteps;
};
