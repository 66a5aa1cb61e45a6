/*
 * Shows one stored measurement from its file. The constructor builds the button bar and then calls
 * prepareGraph, which fills measure; the curves, the title and the dialogs draw on that one
 * record. The operating curve is drawn in either case, while the second curve, the pass banner and
 * the STC menu entry need mcomp to be 1. Without it the Stc numbers keep the NaN they start with.
 * The destructor releases the record's data but leaves the node alone.
 */
#include "archive/viewmeasures.h"

#include "measurement/dialogambiente.h"
#include "measurement/dialogdatielettrici.h"
#include "measurement/dialogrs.h"
#include "measurement/plotter.h"
#include "pvcalc/stc.h"
#include "pvcalc/sweep.h"
#include "screenkit/infobar.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <cstring>
#include <limits>
#include <memory>

namespace {

constexpr int ClockPeriodMs = 1000;
const float NaN = std::numeric_limits<float>::quiet_NaN();

// The temperature source and value the environment dialog shows for a
// stored measurement.
_probeTemp storedProbe(const _measure& m, float* temperature)
{
    *temperature = m.mtemp;
    // The module and automatic sources pass through with the stored temperature. A value outside
    // the named cases is shown as manual, also with the stored temperature.
    switch (m.mprobe) {
    case PROBE_MODULE:
    case PROBE_AUTO:
        return static_cast<_probeTemp>(m.mprobe);
    case PROBE_AMBIENT:
        // With mcomp at 0 the stored temperature is shown as it is; otherwise it is converted with
        // the stored irradiance and reference data.
        if (m.mcomp != 0)
            *temperature = calcola_temperatura_ambiente_da_modulo(m.mtemp, m.mirr, &m.refFeature);
        return PROBE_AMBIENT;
    default:
        return PROBE_MANUAL;
    }
}

}  // namespace

// A kind other than MEA_STRING becomes MEA_PANEL, so the later tests have just two cases to tell
// apart.
ViewMeasures::ViewMeasures(QWidget* parent, _listMeasures* node, _meaType kind)
    : PlotScreen(parent, tr("Misure"), {ClockPeriodMs, false, true, true}),
      measureNode(node),
      measureKind(kind == MEA_STRING ? MEA_STRING : MEA_PANEL),
      pmaxStc(NaN),
      vmppStc(NaN),
      imppStc(NaN),
      vocStc(NaN),
      iscStc(NaN)
{
    setObjectName(QStringLiteral("ViewMeasures"));
    screenTitle = tr("Misure");
    // Only its clock mode, timers and key poller are used.
    infoBar->hide();

    auto newButton = [this](const QString& text) {
        QPushButton* button = newBarButton(text);
        button->setFlat(true);
        return button;
    };
    dataButton = newButton(measureKind == MEA_PANEL ? tr("Modulo") : tr("Stringa"));
    // For a string rsButton stays null, which is why its other uses test the pointer first. For a
    // module it stays disabled until the file shows a resistance test.
    if (measureKind == MEA_PANEL) {
        rsButton = newButton(tr("Rs"));
        rsButton->setEnabled(false);
    }
    environmentButton = newButton(tr("Ambiente"));
    powerButton = newButton(tr("Potenza"));
    powerButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    powerMenu = new QMenu(this);
    powerOpcAction = powerMenu->addAction(tr("Potenza OPC"));
    // Made for every measurement, listed only for a translated one.
    powerStcAction = new QAction(tr("Potenza STC"), this);
    powerButton->setMenu(powerMenu);
    exitButton = newButton(tr("Exit"));
    exitButton->setDefault(true);
    finishBar();

    connect(exitButton, &QPushButton::clicked, this, &ViewMeasures::reject);
    connect(dataButton, &QPushButton::clicked, this, &ViewMeasures::displayDatiElettrici);
    connect(environmentButton, &QPushButton::clicked, this, &ViewMeasures::displayAmbiente);
    if (rsButton)
        connect(rsButton, &QPushButton::clicked, this, &ViewMeasures::displayRs);
    connect(powerOpcAction, &QAction::triggered, this, &ViewMeasures::displayPowerOPC);
    connect(powerStcAction, &QAction::triggered, this, &ViewMeasures::displayPowerSTC);

    // The screen comes up before the file is read, so the notice about an unreadable file has its
    // parent on display.
    showScreen();
    prepareGraph();
}

ViewMeasures::~ViewMeasures() { freeMeasureData(&measure); }

