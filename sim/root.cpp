/*
 * Lays out a directory that stands for the instrument's file system, with shell scripts in place
 * of its programs. Paths are resolved through MERIDO_ROOT, so createInstrumentRoot first makes the
 * folders from dir itself and then holds an AtRoot while it places devices and stubs. Every stub
 * begins with the same lines, which append its call to the log that programLog reads. The stick's
 * state lives in two files the scripts test: its device node and a mounted flag.
 */
#include "sim/root.h"

#include "platform/paths.h"
#include "sim/devices.h"
#include "storage/config.h"

#include <QDir>
#include <QFile>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace sim {
namespace {

// Within single quotes sh treats nothing as special but the quote itself, so each one closes the
// string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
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
    // The old value is copied before setenv can invalidate the pointer, and the flag tells an
    // empty value from an unset one. The environment belongs to the whole process, so nested
    // objects must end in reverse order.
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

const char* const StickNode = "/dev/sda1";
const char* const StickMountPoint = "/media/usb0";

void installStubProgram(const std::string& program, const std::string& output, int status)
{
    std::string body;
    // The '%s' format prints output as it is, percent signs and backslashes included, with no
    // newline added. Output "ok" and status 3 give the body "printf '%s' 'ok'" followed by "exit
    // 3".
    if (!output.empty())
        body += "printf '%s' " + shellQuoted(output) + "\n";
    installStubScript(program, body + "exit " + std::to_string(status) + "\n");
}

void installStubScript(const std::string& program, const std::string& body)
{
    std::string file = platform::rootedPath(program);
    QDir().mkpath(QFileInfo(QString::fromStdString(file)).path());
    std::ofstream script(file, std::ios::trunc);
    // MERIDO_ROOT is expanded when the stub runs, so the calling process must have it set then.
    // The log gets the system path of the program, not the rooted one, and the loop leaves "$@"
    // whole for body.
    script << "#!/bin/sh\n"
              "log=\"$MERIDO_ROOT/var/log/programs.log\"\n"
              "[ -d \"${log%/*}\" ] || mkdir -p \"${log%/*}\"\n"
              "line=" << shellQuoted(program) << "\n"
              "for a in \"$@\"; do line=\"$line $a\"; done\n"
              "printf '%s\\n' \"$line\" >> \"$log\"\n"
           << body;
    // Closing first writes the script out completely and avoids the "text file busy" error of
    // running a file still open for writing.
    script.close();
    chmod(file.c_str(), 0755);
}

void installStick()
{
    const std::string flag = "\"$MERIDO_ROOT/var/run/usb-mounted\"";
    const std::string stick = std::string("\"$MERIDO_ROOT") + StickMountPoint + "\"";
    QDir().mkpath(QString::fromStdString(platform::rootedPath(std::string(StickMountPoint))));
    // Creates the node as an empty file; the mount script tests no more than its existence.
    std::ofstream(platform::rootedPath(std::string(StickNode)));
    // The output alone tells whether the stick is mounted. Without the final exit 0, a failed test
    // would become the script's status.
    installStubScript("/usr/bin/checkmountusb.sh",
                      "[ -e " + flag + " ] && printf '%s on %s type vfat (rw)\\n' " + StickNode + " " +
                          StickMountPoint + "\nexit 0\n");
    // The script makes var/run itself, since createInstrumentRoot doesn't lay it out.
    installStubScript("/usr/bin/mountusb.sh", std::string("[ -e \"$MERIDO_ROOT") + StickNode +
                                                  "\" ] && mkdir -p \"$MERIDO_ROOT/var/run\" && : > " + flag +
                                                  "\nexit 0\n");
    installStubScript("/usr/bin/umountusb.sh", "rm -f " + flag + "\n");
    // The data folder $1 to the stick directory $2; $1 of the stick directory back.
    installStubScript("/usr/bin/mrdcopyto.sh", "mkdir -p \"$2/meridodata\" || exit 1\n"
                                               "[ -d \"$MERIDO_ROOT/meridodata$1\" ] || exit 0\n"
                                               "cp -Rp \"$MERIDO_ROOT/meridodata$1\" \"$2/meridodata/\"\n");
    // $2 follows the folder name directly, so it must bring its own leading slash. A folder the
    // stick lacks counts as success.
    installStubScript("/usr/bin/mrdcopyfrom.sh", "[ -d \"$1/meridodata$2\" ] || exit 0\n"
                                                 "cp -Rp \"$1/meridodata$2\" \"$MERIDO_ROOT/meridodata/\"\n");
    // Runs the system's real rm after logging, so the files named are truly deleted and its exit
    // status reaches the caller.
    installStubScript("/bin/rm", "exec /bin/rm \"$@\"\n");
    // An upgrade leaves the firmware that the stick carries beside its packages.
    const std::string firmware = std::string("\"$MERIDO_ROOT") + StickMountPoint + "/ORBELp.hex\"";
    installStubScript("/usr/bin/mrdupgrade.sh", "[ -f " + firmware + " ] || exit 0\ncp " + firmware +
                                                    " \"$MERIDO_ROOT/home/ORBELp.hex\"\n");
}

// Needs the mount point directory that installStick() makes, because ofstream creates no folders.
void installDemoPackage()
{
    const std::string stick = platform::rootedPath(std::string(StickMountPoint));
    std::ofstream(stick + "/merido-2.0.3.upg") << "merido upgrade package\n";
    std::ofstream(stick + "/ORBELp.hex") << ":10040000101112131415161718191A1B1C1D1E1F74\n"
                                            ":00000001FF\n";
}

std::string programLog()
{
    std::ifstream in(platform::rootedPath(std::string("/var/log/programs.log")));
    std::stringstream text;
    // With no log yet, nothing is inserted and the result is an empty string.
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
    for (const char* code : LanguageCodes) {
        QString name = QStringLiteral("merido_%1.qm").arg(QLatin1String(code));
        QString target = root.filePath(QStringLiteral("etc/flang/") + name);
        // QFile::copy refuses to overwrite, so a translation from an earlier layout has to go
        // first.
        QFile::remove(target);
        if (!QFile::copy(QStringLiteral(":/flang/") + name, target))
            return false;
        // Files copied out of Qt resources are read-only; this gives the owner write access back.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                          QFile::ReadOther);
    }

    // Devices and programs are placed through the root's own path rule.
    AtRoot at(dir);
    // Level 1 is a released key here, and mains present below; on the enable line it holds the
    // power board off.
    for (const char* key : KeyNodes)
        createNode(key, "direction=in level=1");
    createNode(MainsNode, "direction=in level=1");
    createNode(EnableNode, "direction=out level=1");
    createNode(BacklightBus);
    for (const char* program : {"/home/devov", "/bin/date", "/sbin/hwclock", "/bin/pidof",
                                "/usr/bin/mrdhci.sh"})
        installStubProgram(program);
    installStick();
    return true;
}

}  // namespace sim
