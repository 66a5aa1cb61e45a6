#include "measurement/paneliv.h"

#include "measurement/dialogrs.h"
#include "pvcalc/pvcompute.h"

#include <QMenu>
#include <QPushButton>

MeasureKind PanelIV::moduleKind()
{
    return {MEA_PANEL, QStringLiteral("PanelIV"), tr("Panel IV"), tr("Misura Modulo..."), 512,
            platform::ProgressColour::Blue, 10, 0.0, panelVScale, panelIScale, true};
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
    rs = dialog.rs;
    rsIrradiance1 = dialog.irradiance1;
    rsIrradiance2 = dialog.irradiance2;
    rsDone = true;
    rsViewAction->setEnabled(true);
}

void PanelIV::goToRsMisurato()
{
    DialogViewRs dialog(this, rs, rsIrradiance1, rsIrradiance2);
    dialog.exec();
}

void PanelIV::fillResistance(_measure* record) const
{
    record->mrstest = rsDone ? 1 : 0;
    record->mrs = rs;
    record->mrsi1 = rsIrradiance1;
    record->mrsi2 = rsIrradiance2;
}
