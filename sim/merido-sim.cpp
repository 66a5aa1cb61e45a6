// The simulated instrument for scripts/run and for tests that run merido as
// a child process.
//   merido-sim make-root DIR    lay out a fresh instrument root in DIR
//   merido-sim serve --check    exit 0: serving is there
//   merido-sim serve ROOT       serve the simulated devices of ROOT (power
//                               board, AD7795, remote unit on "/dev/ttyUSB0"
//                               and "/dev/rfcomm0") until SIGINT or SIGTERM
#include "sim/ad7795.h"
#include "sim/bootloader.h"
#include "sim/powerboard.h"
#include "sim/remoteunit.h"
#include "sim/root.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Blocks the ending signals (the serving threads inherit the mask) and
// returns them, for waitForEnd.
sigset_t blockEndSignals()
{
    sigset_t end;
    sigemptyset(&end);
    sigaddset(&end, SIGINT);
    sigaddset(&end, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &end, nullptr);
    return end;
}

void waitForEnd(const sigset_t& end)
{
    int signal = 0;
    sigwait(&end, &signal);
}

int serve(const char* root)
{
    if (std::strcmp(root, "--check") == 0)
        return 0;
    setenv("MERIDO_ROOT", root, 1);
    sigset_t end = blockEndSignals();

    // The power board on "/dev/ttyS1", at the line's own pace, with its
    // bootloader after each power cycle.
    sim::BootingPowerBoard powerBoard;
    powerBoard.setBaud(9600);
    if (!powerBoard.open("/dev/ttyS1")) {
        std::fprintf(stderr, "merido-sim: cannot open the power board's line\n");
        return 1;
    }
    powerBoard.start();

    // The local probes on "/dev/spidev0.0": a clear day, a charged battery.
    sim::Ad7795 converter;
    converter.setIrradiance(850.0);
    converter.setProbeTemperature(25.0);
    converter.setBatteryVolts(8.4);
    if (!converter.open("/dev/spidev0.0")) {
        std::fprintf(stderr, "merido-sim: cannot open the converter's bus\n");
        return 1;
    }
    converter.start();

    // The remote sensor unit, behind the USB adapter and over Bluetooth.
    sim::RemoteUnitPeer usbUnit;
    sim::RemoteUnitPeer bluetoothUnit;
    if (!usbUnit.open("/dev/ttyUSB0") || !bluetoothUnit.open("/dev/rfcomm0")) {
        std::fprintf(stderr, "merido-sim: cannot open the remote unit's lines\n");
        return 1;
    }
    usbUnit.start();
    bluetoothUnit.start();

    waitForEnd(end);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "make-root") == 0) {
        if (!sim::createInstrumentRoot(argv[2])) {
            std::fprintf(stderr, "merido-sim: cannot lay out %s\n", argv[2]);
            return 1;
        }
        sim::AtRoot at(argv[2]);
        sim::installDemoPackage();
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "serve") == 0)
        return serve(argv[2]);
    std::fprintf(stderr, "usage: merido-sim make-root DIR | serve --check | serve ROOT\n");
    return 2;
}
