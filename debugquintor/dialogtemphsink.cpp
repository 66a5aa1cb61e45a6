/*
 * Polls the heat-sink temperature with a timer while the screen is open. Each tick runs
 * viewTempHSink, which opens a run, takes a reading into the label and ends the run again.
 */
#include "debugquintor/dialogtemphsink.h"

#include "drivers/powerdevice.h"
#include "platform/timescale.h"
#include "screenkit/infobar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

DialogTempHSink::DialogTempHSink(QWidget* parent)
    : ServiceTool(parent, QStringLiteral("Temp HSink"), QStringLiteral("Temp HSink"))
{
    tempLabel = new QLabel(this);
    exitButton = newButton(QStringLiteral("exit"));

    auto* reading = new QHBoxLayout;
    reading->addStretch();
    reading->addWidget(new QLabel(QStringLiteral("Temp HSink:"), this));
    reading->addStretch();
    reading->addWidget(tempLabel);
    reading->addWidget(new QLabel(QStringLiteral("'C"), this));
    reading->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(infoBar);
    layout->addStretch();
    layout->addLayout(reading);
    layout->addStretch();
    layout->addLayout(spacedRow({exitButton}));

    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    showScreen();

    pollTimer = new QTimer(this);
    connect(pollTimer, &QTimer::timeout, this, &DialogTempHSink::viewTempHSink);
    // The first reading is taken directly, so the label does not stay empty for the first timer
    // interval.
    viewTempHSink();
    pollTimer->start(platform::scaledMs(PollMs));
}

void DialogTempHSink::viewTempHSink()
{
    // One reading at a time: ticks that fall due while one runs, or while
    // its fault box waits, are skipped.
    if (running())
        return;
    // No buttons are passed, so exit is not greyed out at every tick.
    beginRun({});
    float celsius = 0.0f;
    readTemperature(&celsius, tempLabel);
    endRun();
}

void DialogTempHSink::done(int result)
{
    // The timer is created after showScreen in the constructor, and the pointer is null until
    // then.
    if (pollTimer)
        pollTimer->stop();
    ServiceTool::done(result);
}
