/*
 * Plays the power board's bootloader as a state machine and ties it to the serial peers that carry
 * its bytes. PowerCycleWatch sees the enable line fall from 1 to 0 and has the peer send the
 * greeting; the client's bytes then go through feed, which cuts them into commands and joins the
 * answers. The watch calls in from its own thread, so Bootloader's public methods take its lock,
 * and command runs with that lock held.
 */
#include "sim/bootloader.h"

#include "drivers/bootloader.h"
#include "platform/device.h"
#include "platform/paths.h"
#include "sim/devices.h"
#include "sim/locked.h"

#include <chrono>
#include <fstream>
#include <sstream>

namespace sim {

// The leading zero byte is built apart, since a literal starting with it would read as an empty
// string.
Bootloader::Bootloader() : greeting(std::string(1, '\0') + BLMERIDO), rowZero(1536, '\xff') {}

void Bootloader::setPart(unsigned int newId, unsigned int newRevision, int newRowBytes)
{
    std::lock_guard<std::mutex> guard(lock);
    id = newId;
    revision = newRevision;
    rowBytes = newRowBytes;
    rowZero.resize(static_cast<size_t>(rowBytes), '\xff');
}

void Bootloader::setVersion(int newVersion)
{
    std::lock_guard<std::mutex> guard(lock);
    version = newVersion;
}

void Bootloader::setGreeting(const std::string& newGreeting)
{
    std::lock_guard<std::mutex> guard(lock);
    greeting = newGreeting;
}

void Bootloader::setRowZero(const std::string& bytes)
{
    std::lock_guard<std::mutex> guard(lock);
    rowZero = bytes;
    rowZero.resize(static_cast<size_t>(rowBytes), '\xff');
}

void Bootloader::setRowWrites(int newRefusals, int newSilentAfter)
{
    std::lock_guard<std::mutex> guard(lock);
    refusals = newRefusals;
    silentAfter = newSilentAfter;
}

std::string Bootloader::powerUp()
{
    std::lock_guard<std::mutex> guard(lock);
    state = State::Greeted;
    // A command cut short by the power loss must not join the next session's bytes; written rows
    // stay, as flash does.
    pending.clear();
    ++powerUpCount;
    return greeting;
}

bool Bootloader::takes(const std::string& bytes)
{
    std::lock_guard<std::mutex> guard(lock);
    if (state == State::Greeted && !bytes.empty() && bytes[0] != 0x25)
        state = State::Off;
    return state != State::Off;
}

// Input may arrive in pieces or as several commands at once: an unfinished command stays in
// pending for the next call. With the initial version, 25 11 in one call starts the bootloader and
// returns 02 00.
std::string Bootloader::feed(const std::string& bytes)
{
    std::lock_guard<std::mutex> guard(lock);
    pending += bytes;
    std::string reply;
    while (!pending.empty() && state != State::Off) {
        if (state == State::Greeted) {
            if (pending[0] == 0x25)
                state = State::Started;
            pending.erase(0, 1);
            continue;
        }
        size_t used = 0;
        std::string answer = command(pending, &used);
        if (used == 0)
            break;  // the command is not complete yet
        pending.erase(0, used);
        reply += answer;
    }
    return reply;
}

std::string Bootloader::command(const std::string& bytes, size_t* used)
{
    // Low byte first: 00 04 00 is address 0x000400.
    auto addressAt = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at]) |
                                     static_cast<unsigned char>(bytes[at + 1]) << 8 |
                                     static_cast<unsigned char>(bytes[at + 2]) << 16);
    };
    switch (bytes[0]) {
    case 0x11:
        *used = 1;
        return {static_cast<char>(version), 0};
    case 0x09:
        *used = 1;
        return {static_cast<char>(id & 0xFF), static_cast<char>(id >> 8), 0, 0, 0, static_cast<char>(revision << 4),
                0, 0};
    case 0x02: {
        if (bytes.size() < 4)
            return {};
        *used = 4;
        auto row = written.find(addressAt(1));
        return row != written.end() ? row->second : addressAt(1) == 0 ? rowZero : std::string(rowBytes, '\xff');
    }
    case 0x03: {
        if (bytes.size() < 4 + static_cast<size_t>(rowBytes))
            return {};
        *used = 4 + static_cast<size_t>(rowBytes);
        // Counts refused and unanswered rows too, while accepted counts stored ones. The silence
        // test comes before the refusals and compares against the total accepted since
        // construction.
        ++writes;
        if (silentAfter >= 0 && accepted >= silentAfter)
            return {};
        if (refusals > 0) {
            --refusals;
            return std::string(1, '\0');
        }
        written[addressAt(1)] = bytes.substr(4, static_cast<size_t>(rowBytes));
        ++accepted;
        return std::string(1, '\x01');
    }
    case 0x08:
        *used = 1;
        state = State::Off;
        ++resetCount;
        return {};
    default:
        *used = 1;  // not a command: dropped
        return {};
    }
}

