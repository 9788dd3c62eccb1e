#pragma once
// Wall clocks: where "now" in calendar time comes from. The world owns one (the system clock in
// the window run, a manual clock advanced with the frames in tests and headless runs) and makes
// it the active clock, which DateTime::Now and DateTime::UtcNow read. Game code never asks the
// operating system for the date.

#include "engine/core/DateTime.h"

namespace engine {

class WallClock {
public:
    virtual ~WallClock() = default;
    // Current UTC time (kind Utc).
    virtual DateTime UtcNow() const = 0;
    // Local time minus UTC at the instant UTC (positive east of Greenwich).
    virtual TimeSpan LocalOffset(DateTime utc) const = 0;
};

// The operating system's clock and time zone (the zone's offset at each instant, daylight saving
// included). Thread-safe.
class SystemWallClock final : public WallClock {
public:
    DateTime UtcNow() const override;
    TimeSpan LocalOffset(DateTime utc) const override;
};

// A clock set and advanced by code. Starts at 2026-01-01 00:00 UTC with a local offset of zero.
// Not thread-safe: set it from the thread that reads it.
class ManualWallClock final : public WallClock {
public:
    ManualWallClock() = default;
    explicit ManualWallClock(DateTime utc) { Set(utc); }

    DateTime UtcNow() const override { return now_; }
    TimeSpan LocalOffset(DateTime) const override { return offset_; }

    // A Utc or Unspecified time is taken as UTC; a Local one is converted with the current offset.
    void Set(DateTime time);
    void Advance(TimeSpan span) { now_ = now_.Add(span); }
    void AdvanceSeconds(double seconds) { now_ = now_.AddSeconds(seconds); }
    void SetLocalOffset(TimeSpan offset) { offset_ = offset; }
    TimeSpan localOffset() const { return offset_; }

private:
    DateTime now_{2026, 1, 1, 0, 0, 0, DateTimeKind::Utc};
    TimeSpan offset_{};
};

// The process-wide active clock: a SystemWallClock until SetActiveWallClock names another.
// SetActiveWallClock(nullptr) restores the system clock. The caller keeps the clock alive while it
// is active. Reading and switching are atomic, so a worker thread may read it.
WallClock& ActiveWallClock();
void SetActiveWallClock(WallClock* clock);

}  // namespace engine
