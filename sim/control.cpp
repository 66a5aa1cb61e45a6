/*
 * Both ends of the simulator's command channel live here. ServedInstrument applies its conditions,
 * opens the simulated peers, then listens on a socket under the instrument root; its loop thread
 * takes one request per connection, changes the stored conditions and pushes them to the peers.
 * runControl is the client end: it writes key and mains commands straight to the line nodes and
 * sends other commands over the socket. One mutex guards the conditions, and control holds it
 * while the set helpers run, so those helpers must not lock it again.
 */
#include "sim/control.h"

#include "platform/paths.h"
#include "platform/timescale.h"
#include "sim/devices.h"
#include "sim/unixsocket.h"
#include "sim/words.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sim {

const char* const ControlNode = "/run/merido-sim";

namespace {

constexpr int ControlAnswerMs = 5000;
// A request and a reply must each fit in this size, since each is taken with a single recv.
constexpr size_t MessageBytes = 4096;
// About one poll of the instrument's key lines.
constexpr int KeyPressMs = 200;
// Modules in series on the swept string.
constexpr int MaxModules = 30;

// The order must match KeyNodes, because keyControl uses one index for both: "down" is index 4,
// which is "/dev/gpio/81".
const char* const KeyNames[6] = {"escape", "up", "backtab", "return", "down", "tab"};

// One fault that setFault accepts. With a null value it takes no number, and low and high are not
// read; otherwise both limits are inclusive.
struct FaultKind {
    const char* name;
    PowerBoard::Fault fault;
    const char* value;  // the number it takes, or nullptr
    int low, high;
};
const FaultKind FaultKinds[] = {
    {"none", PowerBoard::Fault::None, nullptr, 0, 0},
    {"silence", PowerBoard::Fault::Silence, nullptr, 0, 0},
    {"noecho", PowerBoard::Fault::NoEcho, nullptr, 0, 0},
    {"nonumber", PowerBoard::Fault::NoNumber, nullptr, 0, 0},
    {"oversize", PowerBoard::Fault::Oversize, nullptr, 0, 0},
    {"status", PowerBoard::Fault::Status, "CODE", 1, 999},
    {"fewrows", PowerBoard::Fault::FewRows, "ROWS", 0, 511},
};

// strtod stops at the first character it cannot use, so the end test rejects "12x". An empty
// string would pass that test and is refused separately; "nan", "inf" and an overflowing "1e999"
// fail isfinite. *value is written even when the result is false.
bool number(const std::string& text, double* value)
{
    char* end = nullptr;
    *value = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && std::isfinite(*value);
}

// The text is parsed as a real number, so "3.0" and "3e0" both give 3 while "2.5" fails. The range
// is checked before the cast, since casting a double that int cannot hold is undefined. *value
// stays untouched on failure.
bool whole(const std::string& text, int low, int high, int* value)
{
    double real = 0;
    if (!number(text, &real) || real != std::floor(real) || real < low || real > high)
        return false;
    *value = static_cast<int>(real);
    return true;
}

// Joins from index from onwards: {"fault", "status", "7"} from 1 gives "status 7". A start past
// the end gives an empty string.
std::string joined(const std::vector<std::string>& words, size_t from = 0)
{
    std::string text;
    for (size_t k = from; k < words.size(); ++k)
        text += (k > from ? " " : "") + words[k];
    return text;
}

std::string numberText(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// setGpioLevel would create a missing node file if its directory exists, so callers check here
// first and report a root that has not been laid out.
bool lineThere(const char* node, std::string* out)
{
    std::string path = platform::rootedPath(std::string(node));
    if (::access(path.c_str(), F_OK) == 0)
        return true;
    *out = "no line " + path + " (merido-sim make-root lays the lines out)";
    return false;
}

int keyControl(const std::vector<std::string>& words, std::string* out)
{
    int line = -1;
    // The size test sits in the loop condition so that words[1] is read only when it exists.
    for (int k = 0; k < 6 && words.size() == 3; ++k)
        if (words[1] == KeyNames[k])
            line = k;
    const std::string& action = words.size() == 3 ? words[2] : std::string();
    if (line < 0 || (action != "down" && action != "up" && action != "press")) {
        *out = "key NAME down|up|press, NAME one of escape up backtab return down tab";
        return 1;
    }
    if (!lineThere(KeyNodes[line], out))
        return 1;
    // Key lines are active low: 0 is pressed and 1 is released. "down" therefore holds the key
    // until a later "up", while "press" releases it after KeyPressMs.
    setGpioLevel(KeyNodes[line], action == "up" ? 1 : 0);
    if (action == "press") {
        platform::sleepMs(KeyPressMs);
        setGpioLevel(KeyNodes[line], 1);
    }
    return 0;
}

int mainsControl(const std::vector<std::string>& words, std::string* out)
{
    if (words.size() != 2 || (words[1] != "on" && words[1] != "off")) {
        *out = "mains on|off";
        return 1;
    }
    if (!lineThere(MainsNode, out))
        return 1;
    // Unlike the keys, this line is active high: 1 means the mains are there.
    setGpioLevel(MainsNode, words[1] == "on" ? 1 : 0);
    return 0;
}

}  // namespace

// Conditions that are a single double, with inclusive limits. The pointer to member lets control
// and conditions share one loop, so a new row is enough to make a value settable and shown. The
// row order is the order of the listing.
const ServedInstrument::Setting ServedInstrument::Settings[] = {
    {"irradiance", &Conditions::irradiance, 0.0, 1500.0},
    {"cell", &Conditions::cell, -40.0, 150.0},
    {"ambient", &Conditions::ambient, -40.0, 150.0},
    {"probe", &Conditions::probe, -40.0, 150.0},
    {"heatsink", &Conditions::heatsink, -40.0, 150.0},
    {"battery", &Conditions::battery, 0.0, 15.0},
};

ServedInstrument::ServedInstrument() = default;

ServedInstrument::~ServedInstrument()
{
    // The loop thread polls listener, so it is stopped before the descriptor is closed. A start
    // that failed earlier leaves listener at -1, and then no socket node is unlinked.
    loop.stop();
    if (listener >= 0) {
        ::close(listener);
        ::unlink(controlPath.c_str());
    }
}

std::string ServedInstrument::start()
{
    // Runs before the peers open, so their first answers already carry these conditions. No lock
    // is needed yet, because the thread that calls control starts last.
    applyConditions();
    // The power board at the line's own pace.
    board.setBaud(9600);
    if (!board.open("/dev/ttyS1"))
        return "cannot open the power board's line";
    board.start();
    if (!converter.open("/dev/spidev0.0"))
        return "cannot open the converter's bus";
    converter.start();
    if (!openRemote())
        return "cannot open the remote unit's lines";
    controlPath = platform::rootedPath(std::string(ControlNode));
    listener = listenAt(controlPath);
    if (listener < 0)
        return "cannot open the control channel " + controlPath;
    // serveControl reads listener, so the loop starts only once the socket is open.
    loop.start([this] { serveControl(); });
    return {};
}

// Used by start and by "remote on". Both lines must open before either unit is started.
bool ServedInstrument::openRemote()
{
    if (!usbUnit.open("/dev/ttyUSB0") || !bluetoothUnit.open("/dev/rfcomm0"))
        return false;
    usbUnit.start();
    bluetoothUnit.start();
    return true;
}

// Pushes the whole set after a change, so the board, converter and remote units agree on the
// irradiance. It takes no lock; control already holds it. The remote units are updated while
// closed too, and setRemote relies on that when it opens them again.
void ServedInstrument::applyConditions()
{
    PvConditions sun;
    sun.irradiance = now.irradiance;
    sun.cellTemp = now.cell;
    sun.modules = now.modules;
    board.setConditions(sun);
    board.setHeatSink(now.heatsink);
    converter.setIrradiance(now.irradiance);
    converter.setProbeTemperature(now.probe);
    converter.setBatteryVolts(now.battery);
    for (RemoteUnitPeer* unit : {&usbUnit, &bluetoothUnit}) {
        unit->setIrradiance(now.irradiance);
        unit->setCellTemperature(now.cell);
        unit->setAmbientTemperature(now.ambient);
    }
}

std::string ServedInstrument::control(const std::vector<std::string>& words)
{
    // Held across the set helpers and the push to the peers, so two commands cannot interleave.
    // conditions takes the same non-recursive mutex and must not be called from here, which is why
    // answer handles "show" itself.
    std::lock_guard<std::mutex> guard(lock);
    const std::string name = words.empty() ? std::string() : words[0];
    if (name == "remote")
        return setRemote(words);
    if (name == "fault")
        return setFault(words);
    if (name == "modules")
        return setModules(words);
    for (const Setting& setting : Settings) {
        if (name != setting.name)
            continue;
        double value = 0;
        // number runs before the limits are compared, so value is filled by then. "battery 15.1"
        // is answered with "battery takes one number from 0 to 15", and the old value stays.
        if (words.size() != 2 || !number(words[1], &value) || value < setting.low || value > setting.high)
            return name + " takes one number from " + numberText(setting.low) + " to " +
                   numberText(setting.high);
        now.*setting.field = value;
        applyConditions();
        return {};
    }
    return "unknown condition \"" + joined(words) +
           "\"; known: irradiance cell ambient probe heatsink battery modules remote fault show";
}

std::string ServedInstrument::setRemote(const std::vector<std::string>& words)
{
    if (words.size() != 2 || (words[1] != "on" && words[1] != "off"))
        return "remote on|off";
    bool present = words[1] == "on";
    // Repeating the present state does nothing, so lines that are already open are not opened a
    // second time.
    if (present == now.remote)
        return {};
    if (present && !openRemote())
        return "cannot open the remote unit's lines";
    if (!present) {
        usbUnit.close();
        bluetoothUnit.close();
    }
    // Set only after the lines have opened, so a failed "remote on" still shows as off and can be
    // tried again.
    now.remote = present;
    return {};
}

std::string ServedInstrument::setModules(const std::vector<std::string>& words)
{
    int count = 0;
    if (words.size() != 2 || !whole(words[1], 1, MaxModules, &count))
        return "modules takes one whole number from 1 to " + std::to_string(MaxModules);
    now.modules = count;
    applyConditions();
    return {};
}

std::string ServedInstrument::setFault(const std::vector<std::string>& words)
{
    const FaultKind* kind = nullptr;
    for (const FaultKind& candidate : FaultKinds)
        if (words.size() > 1 && words[1] == candidate.name)
            kind = &candidate;
    // at is the next unread word. For "fault status 7 for 3" the code is read at 2 and at becomes
    // 3; the five words then equal at + 2, words[3] is "for" and times is 3. For "fault silence"
    // at stays 2, the end of the words, and times stays -1, which the board never counts down.
    size_t at = 2;
    int value = 0, times = -1;
    bool good = kind && (!kind->value || (at < words.size() && whole(words[at++], kind->low, kind->high, &value)));
    if (good && at < words.size())
        good = words.size() == at + 2 && words[at] == "for" && whole(words[at + 1], 1, 1000000, &times);
    if (!good)
        return "fault none|silence|noecho|nonumber|oversize|status CODE|fewrows ROWS [for TIMES]";
    board.setFault(kind->fault, value, times);
    // Kept as typed, so the listing gives back a line that control accepts; the TIMES in it does
    // not count down as the board uses them up.
    now.fault = joined(words, 1);
    return {};
}

std::string ServedInstrument::conditions() const
{
    std::lock_guard<std::mutex> guard(lock);
    std::string text;
    for (const Setting& setting : Settings)
        text += std::string(setting.name) + " " + numberText(now.*setting.field) + "\n";
    text += "modules " + std::to_string(now.modules) + "\n";
    text += std::string("remote ") + (now.remote ? "on" : "off") + "\n";
    return text + "fault " + now.fault + "\n";
}

void ServedInstrument::serveControl()
{
    while (loop.running()) {
        pollfd p{listener, POLLIN, 0};
        // The short wait lets the loop notice a stop about every 50 ms when no client connects.
        // Clients are served one at a time.
        if (poll(&p, 1, 50) <= 0 || !(p.revents & POLLIN))
            continue;
        int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) {
            answer(client);
            ::close(client);
        }
    }
}

