#pragma once
#include "storage/config.h"

#include <QWidget>

class QGridLayout;
class QPushButton;

// The main menu: eight buttons that open the instrument's screens.
class Orbel : public QWidget {
    Q_OBJECT
public:
    explicit Orbel(QWidget* parent = nullptr);
    ~Orbel() override;

    void translateUi();

    _configParam config;
    int versionMajor;
    int versionMinor;
    int versionProto;
    QPushButton* serviceButton;
    QPushButton* systemButton;
    QPushButton* panelButton;
    QPushButton* stringButton;
    QPushButton* archivePanelButton;
    QPushButton* archiveMeasuresButton;
    QPushButton* archiveCompanyButton;
    QPushButton* archiveInstallationButton;
    QPushButton* usbButton;

private:
    QPushButton* newMenuButton(QGridLayout* grid, int row, int column);
};
