#pragma once
#include <atomic>
#include <functional>
#include <thread>

namespace sim {

// The serving loop of a simulated peer: on a thread of its own (start, stop)
// or on the caller's (runHere, until the process ends). The loop body tests
// running() between rounds.
class ServeLoop {
public:
    ~ServeLoop() { stop(); }

    void start(std::function<void()> serve)
    {
        if (active.exchange(true))
            return;
        worker = std::thread(std::move(serve));
    }
    void stop()
    {
        active = false;
        if (worker.joinable())
            worker.join();
    }
    void runHere(const std::function<void()>& serve)
    {
        active = true;
        serve();
    }
    bool running() const { return active; }

private:
    std::thread worker;
    std::atomic<bool> active{false};
};

}  // namespace sim
