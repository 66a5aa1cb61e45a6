// The memory the firmware-file check takes on files without a line end: a
// 400 MB one (refused by its size) and one of the largest size taken, against
// reading the same line whole (std::getline). Prints the peak growth of each.
#include "tests/kit/testkit.h"
#include "usb/memchip.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace {

long peakKiB()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

bool writeLine(const QString& path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(1 << 20, '0');
    for (qint64 left = size; left > 0; left -= block.size())
        if (file.write(block.constData(), std::min<qint64>(left, block.size())) < 0)
            return false;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    testkit::prepareTestProcess();
    QApplication app(argc, argv);
    testkit::FreshRoot root;
    const qint64 sizes[] = {400LL * 1000 * 1000, MaxHexFileBytes};
    std::string paths[2];
    for (int k = 0; k < 2; ++k) {
        paths[k] = root.path(QString("/home/line%1.hex").arg(k)).toStdString();
        if (!writeLine(QString::fromStdString(paths[k]), sizes[k])) {
            std::fprintf(stderr, "cannot write %s\n", paths[k].c_str());
            return 1;
        }
    }
    for (int k = 0; k < 2; ++k) {
        long before = peakKiB();
        int lines = 0;
        std::string error = checkHexFile(paths[k], &lines);
        std::printf("check, %lld bytes without a line end: \"%s\", peak grew %ld KiB\n", (long long)sizes[k],
                    error.c_str(), peakKiB() - before);
    }
    long before = peakKiB();
    std::ifstream file(paths[0]);
    std::string line;
    std::getline(file, line);
    std::printf("the 400 MB line read whole: %zu bytes, peak grew %ld KiB\n", line.size(), peakKiB() - before);
    return 0;
}
