#pragma once
// Delivery of SDK callbacks on the main thread, at a later frame.
//
// A real SDK answers on its own schedule: a load is answered some time after the call, a show
// is followed by its display, reward and close callbacks. Game code written against such SDKs
// relies on one thing above all: a callback never runs inside the call that caused it. Every
// stand-in therefore answers through Post, and Post never runs anything itself.
//
// A posted callback runs at the start of the first frame (World.h, phase 1, right after the
// callbacks other threads posted through engine::MainThread) that begins both
//   - after the frame in which it was posted, and
//   - at least DELAY seconds of real time (the driver's frame time, so it goes on at time scale
//     0, when a full-screen ad has stopped the game) after the moment it was posted.
// Callbacks due in the same frame run in the order of their due time, then in posting order.
// A callback posted by a callback runs at a later frame. Under the step driver this is exact
// and repeatable.
//
// Each callback runs inside its own error boundary: a throwing one is logged and the others
// still run. A callback that touches a scene object must hold a Ref (or a Delegate bound
// to an engine Object) and test it: the object may be gone by then.
//
// One dispatcher per world (Services.h owns it). Main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/World.h"

namespace sdk {

class Dispatcher final : public engine::WorldSystem {
public:
    explicit Dispatcher(engine::World& world);
    ~Dispatcher() override;
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    // Queues CALLBACK as described above; a negative or non-finite DELAY counts as 0.
    void Post(std::function<void()> callback, double delaySeconds = 0.0);
    // Callbacks queued and not yet delivered.
    std::size_t pending() const { return queue_.size(); }
    // Real time as the dispatcher counts it: the world's real time since start, in seconds.
    double now() const;

    void OnFrameBegin(engine::World& world) override;

private:
    struct Item {
        double due;
        std::uint64_t order;
        std::int64_t postedFrame;
        std::function<void()> callback;
    };
    engine::World& world_;
    std::vector<Item> queue_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace sdk
