#pragma once
#include <algorithm>
#include <mutex>
#include <vector>

namespace sim {

// A setting of a simulated device that its serving thread reads.
template <typename Field, typename Value>
void setLocked(std::mutex& lock, Field& field, const Value& value)
{
    std::lock_guard<std::mutex> guard(lock);
    field = value;
}

// The live objects of one kind in the process, which the tests' hand-off
// hooks reach from the program's thread.
template <typename T>
class LiveSet {
public:
    static void add(T* item)
    {
        std::lock_guard<std::mutex> guard(lock());
        items().push_back(item);
    }
    static void remove(T* item)
    {
        std::lock_guard<std::mutex> guard(lock());
        items().erase(std::remove(items().begin(), items().end(), item), items().end());
    }
    // Runs f on each one, under the set's lock.
    template <typename F>
    static void forEach(F f)
    {
        std::lock_guard<std::mutex> guard(lock());
        for (T* item : items())
            f(item);
    }

private:
    static std::mutex& lock()
    {
        static std::mutex value;
        return value;
    }
    static std::vector<T*>& items()
    {
        static std::vector<T*> value;
        return value;
    }
};

}  // namespace sim
