// Cuts at random moments, as a power cut or a kill: each trial runs the
// work in a child process killed after a random delay, then checks what a
// start-up finds. Prints the counts; not part of the suite.
//   bench_cuts deletion [TRIALS]   a brand of 30 models deleted
//   bench_cuts settings [TRIALS]   the settings' two files written, then a
//                                  start-up
#include "drivers/rfcomm.h"
#include "shell/orbel.h"
#include "shell/startup.h"
#include "storage/catalogue.h"
#include "storage/config.h"
#include "storage/dirdata.h"
#include "tests/kit/datatree.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <QRegularExpression>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int Models = 30;

// One generator serves both benches, so its state runs on from trial to trial. The fixed seed
// repeats the same raw sequence in each run, but the delays drawn from it still depend on the mean
// time measured first.
std::mt19937& randomness()
{
    static std::mt19937 generator(20261219);
    return generator;
}

// Runs work in a child, killed after delayUs (never when negative); true
// when it was killed before it ended.
bool runKilled(long delayUs, const std::function<void()>& work)
{
    // Empties the stdio buffers before the fork, so the child holds no pending output of the
    // parent that it could write a second time.
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        work();
        // _exit skips the exit handlers and static destructors inherited from the parent, so the
        // child does nothing on disk beyond work.
        _exit(0);
    }
    if (delayUs >= 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
        // SIGKILL cannot be caught, so the child gets no chance to tidy up. A child that has
        // already ended stays a zombie until waitpid below, so its pid still belongs to it and the
        // signal does nothing.
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that reached _exit before the signal reports a normal exit, so a kill that came too
    // late is not counted.
    return WIFSIGNALED(status);
}

// The mean time of work in a child, in µs.
long meanUs(int rounds, const std::function<void()>& prepare, const std::function<void()>& work)
{
    long total = 0;
    for (int k = 0; k < rounds; ++k) {
        prepare();
        QElapsedTimer clock;
        clock.start();
        // The clock covers the fork and the wait as well as work, just as the delay in a trial
        // starts at the fork. prepare has run before the clock starts and is left out.
        runKilled(-1, work);
        total += long(clock.nsecsElapsed() / 1000);
    }
    return total / rounds;
}

