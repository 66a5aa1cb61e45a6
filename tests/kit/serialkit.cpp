#include "tests/kit/serialkit.h"

#include <QProgressBar>
#include <QProgressDialog>

namespace testkit {

void ScriptPeer::script(const std::string& text, size_t bytes, int gap)
{
    std::lock_guard<std::mutex> guard(lock);
    reply = text;
    chunk = bytes;
    gapMs = gap;
}

void ScriptPeer::onBytes(const std::string& bytes)
{
    pending += bytes;
    for (size_t end; (end = pending.find('\r')) != std::string::npos;) {
        std::string echo = pending.substr(0, end + 1);
        pending.erase(0, end + 1);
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
}

ProgressProbe::ProgressProbe(QProgressDialog* dialog)
{
    dialog->reset();
    if (auto* bar = dialog->findChild<QProgressBar*>())
        connect(bar, &QProgressBar::valueChanged, this, [this](int value) { values.append(value); });
}

}  // namespace testkit