// One request, one reply: '0' and the text to print, or '1' and the message.
void ServedInstrument::answer(int client)
{
    pollfd p{client, POLLIN, 0};
    char request[MessageBytes];
    // A client that connects and sends nothing would otherwise hold up the other clients and the
    // stop of the loop; after ControlAnswerMs it is dropped without a reply.
    ssize_t n = poll(&p, 1, ControlAnswerMs) > 0 ? ::recv(client, request, sizeof request, 0) : -1;
    if (n <= 0)
        return;
    std::vector<std::string> command = words(std::string(request, static_cast<size_t>(n)));
    std::string reply;
    if (command.size() == 1 && command[0] == "show")
        reply = "0" + conditions();
    else {
        std::string failure = control(command);
        reply = (failure.empty() ? "0" : "1") + failure;
    }
    ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
}

int runControl(const std::vector<std::string>& words, std::string* out)
{
    out->clear();
    if (words.empty()) {
        *out = "no command";
        return 1;
    }
    // Key and mains act on node files, so they work even when nothing serves the root.
    if (words[0] == "key")
        return keyControl(words, out);
    if (words[0] == "mains")
        return mainsControl(words, out);
    std::string path = platform::rootedPath(std::string(ControlNode));
    int fd = connectTo(path, ControlAnswerMs);
    if (fd < 0) {
        *out = "nothing serves this root (no " + path + "); merido-sim serve ROOT serves it";
        return 1;
    }
    // The server splits this at spaces again, so a quoted "status 7" arrives as two words.
    std::string request = joined(words);
    char reply[MessageBytes];
    ssize_t n = -1;
    // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that would end
    // the process. A short send leaves n at -1 and is reported as no answer.
    if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size()))
        n = ::recv(fd, reply, sizeof reply, 0);
    ::close(fd);
    // Past this test the reply holds at least its status byte, so n - 1 cannot go below zero. A
    // bare "0" is success with nothing to print.
    if (n <= 0) {
        *out = "no answer on " + path;
        return 1;
    }
    *out = std::string(reply + 1, static_cast<size_t>(n - 1));
    return reply[0] == '0' ? 0 : 1;
}

}  // namespace sim
