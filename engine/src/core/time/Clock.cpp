/*
 * Supplies the current UTC time and the local offset, from the system or from a clock set by hand.
 * Callers reach it through ActiveWallClock, which reads one shared atomic pointer and falls back
 * to the system clock while that is null. The pointer isn't owned here, so an installed clock must
 * outlive its use.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace engine {
namespace {

SystemWallClock& SystemClock() {
    static SystemWallClock clock;
    return clock;
}

// The active clock is process-wide by design: DateTime::Now reads it from anywhere.
std::atomic<WallClock*>& ActivePointer() {
    static std::atomic<WallClock*> active{nullptr};
    return active;
}

}  // namespace

DateTime SystemWallClock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(DateTime::UnixEpoch.Ticks() + sinceEpoch.count(), DateTimeKind::Utc);
}

TimeSpan SystemWallClock::LocalOffset(DateTime utc) const {
    const std::int64_t delta = utc.Ticks() - DateTime::UnixEpoch.Ticks();
    const auto seconds = static_cast<std::time_t>(delta / TimeSpan::TicksPerSecond);
    std::tm local{};
    // If the conversion fails, local time is taken to equal UTC.
    if (localtime_r(&seconds, &local) == nullptr) return TimeSpan::Zero;
    return TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

void ManualWallClock::Set(DateTime time) {
    // Uses the offset held at this moment: local 12:00 at +2 h is stored as 10:00 UTC.
    const std::int64_t ticks = time.Kind() == DateTimeKind::Local ? time.Ticks() - offset_.ticks : time.Ticks();
    now_ = DateTime(ticks, DateTimeKind::Utc);
}

WallClock& ActiveWallClock() {
    WallClock* active = ActivePointer().load(std::memory_order_acquire);
    return active != nullptr ? *active : SystemClock();
}

// Release pairs with the acquire load above, so a thread that sees the new pointer also sees the
// clock fully built.
void SetActiveWallClock(WallClock* clock) { ActivePointer().store(clock, std::memory_order_release); }

}  // namespace engine
