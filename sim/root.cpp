#include "sim/root.h"

#include "platform/paths.h"
#include "sim/devices.h"

#include <QDir>
#include <QFile>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace sim {
namespace {

const char* const Languages[] = {"it", "en", "fr", "de", "es"};

std::string shellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

AtRoot::AtRoot(const std::string& dir)
{
    if (const char* old = std::getenv("MERIDO_ROOT")) {
        previous = old;
        hadPrevious = true;
    }
    setenv("MERIDO_ROOT", dir.c_str(), 1);
}

AtRoot::~AtRoot()
{
    if (hadPrevious)
        setenv("MERIDO_ROOT", previous.c_str(), 1);
    else
        unsetenv("MERIDO_ROOT");
}

void installStubProgram(const std::string& program, const std::string& output, int status)
{
    std::string file = platform::rootedPath(program);
    QDir().mkpath(QFileInfo(QString::fromStdString(file)).path());
    std::ofstream script(file, std::ios::trunc);
    script << "#!/bin/sh\n"
              "log=\"$MERIDO_ROOT/var/log/programs.log\"\n"
              "mkdir -p \"$(dirname \"$log\")\"\n"
              "line=" << shellQuoted(program) << "\n"
              "for a in \"$@\"; do line=\"$line $a\"; done\n"
              "printf '%s\\n' \"$line\" >> \"$log\"\n";
    if (!output.empty())
        script << "printf '%s' " << shellQuoted(output) << "\n";
    script << "exit " << status << "\n";
    script.close();
    chmod(file.c_str(), 0755);
}

std::string programLog()
{
    std::ifstream in(platform::rootedPath(std::string("/var/log/programs.log")));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool createInstrumentRoot(const std::string& dir)
{
    QDir root(QString::fromStdString(dir));
    for (const char* sub : {"meridodata", "etc/flang", "etc/bluetooth", "dev/gpio", "var/log", "tmp", "bin", "sbin",
                            "usr/bin", "usr/sbin", "home"})
        if (!root.mkpath(QString::fromLatin1(sub)))
            return false;
    for (const char* code : Languages) {
        QString name = QStringLiteral("merido_%1.qm").arg(QLatin1String(code));
        QString target = root.filePath(QStringLiteral("etc/flang/") + name);
        QFile::remove(target);
        if (!QFile::copy(QStringLiteral(":/flang/") + name, target))
            return false;
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                          QFile::ReadOther);
    }

    // Devices and programs are placed through the root's own path rule.
    AtRoot at(dir);
    for (const char* key : KeyNodes)
        createNode(key, "direction=in level=1");
    createNode(MainsNode, "direction=in level=1");
    createNode(EnableNode, "direction=out level=1");
    createNode(BacklightBus);
    for (const char* program : {"/home/devov", "/bin/date", "/sbin/hwclock", "/bin/pidof",
                                "/usr/bin/mrdhci.sh", "/usr/bin/checkmountusb.sh"})
        installStubProgram(program);
    return true;
}

}  // namespace sim
