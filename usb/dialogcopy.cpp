/*
 * Walks the directories of a mounted USB stick and copies five data folders to or from a
 * "meridodata" folder there, in the direction that CopyDirection sets. The constructor builds the
 * widgets, and a one-shot timer later finds the mount point and fills the list. Opening and going
 * back change currentPath within baseDir, then re-read the list and let selectDir set the buttons
 * again. Confirming repeats the path checks and runs one script per folder.
 */
#include "usb/dialogcopy.h"

#include "embkeyboard/gpiokeyboard.h"
#include "platform/screen.h"
#include "platform/timescale.h"
#include "storage/dirdata.h"
#include "usb/utilityusb.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <memory>

namespace {
const QString ArchiveName = QStringLiteral("meridodata");
// One more than the five folders: copyFolders reports k + 1, so the last folder (k = 4) shows as 5
// while its script is still to run.
constexpr int CopySteps = 6;
}  // namespace

// Each entry starts with a slash because copyFolders appends it straight to DATA_ROOT. The loop
// there has its own bound of 5, so a new folder means changing that bound and CopySteps too.
const char* const DialogCopy::strDirDB[5] = {"/datapanel", "/datacompany", "/datainstallation", "/datameapanel",
                                             "/datameastring"};

// The direction is kept as a reference, so the CopyDirection passed in must outlive the dialog.
DialogCopy::DialogCopy(QWidget* parent, const CopyDirection& direction)
    : ScreenDialog(parent, platform::PopupFlags), direction(direction)
{
    setObjectName(QString::fromLatin1(direction.objectName));
    setWindowTitle(tr(direction.title));
    gpioKeyboard = new GpioKeyboard(this);
    // Leaving out ".." means the list offers no way up; backDir is the way, and it stops at the
    // mount point.
    dir.setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name);

    promptLabel = new QLabel(tr(direction.prompt), this);
    dirList = new QListWidget(this);
    openButton = newButton(tr("Apri"), ":/icon/add.png", true, true);
    backButton = newButton(tr("Indietro"), ":/icon/remove.png", true, false);
    confirmButton = newButton(tr("Conferma"), ":/icon/apply.png", true, true);
    exitButton = newButton(tr("Exit"), ":/icon/exit.png", false, true);
    exitButton->setAutoDefault(true);
    // These stay disabled until selectDir has looked at the stick, since the dialog is usable
    // before the timer fires.
    for (QPushButton* button : {openButton, backButton, confirmButton})
        button->setEnabled(false);

    auto* browseRow = new QHBoxLayout;
    browseRow->addWidget(openButton);
    browseRow->addStretch();
    browseRow->addWidget(backButton);
    auto* endRow = new QHBoxLayout;
    endRow->addWidget(confirmButton);
    endRow->addStretch();
    endRow->addWidget(exitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(promptLabel);
    layout->addWidget(dirList);
    layout->addLayout(browseRow);
    layout->addLayout(endRow);

    connect(confirmButton, &QPushButton::clicked, this, &DialogCopy::copyDataBaseTo);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(dirList, &QListWidget::itemPressed, this, &DialogCopy::selectDir);
    connect(openButton, &QPushButton::clicked, this, &DialogCopy::upDir);
    connect(backButton, &QPushButton::clicked, this, &DialogCopy::backDir);
    // The table stores the widget pointers, so it can be built only after all the buttons and the
    // list exist.
    keys = keyTable();
    // Shown first, filled once the stick has been asked.
    QTimer::singleShot(platform::scaledMs(800), this, &DialogCopy::initializeDir);
}

QPushButton* DialogCopy::newButton(const QString& text, const char* icon, bool flat, bool smallIcon)
{
    auto* button = new QPushButton(QIcon(QString::fromLatin1(icon)), text, this);
    button->setFlat(flat);
    if (smallIcon)
        button->setIconSize(QSize(24, 24));
    return button;
}

