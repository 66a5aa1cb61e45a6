#pragma once
#include "measurement/plotscreen.h"
#include "pvcalc/pvtypes.h"
#include "storage/measures.h"

#include <QString>

class QAction;
class QKeyEvent;
class QMenu;
class QPushButton;

// One stored measurement shown again as the measuring screen showed it:
// the curve at operating conditions and, when it was translated, the curve
// at standard conditions with the pass/fail banner; every number comes
// from the file. The node is borrowed while the screen runs.
class ViewMeasures : public PlotScreen {
    Q_OBJECT
public:
    ViewMeasures(QWidget* parent, _listMeasures* node, _meaType kind);
    ~ViewMeasures() override;

    _listMeasures* measureNode;
    _meaType measureKind;
    _measure measure{};
    _ramp_iv rampMeasured{};
    _ramp_iv rampStc{};
    _ramp_iv plotOpc{};
    _ramp_iv plotStc{};
    float pmaxStc, vmppStc, imppStc, vocStc, iscStc;
    QString screenTitle;
    // The file was read; otherwise the record stays cleared.
    bool measureRead = false;
    QPushButton* dataButton;
    QPushButton* rsButton = nullptr;
    QPushButton* environmentButton;
    QPushButton* powerButton;
    QPushButton* exitButton;
    QMenu* powerMenu;
    QAction* powerOpcAction;
    QAction* powerStcAction;

public slots:
    void displayDatiElettrici();
    void displayAmbiente();
    void displayPowerOPC();
    void displayPowerSTC();
    void displayRs();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void prepareGraph();
};
