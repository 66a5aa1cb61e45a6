#pragma once
#include "sim/ad7795.h"
#include "sim/bootloader.h"
#include "sim/powerboard.h"
#include "sim/remoteunit.h"
#include "sim/serveloop.h"

#include <mutex>
#include <string>
#include <vector>

namespace sim {

// The control channel of merido-sim serve: a message socket at this node.
extern const char* const ControlNode;

// The simulated peers that merido-sim serve runs on the current instrument
// root (the power board on "/dev/ttyS1", the AD7795 on "/dev/spidev0.0",
// the remote unit on "/dev/ttyUSB0" and "/dev/rfcomm0") and the conditions
// they report, which commands on the control channel change while they
// serve:
//   irradiance W/M2   pyranometer, remote unit and the module under test
//   cell C            the module's cell temperature (remote unit, sweeps)
//   ambient C         the remote unit's ambient temperature
//   probe C           the local PT100 probe
//   heatsink C        the power board's heat sink
//   battery V         the battery voltage on the converter
//   remote on|off     the remote unit's lines there or gone
//   fault KIND [N] [for TIMES]   the power board's fault (PowerBoard::Fault):
//                     none, silence, noecho, nonumber, oversize,
//                     status CODE, fewrows ROWS; for the next TIMES commands
//                     or until changed
//   show              the conditions now
class ServedInstrument {
public:
    ServedInstrument();
    ~ServedInstrument();
    ServedInstrument(const ServedInstrument&) = delete;
    ServedInstrument& operator=(const ServedInstrument&) = delete;

    // Opens and starts the peers, then the control channel: empty, or what
    // failed.
    std::string start();
    // One command ("irradiance 600"): empty when done, else why not.
    std::string control(const std::vector<std::string>& words);
    // The conditions now, one command line each, as control takes them.
    std::string conditions() const;

private:
    struct Conditions {
        double irradiance = 850.0;
        double cell = 45.0;
        double ambient = 25.0;
        double probe = 25.0;
        double heatsink = 31.5;
        double battery = 8.4;
        int modules = 1;  // in series, on the swept string
        bool remote = true;
        std::string fault = "none";
    };
    struct Setting {
        const char* name;
        double Conditions::*field;
        double low, high;
    };
    static const Setting Settings[];

    void applyConditions();
    std::string setRemote(const std::vector<std::string>& words);
    std::string setModules(const std::vector<std::string>& words);
    std::string setFault(const std::vector<std::string>& words);
    bool openRemote();
    void serveControl();
    void answer(int client);

    mutable std::mutex lock;
    Conditions now;
    // The board answers its bootloader after each power cycle, as the real one.
    BootingPowerBoard board;
    Ad7795 converter;
    RemoteUnitPeer usbUnit;
    RemoteUnitPeer bluetoothUnit;
    int listener = -1;
    std::string controlPath;
    ServeLoop loop;
};

// Runs one command of merido-sim set on the current root: "key NAME
// down|up|press" (escape, up, backtab, return, down, tab) and "mains on|off"
// on the lines' nodes, the others through the control channel. 0 with the
// text to print in *out, or 1 with the message.
int runControl(const std::vector<std::string>& words, std::string* out);

}  // namespace sim
