// Lists 5,000 stored module measurements and compares the time with reading
// the same files raw, as cat does (open, read to the end, close each file);
// prints the ratio and the peak memory. Then the same as whole processes: this
// program listing once against cat of the same files, each started with an
// argument vector.
#include "storage/measures.h"
#include "tests/kit/datatree.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <string>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int Files = 5000;
constexpr int Rounds = 5;

long peakKiB()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Every regular file of dir read to its end; the bytes read.
long long readRaw(const std::string& dir)
{
    static char buffer[65536];
    long long total = 0;
    DIR* listing = opendir(dir.c_str());
    while (dirent* entry = listing ? readdir(listing) : nullptr) {
        if (entry->d_name[0] == '.')
            continue;
        int fd = open((dir + '/' + entry->d_name).c_str(), O_RDONLY);
        ssize_t got;
        while (fd >= 0 && (got = read(fd, buffer, sizeof buffer)) > 0)
            total += got;
        if (fd >= 0)
            close(fd);
    }
    if (listing)
        closedir(listing);
    return total;
}

// The first measurement saved as the system saves it, the others copies of
// its bytes under names of their own.
bool fillDirectory(const testkit::DataTree& tree, const std::string& dir)
{
    _measure rec;
    std::memset(static_cast<void*>(&rec), 0, sizeof rec);
    rec.mdata = strdup("2026/12/19");
    rec.mtime = strdup("00:00:00");
    rec.mcom = strdup("Stringa 3, tetto sud");
    rec.mnpan = 1;
    for (int k = 0; k < RAMP_POINTS; ++k) {
        rec.curve.i[k] = 8.8f * static_cast<float>(k) / RAMP_POINTS;
        rec.curve.v[k] = 37.6f - 37.6f * static_cast<float>(k) / RAMP_POINTS;
    }
    bool saved = saveMeasuresData(&rec, MEA_PANEL, 123) > 0;
    freeMeasureData(&rec);
    QByteArray bytes = tree.readFile(QStringLiteral("/meridodata/datameapanel/20261219-000000"));
    if (!saved || bytes.isEmpty())
        return false;
    for (int n = 1; n < Files; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "20261219-%06d", n);
        FILE* file = std::fopen((dir + '/' + name).c_str(), "w");
        if (!file || std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), file) !=
                         static_cast<size_t>(bytes.size()))
            return false;
        std::fclose(file);
    }
    return true;
}

// Runs args[0] with the argument vector, standard output to /dev/null; the
// best time of Rounds runs in ms, -1 when a run fails.
double bestRun(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    double best = 1e30;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        pid_t child;
        int status = 0;
        if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0 ||
            waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            best = -1;
            break;
        }
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    posix_spawn_file_actions_destroy(&actions);
    return best;
}

// The child of the process figure: one listing in the root it is given.
int listOnce()
{
    _listMeasures* list = readListMeasures(nullptr, MEA_PANEL);
    int nodes = 0;
    for (_listMeasures* node = list; node; node = node->next)
        ++nodes;
    closeListMeasures(list);
    return nodes == Files ? 0 : 1;
}

void compareProcesses(const std::string& dir)
{
    std::vector<std::string> cat = {"cat"};
    DIR* listing = opendir(dir.c_str());
    while (dirent* entry = listing ? readdir(listing) : nullptr)
        if (entry->d_name[0] != '.')
            cat.push_back(dir + '/' + entry->d_name);
    if (listing)
        closedir(listing);
    double raw = bestRun(cat);
    double list = bestRun({"/proc/self/exe", "--list-once"});
    std::printf("process cat:           %.1f ms (best of %d)\n", raw, Rounds);
    std::printf("process listing:       %.1f ms (best of %d, start-up of the program included)\n", list, Rounds);
    std::printf("ratio process / cat:   %.2f\n", list / raw);
}

}  // namespace

int main(int argc, char** argv)
{
    testkit::prepareTestProcess();
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--list-once") == 0)
        return listOnce();
    testkit::DataTree tree;
    const std::string dir = tree.path(QStringLiteral("/meridodata/datameapanel")).toStdString();
    if (!tree.isValid() || !fillDirectory(tree, dir)) {
        std::fprintf(stderr, "cannot fill %s\n", dir.c_str());
        return 1;
    }
    long long bytes = readRaw(dir);  // warm the cache

    double rawBest = 1e30;
    double listBest = 1e30;
    long peakBefore = peakKiB();
    size_t heapHeld = 0;
    int nodes = 0;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        readRaw(dir);
        rawBest = std::min(rawBest, timer.nsecsElapsed() / 1e6);

        size_t heapBefore = mallinfo2().uordblks;
        timer.restart();
        _listMeasures* list = readListMeasures(nullptr, MEA_PANEL);
        listBest = std::min(listBest, timer.nsecsElapsed() / 1e6);
        heapHeld = mallinfo2().uordblks - heapBefore;
        nodes = 0;
        for (_listMeasures* node = list; node; node = node->next)
            ++nodes;
        closeListMeasures(list);
    }

    std::printf("files listed:          %d of %d (%lld bytes, %.1f KiB each)\n", nodes, Files, bytes,
                bytes / 1024.0 / Files);
    std::printf("raw read (cat):        %.1f ms (best of %d)\n", rawBest, Rounds);
    std::printf("readListMeasures:      %.1f ms (best of %d)\n", listBest, Rounds);
    std::printf("ratio list / raw:      %.2f\n", listBest / rawBest);
    std::printf("heap held by the list: %.1f KiB (%.0f bytes a node)\n", heapHeld / 1024.0,
                static_cast<double>(heapHeld) / std::max(nodes, 1));
    std::printf("peak RSS:              %ld KiB (%ld KiB before listing)\n", peakKiB(), peakBefore);
    compareProcesses(dir);
    return nodes == Files ? 0 : 1;
}
