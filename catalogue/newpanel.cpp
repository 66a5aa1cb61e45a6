/*
 * Entry screen that gathers a model's name and rated values and stores them as a model of the
 * chosen brand. The constructor clears record and flags, fills the brand combo and the fields,
 * then shows the screen. From then on the form's hooks record in flags which entries were
 * accepted, and keyboardDone turns Salva on only while the name and all values are in. savePanel
 * works on a copy of the record and either overwrites the model of that name or makes a new file.
 * Fields and flags are not cleared after a save.
 */
#include "catalogue/newpanel.h"

#include "catalogue/screenparts.h"
#include "screenkit/infobar.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

const ModelFormKind NewPanelKind = {QT_TRANSLATE_NOOP("ModelForm", "Nuovo Modulo"),
                                    true,
                                    false,
                                    false,
                                    0,
                                    std::numeric_limits<double>::infinity(),
                                    4,
                                    false,
                                    ModelFormKind::EmptyWhenZero};

}  // namespace

// featureEntered has no initialiser, so resetFeature must run before any hook or check uses the
// flags.
NewPanel::NewPanel(QWidget* parent, _listBrand* brandList)
    : ModelForm(parent, NewPanelKind), brandList(brandList), brandCursor(brandList)
{
    setObjectName(QStringLiteral("NewPanel"));
    resetFeature();
    saveButton->setEnabled(false);
    exitButton->setAutoDefault(true);
    exitButton->setDefault(true);
    insertBrandOnCombo();
    connect(saveButton, &QPushButton::clicked, this, &NewPanel::savePanel);
    keys.onReturn = {{modelEdit, [this] { editLineObject(modelEdit); }}};
    resetLineEdit();
    showScreen();
}

void NewPanel::resetFeature()
{
    panel.feature = _panelFeature{};
    std::fill(std::begin(featureEntered), std::end(featureEntered), false);
    modelNameEntered = false;
    allEntered = false;
}

bool NewPanel::enteredFeature() const
{
    return std::all_of(std::begin(featureEntered), std::end(featureEntered), [](bool entered) { return entered; });
}

bool NewPanel::enteredAllParamPanel()
{
    allEntered = modelNameEntered && enteredFeature();
    return allEntered;
}

void NewPanel::insertBrandOnCombo()
{
    insertBrandNames(brandCombo, brandList);
    brandCursor = brandList;
}

void NewPanel::resetLineEdit()
{
    modelEdit->clear();
    for (QLineEdit* edit : fieldEdits)
        edit->clear();
    // The text of the CELL_UNKNOWN entry is looked up in typeMap for its index; a text the map
    // lacks gives 0.
    typeCombo->setCurrentIndex(typeMap.value(typeCombo->itemText(CELL_UNKNOWN)));
    // Called directly, since setCurrentIndex gives no change signal when that index is already the
    // current one.
    selectPanelType();
}

void NewPanel::valueEntered(int field, bool accepted) { featureEntered[field] = accepted; }

void NewPanel::nameEntered(bool accepted, const QString&) { modelNameEntered = accepted; }

// Choosing a technology counts as an entry of Beta, so enteredFeature can hold without that field
// being typed.
void NewPanel::typeChosen() { featureEntered[Beta] = true; }

// A refused name or value has set its flag back to false, so Salva can go off again here.
void NewPanel::keyboardDone() { saveButton->setEnabled(enteredAllParamPanel()); }

void NewPanel::savePanel()
{
    const QString brand = brandCombo->currentText();
    const QByteArray name = panelBytes(modelEdit->text());
    QString text = tr("Nuovo Modulo");
    // Stays -1 when no usable brand is found, so the closing notice then reports an error.
    int result = -1;
    // No brand, or one without a name, takes no model.
    brandCursor = brandCombo->count() > 0 ? brandOfText(brandList, brand) : nullptr;
    if (brandCursor && brandCursor->name && brandCursor->dirName) {
        _panel record = panel;
        record.brandName = brandCursor->name;
        record.brandDir = brandCursor->dirName;
        _listModel* models = readListModelPanel(brandCursor->dirName);
        if (_listModel* model = findModelPanel(models, name.constData())) {
            text = tr("Aggiornamento Modulo");
            // These two pointers are borrowed from models, so the save must come before
            // closeListModelBrand.
            record.name = model->name;
            record.modelFile = model->fileName;
            result = saveNewDataPanel(&record);
        } else {
            // Here the name and file name are allocated for this save and freed after it;
            // newNameFile needs the name set first.
            record.name = strdup(name.constData());
            record.modelFile = newNameFile(record.name, panel.feature.pmax, record.brandDir);
            result = saveNewDataPanel(&record);
            std::free(record.name);
            std::free(record.modelFile);
        }
        closeListModelBrand(models);
    }
    screenkit::showNotice(this, QMessageBox::Information, text,
                          result == 0 ? tr("Eseguito con successo.") : tr("Errore nel salvataggio."));
}
