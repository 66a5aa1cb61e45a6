#pragma once
#include "sim/ptypeer.h"

#include <QList>
#include <QObject>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>

class QProcess;
class QProgressDialog;

namespace testkit {

// A peer on "/dev/ttyS1" that answers every command (the bytes up to a CR)
// with a scripted reply; "$" in the script stands for the command's echo.
class ScriptPeer : public PtyPeer {
public:
    ~ScriptPeer() override { stop(); }
    void script(const std::string& reply, size_t chunk = 0, int gapMs = 0);

protected:
    void onCommand(const std::string& echo) override;

private:
    std::mutex lock;
    std::string reply;
    size_t chunk = 0;
    int gapMs = 0;
};

// The time scale for drivers talking to the peers that merido-sim serve runs
// in a process of its own, where no hand-off holds the program until they
// have answered (and the board keeps the pace of 9600 baud): time-outs at
// their real length, which no busy machine lets a peer overrun.
constexpr double ServedTimeScale = 1.0;

// "merido-sim serve ROOT" as a child process for the test's lifetime.
class SimServer {
public:
    ~SimServer();
    // The tool's path beside the tests, or empty when it is not built.
    static QString program();
    // Starts serving root and waits until node (a system path) is there.
    bool start(const std::string& root, const QString& node);
    // Stops the server; true when it ended normally with status 0.
    bool stop();

private:
    QProcess* server = nullptr;
};

// How long call took, in ms; should it outlast limitMs, stop runs on a
// thread of its own to free it. For the tests whose point is a time bound.
qint64 timedCall(qint64 limitMs, const std::function<void()>& stop, const std::function<void()>& call);

// Whether call ended by itself: should it outlast WaitMs, stop runs on a
// thread of its own to free it, and the answer is false.
bool endsByItself(const std::function<void()>& stop, const std::function<void()>& call);

// A babbling peer's gap between bytes, far below every time-out of the
// drivers at the suite's time scales.
constexpr std::chrono::microseconds BabbleGap{200};

// The values a progress dialog's bar takes, in order.
class ProgressProbe : public QObject {
public:
    explicit ProgressProbe(QProgressDialog* dialog);
    QList<int> values;
};

}  // namespace testkit
