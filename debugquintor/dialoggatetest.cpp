/*
 * Runs a gate test on the power device for a target entered by the user and lets the result be
 * viewed. The three screens share DialogGateTest and differ by their Kind, which holds the texts,
 * the device command and when viewing is allowed, and by the view that openView creates. A run
 * clears tstRecord, has the command fill it and reads the temperature before and after.
 * DialogZTstQuintor adds a series that steps through fixed targets and saves a file for each. The
 * views read the record, target and temperatures from the screen's members.
 */
#include "debugquintor/dialoggatetest.h"

#include "debugquintor/datasave.h"
#include "debugquintor/dialogviewgatetest.h"
#include "screenkit/infobar.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr int GateProgressMaximum = 128;
constexpr int GridSpacing = 10;
constexpr const char* ListItems[2] = {"1 = si list", "0 = no list"};
// Paired by position with ListItems; an entry moved in one array must be moved in the other.
constexpr int ListFlags[2] = {1, 0};

// View must have a constructor taking the screen, record, target and both temperatures. exec()
// blocks, so the view is deleted only after it has been closed.
template <class View>
void showView(DialogGateTest* screen)
{
    std::unique_ptr<View> view(
        new View(screen, &screen->tstRecord, screen->target, screen->tempStart, screen->tempStop));
    view->exec();
}

}  // namespace

const DialogGateTest::Kind DialogSweepQuintor::Sweep = {"Sweep_Quintor", "Sweep_quintor",
                                                        &PowerDevice::acquireSweepQuintor, true};
const DialogGateTest::Kind DialogZKillQuintor::ZKill = {"Kill_Quintor", "Kill_quintor",
                                                        &PowerDevice::acquireZKillQuintor, true};
const DialogGateTest::Kind DialogZTstQuintor::ZTst = {"Tst_Quintor", "tst_quintor", &PowerDevice::acquireZTstQuintor,
                                                      false};

