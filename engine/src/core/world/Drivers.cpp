#include <chrono>
#include <thread>

#include "engine/core/World.h"

namespace engine {

namespace {
std::int64_t SteadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

RealtimeDriver::RealtimeDriver() = default;

// The first frame has no predecessor and gets 0 s; later frames get the time since the previous
// call, after sleeping off what is left of the target frame time.
float RealtimeDriver::NextFrameSeconds() {
    std::int64_t now = SteadyNanos();
    if (lastNanos_ < 0) {
        lastNanos_ = now;
        return 0.0f;
    }
    const int fps = world_ ? world_->time().targetFrameRate : -1;
    if (fps > 0) {
        const std::int64_t target = 1'000'000'000LL / fps;
        if (now - lastNanos_ < target) {
            std::this_thread::sleep_for(std::chrono::nanoseconds(target - (now - lastNanos_)));
            now = SteadyNanos();
        }
    }
    const float seconds = static_cast<float>(static_cast<double>(now - lastNanos_) / 1e9);
    lastNanos_ = now;
    return seconds;
}

}  // namespace engine
