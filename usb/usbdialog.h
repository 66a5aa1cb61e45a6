#pragma once
#include "screenkit/screenkit.h"

class InfoBar;
class QGridLayout;
class QKeyEvent;
class QProgressDialog;
class QPushButton;

// The USB menu: mount and unmount the stick, copy the archive to and from
// it, run an upgrade package. Made with the main window as parent, whose
// status-bar USB icon it refreshes when it closes.
class UsbDialog : public ScreenDialog {
    Q_OBJECT
public:
    explicit UsbDialog(QWidget* parent);
    ~UsbDialog() override;

    void msgUsb();

    bool mounted;
    InfoBar* infoBar;
    QPushButton* mountButton;
    QPushButton* unmountButton;
    QPushButton* copyToButton;
    QPushButton* copyFromButton;
    QPushButton* upgradeButton;
    QPushButton* exitButton;

public slots:
    void goToMountUsb();
    void goToUnMountUsb();
    void goToCopyTo();
    void goToCopyFrom();
    void goToUpgrade();

private:
    QPushButton* newUsbButton(QGridLayout* grid, int row, int column, const QString& text, const char* icon);
    // Runs a mount or unmount script under a progress of eight steps of
    // stepMs each, then probes the stick again.
    void runMountScript(QProgressDialog* progress, const char* script, int stepMs);
    template <class Copy>
    void openCopy();
    screenkit::KeyTable keyTable();
};
