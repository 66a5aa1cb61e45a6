#pragma once
#include <string>
#include <vector>

// Control of the simulated device nodes of the instrument root
// ($MERIDO_ROOT). Nodes are named as the drivers name them, "/dev/gpio/93".
namespace sim {

// A GPIO line or bus node with its initial state ("direction=in level=1").
void createNode(const std::string& node, const std::string& state = {});
void removeNode(const std::string& node);

void setGpioLevel(const std::string& node, int level);
int gpioLevel(const std::string& node);
std::string gpioDirection(const std::string& node);

// Requests the node refuses from now on: "input", "output", "read",
// "write", "slave" (comma separated; empty clears).
void setNodeFailures(const std::string& node, const std::string& failures);

// The requests that changed the node, one per line, oldest first.
std::vector<std::string> nodeLog(const std::string& node);
void clearNodeLog(const std::string& node);

// The board's lines.
extern const char* const KeyNodes[6];
extern const char* const MainsNode;
extern const char* const EnableNode;
extern const char* const BacklightBus;

}  // namespace sim
