/*
 * Gives serial driver tests a peer with scripted replies, a simulator in a child process, and time
 * bounds for calls that may block. A bounded call runs on the caller's thread while a second
 * thread waits to free it; leaving the scope wakes and joins that thread, so it never outlives the
 * call. SimServer owns its process, and a new start or its destructor ends the earlier one.
 */
#include "tests/kit/serialkit.h"

#include "tests/kit/testkit.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProgressBar>
#include <QTest>
#include <QProgressDialog>
#include <atomic>
#include <condition_variable>
#include <thread>

namespace testkit {
namespace {

// Runs action on a thread of its own once delay has passed, unless the
// object ends first.
class Watchdog {
public:
    Watchdog(std::chrono::milliseconds delay, std::function<void()> action);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex lock;
    std::condition_variable wake;
    bool ending = false;
    std::thread worker;
};

Watchdog::Watchdog(std::chrono::milliseconds delay, std::function<void()> action)
{
    worker = std::thread([this, delay, action = std::move(action)] {
        std::unique_lock<std::mutex> guard(lock);
        // wait_for returns ending, so a spurious wake-up just waits on and action runs only when
        // delay passes first. It runs with lock held, which makes the destructor wait until it has
        // finished.
        if (!wake.wait_for(guard, delay, [this] { return ending; }))
            action();
    });
}

Watchdog::~Watchdog()
{
    {
        std::lock_guard<std::mutex> guard(lock);
        ending = true;
    }
    wake.notify_all();
    worker.join();
}

}  // namespace

void ScriptPeer::script(const std::string& text, size_t bytes, int gap)
{
    std::lock_guard<std::mutex> guard(lock);
    reply = text;
    chunk = bytes;
    gapMs = gap;
}

void ScriptPeer::onCommand(const std::string& echo)
{
    std::string out;
    size_t bytesAtOnce;
    int gap;
    {
        // The script is copied under lock and sent after its release, so script() need not wait
        // out a slow reply.
        std::lock_guard<std::mutex> guard(lock);
        for (char c : reply)
            out += c == '$' ? echo : std::string(1, c);
        bytesAtOnce = chunk;
        gap = gapMs;
    }
    send(out, bytesAtOnce, gap);
}

SimServer::~SimServer() { stop(); }

QString SimServer::program()
{
    QString path = qEnvironmentVariable("MERIDO_TEST_BINARY_DIR") + "/sim/merido-sim";
    return QFileInfo(path).isExecutable() ? path : QString();
}

bool SimServer::start(const std::string& root, const QString& node)
{
    stop();
    server = new QProcess;
    server->start(program(), {"serve", QString::fromStdString(root)});
    if (!server->waitForStarted())
        return false;
    QString path = QString::fromStdString(root) + node;
    return QTest::qWaitFor([&] { return QFileInfo::exists(path); }, 30000);
}

bool SimServer::stop()
{
    if (!server)
        return false;
    server->terminate();
    // Deleting a QProcess that still runs kills it, so a server that outlasts the 5 s ends all the
    // same, with the answer false.
    bool ended = server->waitForFinished(5000) && server->exitStatus() == QProcess::NormalExit &&
                 server->exitCode() == 0;
    delete server;
    server = nullptr;
    return ended;
}

qint64 timedCall(qint64 limitMs, const std::function<void()>& stop, const std::function<void()>& call)
{
    QElapsedTimer clock;
    clock.start();
    Watchdog watchdog(std::chrono::milliseconds(limitMs), stop);
    call();
    return clock.elapsed();
}

bool endsByItself(const std::function<void()>& stop, const std::function<void()>& call)
{
    std::atomic<bool> stopped{false};
    {
        // The inner block joins the watchdog before stopped is read.
        Watchdog watchdog(std::chrono::milliseconds(WaitMs), [&] {
            stopped = true;
            stop();
        });
        call();
    }
    return !stopped;
}

ProgressProbe::ProgressProbe(QProgressDialog* dialog)
{
    // Reset comes before the connection, so values starts with the first change after it.
    dialog->reset();
    if (auto* bar = dialog->findChild<QProgressBar*>())
        connect(bar, &QProgressBar::valueChanged, this, [this](int value) { values.append(value); });
}

}  // namespace testkit