// Does not show the screen itself: each subclass calls showScreen at the end of its constructor,
// so that widgets it adds are in the layout by then.
DialogGateTest::DialogGateTest(QWidget* parent, const Kind& kind)
    : ServiceTool(parent, QLatin1String(kind.title), QLatin1String(kind.title)), kind(kind)
{
    std::memset(&tstRecord, 0, sizeof tstRecord);
    targetEdit = new QLineEdit(QString::number(target), this);
    listCombo = new QComboBox(this);
    tempStartLabel = new QLabel(this);
    tempStopLabel = new QLabel(this);
    execButton = newButton(QStringLiteral("Esegui"));
    viewButton = newButton(QStringLiteral("Visualizza Dati"));
    // There is nothing to view until a run has filled the record.
    viewButton->setEnabled(false);
    exitButton = newButton(QStringLiteral("exit"));
    populateListCombo();

    grid = new QGridLayout;
    grid->setHorizontalSpacing(GridSpacing);
    grid->addWidget(new QLabel(QLatin1String(kind.label), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Target:"), this), 0, 1);
    grid->addWidget(targetEdit, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("List:"), this), 0, 3);
    grid->addWidget(listCombo, 0, 4);
    grid->addWidget(execButton, 1, 0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(infoBar);
    layout->addStretch();
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(spacedRow({viewButton}));
    layout->addStretch();
    layout->addLayout(temperatureRow(tempStartLabel, exitButton, tempStopLabel));

    connect(execButton, &QPushButton::clicked, this, &DialogGateTest::goToExecCmd);
    connect(viewButton, &QPushButton::clicked, this, &DialogGateTest::goToViewData);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    addEntryField({targetEdit, tr("Tensione di Gate da Impostare"), true,
                   [this](const QString& entered) { takeTarget(entered); }});
}

void DialogGateTest::populateListCombo()
{
    // Combo and map are cleared together, so a repeated call does not double the entries.
    listCombo->clear();
    listMap.clear();
    for (int k = 0; k < 2; ++k) {
        listMap.insert(QLatin1String(ListItems[k]), ListFlags[k]);
        listCombo->addItem(QLatin1String(ListItems[k]));
    }
}

// Looks the flag up by the shown text, so "1 = si list" gives 1; a text not in the map gives 0.
int DialogGateTest::getListCombo() { return listMap.value(listCombo->currentText(), 0); }

void DialogGateTest::takeTarget(const QString& entered)
{
    int number = 0;
    // Both limits are allowed values. The number is tested only after the conversion succeeded,
    // and a refused entry leaves target as it was.
    if (screenkit::toEntryInt(entered, &number) && number >= 0 && number <= MaxTarget) {
        target = number;
        targetEdit->setText(QString::number(target));
        return;
    }
    screenkit::showInvalidNumber(this, tr("Tensione di Gate inserita."), entered);
}

QProgressDialog* DialogGateTest::newRunProgress()
{
    // Shown at once and kept for the whole run: every box of the run opens
    // later, above it.
    return newProgress(tr("Esecuzione comando..."), GateProgressMaximum);
}

int DialogGateTest::runCommand(int list, QProgressDialog* progress)
{
    // The parentheses are needed because a call binds tighter than ->*.
    return (powerDevice->*kind.command)(&tstRecord, target, list, progress);
}

void DialogGateTest::goToExecCmd()
{
    // newRunProgress hands over a plain pointer; owning it here removes the dialog on leaving the
    // function.
    std::unique_ptr<QProgressDialog> progress(newRunProgress());
    const int list = getListCombo();
    beginRun({exitButton, execButton, sweepButton});
    // Cleared before each run, so that a command that fails early does not leave the values of the
    // run before.
    std::memset(&tstRecord, 0, sizeof tstRecord);
    readTemperature(&tempStart, tempStartLabel);
    // Lets the start temperature appear before the command takes over this thread.
    QApplication::processEvents();
    reportErrorSerialPort(runCommand(list, progress.get()));
    // For the kinds with this flag the data can be viewed before the stop temperature is read; the
    // others wait for the line after it.
    if (kind.viewAfterCommand)
        viewButton->setEnabled(true);
    QApplication::processEvents();
    readTemperature(&tempStop, tempStopLabel);
    viewButton->setEnabled(true);
    endRun();
}

void DialogGateTest::goToViewData() { openView(); }

DialogSweepQuintor::DialogSweepQuintor(QWidget* parent) : DialogGateTest(parent, Sweep) { showScreen(); }

void DialogSweepQuintor::openView() { showView<DialogViewSweepQuintor>(this); }

DialogZKillQuintor::DialogZKillQuintor(QWidget* parent) : DialogGateTest(parent, ZKill) { showScreen(); }

void DialogZKillQuintor::openView() { showView<DialogViewZKillDataQuintor>(this); }

// The series takes its time through this pointer, so another clock can be put in its place.
QDateTime (*DialogZTstQuintor::clock)() = &QDateTime::currentDateTime;

DialogZTstQuintor::DialogZTstQuintor(QWidget* parent) : DialogGateTest(parent, ZTst)
{
    sweepButton = newButton(QStringLiteral("Esegui Sweep"));
    // Row 2 puts the button right below Esegui, which the base class placed in row 1.
    grid->addWidget(sweepButton, 2, 0);
    connect(sweepButton, &QPushButton::clicked, this, &DialogZTstQuintor::goToExecSweep);
    showScreen();
}

void DialogZTstQuintor::openView() { showView<DialogViewZTstDataQuintor>(this); }

void DialogZTstQuintor::goToExecSweep()
{
    // One progress dialog for the whole series.
    std::unique_ptr<QProgressDialog> progress(newRunProgress());
    const int list = getListCombo();
    beginRun({exitButton, execButton, sweepButton});
    // Each step overwrites target and the record, so after the loop the view shows the last step
    // only; the earlier ones are kept in their files.
    for (int next = SeriesFirst; next <= SeriesLast; next += SeriesStep) {
        target = next;
        targetEdit->setText(QString::number(target));
        std::memset(&tstRecord, 0, sizeof tstRecord);
        // Repaints the field with the new target before the command starts.
        QApplication::processEvents();
        reportErrorSerialPort(runCommand(list, progress.get()));
        // Date and time from one reading of the clock.
        const QDateTime now = clock();
        // The byte arrays are named variables because the writer takes changeable char pointers,
        // which must stay valid during the call.
        QByteArray date = now.toString(QStringLiteral("yyyy/MM/dd")).toLocal8Bit();
        QByteArray time = now.toString(QStringLiteral("HH:mm:ss")).toLocal8Bit();
        char comment[] = "";
        // File names are exact only to the second, so two quick steps can ask for the same one;
        // the series writer then adds "-2" and so on.
        saveSeriesZTstDatQuintor(date.data(), time.data(), comment, &tstRecord, target, tempStart, tempStop);
    }
    viewButton->setEnabled(true);
    endRun();
}
