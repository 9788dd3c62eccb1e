#pragma once
// Subscription state of the application. Nothing in the game subscribes, so it stays EXPIRED;
// the ad gates still read it.

namespace Utilities {

enum class AppSubsState {
    EXPIRED = 0,
    SUBSCRIBED = 1,
};

}  // namespace Utilities
