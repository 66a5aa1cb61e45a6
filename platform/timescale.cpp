/*
 * Multiplies waits and time-outs by one process-wide factor, read from the environment on first
 * use and replaceable afterwards.
 */
#include "platform/timescale.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace platform {
namespace {

double readScale()
{
    const char* text = std::getenv("MERIDO_TIME_SCALE");
    if (!text)
        return 1.0;
    char* end = nullptr;
    double value = std::strtod(text, &end);
    // Text without a leading number, infinities, NaN, zero and negatives fall back to 1; "0.5x"
    // still counts as 0.5.
    return (end != text && std::isfinite(value) && value > 0.0) ? value : 1.0;
}

double& scale()
{
    static double value = readScale();
    return value;
}

void sleepNs(double ns)
{
    if (ns <= 0.0)
        return;
    timespec t;
    t.tv_sec = static_cast<time_t>(ns / 1e9);
    t.tv_nsec = static_cast<long>(ns - static_cast<double>(t.tv_sec) * 1e9);
    // nanosleep writes the unslept rest back into t, so a signal only splits the wait.
    while (nanosleep(&t, &t) != 0) {
    }
}

}  // namespace

double timeScale() { return scale(); }

void setTimeScale(double value)
{
    if (std::isfinite(value) && value > 0.0)
        scale() = value;
}

int scaledMs(int ms)
{
    // A -1 stays -1 at any scale.
    if (ms <= 0)
        return ms;
    return static_cast<int>(std::lround(ms * scale()));
}

unsigned int scaledMs(unsigned int ms)
{
    return static_cast<unsigned int>(std::llround(ms * scale()));
}

void sleepMs(int ms) { sleepNs(ms * 1e6 * scale()); }

void sleepUs(long us) { sleepNs(static_cast<double>(us) * 1e3 * scale()); }

}  // namespace platform
