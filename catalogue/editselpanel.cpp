/*
 * Edits one model through two copies of it: panel takes the changes and savedPanel holds the state
 * to go back to. Saving copies panel over savedPanel only after success, and Reset copies the
 * other way. A successful save and a Reset both end with modified false and saveButton off.
 */
#include "catalogue/editselpanel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>
#include <cstring>

namespace {

const ModelFormKind EditSelectedKind = {QT_TRANSLATE_NOOP("ModelForm", "Modifica Modulo"),
                                        false,
                                        false,
                                        true,
                                        1,
                                        300,
                                        3,
                                        true,
                                        ModelFormKind::FieldText};

}  // namespace

EditSelectedPanel::EditSelectedPanel(QWidget* parent, const char* brandDir, const char* modelFile)
    : ModelForm(parent, EditSelectedKind)
{
    setObjectName(QStringLiteral("EditSelectedPanel"));
    getPanel(&panel, brandDir, modelFile);
    // savedPanel has to be filled before the first viewFeaturePanel, which takes the brand and
    // model names from it.
    memPanelCpy(&savedPanel, &panel);
    viewFeaturePanel();
    resetCursorPosition();
    connect(resetButton, &QPushButton::clicked, this, &EditSelectedPanel::modelReloaded);
    connect(saveButton, &QPushButton::clicked, this, &EditSelectedPanel::savePanelEdited);
    keys.onReturn = {{exitButton, [this] { reject(); }},
                     {resetButton, [this] { modelReloaded(); }},
                     {saveButton, [this] { savePanelEdited(); }},
                     {typeCombo, [this] { selectPanelType(); }}};
    showScreen();
}

EditSelectedPanel::~EditSelectedPanel()
{
    for (char* text : {savedPanel.brandName, savedPanel.brandDir, savedPanel.name, savedPanel.modelFile})
        std::free(text);
}

void EditSelectedPanel::viewFeaturePanel()
{
    brandEdit->setText(panelText(savedPanel.brandName));
    modelEdit->setText(panelText(savedPanel.name));
    showFeature();
}

void EditSelectedPanel::resetCursorPosition()
{
    resetCursors();
    saveButton->setEnabled(modified);
}

void EditSelectedPanel::valueEntered(int, bool accepted) { modified = modified || accepted; }

void EditSelectedPanel::nameEntered(bool accepted, const QString&)
{
    // A refused name puts panel.name back into the field, which is the name last loaded or handed
    // to a save.
    if (accepted)
        modified = true;
    else
        modelEdit->setText(panelText(panel.name));
}

void EditSelectedPanel::typeChosen() { modified = true; }

void EditSelectedPanel::keyboardDone() { resetCursorPosition(); }

void EditSelectedPanel::savePanelEdited()
{
    // The typed name reaches panel only now. It is copied with strdup because panel.name is
    // released with free, here on the next save.
    std::free(panel.name);
    panel.name = strdup(panelBytes(modelEdit->text()).constData());
    const bool saved = saveDataPanel(&panel) == 0;
    screenkit::showNotice(this, QMessageBox::Information, tr("Modifica Modulo"),
                          saved ? tr("Eseguito con successo.") : tr("Errore nel salvataggio."));
    // A failed save keeps what is on disk as the saved copy, for Reset.
    if (!saved)
        return;
    memPanelCpy(&savedPanel, &panel);
    modified = false;
    saveButton->setEnabled(false);
}

void EditSelectedPanel::modelReloaded()
{
    // Copied before the view is refreshed, which also brings back the stored names; modified is
    // cleared before resetCursorPosition sets the button from it.
    memPanelCpy(&panel, &savedPanel);
    viewFeaturePanel();
    modified = false;
    resetCursorPosition();
}
