#include "usb/usbdialog.h"

#include "drivers/gpio.h"
#include "drivers/usbmount.h"
#include "platform/paths.h"
#include "platform/screen.h"
#include "platform/timescale.h"
#include "screenkit/infobar.h"
#include "usb/dialogcopyfrom.h"
#include "usb/dialogcopyto.h"
#include "usb/dialogfileupg.h"
#include "usb/uploader.h"
#include "usb/utilityusb.h"

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>
#include <memory>

namespace {
constexpr int MountSteps = 8;
constexpr int UpgradeSteps = 4;
constexpr const char* UpgradeScript = "/usr/bin/mrdupgrade.sh";
}  // namespace

UsbDialog::UsbDialog(QWidget* parent) : ScreenDialog(parent, platform::FullScreenFlags)
{
    setObjectName(QStringLiteral("UsbDialog"));
    mounted = usbMounted() != 0;
    infoBar = new InfoBar(this);
    infoBar->setTitle(QStringLiteral("Usb"));
    infoBar->setUsb(mounted);

    auto* grid = new QGridLayout;
    grid->setSpacing(25);
    mountButton = newUsbButton(grid, 0, 0, tr("Connetti"), ":/icon/usb-mount.png");
    unmountButton = newUsbButton(grid, 0, 1, tr("Disconnetti"), ":/icon/usb-unmount.png");
    copyToButton = newUsbButton(grid, 1, 0, tr("Copia In..."), ":/icon/copy-to.png");
    copyFromButton = newUsbButton(grid, 1, 1, tr("Copia Da..."), ":/icon/copy-from.png");
    upgradeButton = newUsbButton(grid, 2, 1, tr("Aggiornamento"), ":/icon/upgrade.png");
    exitButton = newUsbButton(grid, 3, 1, tr("Exit"), ":/icon/exit.png");
    exitButton->setAutoDefault(true);
    exitButton->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(infoBar);
    layout->addStretch();
    layout->addLayout(grid);

    connect(mountButton, &QPushButton::clicked, this, &UsbDialog::goToMountUsb);
    connect(unmountButton, &QPushButton::clicked, this, &UsbDialog::goToUnMountUsb);
    connect(copyToButton, &QPushButton::clicked, this, &UsbDialog::goToCopyTo);
    connect(copyFromButton, &QPushButton::clicked, this, &UsbDialog::goToCopyFrom);
    connect(upgradeButton, &QPushButton::clicked, this, &UsbDialog::goToUpgrade);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    // The table stores the button pointers, so it is built after all the buttons exist.
    keys = keyTable();
    showScreen();
}

// Runs the mount check afresh instead of using mounted. The search takes direct children only,
// since the dialog's own infoBar is one level deeper and could otherwise be found in place of the
// parent's bar.
UsbDialog::~UsbDialog()
{
    // The main window's own bar follows the stick.
    if (parentWidget())
        if (auto* bar = parentWidget()->findChild<InfoBar*>(QString(), Qt::FindDirectChildrenOnly))
            bar->setUsb(usbMounted() != 0);
    delete infoBar;
}

// The button gets the dialog as parent here because the grid joins the dialog's layout only at the
// end of the constructor.
QPushButton* UsbDialog::newUsbButton(QGridLayout* grid, int row, int column, const QString& text, const char* icon)
{
    auto* button = new QPushButton(text, this);
    button->setFlat(true);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setIconSize(QSize(32, 32));
    grid->addWidget(button, row, column);
    return button;
}

// The text follows mounted alone, so one notice serves both refusals: "connesso" when a mount is
// asked for twice, "disconnesso" when an action needs a mounted stick.
void UsbDialog::msgUsb()
{
    screenkit::showNotice(this, QMessageBox::Warning, mounted ? tr("E' connesso") : tr("E' disconnesso"), {},
                          tr("Usb Device"));
}

// The script has ended before the bar starts to move; the loop then gives the system time to
// settle. Values 0 to 8 make nine sleeps, so 500 ms gives about 4.5 s and 1000 ms about 9 s. The
// exit status is not used: the mount check afterwards decides what mounted and the icon show.
void UsbDialog::runMountScript(QProgressDialog* progress, const char* script, int stepMs)
{
    std::string output;
    runUsbProgram(script, {}, &output);
    for (int value = 0; value <= MountSteps; ++value) {
        progress->setValue(value);
        platform::sleepMs(stepMs);
    }
    mounted = usbMounted() != 0;
    infoBar->setUsb(mounted);
}