// Hidden names are listed too, because deletion() counts those that begin with a dot as leftovers.
QStringList entries(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

int deletion(int trials)
{
    testkit::DataTree tree;
    const QString catalogue = tree.path("/meridodata/datapanel");
    QStringList whole{"iname"};
    for (int m = 0; m < Models; ++m)
        whole << QString("model_%1").arg(m, 2, 10, QChar('0'));
    // half() below compares whole with a directory listing element by element, so both must be in
    // name order: iname, model_00, up to model_29.
    whole.sort();
    // Rebuilds the catalogue from nothing, so that what one trial left cannot count in the next.
    // The loop writes the model files alone; the iname that whole expects has to come from
    // createDataDir.
    auto prepare = [&] {
        QDir(catalogue).removeRecursively();
        QDir().mkpath(catalogue);
        createDataDir("Gamma Sol", "gamma");
        for (const QString& name : whole.filter("model_"))
            tree.writeFile("/meridodata/datapanel/gamma/" + name, "name = " + name.toLatin1() + "\n");
    };
    auto work = [] { deleteBrandDir("gamma"); };
    const long mean = meanUs(20, prepare, work);
    // The range runs past the mean so that kills fall over the whole deletion and some come after
    // it: with a mean of 400 us the delays are 0 to 600 us.
    std::uniform_int_distribution<long> delay(0, mean * 3 / 2);
    int killed = 0, halfBefore = 0, halfAfter = 0, leftHidden = 0, kept = 0;
    for (int t = 0; t < trials; ++t) {
        prepare();
        killed += runKilled(delay(randomness()), work) ? 1 : 0;
        // True when the catalogue lists a name without a leading dot while gamma does not hold
        // exactly the 31 names of whole. With 12 files left it is true; with gamma gone or only a
        // dot name left, the filtered list is empty and it is false.
        auto half = [&] {
            QStringList listed = entries(catalogue).filter(QRegularExpression("^[^.]"));
            return !listed.isEmpty() && entries(catalogue + "/gamma") != whole;
        };
        halfBefore += half() ? 1 : 0;
        // Stands for the start-up: the count before it shows what the kill left, the count after
        // it what a user would still meet.
        checkDirData();
        halfAfter += half() ? 1 : 0;
        kept += entries(catalogue).contains("gamma") ? 1 : 0;
        leftHidden += entries(catalogue).filter(QRegularExpression("^\\.")).size();
    }
    std::printf("deletion of a brand of %d models: %d trials, %d killed (delay 0..%ld us, a deletion takes %ld us)\n",
                Models, trials, killed, mean * 3 / 2, mean);
    std::printf("  listed half brands: %d before the start-up, %d after; kept whole %d; hidden left %d\n",
                halfBefore, halfAfter, kept, leftHidden);
    // kept does not affect the exit status, since a kill before the deletion took hold rightly
    // leaves the brand whole.
    return halfBefore + halfAfter + leftHidden == 0 ? 0 : 1;
}

// The address the RFCOMM configuration names, empty when none.
QByteArray rfcommAddress(const testkit::FreshRoot& root)
{
    QByteArray text = root.readFile(RFCOMM_CONFIG);
    // The leading newline and the eight spaces tie the match to an indented line of its own. The
    // 17 characters taken after it are the length of an address such as 00:11:22:33:44:55.
    const QByteArray line = "\n        device ";
    int at = text.indexOf(line);
    return at < 0 ? QByteArray() : text.mid(at + line.size(), 17);
}

int settings(int trials)
{
    testkit::FreshRoot root;
    const char* const macs[] = {"00:11:22:33:44:55", "66:77:88:99:AA:BB"};
    _configParam config;
    readConfigFile(&config);
    // Puts both files in agreement on one address, so that a difference found after the kill comes
    // from the cut.
    auto prepare = [&](int from) {
        std::strcpy(config.bluemac, macs[from]);
        saveConfigFile(config);
        createBlueRFCOMM(config.bluemac, config.bluename);
    };
    // What applying the settings writes, in its order.
    auto apply = [&](int to) {
        return [&config, to, &macs] {
            _configParam edited = config;
            std::strcpy(edited.bluemac, macs[to]);
            saveConfigFile(edited);
            createBlueRFCOMM(edited.bluemac, edited.bluename);
        };
    };
    prepare(0);
    const long mean = meanUs(20, [&] { prepare(0); }, apply(1));
    std::uniform_int_distribution<long> delay(0, mean * 3 / 2);
    int killed = 0, apart = 0, apartAfter = 0;
    for (int t = 0; t < trials; ++t) {
        // The address changes in each trial, 0 to 1 on even ones and 1 to 0 on odd ones. Writing
        // the same address again would hide a cut between the two files.
        const int from = t % 2;
        prepare(from);
        killed += runKilled(delay(randomness()), apply(1 - from)) ? 1 : 0;
        _configParam found;
        readConfigFile(&found);
        // A kill after saveConfigFile but before createBlueRFCOMM leaves the new address in the
        // settings and the old one in the RFCOMM file, which counts here.
        apart += rfcommAddress(root) != found.bluemac ? 1 : 0;
        std::unique_ptr<Orbel> window = startInstrument(*qApp);
        readConfigFile(&found);
        apartAfter += rfcommAddress(root) != found.bluemac ? 1 : 0;
    }
    std::printf("settings applied: %d trials, %d killed (delay 0..%ld us, an apply takes %ld us)\n", trials, killed,
                mean * 3 / 2, mean);
    std::printf("  files naming different addresses: %d before the start-up, %d after\n", apart, apartAfter);
    // Files that differ before the start-up are an expected result of a cut; the exit status
    // depends on those that still differ after it.
    return apartAfter == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    testkit::prepareTestProcess();
    // Has to exist before settings() runs, which hands qApp to startInstrument.
    QApplication app(argc, argv);
    const std::string what = argc > 1 ? argv[1] : "";
    const int trials = argc > 2 ? std::atoi(argv[2]) : 1000;
    if (what == "deletion")
        return deletion(trials);
    if (what == "settings")
        return settings(trials);
    std::fprintf(stderr, "usage: bench_cuts deletion|settings [TRIALS]\n");
    return 2;
}
