/*
 * Adapts the shared measuring screen to a string of modules: the module count is asked before the
 * readings, and the plot title shows it with the reference model.
 */
#include "measurement/stringiv.h"

#include "measurement/plotter.h"
#include "screenkit/smalldialogs.h"

#include <QPushButton>

namespace {

constexpr double StringMaxVolts = 1000.0;

}  // namespace

MeasureKind StringIV::stringKind()
{
    return {MEA_STRING, QStringLiteral("StringIV"), tr("String IV"), tr("Misura Stringa..."), 100,
            platform::ProgressColour::Green, 8, StringMaxVolts, false};
}

StringIV::StringIV(QWidget* parent) : MeasureScreen(parent, stringKind())
{
    // Fills stringAction, which finishScreen receives at the end of the constructor.
    newAction(&stringAction, nullptr, tr("Stringa"), [this] { goToStringMea(); });
    keys.onReturn = {{startButton, [this] { stringMeasure(); }},
                     {exitButton, [this] { reject(); }},
                     {compareButton, [this] { goToReferencePanel(); }},
                     {saveButton, [this] { goToSaveStringAcquired(); }},
                     {measuresButton, [this] { goToEnvMea(); }}};
    finishScreen(stringAction);
}

void StringIV::stringMeasure() { runMeasure(); }

void StringIV::goToSaveStringAcquired() { saveAcquired(); }

void StringIV::goToStringMea() { showElectricalData(); }

// A cancelled dialog returns false and leaves the previous count and title as they were.
bool StringIV::getNumberOfPanel()
{
    DialogNumber dialog(this, numberOfPanel);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    numberOfPanel = dialog.numberOfPanel;
    titleReferencePanel();
    return true;
}

void StringIV::titleReferencePanel()
{
    plotter->setTitle(screenTitle + " / " + QString::number(numberOfPanel) + " * " + titleModelName);
}

// Remembers the name so that a later change of the count can rebuild the title: with 12 modules it
// reads screen title, " / 12 * ", model name.
void StringIV::showReferenceTitle(const QString& modelName)
{
    titleModelName = modelName;
    titleReferencePanel();
}
