#pragma once
#include "screenkit/screenkit.h"
#include "storage/config.h"

#include <QWidget>

class InfoBar;
class QGridLayout;
class QKeyEvent;
class QPushButton;

// The main menu: the status bar and eight buttons that open the
// instrument's screens. Built once, for the whole run.
class Orbel : public QWidget {
    Q_OBJECT
public:
    explicit Orbel(QWidget* parent = nullptr);
    ~Orbel() override;

    void translateUi();
    void readPowerDeviceVersion();
    // The settings path after an accepted settings screen: the eleven edited
    // values into config, language, file, RFCOMM, pyranometer, clock.
    void applySettings(const _configParam& edited);

    _configParam config;
    int versionMajor;
    int versionMinor;
    int versionProto;
    InfoBar* infoBar;
    QPushButton* serviceButton;
    QPushButton* systemButton;
    QPushButton* panelButton;
    QPushButton* stringButton;
    QPushButton* archivePanelButton;
    QPushButton* archiveMeasuresButton;
    QPushButton* archiveCompanyButton;
    QPushButton* archiveInstallationButton;
    QPushButton* usbButton;

public slots:
    void goToSystemDialog();
    void goToPanelIV();
    void goToStringIV();
    void goToArchivePanel();
    void goToArchiveCompany();
    void goToArchiveInstallation();
    void goToArchiveMeasures();
    void goToUsbDialog();
    void goToQuintorDebug();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Opens a screen modally and deletes it.
    template <class Screen>
    void runMenu();
    screenkit::KeyTable keyTable();
    screenkit::KeyTable keys;
    QPushButton* newMenuButton(QGridLayout* grid, int row, int column, const char* icon);
};
