#pragma once
#include "pvcalc/pvtypes.h"
#include "screenkit/screenkit.h"
#include "storage/measures.h"

#include <QString>

class InfoBar;
class Plotter;
class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

// One stored measurement shown again as the measuring screen showed it:
// the curve at operating conditions and, when it was translated, the curve
// at standard conditions with the pass/fail banner; every number comes
// from the file. The node is borrowed while the screen runs.
class ViewMeasures : public ScreenDialog {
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
    bool powerOpcShown = false;
    bool powerStcShown = false;
    // The file was read; otherwise the record stays cleared.
    bool measureRead = false;
    Plotter* plotter;
    QWidget* buttonBar;
    QPushButton* dataButton;
    QPushButton* rsButton = nullptr;
    QPushButton* environmentButton;
    QPushButton* powerButton;
    QPushButton* exitButton;
    QMenu* powerMenu;
    QAction* powerOpcAction;
    QAction* powerStcAction;
    QLabel* batteryLabel;
    QLabel* clockLabel;
    QTimer* clockTimer;
    QTimer* powerTimer;
    InfoBar* infoBar;

public slots:
    void displayClock();
    void displayPowerSupply();
    void displayDatiElettrici();
    void displayAmbiente();
    void displayPowerOPC();
    void displayPowerSTC();
    void displayRs();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void prepareGraph();
    // Draws the power curve of the OPC or STC curve with the legend of its
    // stored maximum, removes it when it is drawn; none when the curve or the
    // stored maximum has no positive, finite maximum.
    void togglePowerCurve(bool stc);
};
