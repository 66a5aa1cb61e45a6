/*
 * Lets the user pick a reference model by narrowing the catalogue step by step. Selecting a brand
 * runs showModel, which loads that brand's models; selecting a model runs showCharacteristics,
 * which reads and lists its ratings and unlocks Confirm and Edit. The linked lists belong to the
 * screen, and the cursors point into them, so a list is freed and its cursor reset together.
 * modelShown is the shared gate: it is true only while a found model's ratings are on show, and
 * the confirm and edit steps return at once without it.
 */
#include "measurement/referencepanel.h"

#include "catalogue/editselpanel.h"
#include "catalogue/newpanel.h"
#include "platform/screen.h"
#include "screenkit/infobar.h"
#include "screenkit/pictures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstring>

namespace {

constexpr int ButtonIconSize = 16;

// One line of the ratings column. The member pointer lets a single loop print different fields: a
// voc of 37.5 with 2 decimals becomes "Voc", a line break, then "37.50 V".
struct Rating {
    const char* name;
    float _panelFeature::*value;
    int decimals;
    const char* unit;
};
const Rating Ratings[] = {
    {"Pmax", &_panelFeature::pmax, 1, " W"}, {"Vmpp", &_panelFeature::vmpp, 2, " V"},
    {"Impp", &_panelFeature::impp, 2, " A"}, {"Voc", &_panelFeature::voc, 2, " V"},
    {"Isc", &_panelFeature::isc, 2, " A"},
};

// The target must hold 256 bytes. strncpy writes no terminator when the source fills its limit, so
// the last byte is set by hand: a 300-byte name keeps its first 255 bytes. A null source gives an
// empty string.
void copyName(char* to, const char* from)
{
    std::strncpy(to, from ? from : "", 255);
    to[255] = '\0';
}

QByteArray currentText(QListWidget* list)
{
    QListWidgetItem* item = list->currentItem();
    return item ? panelBytes(item->text()) : QByteArray();
}

// A title over a stretch over a list.
QVBoxLayout* newColumn(QWidget* parent, const QString& title, QListWidget* list, Qt::Alignment align)
{
    auto* column = new QVBoxLayout;
    column->addWidget(new QLabel(title, parent), 0, align);
    column->addStretch();
    column->addWidget(list, 0, align);
    return column;
}

}  // namespace

ReferencePanel::ReferencePanel(QWidget* parent) : ScreenDialog(parent, platform::FullScreenFlags)
{
    setObjectName(QStringLiteral("ReferencePanel"));
    infoBar = new InfoBar(this);
    infoBar->setTitle(tr("Modulo di Riferimento"));
    brandWidget = new QListWidget(this);
    modelWidget = new QListWidget(this);
    featureWidget = new QListWidget(this);
    // Sorted rows need not follow the order of the linked lists, so a selected row is looked up by
    // its text and not by its index.
    brandWidget->setSortingEnabled(true);
    modelWidget->setSortingEnabled(true);

    auto* columns = new QHBoxLayout;
    columns->addLayout(newColumn(this, tr("Marca"), brandWidget, Qt::AlignLeft));
    columns->addLayout(newColumn(this, tr("Modello"), modelWidget, {}));
    columns->addLayout(newColumn(this, tr("Caratteristiche"), featureWidget, {}));

    confirmButton = newBarButton(tr("Conferma"), ":/icon/confirm.png");
    editButton = newBarButton(tr("Modifica"), ":/icon/edit.png");
    newButton = newBarButton(tr("Nuovo Modello"), ":/icon/panelnew.png");
    exitButton = newBarButton(tr("Exit"), ":/icon/exit.png");
    exitButton->setDefault(true);
    confirmButton->setEnabled(false);
    editButton->setEnabled(false);
    auto* bar = new QHBoxLayout;
    for (QPushButton* button : {confirmButton, editButton, newButton, exitButton})
        bar->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(infoBar);
    layout->addLayout(columns);
    layout->addLayout(bar);

    // Filled before the selection signals are connected, so the filling cannot run showModel.
    readBrandPanel();
    connect(brandWidget, &QListWidget::itemSelectionChanged, this, &ReferencePanel::showModel);
    connect(modelWidget, &QListWidget::itemSelectionChanged, this, &ReferencePanel::showCharacteristics);
    connect(confirmButton, &QPushButton::clicked, this, &ReferencePanel::goToConfirmPanel);
    connect(editButton, &QPushButton::clicked, this, &ReferencePanel::goToEditPanel);
    connect(newButton, &QPushButton::clicked, this, &ReferencePanel::goToNewPanel);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    keys.onReturn = {{exitButton, [this] { reject(); }},
                     {confirmButton, [this] { goToConfirmPanel(); }},
                     {brandWidget, [this] { showModel(); }},
                     {modelWidget, [this] { showCharacteristics(); }},
                     {editButton, [this] { goToEditPanel(); }},
                     {newButton, [this] { goToNewPanel(); }}};
    showScreen();
}

