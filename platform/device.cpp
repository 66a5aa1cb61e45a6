/*
 * Routes device calls either to the kernel or to a simulation kept in a regular file. devOpen
 * decides which by the type of the opened node and records simulated descriptors in a shared map,
 * which the other calls consult until devClose removes the entry. A simulated request loads the
 * state from the file, logs itself if it is of a logged kind, checks for a configured failure, and
 * then saves what it changed. Errors follow the system call convention of -1 with errno set.
 */
#include "platform/device.h"

#include "platform/handoff.h"
#include "platform/paths.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <linux/i2c-dev.h>
#include <sstream>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr unsigned long GpioSetInput = 0x4700;
constexpr unsigned long GpioSetOutput = 0x4702;
constexpr unsigned long GpioRead = 0x80044701;
constexpr unsigned long GpioWrite = 0x40044703;

// Descriptors of open simulated nodes and the file that holds each one's state.
std::map<int, std::string>& simulated()
{
    static std::map<int, std::string> nodes;
    return nodes;
}

// The pointer leads into the map and is valid until devClose erases the entry; null means a real
// device.
const std::string* simulatedPath(int fd)
{
    auto it = simulated().find(fd);
    return it == simulated().end() ? nullptr : &it->second;
}

// Read afresh for each request, so edits made to the file from outside take effect on the next
// call. A file that cannot be read gives an empty state.
NodeState loadState(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return parseNodeState(text.str());
}

void saveState(const std::string& path, const NodeState& state)
{
    std::ofstream(path, std::ios::trunc) << formatNodeState(state);
}

void logRequest(const std::string& path, const std::string& line)
{
    std::ofstream(path + ".log", std::ios::app) << line << '\n';
}

int fail(int error)
{
    errno = error;
    return -1;
}

std::string hex(unsigned long value)
{
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", value);
    return text;
}

// GPIO reads and writes use arg as a pointer to int, while the I2C requests use value. devIoctl
// passes its argument in both forms; devIoctlValue passes a null arg, so a GPIO read or write
// through it fails.
int simulatedIoctl(const std::string& path, unsigned long request, void* arg, unsigned long value)
{
    // A node that went away answers nothing, as a removed device would.
    if (::access(path.c_str(), F_OK) != 0)
        return fail(ENODEV);
    NodeState state = loadState(path);
    switch (request) {
    case GpioSetInput:
    case GpioSetOutput: {
        bool input = request == GpioSetInput;
        // Logged before the failure check, so the log also shows requests that were refused.
        logRequest(path, input ? "direction in" : "direction out");
        if (stateHasFailure(state, input ? "input" : "output"))
            return fail(EIO);
        state["direction"] = input ? "in" : "out";
        saveState(path, state);
        return 0;
    }
    // Changes nothing and is not logged. A state without a level reads as 0, since atoi of an
    // empty string gives 0.
    case GpioRead:
        if (stateHasFailure(state, "read") || !arg)
            return fail(EIO);
        *static_cast<int*>(arg) = std::atoi(state["level"].c_str());
        return 0;
    case GpioWrite: {
        if (!arg)
            return fail(EFAULT);
        int level = *static_cast<int*>(arg);
        logRequest(path, "level " + std::to_string(level));
        if (stateHasFailure(state, "write"))
            return fail(EIO);
        state["level"] = std::to_string(level);
        saveState(path, state);
        // Announced only after the new level is saved, so whoever reads the file in response finds
        // the new value.
        nodeChanged(path);
        return 0;
    }
    case I2C_SLAVE:
        logRequest(path, "slave " + hex(value));
        if (stateHasFailure(state, "slave"))
            return fail(EBUSY);
        state["slave"] = hex(value);
        saveState(path, state);
        return 0;
    // Timeout and retries leave a log line but are not kept in the state.
    case I2C_TIMEOUT:
        logRequest(path, "timeout " + std::to_string(value));
        return 0;
    case I2C_RETRIES:
        logRequest(path, "retries " + std::to_string(value));
        return 0;
    default:
        return fail(ENOTTY);
    }
}

}  // namespace

// Splits each word at its first '=': "level=1" stores 1 under level, and "a=b=c" stores "b=c"
// under a. Words without '=' are skipped, and a repeated key keeps its last value.
NodeState parseNodeState(const std::string& text)
{
    NodeState state;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        size_t eq = word.find('=');
        if (eq != std::string::npos)
            state[word.substr(0, eq)] = word.substr(eq + 1);
    }
    return state;
}

// One pair per line in key order. A value containing a space would not survive parseNodeState,
// which splits at whitespace.
std::string formatNodeState(const NodeState& state)
{
    std::string text;
    for (const auto& [key, value] : state)
        text += key + "=" + value + "\n";
    return text;
}

// Compares whole items: "fail=read,write" matches "read" and "write" but not "rea".
bool stateHasFailure(const NodeState& state, const std::string& what)
{
    auto it = state.find("fail");
    if (it == state.end())
        return false;
    std::istringstream list(it->second);
    std::string item;
    while (std::getline(list, item, ','))
        if (item == what)
            return true;
    return false;
}

int devOpen(const char* path, int flags)
{
    std::string node = rootedPath(std::string(path));
    int fd = ::open(node.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        return fd;
    // The check uses the open descriptor rather than the path, so it describes exactly the node
    // that was opened.
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        simulated()[fd] = node;
    return fd;
}

int devClose(int fd)
{
    // The system can hand the same number to a later open, which would be taken for a simulated
    // node if the entry stayed.
    simulated().erase(fd);
    return ::close(fd);
}

int devIoctl(int fd, unsigned long request, void* arg)
{
    if (const std::string* node = simulatedPath(fd))
        return simulatedIoctl(*node, request, arg, reinterpret_cast<unsigned long>(arg));
    return ::ioctl(fd, request, arg);
}

int devIoctlValue(int fd, unsigned long request, unsigned long value)
{
    if (const std::string* node = simulatedPath(fd))
        return simulatedIoctl(*node, request, nullptr, value);
    return ::ioctl(fd, request, value);
}

// A simulated write leaves the state file alone and logs the bytes in hex: 0x10 and 0xff give
// "write 10 ff". Success reports the full size.
ssize_t devWrite(int fd, const void* data, size_t size)
{
    const std::string* node = simulatedPath(fd);
    if (!node)
        return ::write(fd, data, size);
    NodeState state = loadState(*node);
    std::string line = "write";
    for (size_t i = 0; i < size; ++i) {
        char byte[8];
        std::snprintf(byte, sizeof byte, " %02x", static_cast<const unsigned char*>(data)[i]);
        line += byte;
    }
    logRequest(*node, line);
    if (stateHasFailure(state, "write"))
        return fail(EIO);
    return static_cast<ssize_t>(size);
}

}  // namespace platform
