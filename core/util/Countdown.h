#pragma once
// A pausable countdown on the UTC wall clock (engine::DateTime::UtcNow, the world's wall clock),
// whose pauses are counted: nested blocks freeze it from the first block to the last unblock.
// Used by the defeat popup's countdown and the purchase overlay's time-out.

#include "engine/core/DateTime.h"

namespace Utilities {

class Countdown {
public:
    // Starts now with DURATION seconds left, not blocked.
    explicit Countdown(float duration);

    // While blocked: the time left when the first block came (frozen). Otherwise the time left
    // now, negative after expiry.
    double RemainingSeconds() const;
    // Strictly below zero: exactly 0 s left is not finished yet.
    bool Finished() const { return RemainingSeconds() < 0.0; }

    // true adds one pause request (the first one freezes the time left); false removes one (the
    // last one restarts the clock). An unblock without a block changes nothing.
    void SetBlockState(bool state);

    int blockerCount() const { return blockerCount_; }

private:
    // The moment from which the time left runs, and the time left at that moment.
    engine::DateTime start_;
    engine::TimeSpan remaining_;
    // Active pause requests; never below 0.
    int blockerCount_ = 0;
};

}  // namespace Utilities
