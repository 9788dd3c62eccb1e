/*
 * Collects callbacks posted from different threads in one locked queue and runs them, in posting
 * order, on the thread that calls DeliverPending.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Posts are process-wide by nature: worker threads do not know which world will step next.
struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> items;
};

Queue& Pending() {
    static Queue q;
    return q;
}

}  // namespace

void MainThread::Post(std::function<void()> callback) {
    // Calling an empty std::function would throw at delivery, so it is dropped here.
    if (!callback) return;
    Queue& q = Pending();
    std::lock_guard lock(q.mutex);
    q.items.push_back(std::move(callback));
}

void MainThread::DeliverPending() {
    std::vector<std::function<void()>> batch;
    {
        Queue& q = Pending();
        std::lock_guard lock(q.mutex);
        if (q.items.empty()) return;
        // Taking the whole queue lets callbacks run without the lock, so they may call Post
        // themselves. What they post waits for the next delivery.
        batch.swap(q.items);
    }
    for (auto& callback : batch) {
        // Caught per callback, so one that throws doesn't stop the rest of the batch.
        try {
            callback();
        } catch (const std::exception& e) {
            log::Error("[MainThread]: " + std::string(e.what()));
        } catch (...) {
            log::Error("[MainThread]: unknown exception");
        }
    }
}

std::size_t MainThread::PendingCount() {
    Queue& q = Pending();
    std::lock_guard lock(q.mutex);
    return q.items.size();
}

}  // namespace engine
