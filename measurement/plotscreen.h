#pragma once
#include "measurement/plotter.h"
#include "pvcalc/pvtypes.h"
#include "screenkit/screenkit.h"

#include <QString>

class InfoBar;
class QLabel;
class QPushButton;
class QTimer;

// What tells the measuring screens and the archive viewer apart.
struct PlotScreenKind {
    int clockPeriodMs;
    // The plot is made before the bar's buttons, and so comes first in the
    // Tab order; otherwise it is made by finishBar().
    bool plotFirst;
    // A power curve is drawn only when the curve has power and the maximum
    // of its legend is positive and finite; otherwise the curve's power
    // points are drawn whatever they are.
    bool powerNeedsMaximum;
    // Points that are not finite are left out of a drawn curve.
    bool finitePointsOnly;
};

// A full screen with the plot above a bar of buttons that ends in the
// screen's own battery icon and clock: the curve at operating conditions,
// the curve at standard conditions and one power curve of either. The
// owner fills the bar between the constructor and finishBar().
class PlotScreen : public ScreenDialog {
    Q_OBJECT
public:
    PlotScreen(QWidget* parent, const QString& title, const PlotScreenKind& kind);
    ~PlotScreen() override;

    bool powerOpcShown() const { return powerShown == CURVE_OPC; }
    bool powerStcShown() const { return powerShown == CURVE_STC; }

    InfoBar* infoBar;
    Plotter* plotter = nullptr;
    QWidget* buttonBar;
    QLabel* batteryLabel = nullptr;
    QLabel* clockLabel = nullptr;
    QTimer* clockTimer = nullptr;
    QTimer* powerTimer = nullptr;

public slots:
    void displayClock();
    // Any lock-out, whichever check opened it, cut the power board.
    void displayPowerSupply();

protected:
    QPushButton* newBarButton(const QString& text);
    // The end of the bar: the battery icon and the clock, shown at once and
    // kept up by their timers.
    void finishBar();
    // Draws a plotted curve as curve id, the axes scaled to it for a
    // measurement of type.
    void drawCurve(const _ramp_iv& plot, int id, _meaType type);
    // The power curve of plot (the OPC or the STC one) with the legend of
    // pmax: a second press removes it, one replaces the other.
    void togglePowerCurve(int id, const _ramp_iv& plot, float pmax);
    // The plot was cleared: no power curve is on show.
    void forgetPowerCurve() { powerShown = -1; }

    // A lock-out cut the power board since this was last cleared.
    bool lockedOut = false;

private:
    void addPlot();

    const PlotScreenKind plotKind;
    const QString title;  // the plot's first title
    // CURVE_OPC or CURVE_STC when its power curve is drawn, else -1.
    int powerShown = -1;
    // Lock-outs made in the process when the power was last checked.
    int lockOutsSeen;
};