void DialogCopy::initializeDir()
{
    QProgressDialog progress(QString(), QString(), 0, 3, this, platform::PopupFlags);
    progress.setValue(0);
    progress.show();
    // Lets the progress window paint before the search for the stick occupies the event loop.
    QApplication::processEvents();
    bool found = setBaseDir() != 0;
    progress.setValue(1);
    if (found)
        readDir();
    progress.setValue(2);
    // A row must be current before selectDir runs: when copying from the stick, archiveFolder
    // judges the current item.
    if (dirList->count() > 0)
        dirList->setCurrentRow(0);
    selectDir();
    progress.setValue(3);
}

// Returns 1 when a stick is mounted and 0 otherwise. On 0 baseDir is left empty, while currentPath
// and dir keep their former values.
int DialogCopy::setBaseDir()
{
    baseDir.clear();
    QString mountPoint = stickMountPoint();
    if (mountPoint.isEmpty())
        return 0;
    baseDir = mountPoint;
    currentPath = mountPoint;
    dir.setPath(mountPoint);
    return 1;
}

// Returns 1 even when there is no path to read, so callers look at dirList->count() instead.
// Clearing the list also drops the current item.
int DialogCopy::readDir()
{
    dirList->clear();
    if (currentPath.isEmpty())
        return 1;
    dir.setPath(currentPath);
    dirList->addItems(dir.entryList());
    return 1;
}

// False when no item is current. Case is ignored, so an entry listed as "MERIDODATA" counts as
// well.
bool DialogCopy::currentIsArchive() const
{
    const QListWidgetItem* item = dirList->currentItem();
    return item && item->text().compare(ArchiveName, Qt::CaseInsensitive) == 0;
}

// An empty result means that no copy is allowed. It is asked both to set the confirm button and
// again when the copy starts, because the stick may have changed in between.
QString DialogCopy::archiveFolder() const
{
    QString here = canonicalDir(currentPath);
    if (!liesWithin(here, baseDir))
        return {};
    QString archive = here + QLatin1Char('/') + ArchiveName;
    // Only the browsed directory has been made canonical; the name added to it has not, so a link
    // there needs its own check.
    if (QFileInfo(archive).isSymLink())
        return {};
    if (direction.fromStick) {
        if (!currentIsArchive())
            return {};
        // Uses the name as the stick spells it, which may differ in case from ArchiveName.
        QFileInfo chosen(here + QLatin1Char('/') + dirList->currentItem()->text());
        if (chosen.isSymLink() || !chosen.isDir())
            return {};
    }
    return archive;
}

void DialogCopy::selectDir()
{
    backButton->setEnabled(liesWithin(currentPath, baseDir) && currentPath != baseDir);
    openButton->setEnabled(dirList->count() > 0);
    // A copy to the stick needs no list entry, so a directory without subdirectories can be
    // confirmed too.
    if (!direction.fromStick || dirList->count() > 0)
        confirmButton->setEnabled(!archiveFolder().isEmpty());
}

void DialogCopy::listFirst()
{
    readDir();
    if (dirList->count() > 0)
        dirList->setCurrentRow(0);
    selectDir();
}

// Despite the name, this goes one level down into the selected directory. When copying from the
// stick the archive itself is not opened, as it is the entry to confirm.
void DialogCopy::upDir()
{
    const QListWidgetItem* item = dirList->currentItem();
    if (!item || (direction.fromStick && currentIsArchive()))
        return;
    // An entry that leads off the stick (a link) is not entered.
    QString target = canonicalDir(QDir(currentPath).filePath(item->text()));
    if (liesWithin(target, baseDir))
        currentPath = target;
    // After a refused target currentPath is unchanged, and the same directory is simply listed
    // again.
    dir.setPath(currentPath);
    if (direction.fromStick)
        std::printf("%s\n", qPrintable(currentPath));
    listFirst();
}

