// One sweep exchange ("mea_quintor") and one short command against the
// simulated board at 9600 baud, measured against the least an exchange can
// take: the reply's wire time plus one silent time-out.
//   bench_powerboard [TIME_SCALE [RUNS]]    (default 1 and 1)
#include "drivers/powerdevice.h"
#include "platform/screen.h"
#include "platform/timescale.h"
#include "sim/powerboard.h"
#include "tests/kit/testkit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// Sets the simulated line's speed and also gives the wire time in measure(), so the two cannot
// drift apart.
constexpr int Baud = 9600;

// Times exchange over the given runs and prints the mean beside the least possible time. A ratio
// of 1 means that nothing was lost beyond the wire and one time-out.
void measure(const char* name, sim::PowerBoard& board, unsigned int timeoutMs, int runs,
             const std::function<int()>& exchange)
{
    double total = 0, least = 0;
    size_t bytes = 0;
    for (int k = 0; k < runs; ++k) {
        size_t before = board.bytesSent();
        QElapsedTimer clock;
        clock.start();
        int status = exchange();
        double seconds = clock.nsecsElapsed() / 1e9;
        // bytesSent is a running total, so the difference gives this reply's size.
        bytes = board.bytesSent() - before;
        if (status != PD_OK)
            std::printf("%s: status %d\n", name, status);
        total += seconds;
        // A byte takes ten bits on the line with its start and stop bits, so 960 bytes take 1 s at
        // 9600 baud. The time-out is scaled as platform::scaledMs gives it.
        least += bytes * 10.0 / Baud + platform::scaledMs(timeoutMs) / 1000.0;
    }
    // The size and wire time printed are those of the last run, while least adds up the sizes of
    // all runs.
    double wire = bytes * 10.0 / Baud;
    std::printf("%-28s reply %5zu bytes, wire %7.3f s, time-out %6.3f s, exchange %7.3f s, ratio %.4f\n", name,
                bytes, wire, platform::scaledMs(timeoutMs) / 1000.0, total / runs, total / least);
}

}  // namespace

int main(int argc, char** argv)
{
    testkit::prepareTestProcess();
    QApplication app(argc, argv);
    double scale = argc > 1 ? std::atof(argv[1]) : 1.0;
    int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    // A scale that is zero, negative or not a number falls back to 1.
    platform::setTimeScale(scale > 0 ? scale : 1.0);

    testkit::FreshRoot root;
    sim::PowerBoard board;
    board.setBaud(Baud);
    if (!root.isValid() || !board.open(POWER_DEVICE_PORT)) {
        std::fprintf(stderr, "bench_powerboard: no simulated board\n");
        return 1;
    }
    board.start();
    std::printf("9600 baud, time scale %g, %d run(s) each\n", platform::timeScale(), runs);

    PowerDevice device;
    _raw_ramp_iv raw;
    measure("sweep", board, 10000, runs, [&] { return device.acquireQuintor(&raw, nullptr); });
    std::unique_ptr<QProgressDialog> dialog(
        platform::newProgressDialog("Acquisizione", QString(), 0, 513, nullptr, platform::ProgressColour::Blue));
    // Without this a progress dialog waits before showing itself. It is shown before measure()
    // starts its clock, so the figure holds the cost of updating it, not of opening it.
    dialog->setMinimumDuration(0);
    dialog->show();
    measure("sweep with progress dialog", board, 10000, runs,
            [&] { return device.acquireQuintor(&raw, dialog.get()); });
    float celsius = 0;
    measure("heat-sink temperature", board, 1000, runs, [&] { return device.acquireTempHSink(&celsius); });
    return 0;
}
