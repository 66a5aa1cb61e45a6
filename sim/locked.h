#pragma once
#include <mutex>

namespace sim {

// A setting of a simulated device that its serving thread reads.
template <typename Field, typename Value>
void setLocked(std::mutex& lock, Field& field, const Value& value)
{
    std::lock_guard<std::mutex> guard(lock);
    field = value;
}

}  // namespace sim