void UsbDialog::goToMountUsb()
{
    if (mounted) {
        msgUsb();
        return;
    }
    std::unique_ptr<QMessageBox> ask(screenkit::newNoticeBox(this, QMessageBox::Warning, tr("Usb Device")));
    ask->setText(tr("Inserisci Usb Device."));
    ask->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    ask->setDefaultButton(QMessageBox::Ok);
    if (ask->exec() != QMessageBox::Ok)
        return;
    ask.reset();
    // The progress stands from here; the stick gets a moment to appear, and
    // a missing stick's box shows above it.
    auto progress = showUsbProgress(tr("Connessione..."), QString(), MountSteps, this, 1);
    platform::sleepMs(1000);
    // Here mounted is still false, so the notice reads "disconnesso".
    if (!usbCheckSD()) {
        msgUsb();
        return;
    }
    runMountScript(progress.get(), "/usr/bin/mountusb.sh", 500);
}

void UsbDialog::goToUnMountUsb()
{
    if (!mounted) {
        msgUsb();
        return;
    }
    auto progress = showUsbProgress(tr("Disconnessione..."), QString(), MountSteps, this, 1);
    runMountScript(progress.get(), "/usr/bin/umountusb.sh", 1000);
}

// Copy must be constructible from this dialog and have exec(). The template is defined in this
// source file, so it can be instantiated only here.
template <class Copy>
void UsbDialog::openCopy()
{
    if (!mounted) {
        msgUsb();
        return;
    }
    std::unique_ptr<Copy> copy(new Copy(this));
    copy->exec();
}

void UsbDialog::goToCopyTo() { openCopy<DialogCopyTo>(); }
void UsbDialog::goToCopyFrom() { openCopy<DialogCopyFrom>(); }

void UsbDialog::goToUpgrade()
{
    if (!mounted) {
        msgUsb();
        return;
    }
    QString fileUpg;
    {
        std::unique_ptr<DialogFileUpg> choice(new DialogFileUpg(this));
        if (choice->exec() != QDialog::Accepted)
            return;
        fileUpg = choice->fileUpg;
    }
    // The progress starts with the work, once the package is chosen.
    auto progress = showUsbProgress(tr("Aggiornamento MERIDO..."), QString(), UpgradeSteps, this, 0);
    const std::string package = fileUpg.toLocal8Bit().toStdString();
    std::printf("%s %s\n", UpgradeScript, package.c_str());
    std::string output;
    runUsbProgram(UpgradeScript, {package}, &output);
    for (int value = 0; value <= UpgradeSteps; ++value) {
        progress->setValue(value);
        platform::sleepMs(5);
    }
    const QString firmware = platform::rootedPath(QStringLiteral("/home/ORBELp.hex"));
    bool uploadFailed = false;
    if (QFile(firmware).open(QIODevice::ReadOnly)) {
        auto* upload = new UpLoader(firmware, parentWidget());
        uploadFailed = upload->outcome != UploadOutcome::Done;
        QFile::remove(firmware);
        powerDeviceStart(0);
        delete upload;
    }
    std::unique_ptr<QMessageBox> box(screenkit::newNoticeBox(this, QMessageBox::Warning, tr("MERIDO Aggiornamento")));
    if (uploadFailed) {
        box->setText(tr("Firmware della scheda di potenza non aggiornato."));
        box->exec();
    }
    box->setText(tr("Riavviare MERIDO"));
    box->exec();
}

// A new button needs an entry in onReturn and a place in focusOrder, besides its connect in the
// constructor.
screenkit::KeyTable UsbDialog::keyTable()
{
    screenkit::KeyTable keys;
    keys.onReturn = {{exitButton, [this] { reject(); }},
                     {mountButton, [this] { goToMountUsb(); }},
                     {unmountButton, [this] { goToUnMountUsb(); }},
                     {copyToButton, [this] { goToCopyTo(); }},
                     {copyFromButton, [this] { goToCopyFrom(); }},
                     {upgradeButton, [this] { goToUpgrade(); }}};
    // Up and Down walk each grid column and wrap around.
    keys.focusOrder = screenkit::columnSteps({
        {mountButton, copyToButton},
        {unmountButton, copyFromButton, upgradeButton, exitButton},
    });
    return keys;
}
