#pragma once
// Hand-off of work from other threads (web requests, SDK stand-ins) to the main thread.

#include <cstddef>
#include <functional>

namespace engine {

class MainThread {
public:
    // Thread-safe. The world that steps next runs CALLBACK at the start of its frame, after the
    // clocks advance and before Start and the fixed steps, in posting order. An exception is
    // logged as "[MainThread]: message". Without a world the callbacks wait.
    static void Post(std::function<void()> callback);
    // Runs every callback posted before this call; the world calls it once per frame. A callback
    // that posts again is delivered next time, so a frame always ends.
    static void DeliverPending();
    static std::size_t PendingCount();
};

}  // namespace engine
