#include "archive/viewmeasures.h"

#include "measurement/dialogambiente.h"
#include "measurement/dialogdatielettrici.h"
#include "measurement/dialogrs.h"
#include "pvcalc/evaluation.h"
#include "measurement/plotter.h"
#include "pvcalc/pvcompute.h"
#include "pvcalc/smoothing.h"
#include "pvcalc/stc.h"
#include "pvcalc/sweep.h"
#include "platform/screen.h"
#include "platform/timescale.h"
#include "screenkit/infobar.h"
#include "screenkit/powercheck.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace {

constexpr int ClockPeriodMs = 1000;
constexpr int PowerPeriodMs = 700;
constexpr int ClockPointSize = 28;
const float NaN = std::numeric_limits<float>::quiet_NaN();

bool finitePoint(const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// The points of a plotted curve that the plot can draw.
QVector<QPointF> drawablePoints(const _ramp_iv& curve, double* maxV, double* maxI)
{
    QVector<QPointF> points = curvePoints(curve, maxV, maxI);
    points.erase(std::remove_if(points.begin(), points.end(), [](const QPointF& p) { return !finitePoint(p); }),
                 points.end());
    return points;
}

// The temperature source and value the environment dialog shows for a
// stored measurement.
_probeTemp storedProbe(const _measure& m, float* temperature)
{
    *temperature = m.mtemp;
    switch (m.mprobe) {
    case PROBE_MODULE:
    case PROBE_AUTO:
        return static_cast<_probeTemp>(m.mprobe);
    case PROBE_AMBIENT:
        if (m.mcomp != 0)
            *temperature = calcola_temperatura_ambiente_da_modulo(m.mtemp, m.mirr, &m.refFeature);
        return PROBE_AMBIENT;
    default:
        return PROBE_MANUAL;
    }
}

}  // namespace

ViewMeasures::ViewMeasures(QWidget* parent, _listMeasures* node, _meaType kind)
    : ScreenDialog(parent, platform::FullScreenFlags),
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
    infoBar = new InfoBar(this);
    infoBar->hide();

    buttonBar = new QWidget(this);
    auto newButton = [this](const QString& text) {
        auto* button = new QPushButton(text, buttonBar);
        button->setFlat(true);
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        return button;
    };
    dataButton = newButton(measureKind == MEA_PANEL ? tr("Modulo") : tr("Stringa"));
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
    batteryLabel = new QLabel(buttonBar);
    batteryLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    clockLabel = new QLabel(buttonBar);
    clockLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    auto* bar = new QHBoxLayout(buttonBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(1);
    for (QPushButton* button : {dataButton, rsButton, environmentButton, powerButton, exitButton})
        if (button)
            bar->addWidget(button);
    bar->addStretch();
    bar->addWidget(batteryLabel);
    bar->addWidget(clockLabel);
    displayPowerSupply();
    displayClock();

    plotter = new Plotter(this, screenTitle, buttonBar);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(plotter);
    layout->addWidget(buttonBar);

    connect(exitButton, &QPushButton::clicked, this, &ViewMeasures::reject);
    connect(dataButton, &QPushButton::clicked, this, &ViewMeasures::displayDatiElettrici);
    connect(environmentButton, &QPushButton::clicked, this, &ViewMeasures::displayAmbiente);
    if (rsButton)
        connect(rsButton, &QPushButton::clicked, this, &ViewMeasures::displayRs);
    connect(powerOpcAction, &QAction::triggered, this, &ViewMeasures::displayPowerOPC);
    connect(powerStcAction, &QAction::triggered, this, &ViewMeasures::displayPowerSTC);
    clockTimer = new QTimer(this);
    connect(clockTimer, &QTimer::timeout, this, &ViewMeasures::displayClock);
    clockTimer->start(platform::scaledMs(ClockPeriodMs));
    powerTimer = new QTimer(this);
    connect(powerTimer, &QTimer::timeout, this, &ViewMeasures::displayPowerSupply);
    powerTimer->start(platform::scaledMs(PowerPeriodMs));

    showScreen();
    prepareGraph();
}

ViewMeasures::~ViewMeasures()
{
    freeMeasureData(&measure);
    delete plotter;
}

