/*
 * Runs a sweep as one fixed sequence, runSweep, and leaves to the two subclasses what depends on
 * the record type: clearing it, filling it and opening its view. The start temperature, the sweep,
 * the status record and the stop temperature are all read through the one PowerDevice that
 * beginRun creates and endRun deletes. The results stay in the dialog's members, from which
 * goToViewData builds a view once a sweep has succeeded.
 */
#include "debugquintor/dialogmeaquintor.h"

#include "debugquintor/dialogviewmeaquintor.h"
#include "screenkit/infobar.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstring>
#include <memory>

namespace {
// End value of the progress bar, not a limit on the reply: newProgress switches off auto reset and
// auto close, so a higher count does not hide the dialog.
constexpr int SweepProgressMaximum = 512;
}

// The translation context has to be DialogSweepRun, the class whose tr() looks the progress text
// up in runSweep. The other texts are shown as they stand.
const DialogSweepRun::Kind DialogMeaQuintor::User = {
    "Mea Quintor User ",   "Mea_Quintor User", "Mea_quintor User", "Esegui Utente",
    QT_TRANSLATE_NOOP("DialogSweepRun", "Esecuzione comando User..."), "Esecuzione comando User...."};
const DialogSweepRun::Kind DialogMeaQuintorDebug::Debug = {
    "Mea Quintor Debug ",  "Mea_Quintor Debug", "Mea_quintor Debug", "Esegui Debug",
    QT_TRANSLATE_NOOP("DialogSweepRun", "Esecuzione comando Debug..."), "Esecuzione comando Debug...."};

// Builds the widgets but leaves the run and view buttons unconnected and the screen unshown. The
// subclass constructors do both, since the slots are theirs and their record must be zeroed first.
// The kind is held by reference, so it has to outlive the dialog, as the static User and Debug do.
DialogSweepRun::DialogSweepRun(QWidget* parent, const Kind& kind)
    : ServiceTool(parent, QLatin1String(kind.name), QLatin1String(kind.title)), kind(kind)
{
    std::memset(&infoLast, 0, sizeof infoLast);
    execButton = newButton(QLatin1String(kind.runText));
    viewButton = newButton(QStringLiteral("Visualizza Dati"));
    // Nothing to view until runSweep has completed a sweep without an error.
    viewButton->setEnabled(false);
    exitButton = newButton(QStringLiteral("exit"));
    statusLabel = new QLabel(this);
    tempStartLabel = new QLabel(this);
    tempStopLabel = new QLabel(this);

    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QLatin1String(kind.label), this));
    head->addWidget(execButton);

    // Two rows of names, each with its values under it.
    const char* const names[9] = {"Range", "TestMode", "GateStep", "TimeStep", "LastP",
                                  "Icc",   "Voc",      "GateLastPoint", "NTC_DAC"};
    auto* grid = new QGridLayout;
    for (int k = 0; k < 9; ++k) {
        // Names go to rows 0 and 2, values to the row below. Index 3 lands in row 0, column 3, and
        // index 4 starts the second block at row 2, column 0.
        const int row = k < 4 ? 0 : 2;
        const int column = k < 4 ? k : k - 4;
        grid->addWidget(new QLabel(QLatin1String(names[k]), this), row, column);
        infoLabels[k] = new QLabel(this);
        grid->addWidget(infoLabels[k], row + 1, column);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(infoBar);
    layout->addStretch();
    layout->addLayout(head);
    layout->addStretch();
    layout->addWidget(new QLabel(QStringLiteral("Last Info"), this));
    layout->addLayout(grid);
    layout->addStretch();
    layout->addWidget(viewButton, 0, Qt::AlignHCenter);
    layout->addStretch();
    layout->addWidget(statusLabel, 0, Qt::AlignHCenter);
    layout->addStretch();
    layout->addLayout(temperatureRow(tempStartLabel, exitButton, tempStopLabel));

    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
}

// The run holds up the event loop, so the new text is painted by processing events here.
void DialogSweepRun::setStatus(const QString& text)
{
    statusLabel->setText(text);
    QApplication::processEvents();
}

