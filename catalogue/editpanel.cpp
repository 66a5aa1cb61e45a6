/*
 * Keeps two combos, the lists behind them and the form in step. A brand change releases the old
 * models, reads the new ones, refills the model combo and picks its first entry; a model change
 * looks up the node and reads its file into panel.feature, which viewFeaturePanel shows. Accepted
 * edits arrive through the overrides of ModelForm, which set modified, and resetCursorPosition
 * passes that on to saveButton. modelList, modelCursor and chosenModel belong together and are
 * dropped together.
 */
#include "catalogue/editpanel.h"

#include "catalogue/screenparts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstring>

namespace {

const ModelFormKind EditPanelKind = {QT_TRANSLATE_NOOP("ModelForm", "Modifica Modulo"),
                                     true,
                                     true,
                                     true,
                                     1,
                                     300,
                                     3,
                                     true,
                                     ModelFormKind::RecordFirst};

// addItem stores its data argument under Qt::UserRole, so this value has to stay the same for
// selectModelOnCombo to find the file name.
constexpr int FileNameRole = Qt::UserRole;

}  // namespace

EditPanel::EditPanel(QWidget* parent, _listBrand* brandList)
    : ModelForm(parent, EditPanelKind), brandList(brandList), brandCursor(brandList)
{
    setObjectName(QStringLiteral("EditPanel"));
    saveButton->setEnabled(modified);
    resetButton->setEnabled(brandList != nullptr);
    if (brandList) {
        // Runs before the connections below, so filling the combos here does not trigger this
        // class's slots and the steps are called by hand.
        insertBrandOnCombo();
        selectBrandOnCombo();
        selectModelOnCombo();
        resetCursorPosition();
    } else {
        // Without brands no field opens the keyboard.
        entryFields.clear();
    }
    connect(brandCombo, &QComboBox::currentIndexChanged, this, &EditPanel::selectBrandOnCombo);
    connect(modelCombo, &QComboBox::currentIndexChanged, this, &EditPanel::selectModelOnCombo);
    connect(resetButton, &QPushButton::clicked, this, &EditPanel::modelReloaded);
    connect(saveButton, &QPushButton::clicked, this, &EditPanel::savePanelEdited);
    keys.onReturn = {{exitButton, [this] { reject(); }},
                     {brandCombo, [this] { selectBrandOnCombo(); }},
                     {modelCombo, [this] { selectModelOnCombo(); }},
                     {resetButton, [this] { modelReloaded(); }},
                     {saveButton, [this] { savePanelEdited(); }},
                     {typeCombo, [this] { selectPanelType(); }}};
    showScreen();
}

EditPanel::~EditPanel() { releaseModels(); }

void EditPanel::insertBrandOnCombo() { insertBrandNames(brandCombo, brandList); }

void EditPanel::releaseModels()
{
    closeListModelBrand(modelList);
    modelList = nullptr;
    modelCursor = nullptr;
    chosenModel = nullptr;
}

void EditPanel::selectBrandOnCombo()
{
    // Clearing and refilling the combo would otherwise call selectModelOnCombo for half-built
    // contents; it is called once at the end instead.
    const QSignalBlocker blocker(modelCombo);
    brandCursor = brandOfText(brandList, brandCombo->currentText());
    releaseModels();
    modelCombo->clear();
    // A brand that is not found, or has no name, has no models here.
    if (brandCursor && brandCursor->name)
        modelList = readListModelPanel(brandCursor->dirName);
    if (!modelList) {
        panel.feature = _panelFeature{};
        modified = false;
        viewFeaturePanel();
        resetCursorPosition();
        return;
    }
    std::vector<std::pair<QString, QByteArray>> models;
    for (modelCursor = modelList; modelCursor; modelCursor = modelCursor->next)
        models.emplace_back(panelText(modelCursor->name), QByteArray(modelCursor->fileName));
    // The sort looks at names alone and is stable, so models that share a name stay in list order;
    // the file name carried along tells them apart.
    std::stable_sort(models.begin(), models.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [name, file] : models)
        modelCombo->addItem(name, file);
    modelCombo->setCurrentIndex(0);
    selectModelOnCombo();
}

void EditPanel::selectModelOnCombo()
{
    if (!modelList) {
        modified = false;
        panel.feature = _panelFeature{};
        viewFeaturePanel();
        return;
    }
    // The chosen entry is its own listed file, whatever other model has its
    // name; a name typed into the combo is looked up.
    const QString shown = modelCombo->currentText();
    const int index = modelCombo->currentIndex();
    _listModel* node = nullptr;
    // A text that still equals the current entry is taken as a choice from the list. Two models
    // named A in files f1 and f2 are thus told apart by their file, not by name.
    if (index >= 0 && modelCombo->itemText(index) == shown) {
        const QByteArray file = modelCombo->itemData(index, FileNameRole).toByteArray();
        for (_listModel* model = modelList; model && !node; model = model->next)
            if (file == model->fileName)
                node = model;
    } else {
        node = findModelPanel(modelList, panelBytes(shown).constData());
    }
    // A text that matches no model leaves chosenModel as it was, so savePanelEdited can store it
    // as the new name in that model's file.
    if (node) {
        chosenModel = node;
        getPanelFeature(brandCursor->dirName, chosenModel->fileName, &panel.feature);
    }
    viewFeaturePanel();
}

void EditPanel::viewFeaturePanel() { showFeature(); }

void EditPanel::resetCursorPosition()
{
    resetCursors();
    saveButton->setEnabled(modified);
}

QString EditPanel::nameStart() const { return modelCombo->currentText(); }

// Once set, modified survives later refused entries: accepted and then refused leaves it true.
void EditPanel::valueEntered(int, bool accepted) { modified = modified || accepted; }

void EditPanel::nameEntered(bool accepted, const QString&)
{
    if (accepted)
        modified = true;
    else
        modelEdit->setText(chosenModel ? panelText(chosenModel->name) : QString());
}

void EditPanel::typeChosen() { modified = true; }

void EditPanel::keyboardDone()
{
    // With no model there is nothing to save; the flag has to drop before resetCursorPosition
    // copies it to the button.
    if (!modelList)
        modified = false;
    resetCursorPosition();
}

void EditPanel::savePanelEdited()
{
    if (!modelList || !chosenModel || !brandCursor || !brandCursor->name)
        return;
    QByteArray name = panelBytes(modelCombo->currentText()).left(screenkit::MaxTextLength);
    // record only borrows its four strings from name and from the list nodes, so name has to live
    // until saveDataPanel returns, and panel's own pointers are left alone.
    _panel record = panel;
    record.brandName = brandCursor->name;
    record.brandDir = brandCursor->dirName;
    record.name = name.data();
    record.modelFile = chosenModel->fileName;
    const bool saved = saveDataPanel(&record) == 0;
    screenkit::showNotice(this, QMessageBox::Information, tr("Modifica Modulo"),
                          saved ? tr("Eseguito con successo.") : tr("Errore nel salvataggio."));
}

void EditPanel::modelReloaded()
{
    if (!modelList) {
        panel.feature = _panelFeature{};
    } else if (chosenModel) {
        getPanelFeature(brandCursor->dirName, chosenModel->fileName, &panel.feature);
        modelEdit->setText(panelText(chosenModel->name));
    }
    modified = false;
    viewFeaturePanel();
    resetCursorPosition();
}
