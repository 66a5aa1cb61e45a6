#include "shell/orbel.h"

#include "drivers/backlight.h"
#include "platform/runner.h"
#include "platform/screen.h"
#include "platform/timescale.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

Orbel::Orbel(QWidget* parent)
    : QWidget(parent, platform::FullScreenFlags), versionMajor(0), versionMinor(0), versionProto(0)
{
    readConfigFile(&config);

    platform::sleepUs(500);
    monitor_pwm_set_default();
    platform::sleepUs(500);
    monitor_set_value(config.bright);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addLayout(grid);
    layout->addStretch();

    systemButton = newMenuButton(grid, 0, 0);
    panelButton = newMenuButton(grid, 0, 1);
    stringButton = newMenuButton(grid, 0, 2);
    archivePanelButton = newMenuButton(grid, 1, 0);
    archiveMeasuresButton = newMenuButton(grid, 1, 1);
    archiveInstallationButton = newMenuButton(grid, 1, 2);
    archiveCompanyButton = newMenuButton(grid, 2, 0);
    usbButton = newMenuButton(grid, 2, 2);
    serviceButton = new QPushButton;
    serviceButton->setFlat(true);
    translateUi();

    platform::runProgram("/home/devov");

    systemButton->setFocus();
    showMaximized();
}

Orbel::~Orbel() { delete serviceButton; }

QPushButton* Orbel::newMenuButton(QGridLayout* grid, int row, int column)
{
    auto* button = new QPushButton(this);
    button->setFlat(true);
    button->setIconSize(QSize(48, 48));
    grid->addWidget(button, row, column);
    return button;
}

void Orbel::translateUi()
{
    systemButton->setText(tr("Sistema"));
    panelButton->setText(tr("Modulo"));
    stringButton->setText(tr("Stringa"));
    archivePanelButton->setText(tr("Archivio\nModuli"));
    archiveMeasuresButton->setText(tr("Archivio\nMisure"));
    archiveInstallationButton->setText(tr("Archivio\nInstallazioni"));
    archiveCompanyButton->setText(tr("Archivio\nAziende"));
    usbButton->setText(tr("USB"));
    serviceButton->setText(tr("Quintor"));
}
