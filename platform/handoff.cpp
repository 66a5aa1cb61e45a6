/*
 * Forwards serial writes and simulated node changes to replaceable callbacks, each held in a
 * function-local static built on first use; with no callback set, a write is just the system call.
 */
#include "platform/handoff.h"

#include <unistd.h>

namespace platform {
namespace {

LineHook& lineHook()
{
    static LineHook value;
    return value;
}

NodeHook& nodeHook()
{
    static NodeHook value;
    return value;
}

}  // namespace

ssize_t writeLine(int fd, const void* data, size_t size)
{
    ssize_t written = ::write(fd, data, size);
    if (written > 0 && lineHook())
        lineHook()(fd, static_cast<size_t>(written));
    return written;
}

void setLineHook(LineHook hook) { lineHook() = std::move(hook); }

void nodeChanged(const std::string& node)
{
    if (nodeHook())
        nodeHook()(node);
}

void setNodeHook(NodeHook hook) { nodeHook() = std::move(hook); }

}  // namespace platform
