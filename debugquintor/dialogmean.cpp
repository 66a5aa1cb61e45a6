/*
 * Runs one reading screen for either input, with a Direction supplying the texts, the acquire
 * function and the conversion. The chosen combo text is looked up in rangeMap to get a range
 * number, which goes both to the board and to the conversion, so a count is scaled with the set of
 * the range it was taken on. The reading has to lie between beginRun and endRun, which create and
 * delete the PowerDevice it uses.
 */
#include "debugquintor/dialogmean.h"

#include "drivers/powerdevice.h"
#include "screenkit/infobar.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString placeholder(const char* unit) { return QStringLiteral("---- (%1)").arg(QLatin1String(unit)); }

// A plain function with the signature of Direction::acquire, so goToExecCmd can read either input
// through one pointer.
int currentMean(PowerDevice& device, unsigned char range, int* counts) { return device.acquireIsc(range, counts); }

int voltageMean(PowerDevice& device, unsigned char range, int* counts) { return device.acquireVoc(range, counts); }

}  // namespace

const DialogRangeMean::Direction DialogCurrMean::Current = {
    "Curr Mean", "Curr_mean", {{"0 = 10A", 0}, {"1 = 20A", 1}}, "A", currentMean, countsToAmps};
// Range 1 is listed first, so a freshly filled combo box starts on range 1 here, while the current
// screen starts on range 0.
const DialogRangeMean::Direction DialogVoltMean::Voltage = {
    "Volt Mean", "Volt_mean", {{"1 = 1000V", 1}, {"0 = 500V", 0}}, "V", voltageMean, countsToVolts};

DialogCurrMean::DialogCurrMean(QWidget* parent) : DialogRangeMean(parent, Current) {}

DialogVoltMean::DialogVoltMean(QWidget* parent) : DialogRangeMean(parent, Voltage) {}

DialogRangeMean::DialogRangeMean(QWidget* parent, const Direction& direction)
    : ServiceTool(parent, QLatin1String(direction.name), QLatin1String(direction.name)), direction(direction)
{
    // Read once per screen: goToExecCmd converts with this copy and does not go back to the file.
    readConfigFile(&config);
    rangeCombo = new QComboBox(this);
    hexLabel = new QLabel(QStringLiteral("---- (hex)"), this);
    decLabel = new QLabel(QStringLiteral("---- (dec)"), this);
    valueLabel = new QLabel(placeholder(direction.unit), this);
    messageLabel = new QLabel(this);
    messageLabel->setAlignment(Qt::AlignCenter);
    execButton = newButton(QStringLiteral("Esegui"));
    exitButton = newButton(QStringLiteral("exit"));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QLatin1String(direction.commandName), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Range:"), this), 0, 1);
    grid->addWidget(rangeCombo, 0, 2, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Lettura:"), this), 1, 0);
    grid->addWidget(hexLabel, 1, 1);
    grid->addWidget(decLabel, 1, 2);
    grid->addWidget(valueLabel, 1, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(infoBar);
    layout->addStretch();
    layout->addLayout(grid);
    layout->addStretch();
    layout->addWidget(messageLabel);
    layout->addStretch();
    layout->addLayout(spacedRow({execButton, exitButton}));

    populateRange();
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(execButton, &QPushButton::clicked, this, &DialogRangeMean::goToExecCmd);
    showScreen();
}

void DialogRangeMean::populateRange()
{
    rangeCombo->clear();
    rangeMap.clear();
    for (const Range& range : direction.ranges)
        rangeMap.insert(QLatin1String(range.label), range.number);
    // Filled from the array and not from the map, because QMap iterates in key order and would put
    // "0 = 500V" before "1 = 1000V".
    for (const Range& range : direction.ranges)
        rangeCombo->addItem(QLatin1String(range.label));
}

// A text that is not in the map gives range 0.
int DialogRangeMean::getRange() { return rangeMap.value(rangeCombo->currentText(), 0); }

void DialogRangeMean::goToExecCmd()
{
    // Set before beginRun, whose processEvents call paints it before the reading holds up the
    // event loop.
    messageLabel->setText(QStringLiteral("Esecuzione comando...."));
    beginRun({exitButton, execButton});
    const int range = getRange();
    int count = 0;
    const int status = direction.acquire(*powerDevice, static_cast<unsigned char>(range), &count);
    if (reportErrorSerialPort(status) == 0) {
        // A count of 2600 shows as 0xa28 here and as 2600 in the decimal label.
        hexLabel->setText(QStringLiteral("0x%1").arg(count, 0, 16));
        decLabel->setText(QString::number(count));
        valueLabel->setText(QStringLiteral("%1 %2").arg(valueText(direction.convert(config, range, count)),
                                                        QLatin1String(direction.unit)));
    } else {
        // Overwrites all three labels, so an earlier reading cannot be taken for the result of
        // this run.
        for (QLabel* label : {hexLabel, decLabel, valueLabel})
            label->setText(QStringLiteral("Err."));
    }
    messageLabel->clear();
    endRun();
}