void DialogSweepRun::showInfo()
{
    // Must keep the order of the names in the constructor, because labels and values are matched
    // by index alone: index 5 is "Icc" there and icc here.
    const int32_t fields[9] = {infoLast.range, infoLast.testmode, infoLast.gatestep,
                               infoLast.timestep, infoLast.lastpoint, infoLast.icc,
                               infoLast.voc, infoLast.gateLastPoint, infoLast.ntc_dac};
    for (int k = 0; k < 9; ++k)
        infoLabels[k]->setText(QString::number(fields[k]));
}

// The shared run sequence. A failed temperature reading shows its box but does not stop the run,
// and the stop temperature is read after a failed sweep too. Each path reaches endRun, which frees
// the device and gives the buttons back.
void DialogSweepRun::runSweep()
{
    beginRun({exitButton, execButton});
    // Cleared before the sweep, so points of an earlier run cannot remain among the new ones.
    clearRecord();
    setStatus(QStringLiteral("Lettura temperatura iniziale..."));
    readTemperature(&tempStart, tempStartLabel);

    setStatus(QLatin1String(kind.status));
    // The progress stands only while the board answers, never over a box.
    std::unique_ptr<QProgressDialog> progress(newProgress(tr(kind.progress), SweepProgressMaximum));
    const int status = sweep(progress.get());
    progress.reset();
    if (reportErrorSerialPort(status) == 0) {
        powerDevice->acquireLastInfo(&infoLast);
        showInfo();
        // The view button is not among those given to beginRun, so endRun leaves it in the state
        // chosen here.
        viewButton->setEnabled(true);
    } else {
        statusLabel->setText(QStringLiteral("Errore esecuzione"));
        viewButton->setEnabled(false);
    }

    setStatus(QStringLiteral("Lettura temperatura finale..."));
    readTemperature(&tempStop, tempStopLabel);
    statusLabel->clear();
    endRun();
}

DialogMeaQuintor::DialogMeaQuintor(QWidget* parent) : DialogSweepRun(parent, User)
{
    std::memset(&rawRamp, 0, sizeof rawRamp);
    connect(execButton, &QPushButton::clicked, this, &DialogMeaQuintor::goToExecCmdUsers);
    connect(viewButton, &QPushButton::clicked, this, &DialogMeaQuintor::goToViewData);
    showScreen();
}

void DialogMeaQuintor::goToExecCmdUsers() { runSweep(); }

void DialogMeaQuintor::clearRecord() { std::memset(&rawRamp, 0, sizeof rawRamp); }

// Needs the device of a running beginRun, so it is called from runSweep and not directly from a
// slot.
int DialogMeaQuintor::sweep(QProgressDialog* progress) { return powerDevice->acquireQuintor(&rawRamp, progress); }

void DialogMeaQuintor::goToViewData()
{
    // The view copies both records in its constructor, so it shows and saves the sweep as it was
    // when opened. It is deleted as soon as exec returns.
    std::unique_ptr<DialogViewDataMeaQuintor> view(
        new DialogViewDataMeaQuintor(this, &rawRamp, &infoLast, tempStart, tempStop));
    view->exec();
}

DialogMeaQuintorDebug::DialogMeaQuintorDebug(QWidget* parent) : DialogSweepRun(parent, Debug)
{
    std::memset(&rawRamp, 0, sizeof rawRamp);
    connect(execButton, &QPushButton::clicked, this, &DialogMeaQuintorDebug::goToExecCmdDebug);
    connect(viewButton, &QPushButton::clicked, this, &DialogMeaQuintorDebug::goToViewData);
    showScreen();
}

void DialogMeaQuintorDebug::goToExecCmdDebug() { runSweep(); }

void DialogMeaQuintorDebug::clearRecord() { std::memset(&rawRamp, 0, sizeof rawRamp); }

// Same step as in the user screen, but with the debug command and the record type that also holds
// the two gate columns.
int DialogMeaQuintorDebug::sweep(QProgressDialog* progress)
{
    return powerDevice->acquireQuintorDebug(&rawRamp, progress);
}

void DialogMeaQuintorDebug::goToViewData()
{
    std::unique_ptr<DialogViewDataMeaQuintorDebug> view(
        new DialogViewDataMeaQuintorDebug(this, &rawRamp, &infoLast, tempStart, tempStop));
    view->exec();
}