std::map<uint32_t, std::string> Bootloader::flash() const
{
    std::lock_guard<std::mutex> guard(lock);
    return written;
}

int Bootloader::rowWritesSeen() const
{
    std::lock_guard<std::mutex> guard(lock);
    return writes;
}

int Bootloader::resets() const
{
    std::lock_guard<std::mutex> guard(lock);
    return resetCount;
}

int Bootloader::powerUps() const
{
    std::lock_guard<std::mutex> guard(lock);
    return powerUpCount;
}

namespace {
int enableLevel(const std::string& node)
{
    std::ifstream in(node);
    std::stringstream text;
    text << in.rdbuf();
    platform::NodeState state = platform::parseNodeState(text.str());
    auto level = state.find("level");
    return level == state.end() ? -1 : std::atoi(level->second.c_str());
}

using Watches = LiveSet<PowerCycleWatch>;
}  // namespace

// Starting from the present level keeps a line already at 0 from counting as a power-up. node must
// stay declared before last, whose initial value reads it.
PowerCycleWatch::PowerCycleWatch(std::function<void()> poweredUp)
    : poweredUp(std::move(poweredUp)), node(platform::rootedPath(std::string(EnableNode))), last(enableLevel(node))
{
    Watches::add(this);
    worker = std::thread([this] {
        while (running) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            check();
        }
    });
}

PowerCycleWatch::~PowerCycleWatch()
{
    // Out of the set first, so handOff stops reaching this watch; the join then keeps the thread
    // from outliving the members it uses.
    Watches::remove(this);
    running = false;
    worker.join();
}

void PowerCycleWatch::check()
{
    // The thread and handOff can both see the same edge; under the lock only the first finds last
    // at 1, so it fires once. poweredUp runs with the lock held and must not call check on this
    // watch.
    std::lock_guard<std::mutex> guard(lock);
    int level = enableLevel(node);
    if (last == 1 && level == 0)
        poweredUp();
    // An unreadable level (-1) keeps the last known one, so 1, -1, 0 still counts as a power-up.
    if (level >= 0)
        last = level;
}

void PowerCycleWatch::handOff(const std::string& changed)
{
    Watches::forEach([&](PowerCycleWatch* watch) {
        if (watch->node == changed)
            watch->check();
    });
}

// watch is declared after bootloader, so its thread is joined before the bootloader it calls is
// destroyed.
BootloaderPeer::BootloaderPeer() : watch([this] { send(bootloader.powerUp()); }) {}

BootloaderPeer::~BootloaderPeer() { stop(); }

void BootloaderPeer::onBytes(const std::string& bytes) { send(bootloader.feed(bytes)); }

BootingPowerBoard::BootingPowerBoard() : watch([this] { send(bootloader.powerUp()); }) {}

BootingPowerBoard::~BootingPowerBoard() { stop(); }

void BootingPowerBoard::onBytes(const std::string& bytes)
{
    if (bootloader.takes(bytes))
        send(bootloader.feed(bytes));
    else
        PowerBoard::onBytes(bytes);
}

}  // namespace sim
