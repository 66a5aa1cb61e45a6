/*
 * Builds a menu with a button for each board tool and opens the chosen one as a modal dialog. A
 * local table ties each button member to its label and its slot, and the slots all go through
 * runTool. The menu itself calls neither beginRun nor endRun; the tools create their own
 * PowerDevice when they need one.
 */
#include "debugquintor/dialogquintordebug.h"

#include "debugquintor/debugdir.h"
#include "debugquintor/dialoggatetest.h"
#include "debugquintor/dialogmean.h"
#include "debugquintor/dialogmeaquintor.h"
#include "debugquintor/dialogtemphsink.h"
#include "screenkit/infobar.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

DialogQuintorDebug::DialogQuintorDebug(QWidget* parent)
    : ServiceTool(parent, QStringLiteral("QuintorDebug"), QStringLiteral("Quintor Debug"))
{
    checkDebugDir();
    struct Entry {
        QPushButton** button;
        const char* label;
        void (DialogQuintorDebug::*open)();
    };
    // The order of the entries is the layout, two to a row from the top left. Z_tst_quintor has
    // index 5 and so lands in row 5 / 2 = 2, column 5 % 2 = 1.
    const Entry grid[] = {
        {&voltMeanButton, "Volt_mean", &DialogQuintorDebug::goToVoltMean},
        {&currMeanButton, "Curr_mean", &DialogQuintorDebug::goToCurrMean},
        {&tempHSinkButton, "Temp_hsink", &DialogQuintorDebug::goToTempHSink},
        {&meaQuintorUserButton, "Mea_quintor User", &DialogQuintorDebug::goToMeaQuintorUser},
        {&meaQuintorDebugButton, "Mea_quintor Debug", &DialogQuintorDebug::goToMeaQuintorDebug},
        {&tstQuintorButton, "Z_tst_quintor", &DialogQuintorDebug::goToTstQuintor},
        {&killQuintorButton, "Z_kill_quintor", &DialogQuintorDebug::goToKillQuintor},
        {&sweepQuintorButton, "K_sweep_quintor", &DialogQuintorDebug::goToSweepQuintor},
        {&exitButton, "Exit", nullptr},
    };
    auto* buttons = new QGridLayout;
    buttons->setSpacing(20);
    int cell = 0;
    for (const Entry& entry : grid) {
        *entry.button = newButton(QLatin1String(entry.label));
        buttons->addWidget(*entry.button, cell / 2, cell % 2);
        // Exit has no open slot in the table; it is connected to reject after the loop.
        if (entry.open)
            connect(*entry.button, &QPushButton::clicked, this, entry.open);
        ++cell;
    }
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(infoBar);
    layout->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
    showScreen();
}

// Builds a new tool at each call, so readings and settings held in a tool's members are gone when
// it is opened again. Control returns to the menu after exec ends, and the tool is deleted then,
// ahead of its parent.
template <class Tool>
void DialogQuintorDebug::runTool()
{
    std::unique_ptr<Tool> tool(new Tool(this));
    tool->exec();
}

void DialogQuintorDebug::goToVoltMean() { runTool<DialogVoltMean>(); }

void DialogQuintorDebug::goToCurrMean() { runTool<DialogCurrMean>(); }

void DialogQuintorDebug::goToMeaQuintorUser() { runTool<DialogMeaQuintor>(); }

void DialogQuintorDebug::goToMeaQuintorDebug() { runTool<DialogMeaQuintorDebug>(); }

void DialogQuintorDebug::goToTstQuintor() { runTool<DialogZTstQuintor>(); }

void DialogQuintorDebug::goToKillQuintor() { runTool<DialogZKillQuintor>(); }

void DialogQuintorDebug::goToTempHSink() { runTool<DialogTempHSink>(); }

void DialogQuintorDebug::goToSweepQuintor() { runTool<DialogSweepQuintor>(); }
