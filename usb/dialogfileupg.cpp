/*
 * Lists the upgrade files in the top directory of the USB stick and lets the user pick one. The
 * constructor fills the list once; choosing an entry stores its name in fileUpg, sets selected and
 * enables the confirm button. Confirm and Exit merely close the dialog with accept or reject,
 * leaving the choice in the members.
 */
#include "usb/dialogfileupg.h"

#include "embkeyboard/gpiokeyboard.h"
#include "platform/screen.h"
#include "usb/utilityusb.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

DialogFileUpg::DialogFileUpg(QWidget* parent) : ScreenDialog(parent, platform::PopupFlags), selected(false)
{
    setObjectName(QStringLiteral("Dialog File UPG"));
    setWindowTitle(tr("Elenco file UPG"));
    gpioKeyboard = new GpioKeyboard(this);

    auto* label = new QLabel(tr("Selezionare il file"), this);
    fileList = new QListWidget(this);
    confirmButton = new QPushButton(QIcon(QStringLiteral(":/icon/apply.png")), tr("Conferma"), this);
    confirmButton->setFlat(true);
    confirmButton->setIconSize(QSize(24, 24));
    confirmButton->setEnabled(false);
    exitButton = new QPushButton(QIcon(QStringLiteral(":/icon/exit.png")), tr("Exit"), this);
    exitButton->setIconSize(QSize(24, 24));
    exitButton->setAutoDefault(true);

    auto* row = new QHBoxLayout;
    row->addWidget(confirmButton);
    row->addStretch();
    row->addWidget(exitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(fileList);
    layout->addLayout(row);

    connect(confirmButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(fileList, &QListWidget::itemPressed, this, &DialogFileUpg::selectFile);
    keys.onReturn = {{confirmButton, [this] { accept(); }},
                     {exitButton, [this] { reject(); }},
                     {fileList, [this] { selectFile(); }}};
    keys.focusOrder = {{confirmButton, {fileList}, {fileList}},
                       {fileList, {exitButton}, {exitButton}},
                       {exitButton, {fileList}, {fileList}}};
    // Comes last because it fills fileList, which must exist by then.
    readFileUpg();
}

void DialogFileUpg::readFileUpg()
{
    // Without a stick dirUpg is empty and the list stays so, which leaves confirm disabled.
    dirUpg = stickMountPoint();
    fileList->clear();
    fileList->setSortingEnabled(true);
    if (dirUpg.isEmpty())
        return;
    // Hidden files are offered too. QDir::System also brings in broken links and device files,
    // which the checks in the loop drop.
    const QFileInfoList entries = QDir(dirUpg).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        // The name reaches the upgrade script as its argument: never as an
        // option, nor a link that leads off the stick.
        if (entry.isSymLink() || !entry.isFile() || name.startsWith(QLatin1Char('-')))
            continue;
        // Both words must occur, anywhere and in any case: "Merido_UPG2.bin" is listed,
        // "merido.bin" is not.
        if (name.contains(QLatin1String("merido"), Qt::CaseInsensitive) &&
            name.contains(QLatin1String("upg"), Qt::CaseInsensitive))
            fileList->addItem(name);
    }
}

void DialogFileUpg::selectFile()
{
    const QListWidgetItem* item = fileList->currentItem();
    if (!item)
        return;
    fileUpg = item->text();
    // Exit does not clear this flag, so the dialog's result is what tells a confirmed choice from
    // an abandoned one.
    selected = true;
    confirmButton->setEnabled(true);
}