void ViewMeasures::prepareGraph()
{
    const int read = readMeasureData(measureNode ? measureNode->fileName : nullptr, &measure, measureKind);
    // Every saved measurement has its date and time.
    measureRead = read >= 0 && measure.mdata && measure.mtime;
    if (!measureRead) {
        freeMeasureData(&measure);
        std::memset(static_cast<void*>(&measure), 0, sizeof measure);
        screenkit::showNotice(this, QMessageBox::Warning, tr("Misura non leggibile."));
    }
    if (rsButton)
        rsButton->setEnabled(measure.mrstest == 1);
    rampMeasured = measure.curve;

    if (measure.mcomp == 1) {
        screenTitle += QLatin1String(" : ");
        if (measure.mnpan > 1)
            screenTitle += QString::number(measure.mnpan) + QLatin1String(" * ");
        screenTitle += QString::fromLocal8Bit(measure.rname ? measure.rname : "");
    } else if (measure.mnpan > 1) {
        screenTitle += QLatin1String(" : ") + QString::number(measure.mnpan);
    }
    plotter->setTitle(screenTitle);

    auto setAxes = [this](double maxV, double maxI) {
        const bool panel = measureKind == MEA_PANEL;
        plotter->setAxisX(0, panel ? panelVScale(maxV) : stringVScale(maxV));
        plotter->setAxisY(0, panel ? panelIScale(maxI) : stringIScale(maxI));
    };
    smoothing(&rampMeasured, &plotOpc, MEA_PANEL, measure.rrimb);
    rescaleCurve(&plotOpc, measure.misc, measure.mvoc);
    double maxV = 0, maxI = 0;
    QVector<QPointF> points = drawablePoints(plotOpc, &maxV, &maxI);
    setAxes(maxV, maxI);
    plotter->setCurveData(CURVE_OPC, points);

    plotter->testResult = measure.mtest;
    if (measure.mcomp != 1) {
        plotter->setViewPassTest(false);
        return;
    }
    float vmpp, impp, pmax, vmax, imax;
    compensazione_curva(&rampMeasured, &rampStc, measure.misc, measure.mvoc, measure.mirr, measure.mtemp,
                        &measure.refFeature, &vmpp, &impp, &pmax, &vmax, &imax);
    iscStc = measure.sisc;
    vocStc = measure.svoc;
    imppStc = measure.simpp;
    vmppStc = measure.svmpp;
    pmaxStc = measure.spmax;
    smoothing(&rampStc, &plotStc, MEA_PANEL, measure.rrimb);
    rescaleCurve(&plotStc, measure.sisc, measure.svoc);
    maxV = maxI = 0;
    points = drawablePoints(plotStc, &maxV, &maxI);
    setAxes(maxV, maxI);
    plotter->pmaxValue = pmaxStc;
    plotter->setCurveData(CURVE_STC, points);
    plotter->setViewPassTest(true);
    powerMenu->addSeparator();
    powerMenu->addAction(powerStcAction);
}

void ViewMeasures::displayClock()
{
    QFont font = clockLabel->font();
    font.setPointSize(ClockPointSize);
    clockLabel->setFont(font);
    clockLabel->setText(clockText(infoBar->config.tclock, QDateTime::currentDateTime(), QLatin1Char('\n')));
}

void ViewMeasures::displayPowerSupply() { checkPowerSupply(batteryLabel, this, PowerIcons::Upright); }

void ViewMeasures::displayDatiElettrici()
{
    std::unique_ptr<DialogDatiElettrici> dialog(new DialogDatiElettrici(
        this, measure.mcomp == 1, measureKind, measure.mpmax, measure.mvmpp, measure.mimpp, measure.mvoc,
        measure.misc, pmaxStc, vmppStc, imppStc, vocStc, iscStc, measure.mdpmax));
    dialog->exec();
}

void ViewMeasures::displayAmbiente()
{
    float temperature = 0;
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

void ViewMeasures::togglePowerCurve(bool stc)
{
    const bool drawn = stc ? powerStcShown : powerOpcShown;
    powerOpcShown = powerStcShown = false;
    if (drawn) {
        plotter->clearCurve(CURVE_POWER);
        return;
    }
    const float storedPmax = stc ? measure.spmax : measure.mpmax;
    const QVector<QPointF> points = powerCurvePoints(stc ? plotStc : plotOpc);
    if (points.isEmpty() || !(storedPmax > 0.0f) || !std::isfinite(storedPmax)) {
        plotter->clearCurve(CURVE_POWER);
        return;
    }
    (stc ? powerStcShown : powerOpcShown) = true;
    plotter->pmaxValue = storedPmax;
    plotter->setCurveData(CURVE_POWER, points);
}

void ViewMeasures::displayPowerOPC() { togglePowerCurve(false); }
void ViewMeasures::displayPowerSTC() { togglePowerCurve(true); }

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
        if (powerOpcAction->isChecked())
            displayPowerOPC();
        if (powerStcAction->isChecked())
            displayPowerSTC();
        if (powerButton->hasFocus()) {
            powerOpcAction->setCheckable(true);
            powerStcAction->setCheckable(true);
        }
    }
    ScreenDialog::keyPressEvent(event);
}
