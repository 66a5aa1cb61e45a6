/*
 * Lays out the plot and the button bar and keeps the clock, the battery icon and the curves up to
 * date. The constructor makes an empty bar, the owner adds buttons with newBarButton(), and
 * finishBar() closes the bar and starts the timers. Curves go to the plotter as points; powerShown
 * remembers which of the two power curves holds the single CURVE_POWER slot.
 */
#include "measurement/plotscreen.h"

#include "measurement/plotter.h"
#include "platform/screen.h"
#include "platform/timescale.h"
#include "pvcalc/evaluation.h"
#include "pvcalc/pvcompute.h"
#include "pvcalc/sweep.h"
#include "screenkit/infobar.h"
#include "screenkit/powercheck.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

constexpr int PowerPeriodMs = 700;
constexpr int ClockPointSize = 28;

bool finitePoint(const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

}  // namespace

// Starting from the present count keeps lock-outs made before this screen was built from setting
// lockedOut.
PlotScreen::PlotScreen(QWidget* parent, const QString& title, const PlotScreenKind& kind)
    : ScreenDialog(parent, platform::FullScreenFlags),
      plotKind(kind),
      title(title),
      lockOutsSeen(DialogShutDown::openings())
{
    infoBar = new InfoBar(this);
    buttonBar = new QWidget(this);
    if (kind.plotFirst)
        addPlot();
    auto* bar = new QHBoxLayout(buttonBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(1);
}

void PlotScreen::addPlot()
{
    plotter = new Plotter(this, title, buttonBar);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(plotter);
    layout->addWidget(buttonBar);
}

// Deleted here while buttonBar still exists; a deleted child leaves its parent's list, so QWidget
// does not delete it again.
PlotScreen::~PlotScreen() { delete plotter; }

QPushButton* PlotScreen::newBarButton(const QString& text)
{
    auto* button = new QPushButton(text, buttonBar);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    buttonBar->layout()->addWidget(button);
    return button;
}

void PlotScreen::finishBar()
{
    auto* bar = static_cast<QHBoxLayout*>(buttonBar->layout());
    bar->addStretch();
    batteryLabel = new QLabel(buttonBar);
    batteryLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    clockLabel = new QLabel(buttonBar);
    clockLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    bar->addWidget(batteryLabel);
    bar->addWidget(clockLabel);
    displayPowerSupply();
    displayClock();
    if (!plotter)
        addPlot();

    clockTimer = new QTimer(this);
    connect(clockTimer, &QTimer::timeout, this, &PlotScreen::displayClock);
    clockTimer->start(platform::scaledMs(plotKind.clockPeriodMs));
    powerTimer = new QTimer(this);
    connect(powerTimer, &QTimer::timeout, this, &PlotScreen::displayPowerSupply);
    powerTimer->start(platform::scaledMs(PowerPeriodMs));
}

void PlotScreen::displayClock()
{
    QFont font = clockLabel->font();
    font.setPointSize(ClockPointSize);
    clockLabel->setFont(font);
    // The date above the time.
    clockLabel->setText(clockText(infoBar->config.tclock, QDateTime::currentDateTime(), QLatin1Char('\n')));
}

void PlotScreen::displayPowerSupply()
{
    checkPowerSupply(batteryLabel, this, PowerIcons::Upright);
    // The count is read after the check, so a lock-out opened by that very call is noticed too.
    if (DialogShutDown::openings() != lockOutsSeen) {
        lockOutsSeen = DialogShutDown::openings();
        lockedOut = true;
    }
}

void PlotScreen::drawCurve(const _ramp_iv& plot, int id, _meaType type)
{
    double maxV = 0.0;
    double maxI = 0.0;
    QVector<QPointF> points = curvePoints(plot, &maxV, &maxI);
    // maxV and maxI are already fixed at this point, so dropping points does not change the axes.
    if (plotKind.finitePointsOnly)
        points.erase(std::remove_if(points.begin(), points.end(), [](const QPointF& p) { return !finitePoint(p); }),
                     points.end());
    const bool panel = type == MEA_PANEL;
    plotter->setAxisX(0, panel ? panelVScale(maxV) : stringVScale(maxV));
    plotter->setAxisY(0, panel ? panelIScale(maxI) : stringIScale(maxI));
    plotter->setCurveData(id, points);
}

void PlotScreen::togglePowerCurve(int id, const _ramp_iv& plot, float pmax)
{
    const bool drawn = powerShown == id;
    // Cleared before the branches, so each early return leaves no power curve recorded. With OPC
    // on show, OPC again removes it, while STC overwrites the same CURVE_POWER slot.
    powerShown = -1;
    if (drawn) {
        plotter->clearCurve(CURVE_POWER);
        return;
    }
    const QVector<QPointF> points = powerCurvePoints(plot);
    // The negated comparison refuses a NaN maximum as well; isfinite() then catches infinity.
    if (plotKind.powerNeedsMaximum && (points.isEmpty() || !(pmax > 0.0f) || !std::isfinite(pmax))) {
        plotter->clearCurve(CURVE_POWER);
        return;
    }
    powerShown = id;
    // Set first, because setCurveData() redraws the legend from it.
    plotter->pmaxValue = pmax;
    plotter->setCurveData(CURVE_POWER, points);
}
