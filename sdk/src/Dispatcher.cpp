/*
 * Runs posted callbacks on a world's frames, in order of due time. Post queues a callback with its
 * due time on the world's real-time clock and the current frame number; OnFrameBegin takes out
 * what is due and calls it. The constructor registers the dispatcher with the world and the
 * destructor removes it, so the world must outlive it.
 */
#include "sdk/Dispatcher.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"

namespace sdk {

Dispatcher::Dispatcher(engine::World& world) : world_(world) { world_.AddSystem(this); }

Dispatcher::~Dispatcher() { world_.RemoveSystem(this); }

double Dispatcher::now() const { return world_.time().realtimeExact; }

void Dispatcher::Post(std::function<void()> callback, double delaySeconds) {
    if (!callback) return;
    if (!std::isfinite(delaySeconds) || delaySeconds < 0.0) delaySeconds = 0.0;
    queue_.push_back(Item{now() + delaySeconds, nextOrder_++, world_.time().frameCount, std::move(callback)});
}

void Dispatcher::OnFrameBegin(engine::World& world) {
    const double t = now();
    const std::int64_t frame = world.time().frameCount;
    // Take the due items out first: a callback may post more, and those wait for a later frame.
    std::vector<Item> due;
    for (auto it = queue_.begin(); it != queue_.end();) {
        // Even with zero delay, a callback posted in frame 5 runs in frame 6 at the earliest.
        if (it->postedFrame < frame && it->due <= t) {
            due.push_back(std::move(*it));
            it = queue_.erase(it);
        } else {
            ++it;
        }
    }
    // std::sort is not stable, so the posting order breaks ties.
    std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Item& item : due) {
        try {
            item.callback();
        } catch (const std::exception& e) {
            engine::log::Error(std::string("[Dispatcher]: ") + e.what());
        } catch (...) {
            engine::log::Error("[Dispatcher]: unknown exception");
        }
    }
}

}  // namespace sdk
