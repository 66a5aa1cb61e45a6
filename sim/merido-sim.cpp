// The simulated instrument for scripts/run and for tests that run merido as
// a child process.
//   merido-sim make-root DIR    lay out an instrument root in DIR (an
//                               existing one keeps its data and settings)
//   merido-sim serve --check    exit 0: serving is there
//   merido-sim serve ROOT       serve the simulated devices of ROOT (power
//                               board with its bootloader, AD7795, remote unit
//                               on "/dev/ttyUSB0" and "/dev/rfcomm0") until
//                               SIGINT or SIGTERM
//   merido-sim set ROOT WORDS   change a condition while ROOT is served
//                               (sim/control.h), press a key, pull the mains
//   merido-sim show ROOT        the served conditions
//   merido-sim screenshot FILE  a picture of the X display $DISPLAY (the
//                               demo's screen) in FILE, PNG
#include "sim/control.h"
#include "sim/root.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* const Usage =
    "usage: merido-sim make-root DIR\n"
    "       merido-sim serve --check | serve ROOT\n"
    "       merido-sim show ROOT\n"
    "       merido-sim screenshot FILE.png\n"
    "       merido-sim set ROOT irradiance W/M2 | cell C | ambient C | probe C | heatsink C | battery V\n"
    "       merido-sim set ROOT modules N | remote on|off | mains on|off\n"
    "       merido-sim set ROOT key escape|up|backtab|return|down|tab down|up|press\n"
    "       merido-sim set ROOT fault none|silence|noecho|nonumber|oversize|status CODE|fewrows ROWS "
    "[for TIMES]\n";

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
    sim::ServedInstrument instrument;
    std::string failure = instrument.start();
    if (!failure.empty()) {
        std::fprintf(stderr, "merido-sim: %s\n", failure.c_str());
        return 1;
    }
    waitForEnd(end);
    return 0;
}

int control(const char* root, std::vector<std::string> words)
{
    setenv("MERIDO_ROOT", root, 1);
    std::string out;
    int status = sim::runControl(words, &out);
    std::fprintf(status ? stderr : stdout, status ? "merido-sim: %s\n" : "%s", out.c_str());
    return status;
}

int screenshot(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "merido-sim: a screenshot needs DISPLAY, the display to take\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Qt wants a private runtime directory, and warns without one.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QGuiApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !screen->grabWindow(0).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "merido-sim: cannot take the display into %s\n", argv[2]);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "screenshot") == 0)
        return screenshot(argc, argv);
    QCoreApplication app(argc, argv);
    const char* command = argc > 1 ? argv[1] : "";
    if (argc == 3 && std::strcmp(command, "make-root") == 0) {
        if (!sim::createInstrumentRoot(argv[2])) {
            std::fprintf(stderr, "merido-sim: cannot lay out %s\n", argv[2]);
            return 1;
        }
        sim::AtRoot at(argv[2]);
        sim::installDemoPackage();
        return 0;
    }
    if (argc == 3 && std::strcmp(command, "serve") == 0)
        return serve(argv[2]);
    if (argc == 3 && std::strcmp(command, "show") == 0)
        return control(argv[2], {"show"});
    if (argc > 3 && std::strcmp(command, "set") == 0)
        return control(argv[2], std::vector<std::string>(argv + 3, argv + argc));
    std::fputs(Usage, stderr);
    return 2;
}
