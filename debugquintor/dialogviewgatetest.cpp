/*
 * Lists a gate-test record row by row and passes the same record to a writer function when it is
 * saved. The three subclasses add nothing but a Kind, which holds the titles, the save flag and
 * the writer. The constructor copies the record, shows the screen and then fills the list.
 */
#include "debugquintor/dialogviewgatetest.h"

#include "debugquintor/datasave.h"

#include <QListWidget>

const DialogViewGateTest::Kind DialogViewSweepQuintor::Sweep = {
    "View Data Sweep Quintor", "vGate Imp(dec)", "vGate Eff(dec)", true, saveMeasureSweepQuintor};
const DialogViewGateTest::Kind DialogViewZKillDataQuintor::ZKill = {
    "View Data Z Kill Quintor", "vGate Imp(dec)", "vGate Eff(dec)", true, saveMeasureZKillDataQuintor};
// Unlike the other two kinds this one passes false as flatSave, and its gate titles are written in
// lower case.
const DialogViewGateTest::Kind DialogViewZTstDataQuintor::ZTst = {
    "View Data Z Tst Quintor", "vGate imp(dec)", "vGate eff(dec)", false, saveMeasureZTstDatQuintor};

DialogViewSweepQuintor::DialogViewSweepQuintor(QWidget* parent, _tstQuintor* record, int target, float tempStart,
                                               float tempStop)
    : DialogViewGateTest(parent, Sweep, record, target, tempStart, tempStop)
{
}

DialogViewZKillDataQuintor::DialogViewZKillDataQuintor(QWidget* parent, _tstQuintor* record, int target,
                                                       float tempStart, float tempStop)
    : DialogViewGateTest(parent, ZKill, record, target, tempStart, tempStop)
{
}

DialogViewZTstDataQuintor::DialogViewZTstDataQuintor(QWidget* parent, _tstQuintor* record, int target,
                                                     float tempStart, float tempStop)
    : DialogViewGateTest(parent, ZTst, record, target, tempStart, tempStop)
{
}

// The record pointer is read here and not kept, so it must be valid during construction, and a
// later run in the opener does not change this view.
DialogViewGateTest::DialogViewGateTest(QWidget* parent, const Kind& kind, _tstQuintor* record, int target,
                                       float tempStart, float tempStop)
    : DebugDataView(parent, QLatin1String(kind.title), QLatin1String(kind.title), kind.flatSave, 5),
      tstRecord(*record), target(target), tempStart(tempStart), tempStop(tempStop), kind(kind)
{
    // The titles go in first, as list row 0, so sample k stands in list row k + 1.
    dataList->addItem(headerText({"Num.", "ADI (dec)", "ADV (dec)", QLatin1String(kind.gateImpTitle),
                                  QLatin1String(kind.gateEffTitle)}));
    showScreen();
    addValueOnList();
}

// Appends without clearing, so a second call would list the samples twice. All SWEEP_ROWS rows are
// added, with no check for how many the board filled.
void DialogViewGateTest::addValueOnList()
{
    for (int k = 0; k < SWEEP_ROWS; ++k)
        dataList->addItem(QStringLiteral("%1\t%2\t%3\t%4\t%5")
                              .arg(k)
                              .arg(tstRecord.adi[k])
                              .arg(tstRecord.adv[k])
                              .arg(tstRecord.vGateImp[k])
                              .arg(tstRecord.vGateEff[k]));
}

// Saves from the view's own copies, so the file holds the same counts as the list.
int DialogViewGateTest::write(char* date, char* time, char* comment)
{
    return kind.writer(date, time, comment, &tstRecord, target, tempStart, tempStop);
}
