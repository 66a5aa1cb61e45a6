/*
 * Adapts the shared measuring screen to a single module: the constructor wires buttons and menu
 * entries to slots that hand over to MeasureScreen, while the series-resistance slots store and
 * show the value kept in current.
 */
#include "measurement/paneliv.h"

#include "measurement/dialogrs.h"

#include <QMenu>
#include <QPushButton>

MeasureKind PanelIV::moduleKind()
{
    // In field order: 512 is the sweep's first range, 10 the reading's, 0.0 keeps the default x
    // axis and true lets any failed sweep clear the lock-out mark.
    return {MEA_PANEL, QStringLiteral("PanelIV"), tr("Panel IV"), tr("Misura Modulo..."), 512,
            platform::ProgressColour::Blue, 10, 0.0, true};
}

PanelIV::PanelIV(QWidget* parent) : MeasureScreen(parent, moduleKind())
{
    rsMenu = new QMenu(tr("Rs"), this);
    newAction(&rsCalcAction, rsMenu, tr("Calcolo"), [this] { goToRsMea(); });
    rsMenu->addSeparator();
    newAction(&rsViewAction, rsMenu, tr("Misurato"), [this] { goToRsMisurato(); });
    rsViewAction->setEnabled(false);
    newAction(&moduleAction, nullptr, tr("Modulo"), [this] { goToPanelMea(); });
    keys.onReturn = {{exitButton, [this] { reject(); }},
                     {startButton, [this] { measurePanel(); }},
                     {compareButton, [this] { goToReferencePanel(); }},
                     {measuresButton, [this] { goToEnvMea(); }},
                     {saveButton, [this] { goToSavePanelAcquired(); }}};
    finishScreen(moduleAction);
}

void PanelIV::measurePanel() { runMeasure(); }

void PanelIV::goToSavePanelAcquired() { saveAcquired(); }

void PanelIV::goToPanelMea() { showElectricalData(); }

void PanelIV::goToRsMea()
{
    if (sweeping)
        return;
    DialogRs dialog(this);
    dialog.exec();
    if (!dialog.rsMeasured)
        return;
    // A dialog left without a measurement has returned above, so an earlier result and its menu
    // entry stay as they were.
    current.resistance = {dialog.rs, dialog.irradiance1, dialog.irradiance2, true};
    rsViewAction->setEnabled(true);
}

void PanelIV::goToRsMisurato()
{
    const SeriesResistance& r = current.resistance;
    DialogViewRs dialog(this, r.rs, r.irradiance1, r.irradiance2);
    dialog.exec();
}