void DialogCopy::backDir()
{
    selectDir();
    if (direction.fromStick)
        std::printf("basedir = %s\n", qPrintable(baseDir));
    // At the mount point itself cdUp would leave the stick, so the walk up ends here. From a/b
    // below it, the step leads to a.
    if (!liesWithin(currentPath, baseDir) || currentPath == baseDir)
        return;
    QDir up(currentPath);
    up.cdUp();
    currentPath = up.absolutePath();
    dir.setPath(currentPath);
    if (direction.fromStick)
        std::printf("%s\n", qPrintable(currentPath));
    listFirst();
}

void DialogCopy::copyDataBaseTo()
{
    QString archive = archiveFolder();
    if (archive.isEmpty()) {
        std::printf("copy refused: %s is off the stick or its archive folder is a link\n", qPrintable(currentPath));
        return;
    }
    // The scripts get the browsed directory, not the archive folder inside it; the archive path
    // serves for the removal below.
    QString stickDir = canonicalDir(currentPath);
    auto progress = showUsbProgress(tr(direction.title), tr("Cancella..."), CopySteps, this, 0);
    // Runs before copyFolders first looks for a cancel, so the old archive is removed whatever the
    // user presses later.
    if (!direction.fromStick)
        runUsbProgram("rm", {"-Rf", archive.toLocal8Bit().toStdString()});
    progress->setValue(1);
    copyFolders(progress.get(), stickDir);

    std::unique_ptr<QMessageBox> box(screenkit::newNoticeBox(this, QMessageBox::Warning, tr("Copia DataBase")));
    box->setText(tr("Terminato"));
    box->exec();
    box->setText(tr("Disconnettere la chiavetta USB prima di scollegarla."));
    box->exec();
}

// Cancel is looked at only between folders, before each script starts. Source comes before
// destination in the script's arguments, and the data folder is passed without DATA_ROOT.
void DialogCopy::copyFolders(QProgressDialog* progress, const QString& stickDir)
{
    const std::string stick = stickDir.toLocal8Bit().toStdString();
    for (int k = 0; k < 5; ++k) {
        progress->setValue(k + 1);
        QApplication::processEvents();  // a press on "Cancella..." is seen here
        if (progress->wasCanceled())
            break;
        const std::string folder = strDirDB[k];
        if (direction.fromStick) {
            runUsbProgram(direction.script, {stick, folder});
            // A link from the stick would lead out of the data tree.
            removeLinksIn((DATA_ROOT + folder).c_str());
        } else
            runUsbProgram(direction.script, {folder, stick});
        platform::sleepMs(1000);
    }
}

void DialogCopy::keyPressEvent(QKeyEvent* event)
{
    screenkit::handleKey(this, keys, event);
    if (event->key() == Qt::Key_Escape)
        accept();
    // Calls QWidget's handler rather than QDialog's, so the dialog's built-in Return and Escape
    // handling does not run on top of the key table and the accept above.
    QWidget::keyPressEvent(event);
}

screenkit::KeyTable DialogCopy::keyTable()
{
    screenkit::KeyTable keys;
    // Return runs the same slots as a click or a press on the list, so a change to a slot covers
    // both.
    keys.onReturn = {{confirmButton, [this] { copyDataBaseTo(); }},
                     {exitButton, [this] { accept(); }},
                     {dirList, [this] { selectDir(); }},
                     {openButton, [this] { upDir(); }},
                     {backButton, [this] { backDir(); }}};
    QWidget* upFromList = direction.fromStick ? static_cast<QWidget*>(exitButton) : confirmButton;
    keys.focusOrder = {{confirmButton, {dirList}, {openButton}},
                       {openButton, {confirmButton}, {dirList}},
                       {dirList, {openButton}, {upFromList}},
                       {exitButton, {dirList}, {backButton}},
                       {backButton, {exitButton}, {dirList}}};
    return keys;
}
