#pragma once
#include "debugquintor/servicetool.h"

class QLabel;
class QTimer;

// The heat-sink temperature, read at once and then every second while the
// screen is open, each reading on a PowerDevice of its own.
class DialogTempHSink : public ServiceTool {
    Q_OBJECT
public:
    explicit DialogTempHSink(QWidget* parent);

    static constexpr int PollMs = 1000;

    QTimer* pollTimer = nullptr;
    QLabel* tempLabel;
    QPushButton* exitButton;

    void done(int result) override;

public slots:
    void viewTempHSink();
};
