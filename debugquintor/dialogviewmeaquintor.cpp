/*
 * Shows a finished sweep as a table, for the user record and for the debug record with its two
 * extra gate columns. Both views copy the opener's records, read the calibration and then build
 * their rows through sweepRowText. Saving passes on the raw counts, the status record and the
 * temperatures, but not the converted values.
 */
#include "debugquintor/dialogviewmeaquintor.h"

#include "debugquintor/datasave.h"

#include <QListWidget>

namespace {
constexpr int CalibrationSet = 1;
}

// The first count must be the current and the second the voltage, so at least two are needed;
// further counts are shown raw. Two counts give 1 + 2 + 2 = 5 columns and four give 1 + 4 + 2 = 7,
// which has to match the header row.
QString sweepRowText(const _configParam& config, int k, std::initializer_list<int32_t> counts)
{
    QStringList fields = {QString::number(k)};
    for (int32_t count : counts)
        fields << QString::number(count);
    fields << ServiceTool::valueText(countsToAmps(config, CalibrationSet, counts.begin()[0]))
           << ServiceTool::valueText(countsToVolts(config, CalibrationSet, counts.begin()[1]));
    return fields.join(QLatin1Char('\t'));
}

DialogViewDataMeaQuintor::DialogViewDataMeaQuintor(QWidget* parent, _raw_ramp_iv* raw, _info_last* info,
                                                   float tempStart, float tempStop)
    : DebugDataView(parent, QStringLiteral("Mea Quintor"), QStringLiteral("View Data Mea Quintor User"), false, 5),
      rawRamp(*raw), infoLast(*info), tempStart(tempStart), tempStop(tempStop)
{
    // Has to come before addValueOnList, which converts every row with this calibration.
    readConfigFile(&config);
    showScreen();
    addValueOnList();
}

void DialogViewDataMeaQuintor::addValueOnList()
{
    dataList->addItem(headerText({"Num.", "I (dec)", "V (dec)", "I (A)", "V (V)"}));
    for (int k = 0; k < RAMP_POINTS; ++k)
        dataList->addItem(sweepRowText(config, k, {rawRamp.i[k], rawRamp.v[k]}));
}

int DialogViewDataMeaQuintor::write(char* date, char* time, char* comment)
{
    return saveMeasureMeaQuintor(date, time, comment, &rawRamp, &infoLast, tempStart, tempStop);
}

DialogViewDataMeaQuintorDebug::DialogViewDataMeaQuintorDebug(QWidget* parent, _raw_ramp_vgate* raw,
                                                             _info_last* info, float tempStart, float tempStop)
    : DebugDataView(parent, QStringLiteral("Mea Quintor"), QStringLiteral("View Data Mea Quintor Debug"), false, 7),
      rawRamp(*raw), infoLast(*info), tempStart(tempStart), tempStop(tempStop)
{
    readConfigFile(&config);
    showScreen();
    addValueOnList();
}

void DialogViewDataMeaQuintorDebug::addValueOnList()
{
    dataList->addItem(headerText({"Num.", "I (dec)", "V (dec)", "Vgate1(dec)", "Vgate2(dec)", "I (A)", "V (V)"}));
    // The gate counts come after current and voltage, because sweepRowText converts the first two.
    for (int k = 0; k < RAMP_POINTS; ++k)
        dataList->addItem(
            sweepRowText(config, k, {rawRamp.i[k], rawRamp.v[k], rawRamp.vGate1[k], rawRamp.vGate2[k]}));
}

int DialogViewDataMeaQuintorDebug::write(char* date, char* time, char* comment)
{
    return saveMeasureMeaQuintorDebug(date, time, comment, &rawRamp, &infoLast, tempStart, tempStop);
}
