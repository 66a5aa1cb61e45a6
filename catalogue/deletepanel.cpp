/*
 * Erases a model file or a brand directory picked with a combo and a list. selectBrandOnCombo is
 * the centre: it finds the brand's node, reads its models, refills the list and withdraws the
 * model choice. Each deletion asks first, erases, and ends in that same refresh, so the screen
 * follows the disk. Erasing a brand also replaces brandList, which this screen does not release
 * when it closes.
 */
#include "catalogue/deletepanel.h"

#include "catalogue/screenparts.h"
#include "platform/screen.h"
#include "screenkit/infobar.h"
#include "storage/dirdata.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether the current directory's entry is itself of kind; a link never is.
bool isOwn(const char* name, mode_t kind)
{
    // lstat describes a link itself, not its target, and the mask drops the permission bits: mode
    // 0100644 gives 0100000, which is S_IFREG. A missing entry makes lstat fail and gives false.
    struct stat st;
    return lstat(name, &st) == 0 && (st.st_mode & S_IFMT) == kind;
}

// Into the catalogue and then the brand's own directory, never through a
// link; false, and nothing to remove, when either step fails.
bool enterBrand(WorkDir& work, const char* brandDir)
{
    // The order matters: isOwn looks the name up in the current directory, so the catalogue has to
    // be entered first, and the name is checked before it is used. The chain stops at the first
    // step that fails.
    return work.enter(DIR_PANEL) && isBareName(brandDir) && isOwn(brandDir, S_IFDIR) && work.enterSub(brandDir);
}

}  // namespace

DeletePanel::DeletePanel(QWidget* parent, _listBrand* brandList)
    : ScreenDialog(parent, platform::FullScreenFlags), brandList(brandList), brand(brandList)
{
    setObjectName(QStringLiteral("DeletePanelModel"));
    infoBar = new InfoBar(this);
    infoBar->setTitle(tr("Cancella Modulo / Modello"));
    brandCombo = new QComboBox(this);
    brandCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    modelListWidget = new QListWidget(this);
    modelListWidget->setSortingEnabled(true);
    countLabel = new QLabel(QStringLiteral("0"), this);
    countLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    deleteModelButton = newScreenButton(this, tr("Cancella Modello"), ":/icon/trash.png");
    deleteModelButton->setEnabled(false);
    deleteBrandButton = newScreenButton(this, tr("Cancella Marca"), ":/icon/trash.png");
    exitButton = newScreenButton(this, tr("Exit"), ":/icon/exit.png");

    auto* brandRow = new QHBoxLayout;
    brandRow->addWidget(new QLabel(tr("Marca"), this));
    brandRow->addWidget(brandCombo);
    auto* modelRow = new QHBoxLayout;
    modelRow->addWidget(new QLabel(tr("Modello"), this));
    modelRow->addWidget(modelListWidget);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(tr("Numero di Modelli : "), this));
    countRow->addWidget(countLabel);
    countRow->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(deleteModelButton);
    buttons->addWidget(deleteBrandButton);
    buttons->addStretch();
    buttons->addWidget(exitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(infoBar);
    layout->addStretch();
    layout->addLayout(brandRow);
    layout->addStretch();
    layout->addLayout(modelRow);
    layout->addLayout(countRow);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(brandCombo, &QComboBox::currentIndexChanged, this, &DeletePanel::selectBrandOnCombo);
    connect(modelListWidget, &QListWidget::itemPressed, this, &DeletePanel::selectModel);
    connect(deleteBrandButton, &QPushButton::clicked, this, &DeletePanel::questionDeleteBrand);
    connect(deleteModelButton, &QPushButton::clicked, this, &DeletePanel::questionDeleteModel);
    keys.onReturn = {{exitButton, [this] { reject(); }},
                     {brandCombo, [this] { selectBrandOnCombo(); }},
                     {modelListWidget, [this] { selectModel(); }},
                     {deleteBrandButton, [this] { questionDeleteBrand(); }},
                     {deleteModelButton, [this] { questionDeleteModel(); }}};
    // Combo, list and exit form a ring, each with its two neighbours. The two delete buttons lead
    // into that ring without being part of it.
    keys.focusOrder = {{exitButton, {brandCombo}, {modelListWidget}},
                       {deleteModelButton, {brandCombo}, {modelListWidget}},
                       {deleteBrandButton, {brandCombo}, {modelListWidget}},
                       {modelListWidget, {exitButton}, {brandCombo}},
                       {brandCombo, {modelListWidget}, {exitButton}}};
    // Comes after the connections: the first item added to an empty combo becomes current and
    // emits currentIndexChanged, which loads that brand's models.
    insertBrandOnCombo();
    showScreen();
}

DeletePanel::~DeletePanel()
{
    // brandList is left alone, since the opener takes it back and goes on using it.
    delete infoBar;
    releaseModels();
}

// modelCursor points into modelList, so both are cleared together and neither is left pointing at
// released nodes.
void DeletePanel::releaseModels()
{
    closeListModelBrand(modelList);
    modelList = nullptr;
    modelCursor = nullptr;
}

