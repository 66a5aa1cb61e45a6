#pragma once
#include "sim/powerboard.h"
#include "sim/ptypeer.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace sim {

// The power board's serial bootloader: it greets after a power cycle of the
// enable line, starts on 0x25 and then answers version (0x11), id (0x09),
// row read (0x02) and row write (0x03) until the reset (0x08). It keeps
// the flash it was written.
class Bootloader {
public:
    Bootloader();

    // The part it reports and its program row in wire bytes (96 or 1536).
    void setPart(unsigned int id, unsigned int revision, int rowBytes);
    void setVersion(int version);
    void setGreeting(const std::string& greeting);
    void setRowZero(const std::string& bytes);
    // The first refusals row writes are answered 0x00; after silentAfter
    // accepted rows it answers nothing at all (-1: never).
    void setRowWrites(int refusals, int silentAfter = -1);

    // Power came back: the greeting to send; the bootloader waits for 0x25.
    std::string powerUp();
    // True when the bytes are the bootloader's: after the start byte, until
    // the reset. Any other first byte after the greeting lets the board's
    // own program run.
    bool takes(const std::string& bytes);
    // The reply to the bytes the client wrote.
    std::string feed(const std::string& bytes);

    // Written rows by word address.
    std::map<uint32_t, std::string> flash() const;
    int rowWritesSeen() const;
    int resets() const;
    int powerUps() const;

private:
    std::string command(const std::string& pending, size_t* used);

    mutable std::mutex lock;
    unsigned int id = 0x0041;
    unsigned int revision = 3;
    int rowBytes = 1536;
    int version = 2;
    std::string greeting;
    std::string rowZero;
    int refusals = 0;
    int silentAfter = -1;
    enum class State { Off, Greeted, Started } state = State::Off;
    std::string pending;
    std::map<uint32_t, std::string> written;
    int writes = 0;
    int accepted = 0;
    int resetCount = 0;
    int powerUpCount = 0;
};

// Watches the power board's enable line and calls back at each power-up
// (held off, then let run).
class PowerCycleWatch {
public:
    explicit PowerCycleWatch(std::function<void()> poweredUp);
    ~PowerCycleWatch();

    // The node hook of in-process watches (platform::setNodeHook): each
    // watch of node looks at the line at once, on the caller's thread, so a
    // power-up is answered before the program goes on.
    static void handOff(const std::string& node);

private:
    void check();

    std::function<void()> poweredUp;
    std::string node;
    std::mutex lock;
    int last = -1;
    std::atomic<bool> running{true};
    std::thread worker;
};

// The bootloader alone on a line, for tests.
class BootloaderPeer : public PtyPeer {
public:
    BootloaderPeer();
    ~BootloaderPeer() override;
    Bootloader bootloader;

protected:
    void onBytes(const std::string& bytes) override;
    void onCommand(const std::string&) override {}

private:
    PowerCycleWatch watch;
};

// The power board with its bootloader, as merido-sim serves it: after a
// power cycle the line speaks the bootloader's protocol until its reset.
class BootingPowerBoard : public PowerBoard {
public:
    BootingPowerBoard();
    ~BootingPowerBoard() override;
    Bootloader bootloader;

protected:
    void onBytes(const std::string& bytes) override;

private:
    PowerCycleWatch watch;
};

}  // namespace sim
