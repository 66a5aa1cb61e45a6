// The simulated instrument for scripts/run and for tests that run merido as
// a child process.
//   merido-sim make-root DIR    lay out a fresh instrument root in DIR
#include "sim/root.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "make-root") == 0) {
        if (!sim::createInstrumentRoot(argv[2])) {
            std::fprintf(stderr, "merido-sim: cannot lay out %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "usage: merido-sim make-root DIR\n");
    return 2;
}
