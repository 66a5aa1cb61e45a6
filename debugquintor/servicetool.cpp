/*
 * Holds what the board tools share: count conversion, error boxes, layout helpers and the frame of
 * a run. A tool calls beginRun, which disables its buttons and creates the PowerDevice, then reads
 * through that device, reports each status with reportErrorSerialPort and closes with endRun. The
 * device pointer is usable only between those two calls.
 */
#include "debugquintor/servicetool.h"

#include "drivers/powerdevice.h"
#include "platform/screen.h"
#include "screenkit/infobar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>

// Subtracts the offset, then scales. With an offset of 100 and a factor of 0.01, a count of 600
// gives (600 - 100) * 0.01 = 5 A. Any range other than 0 uses set 1.
double countsToAmps(const _configParam& config, int range, int count)
{
    const bool set0 = range == 0;
    return static_cast<float>(count - (set0 ? config.adci0offset : config.adci1offset)) *
           (set0 ? config.adci0 : config.adci1);
}

// The same rule with the voltage sets; here the count becomes a float before the offset is
// subtracted.
double countsToVolts(const _configParam& config, int range, int count)
{
    const bool set0 = range == 0;
    return (static_cast<float>(count) - (set0 ? config.adcv0offset : config.adcv1offset)) *
           (set0 ? config.adcv0 : config.adcv1);
}

ServiceTool::ServiceTool(QWidget* parent, const QString& name, const QString& title)
    : ScreenDialog(parent, platform::FullScreenFlags)
{
    setObjectName(name);
    infoBar = new InfoBar(this);
    infoBar->setTitle(title);
}

// Frees the device if the tool is destroyed during a run; after endRun the pointer is null and the
// delete does nothing. Deleting infoBar here also takes it off the parent's child list, so Qt does
// not delete it again.
ServiceTool::~ServiceTool()
{
    delete powerDevice;
    delete infoBar;
}

QString ServiceTool::errorText(int status)
{
    switch (status) {
    case PD_OVER_VOLTAGE:
        return tr("Excessive Voltage.");
    case PD_OVER_CURRENT:
        return tr("Eccessive Current.");
    case PD_OVER_POWER:
        return tr("Eccessive Power.");
    case PD_OVER_ENERGY:
        return tr("Eccessive Energy.");
    case PD_REVERSE_POLARITY:
        return tr("Reverse Polarity.");
    case PD_FLOATING_NEGATIVE:
        return tr("Negative is Floating.");
    case PD_LOW_VOLTAGE:
        return tr("Tensione Bassa.");
    case PD_LOW_CURRENT:
        return tr("Corrente Bassa.");
    case PD_NO_REPLY:
        return tr("Problem on access Serial Port.");
    default:
        // A status without a case gives an empty text, so a new code needs its own case to be
        // explained in the box.
        return {};
    }
}

bool ServiceTool::isCritical(int status) { return status == PD_NO_REPLY; }

// Returns 0 or 1 and not the status itself. On an error the box is shown before the caller goes
// on.
int ServiceTool::reportErrorSerialPort(int status)
{
    if (status == PD_OK)
        return 0;
    screenkit::showNotice(this, isCritical(status) ? QMessageBox::Critical : QMessageBox::Warning,
                          errorText(status), {}, tr("Power Device"));
    return 1;
}

QString ServiceTool::valueText(double value) { return QString::number(value, 'g', 6); }

QPushButton* ServiceTool::newButton(const QString& text)
{
    auto* button = new QPushButton(text, this);
    button->setAutoDefault(true);
    return button;
}

// Puts a stretch before, between and after the widgets. A null widget is skipped but its stretch
// is still added, which widens that gap.
QHBoxLayout* ServiceTool::spacedRow(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* widget : widgets) {
        if (widget)
            row->addWidget(widget);
        row->addStretch();
    }
    return row;
}

QHBoxLayout* ServiceTool::temperatureRow(QLabel* start, QPushButton* exit, QLabel* stop)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Temp Start: "), this));
    row->addWidget(start);
    row->addStretch();
    row->addWidget(exit);
    row->addStretch();
    row->addWidget(new QLabel(QStringLiteral("Temp Stop: "), this));
    row->addWidget(stop);
    row->addStretch();
    return row;
}

// Needs a device from beginRun. A failure is shown in a box and in the label, but the caller gets
// no result to test.
void ServiceTool::readTemperature(float* celsius, QLabel* label)
{
    const int status = powerDevice->acquireTempHSink(celsius);
    label->setText(reportErrorSerialPort(status) == 0 ? valueText(*celsius) : QStringLiteral(READ_FAILED_TEXT));
}

// The caller should delete the dialog when the command ends, as runSweep does through a
// unique_ptr; otherwise it stays until its parent goes.
QProgressDialog* ServiceTool::newProgress(const QString& label, int maximum)
{
    auto* progress = new QProgressDialog(label, QString(), 0, maximum, this, platform::PopupFlags);
    progress->setCancelButton(nullptr);
    // A reply may count more line ends than the maximum: the dialog stays.
    progress->setAutoReset(false);
    progress->setAutoClose(false);
    // Without this, QProgressDialog would hold back its display for short operations.
    progress->setMinimumDuration(0);
    progress->setValue(0);
    progress->show();
    QApplication::processEvents();
    return progress;
}

void ServiceTool::beginRun(std::initializer_list<QPushButton*> buttons)
{
    // Set first, because the processEvents call below can deliver timer ticks or clicks that ask
    // whether a run is going on.
    inRun = true;
    runButtons.clear();
    for (QPushButton* button : buttons)
        if (button)
            runButtons.push_back(button);
    for (QPushButton* button : runButtons)
        button->setEnabled(false);
    QApplication::processEvents();
    // Each beginRun needs its endRun: a second call before that would overwrite the pointer and
    // lose the first device.
    powerDevice = new PowerDevice;
}

void ServiceTool::endRun()
{
    delete powerDevice;
    powerDevice = nullptr;
    for (QPushButton* button : runButtons)
        button->setEnabled(true);
    // Emptied before events are processed, since a click delivered there can start another run
    // that fills the list anew.
    runButtons.clear();
    QApplication::processEvents();
    // Cleared last, so a tick delivered by processEvents above still counts as falling within the
    // run.
    inRun = false;
}

void ServiceTool::keyPressEvent(QKeyEvent* event)
{
    // The standard dialog keys: Escape closes, Return presses the focused button.
    QDialog::keyPressEvent(event);
}
