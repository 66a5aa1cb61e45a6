/*
 * Sets the hardware up from the stored configuration, shows the main menu and opens a screen for
 * each button on it. The constructor's order matters: configuration, drivers, buttons, then the
 * texts, connections and key table, which need the finished buttons. A click and the Return key
 * end in the same slots, because the key table calls click(). Slots run their screens modally and
 * delete them; accepted settings come back through applySettings, which updates the shared config,
 * the drivers and the texts.
 */
#include "shell/orbel.h"

#include "archive/archivemenus.h"
#include "catalogue/archivepanel.h"
#include "debugquintor/dialogquintordebug.h"
#include "drivers/ad7795.h"
#include "drivers/backlight.h"
#include "drivers/powerdevice.h"
#include "drivers/rfcomm.h"
#include "measurement/dialogcollegamenti.h"
#include "measurement/paneliv.h"
#include "measurement/stringiv.h"
#include "platform/runner.h"
#include "platform/screen.h"
#include "platform/timescale.h"
#include "screenkit/infobar.h"
#include "screenkit/screenkit.h"
#include "shell/dialogsystem.h"
#include "shell/translator.h"
#include "usb/usbdialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>
#include <memory>

Orbel::Orbel(QWidget* parent)
    : QWidget(parent, platform::FullScreenFlags), versionMajor(0), versionMinor(0), versionProto(0)
{
    readConfigFile(&config);

    setGforPyrano(config.cpyar);
    // applySettings passes cpyar to the driver again but neither copies nor passes kpyra, so a
    // settings change leaves the value given here alone.
    setKforPyrano(config.kpyra);
    platform::sleepUs(500);
    init_ad7795();
    platform::sleepUs(500);
    setGforPyrano(config.cpyar);
    platform::sleepUs(500);
    monitor_pwm_set_default();
    platform::sleepUs(500);
    monitor_set_value(config.bright);

    infoBar = new InfoBar(this);
    infoBar->setTitle(QStringLiteral("MERIDO"));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    systemButton = newMenuButton(grid, 0, 0, ":/icon/control-center2.png");
    panelButton = newMenuButton(grid, 0, 1, ":/icon/pannello.png");
    stringButton = newMenuButton(grid, 0, 2, ":/icon/stringa.png");
    archivePanelButton = newMenuButton(grid, 1, 0, ":/icon/archivePanel.png");
    archiveMeasuresButton = newMenuButton(grid, 1, 1, ":/icon/archiveMeasure.png");
    archiveInstallationButton = newMenuButton(grid, 1, 2, ":/icon/archiveImpianti.png");
    archiveCompanyButton = newMenuButton(grid, 2, 0, ":/icon/archiveImpianti.png");
    // Cell (2, 1) stays empty, so the middle column has two buttons and the others three; the
    // columns in keyTable mirror this grid and must change with it.
    usbButton = newMenuButton(grid, 2, 2, ":/icon/usb-port.png");
    // Built but never placed, shown or connected: the service menu is out of reach.
    serviceButton = new QPushButton;
    serviceButton->setFlat(true);
    serviceButton->setIcon(QIcon(QStringLiteral(":/icon/zodrik.png")));
    serviceButton->setIconSize(QSize(48, 48));
    translateUi();

    auto* bar = new QHBoxLayout;
    bar->addWidget(infoBar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addStretch();
    layout->addLayout(grid);
    layout->addStretch();

    platform::runProgram("/home/devov");

    connect(systemButton, &QPushButton::clicked, this, &Orbel::goToSystemDialog);
    connect(panelButton, &QPushButton::clicked, this, &Orbel::goToPanelIV);
    connect(stringButton, &QPushButton::clicked, this, &Orbel::goToStringIV);
    connect(archivePanelButton, &QPushButton::clicked, this, &Orbel::goToArchivePanel);
    connect(archiveMeasuresButton, &QPushButton::clicked, this, &Orbel::goToArchiveMeasures);
    connect(archiveInstallationButton, &QPushButton::clicked, this, &Orbel::goToArchiveInstallation);
    connect(archiveCompanyButton, &QPushButton::clicked, this, &Orbel::goToArchiveCompany);
    connect(usbButton, &QPushButton::clicked, this, &Orbel::goToUsbDialog);
    keys = keyTable();

    systemButton->setFocus();
    showMaximized();
}

// serviceButton has no parent and sits in no layout, so nothing else frees it. The other buttons
// and the bar are children of this window and go with it.
Orbel::~Orbel() { delete serviceButton; }

QPushButton* Orbel::newMenuButton(QGridLayout* grid, int row, int column, const char* icon)
{
    auto* button = new QPushButton(this);
    button->setFlat(true);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setIconSize(QSize(48, 48));
    grid->addWidget(button, row, column);
    return button;
}

// tr() looks the text up at the moment of the call, so a button keeps its old language until this
// runs again after the translator is reloaded.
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

void Orbel::readPowerDeviceVersion()
{
    auto* device = new PowerDevice;
    auto copyVersion = [&] {
        device->getVersion();
        versionMajor = device->versionMajor;
        versionMinor = device->versionMinor;
        versionProto = device->versionProto;
    };
    copyVersion();
    // A version of 0.0 is asked for once more, whatever versionProto holds; if the second answer
    // is 0.0 too, it stands.
    if (versionMajor == 0 && versionMinor == 0)
        copyVersion();
    delete device;
}

// Copies field by field, so values outside the list, such as kpyra, keep what config already held.
void Orbel::applySettings(const _configParam& edited)
{
    config.sn = edited.sn;
    config.tclock = edited.tclock;
    config.lang = edited.lang;
    config.cpyar = edited.cpyar;
    config.irrmin = edited.irrmin;
    config.utemp = edited.utemp;
    config.tprobe = edited.tprobe;
    config.remote = edited.remote;
    config.bright = edited.bright;
    std::memcpy(config.bluemac, edited.bluemac, sizeof config.bluemac);
    std::memcpy(config.bluename, edited.bluename, sizeof config.bluename);

    // The order matters: lang is already copied, the file is loaded next, and only then can
    // translateUi pick up the new texts.
    loadTranslation(qTranslator, getFileTraslator(config.lang));
    translateUi();
    // Saved before the RFCOMM file is written: if power goes between the two, startInstrument
    // finds the new values here and brings RFCOMM in step with them.
    saveConfigFile(config);
    createBlueRFCOMM(config.bluemac, config.bluename);
    setGforPyrano(config.cpyar);
    infoBar->chooseDisplayClock(static_cast<_displayClock>(config.tclock));
}

void Orbel::goToSystemDialog()
{
    auto* dialog = new DialogSystem(&config, this);
    if (dialog->exec() == QDialog::Accepted)
        applySettings(dialog->config);
    delete dialog;
}

void Orbel::goToPanelIV()
{
    if (!DialogCollegamenti::confirmWiring(this, MEA_PANEL))
        return;
    auto* panel = new PanelIV(this);
    panel->exec();
    delete panel;
}

void Orbel::goToStringIV()
{
    if (!DialogCollegamenti::confirmWiring(this, MEA_STRING))
        return;
    auto* string = new StringIV(this);
    string->exec();
    delete string;
}

// Screen needs a constructor taking this window and an exec(). The delete matters because the
// window lives so long: closed screens would otherwise pile up until the program ends.
template <class Screen>
void Orbel::runMenu()
{
    auto* screen = new Screen(this);
    screen->exec();
    delete screen;
}

void Orbel::goToArchivePanel() { runMenu<ArchivePanel>(); }
void Orbel::goToArchiveCompany() { runMenu<ArchiveCompany>(); }
void Orbel::goToArchiveInstallation() { runMenu<ArchiveInstallation>(); }
void Orbel::goToArchiveMeasures() { runMenu<ArchiveMeasures>(); }
void Orbel::goToUsbDialog() { runMenu<UsbDialog>(); }
void Orbel::goToQuintorDebug() { runMenu<DialogQuintorDebug>(); }

void Orbel::keyPressEvent(QKeyEvent* event)
{
    // Escape and every other key do nothing: the main window never closes.
    screenkit::handleKey(this, keys, event);
    QWidget::keyPressEvent(event);
}

// Two Downs from systemButton reach archiveCompanyButton and a third returns to systemButton; in
// the middle column Down swaps between panelButton and archiveMeasuresButton.
screenkit::KeyTable Orbel::keyTable()
{
    screenkit::KeyTable keys;
    // Each lambda captures its button by value; a reference would point at the loop variable after
    // the loop has ended.
    for (QPushButton* button : {systemButton, panelButton, stringButton, archivePanelButton,
                                archiveCompanyButton, archiveInstallationButton, archiveMeasuresButton,
                                usbButton})
        keys.onReturn.push_back({button, [button] { button->click(); }});
    // Down walks each grid column and wraps around; Up the other way.
    keys.focusOrder = screenkit::columnSteps({
        {systemButton, archivePanelButton, archiveCompanyButton},
        {panelButton, archiveMeasuresButton},
        {stringButton, archiveInstallationButton, usbButton},
    });
    return keys;
}
