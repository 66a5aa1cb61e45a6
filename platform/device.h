#pragma once
#include <map>
#include <string>
#include <sys/types.h>

namespace platform {

// System calls on the board's device nodes (GPIO lines, I2C bus, ...).
//
// The path is the node as the drivers name it ("/dev/gpio/93") and is
// resolved under the instrument root. A character device gets the real
// system calls. A regular file at the node's path is a simulated device:
// it holds the device's state as "key=value" words, which the requests
// below read and change, and every request that changes the device is
// appended to "<node>.log" beside it.
//
//   GPIO line  (requests 0x4700, 0x4702, 0x80044701, 0x40044703):
//     direction=in|out  level=N  fail=input,output,read,write
//   I2C bus    (I2C_SLAVE, I2C_TIMEOUT, I2C_RETRIES, write):
//     fail=slave,write
//
// A missing node fails to open as a real one would; a node without write
// permission refuses a read-write open.
int devOpen(const char* path, int flags);
int devClose(int fd);
int devIoctl(int fd, unsigned long request, void* arg);
int devIoctlValue(int fd, unsigned long request, unsigned long value);
ssize_t devWrite(int fd, const void* data, size_t size);

// The state form of a simulated node, shared with the simulator.
using NodeState = std::map<std::string, std::string>;
NodeState parseNodeState(const std::string& text);
std::string formatNodeState(const NodeState& state);
bool stateHasFailure(const NodeState& state, const std::string& what);

}  // namespace platform
