#include "tests/kit/serialkit.h"

#include <QFileInfo>
#include <QProcess>
#include <QProgressBar>
#include <QTest>
#include <QProgressDialog>

namespace testkit {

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
    for (int k = 0; k < 100 && !QFileInfo::exists(path); ++k)
        QTest::qWait(50);
    return QFileInfo::exists(path);
}

bool SimServer::stop()
{
    if (!server)
        return false;
    server->terminate();
    bool ended = server->waitForFinished(5000) && server->exitStatus() == QProcess::NormalExit &&
                 server->exitCode() == 0;
    delete server;
    server = nullptr;
    return ended;
}

ProgressProbe::ProgressProbe(QProgressDialog* dialog)
{
    dialog->reset();
    if (auto* bar = dialog->findChild<QProgressBar*>())
        connect(bar, &QProgressBar::valueChanged, this, [this](int value) { values.append(value); });
}

}  // namespace testkit