void DeletePanel::setModelChosen(bool chosen)
{
    modelChosen = chosen;
    deleteModelButton->setEnabled(chosen);
}

void DeletePanel::insertBrandOnCombo()
{
    brandCombo->clear();
    // With no brands there is nothing to select, so both delete buttons are switched off here.
    if (!brandList) {
        deleteBrandButton->setEnabled(false);
        setModelChosen(false);
        return;
    }
    // Each item carries its directory, so that a brand without a name can
    // be chosen as well.
    QList<std::pair<QString, QByteArray>> items;
    for (const _listBrand* node = brandList; node; node = node->next)
        items.append({panelText(node->name), QByteArray(node->dirName)});
    // Pairs sort by text and then by directory, so two brands shown with the same name keep a
    // fixed order and stay separate items.
    std::sort(items.begin(), items.end());
    for (const auto& [text, dirName] : items)
        brandCombo->addItem(text, dirName);
    brandCombo->setCurrentIndex(0);
}

void DeletePanel::selectBrandOnCombo()
{
    const QByteArray dirName = brandCombo->currentData().toByteArray();
    brand = nullptr;
    // Matches by the directory name, not by the text, which two brands may share. The loop ends at
    // the first match; an empty combo gives an empty name and leaves brand null.
    for (_listBrand* node = brandList; node && !brand; node = node->next)
        if (!dirName.isEmpty() && dirName == node->dirName)
            brand = node;
    modelListWidget->clear();
    releaseModels();
    modelCount = 0;
    setModelChosen(false);
    deleteBrandButton->setEnabled(brand);
    if (brand) {
        modelList = readListModelPanel(brand->dirName);
        // The cursor ends at null and modelCount at the number of nodes; that count also sets the
        // range of the progress bar in eraseBrand.
        for (modelCursor = modelList; modelCursor; modelCursor = modelCursor->next, ++modelCount)
            modelListWidget->addItem(panelText(modelCursor->name));
    }
    countLabel->setText(QString::number(modelCount));
}

// Only turns the choice on; selectBrandOnCombo turns it off again whenever the list is refilled.
void DeletePanel::selectModel()
{
    const QListWidgetItem* item = modelListWidget->currentItem();
    if (item && !item->text().isEmpty())
        setModelChosen(true);
}

void DeletePanel::questionDeleteModel()
{
    if (screenkit::confirmDeletion(this, tr("Cancella Modello")))
        eraseModel();
}

void DeletePanel::questionDeleteBrand()
{
    if (screenkit::confirmDeletion(this, tr("Cancella Marca")))
        eraseBrand();
}

void DeletePanel::eraseModel()
{
    const QListWidgetItem* item = modelListWidget->currentItem();
    // The widget sorts its rows, so a row number says nothing about the place in modelList; the
    // node is looked up by the shown name instead.
    modelCursor = item ? findModelPanel(modelList, panelBytes(item->text()).constData()) : nullptr;
    if (modelCursor && brand) {
        WorkDir work;
        // isOwn and unlink take a name relative to the brand's directory, so enterBrand has to
        // succeed before either runs.
        if (enterBrand(work, brand->dirName) && isOwn(modelCursor->fileName, S_IFREG))
            unlink(modelCursor->fileName);
    }
    // Runs whether or not a file was removed, so the rows and the count come from a new reading.
    selectBrandOnCombo();
}

void DeletePanel::eraseBrand()
{
    if (!brand)
        return;
    std::unique_ptr<QProgressDialog> progress(platform::newProgressDialog(
        tr("Cancella Modulo..."), QString(), 0, modelCount + 4, this, platform::ProgressColour::Blue));
    progress->setMinimumDuration(10);
    progress->setValue(0);
    progress->show();
    // Each entry's index as it goes, then their number.
    int entries = 0;
    // brand points into brandList, so the directory has to be deleted before that list is released
    // below. With 3 entries the bar is set to 0, 1 and 2 here, then to 3.
    const bool deleted = deleteBrandDir(brand->dirName, [&] { progress->setValue(entries++); }) == 0;
    progress->setValue(entries);
    releaseModels();
    closeListBrandPanel(brandList);
    brand = nullptr;
    // Read again after a failure too, so that the combo shows the brands as they now stand.
    brandList = readListBrandPanel(parentWidget());
    {
        // Unblocked, clearing and refilling the combo would run selectBrandOnCombo by signal and
        // read models along the way. Blocked, it runs once, by the direct call, which also empties
        // the model list when no brand is left.
        const QSignalBlocker comboBlocker(brandCombo);
        const QSignalBlocker listBlocker(modelListWidget);
        insertBrandOnCombo();
        selectBrandOnCombo();
    }
    if (!deleted) {
        std::unique_ptr<QMessageBox> box(screenkit::newNoticeBox(this, QMessageBox::Warning, tr("Cancella Marca")));
        box->setText(tr("Impossibile cancellare la marca."));
        box->exec();
    }
}
