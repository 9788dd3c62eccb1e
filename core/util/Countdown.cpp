/*
 * Stores a time left and the moment it runs from, so reads work out the rest from the clock
 * without ticking.
 */
#include "core/util/Countdown.h"

namespace Utilities {

Countdown::Countdown(float duration)
    : start_(engine::DateTime::UtcNow()), remaining_(engine::TimeSpan::FromSeconds(duration)) {}

double Countdown::RemainingSeconds() const {
    if (blockerCount_ > 0) return remaining_.TotalSeconds();
    return (start_ + remaining_ - engine::DateTime::UtcNow()).TotalSeconds();
}

void Countdown::SetBlockState(bool state) {
    if (state) {
        // Ten seconds blocked after four leave six stored; the last unblock runs those six from
        // its own moment.
        if (blockerCount_ == 0) remaining_ = remaining_ - (engine::DateTime::UtcNow() - start_);
        ++blockerCount_;
        return;
    }
    if (blockerCount_ == 1) start_ = engine::DateTime::UtcNow();
    --blockerCount_;
    if (blockerCount_ < 0) blockerCount_ = 0;
}

}  // namespace Utilities
