#pragma once
#include "measurement/measurescreen.h"

// The full screen on which one module is measured, with the module's
// series-resistance measurement.
class PanelIV : public MeasureScreen {
    Q_OBJECT
public:
    explicit PanelIV(QWidget* parent);

public slots:
    void measurePanel();
    void goToSavePanelAcquired();
    void goToPanelMea();
    void goToRsMea();
    void goToRsMisurato();

protected:
    QMenu* resistanceMenu() const override { return rsMenu; }
    void fillResistance(_measure* record) const override;

private:
    friend class TestPanelIV;  // the screen tests read the state

    static MeasureKind moduleKind();

    float rs = 0.0f;
    float rsIrradiance1 = 0.0f;
    float rsIrradiance2 = 0.0f;
    bool rsDone = false;
    QMenu* rsMenu;
    QAction* rsCalcAction;
    QAction* rsViewAction;
    QAction* moduleAction;
};
