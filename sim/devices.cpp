/*
 * Simulated device nodes are small text files under the instrument root, and this code edits them.
 * A change loads the node's whole state, alters one key and saves everything back, so the other
 * keys survive. Each node may have a ".log" file beside it, which is read and cleared here and
 * dropped when the node is created or removed.
 */
#include "sim/devices.h"

#include "platform/device.h"
#include "platform/paths.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace sim {

const char* const KeyNodes[6] = {"/dev/gpio/93", "/dev/gpio/86", "/dev/gpio/89",
                                 "/dev/gpio/75", "/dev/gpio/81", "/dev/gpio/88"};
const char* const MainsNode = "/dev/gpio/105";
const char* const EnableNode = "/dev/gpio/106";
const char* const BacklightBus = "/dev/i2c-1";

namespace {

std::string path(const std::string& node) { return platform::rootedPath(node); }

// A missing file gives an empty text to the parser rather than an error.
platform::NodeState load(const std::string& node)
{
    std::ifstream in(path(node));
    std::stringstream text;
    text << in.rdbuf();
    return platform::parseNodeState(text.str());
}

// Whole at once, so that a driver reading the node meanwhile never sees it
// empty; the node keeps its permissions.
void save(const std::string& node, const platform::NodeState& state)
{
    const std::string file = path(node);
    const std::string fresh = file + ".new";
    // The temporary stream closes at the end of this statement, so the text is fully written
    // before the rename puts it in place.
    std::ofstream(fresh, std::ios::trunc) << platform::formatNodeState(state);
    struct stat old;
    // A new file gets default permissions, so the old mode is copied before the swap; a node that
    // did not exist keeps the defaults.
    if (stat(file.c_str(), &old) == 0)
        chmod(fresh.c_str(), old.st_mode & 07777);
    std::rename(fresh.c_str(), file.c_str());
}

void makeParents(const std::string& file)
{
    // Starts at 1 to skip the leading slash: "/r/dev/gpio/93" makes "/r", "/r/dev" and
    // "/r/dev/gpio", but not the last part. mkdir fails on directories that exist, and that is
    // ignored.
    for (size_t slash = file.find('/', 1); slash != std::string::npos;
         slash = file.find('/', slash + 1))
        mkdir(file.substr(0, slash).c_str(), 0777);
}

}  // namespace

void createNode(const std::string& node, const std::string& state)
{
    makeParents(path(node));
    std::ofstream(path(node), std::ios::trunc)
        << platform::formatNodeState(platform::parseNodeState(state));
    // A log left by an earlier node of the same name would otherwise show up in nodeLog.
    std::remove((path(node) + ".log").c_str());
}

void removeNode(const std::string& node)
{
    std::remove(path(node).c_str());
    std::remove((path(node) + ".log").c_str());
}

void setGpioLevel(const std::string& node, int level)
{
    platform::NodeState state = load(node);
    state["level"] = std::to_string(level);
    save(node, state);
}

int gpioLevel(const std::string& node)
{
    platform::NodeState state = load(node);
    // A node without a level reads as 0: the lookup gives an empty string and atoi turns it into
    // 0.
    return std::atoi(state["level"].c_str());
}

std::string gpioDirection(const std::string& node) { return load(node)["direction"]; }

void setNodeFailures(const std::string& node, const std::string& failures)
{
    platform::NodeState state = load(node);
    if (failures.empty())
        state.erase("fail");
    else
        state["fail"] = failures;
    save(node, state);
}

std::vector<std::string> nodeLog(const std::string& node)
{
    std::vector<std::string> lines;
    std::ifstream in(path(node) + ".log");
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void clearNodeLog(const std::string& node) { std::remove((path(node) + ".log").c_str()); }

}  // namespace sim