ReferencePanel::~ReferencePanel()
{
    closeListBrandPanel(brandList);
    closeListModelBrand(modelList);
    delete infoBar;
}

QPushButton* ReferencePanel::newBarButton(const QString& text, const char* icon)
{
    auto* button = new QPushButton(screenkit::resourceIcon(QString::fromLatin1(icon)), text, this);
    button->setIconSize(QSize(ButtonIconSize, ButtonIconSize));
    return button;
}

void ReferencePanel::setModelShown(bool shown)
{
    modelShown = shown;
    confirmButton->setEnabled(shown);
    editButton->setEnabled(shown);
}

// Overwrites brandList without freeing it, so a caller must have released the old list first.
void ReferencePanel::readBrandPanel()
{
    brandWidget->clear();
    brandList = readListBrandPanel(parentWidget());
    brandCursor = brandList;
    if (!brandList) {
        brandWidget->addItem(tr("Vuoto"));
        return;
    }
    for (_listBrand* node = brandList; node; node = node->next)
        brandWidget->addItem(panelText(node->name));
}

void ReferencePanel::showModel()
{
    // Without a brand list the only row is the "Vuoto" placeholder, and selecting it does nothing.
    if (!brandList)
        return;
    // Clearing can change the selection; unblocked, that could run showCharacteristics in the
    // middle of the reset, while modelList still holds the old list.
    modelWidget->blockSignals(true);
    modelWidget->clear();
    modelWidget->blockSignals(false);
    featureWidget->clear();
    closeListModelBrand(modelList);
    modelList = nullptr;
    modelCursor = nullptr;
    setModelShown(false);
    brandCursor = brandWidget->currentItem() ? findBrandPanel(brandList, currentText(brandWidget).constData())
                                             : nullptr;
    if (!brandCursor)
        return;
    copyName(brandDir, brandCursor->dirName);
    modelList = readListModelPanel(brandDir);
    modelCursor = modelList;
    modelWidget->blockSignals(true);
    if (!modelList)
        modelWidget->addItem(tr("Vuoto"));
    for (_listModel* node = modelList; node; node = node->next)
        modelWidget->addItem(panelText(node->name));
    // No model starts as current, so Confirm and Edit stay disabled until the user picks one.
    modelWidget->setCurrentItem(nullptr);
    modelWidget->blockSignals(false);
}

void ReferencePanel::showCharacteristics()
{
    if (!modelList)
        return;
    featureWidget->clear();
    modelCursor = modelWidget->currentItem() ? findModelPanel(modelList, currentText(modelWidget).constData())
                                             : nullptr;
    if (!modelCursor) {
        setModelShown(false);
        return;
    }
    copyName(modelFile, modelCursor->fileName);
    // Zeroed first, so no rating of the previously shown model can remain in a field the read
    // leaves untouched.
    feature = {};
    getPanelFeature(brandDir, modelFile, &feature);
    for (const Rating& r : Ratings)
        featureWidget->addItem(QString::fromLatin1(r.name) + " \n" + QString::number(feature.*r.value, 'f', r.decimals) +
                               QString::fromLatin1(r.unit));
    setModelShown(true);
}

// Nothing to confirm or edit unless a model is shown.
void ReferencePanel::goToConfirmPanel()
{
    if (!modelShown)
        return;
    selectedBrand = brandCursor;
    selectedModel = modelCursor;
    accept();
}

void ReferencePanel::goToEditPanel()
{
    if (!modelShown)
        return;
    auto* edit = new EditSelectedPanel(this, brandDir, modelFile);
    edit->exec();
    delete edit;
    // Reloads the brand's models from the catalogue after the edit. This also drops the model
    // selection, so the model must be picked again before it can be confirmed.
    showModel();
    setModelShown(false);
}

void ReferencePanel::goToNewPanel()
{
    brandCursor = brandList;
    auto* dialog = new NewPanel(this, brandList);
    dialog->exec();
    // Taken before the dialog is deleted. The list to free is the one the dialog ends with, which
    // may differ from the one passed in.
    _listBrand* list = dialog->brandList;
    delete dialog;
    closeListBrandPanel(list);
    // Must be null before the widgets are cleared below: a selection change then makes showModel
    // and showCharacteristics return early instead of walking freed nodes.
    brandList = nullptr;
    brandCursor = nullptr;
    closeListModelBrand(modelList);
    modelList = nullptr;
    modelCursor = nullptr;
    featureWidget->clear();
    modelWidget->clear();
    readBrandPanel();
    setModelShown(false);
}
