#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <sys/types.h>

// Where the program hands something to a device: a command written on a
// serial line, a simulated node changed. The simulated instrument of the
// tests hooks in here, so that an in-process peer has taken the command in
// and answered before the program starts to wait for the answer; the
// instrument sets no hook.
namespace platform {

// Writes size bytes to the serial line fd with one write and returns the
// write's result; the line hook then runs with the bytes written.
ssize_t writeLine(int fd, const void* data, size_t size);

using LineHook = std::function<void(int fd, size_t written)>;
void setLineHook(LineHook hook);

// Runs the node hook with a simulated node (its rooted path) that the
// program has just changed.
void nodeChanged(const std::string& node);

using NodeHook = std::function<void(const std::string& node)>;
void setNodeHook(NodeHook hook);

}  // namespace platform
