#pragma once
#include <string>

namespace sim {

// MERIDO_ROOT at dir for the object's lifetime; the earlier value (or its
// absence) comes back after.
class AtRoot {
public:
    explicit AtRoot(const std::string& dir);
    ~AtRoot();
    AtRoot(const AtRoot&) = delete;
    AtRoot& operator=(const AtRoot&) = delete;

private:
    std::string previous;
    bool hadPrevious = false;
};

// Lays out a simulated instrument in dir: the data root "/meridodata", "/etc"
// with "/etc/flang" and the compiled translations, "/etc/bluetooth", the
// board's GPIO lines (keys released, mains present, power board held off),
// the backlight bus and stub programs (the Bluetooth script and pidof among
// them) that log every call to "/var/log/programs.log". In a root laid out
// before, the data tree and the configuration stay as they are and the rest
// is laid out anew. Returns false when dir cannot be filled.
bool createInstrumentRoot(const std::string& dir);

// Installs a stub program at the system path program (say "/usr/bin/x.sh")
// of the current root: it logs its name and arguments, prints output and
// exits with status.
void installStubProgram(const std::string& program, const std::string& output = {}, int status = 0);

// Installs a stub program that logs its call as installStubProgram does and
// then runs body (sh text; "$MERIDO_ROOT" is the root).
void installStubScript(const std::string& program, const std::string& body);

// The simulated USB stick: inserted (its node is there), not mounted. The
// mount script mounts it when the node is there, the mount check then names
// the mount point, a directory of the root standing for the stick, and the
// copy scripts copy data folders between "/meridodata" and the stick.
extern const char* const StickNode;
extern const char* const StickMountPoint;
void installStick();

// An upgrade package on the stick, with the power-board firmware that its
// upgrade leaves behind, for the demo.
void installDemoPackage();

// The lines of "/var/log/programs.log": "name arg1 arg2".
std::string programLog();

}  // namespace sim