// Meant to run once: it appends to screenTitle and to the power menu, so a second run would repeat
// the title's suffix and add another separator.
void ViewMeasures::prepareGraph()
{
    const int read = readMeasureData(measureNode ? measureNode->fileName : nullptr, &measure, measureKind);
    // Every saved measurement has its date and time.
    measureRead = read >= 0 && measure.mdata && measure.mtime;
    // Zeroing the record after a failed read lets the rest run without special cases: mcomp and
    // mnpan are 0, so the title stays bare and the method returns at the banner. It also leaves no
    // freed pointers for the destructor to release again.
    if (!measureRead) {
        freeMeasureData(&measure);
        std::memset(static_cast<void*>(&measure), 0, sizeof measure);
        screenkit::showNotice(this, QMessageBox::Warning, tr("Misura non leggibile."));
    }
    if (rsButton)
        rsButton->setEnabled(measure.mrstest == 1);
    rampMeasured = measure.curve;

    // With mnpan 12 and rname "X1" a translated measurement is titled "Misure : 12 * X1", and with
    // mnpan 1 "Misure : X1". An untranslated one with mnpan 12 gives "Misure : 12".
    if (measure.mcomp == 1) {
        screenTitle += QLatin1String(" : ");
        if (measure.mnpan > 1)
            screenTitle += QString::number(measure.mnpan) + QLatin1String(" * ");
        screenTitle += QString::fromLocal8Bit(measure.rname ? measure.rname : "");
    } else if (measure.mnpan > 1) {
        screenTitle += QLatin1String(" : ") + QString::number(measure.mnpan);
    }
    plotter->setTitle(screenTitle);

    // The stored curve is the unrounded one, smoothed as the file says.
    plotCurve(rampMeasured, measure.misc, measure.mvoc, &plotOpc, measure.rrimb);
    drawCurve(plotOpc, CURVE_OPC, measureKind);

    plotter->testResult = measure.mtest;
    // Leaving here keeps plotStc empty and the STC action out of the menu.
    if (measure.mcomp != 1) {
        plotter->setViewPassTest(false);
        return;
    }
    float vmpp, impp, pmax, vmax, imax;
    // Only rampStc is taken from this call; the five locals just receive its other results. The
    // numbers shown come from the stored s-fields below.
    compensazione_curva(&rampMeasured, &rampStc, measure.misc, measure.mvoc, measure.mirr, measure.mtemp,
                        &measure.refFeature, &vmpp, &impp, &pmax, &vmax, &imax);
    iscStc = measure.sisc;
    vocStc = measure.svoc;
    imppStc = measure.simpp;
    vmppStc = measure.svmpp;
    pmaxStc = measure.spmax;
    plotCurve(rampStc, measure.sisc, measure.svoc, &plotStc, measure.rrimb);
    plotter->pmaxValue = pmaxStc;
    drawCurve(plotStc, CURVE_STC, measureKind);
    plotter->setViewPassTest(true);
    powerMenu->addSeparator();
    powerMenu->addAction(powerStcAction);
}

void ViewMeasures::displayDatiElettrici()
{
    // The screen is the dialog's parent, yet the unique_ptr deletes it on return, so repeated
    // openings do not pile up as children.
    std::unique_ptr<DialogDatiElettrici> dialog(new DialogDatiElettrici(
        this, measure.mcomp == 1, measureKind, measure.mpmax, measure.mvmpp, measure.mimpp, measure.mvoc,
        measure.misc, pmaxStc, vmppStc, imppStc, vocStc, iscStc, measure.mdpmax));
    dialog->exec();
}

void ViewMeasures::displayAmbiente()
{
    float temperature = 0;
    // Must come before the dialog is made, as it also fills the temperature passed to it.
    const _probeTemp probe = storedProbe(measure, &temperature);
    std::unique_ptr<DialogAmbiente> dialog(new DialogAmbiente(this, false, probe, LINK_LOCAL, temperature,
                                                              measure.mirr, 0, 0, measure.mcomp == 1));
    dialog->exec();
}

void ViewMeasures::displayRs()
{
    std::unique_ptr<DialogViewRs> dialog(new DialogViewRs(this, measure.mrs, measure.mrsi1, measure.mrsi2));
    dialog->exec();
}

// Each power curve with the legend of its stored maximum.
void ViewMeasures::displayPowerOPC() { togglePowerCurve(CURVE_OPC, plotOpc, measure.mpmax); }
void ViewMeasures::displayPowerSTC() { togglePowerCurve(CURVE_STC, plotStc, measure.spmax); }

void ViewMeasures::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return) {
        if (exitButton->hasFocus())
            reject();
        if (dataButton->hasFocus())
            displayDatiElettrici();
        if (environmentButton->hasFocus())
            displayAmbiente();
        if (rsButton && rsButton->hasFocus())
            displayRs();
        // These two tests depend on the check marks, not on the focus. The actions start
        // uncheckable, so neither passes until Return on the power button has made them checkable
        // and one has been checked.
        if (powerOpcAction->isChecked())
            displayPowerOPC();
        if (powerStcAction->isChecked())
            displayPowerSTC();
        if (powerButton->hasFocus()) {
            powerOpcAction->setCheckable(true);
            powerStcAction->setCheckable(true);
        }
    }
    PlotScreen::keyPressEvent(event);
}
