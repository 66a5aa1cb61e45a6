#pragma once
#include "measurement/measurescreen.h"

// The full screen on which one module is measured, with the module's
// series-resistance measurement.
class PanelIV : public MeasureScreen {
    Q_OBJECT
public:
    explicit PanelIV(QWidget* parent);

    QMenu* rsMenu;
    QAction* rsCalcAction;
    QAction* rsViewAction;
    QAction* moduleAction;

public slots:
    void measurePanel();
    void goToSavePanelAcquired();
    void goToPanelMea();
    void goToRsMea();
    void goToRsMisurato();

protected:
    QMenu* resistanceMenu() const override { return rsMenu; }

private:
    static MeasureKind moduleKind();
};
