#pragma once
// Whether the platform reports any internet reachability; kept by the application-state manager
// and consulted by the ad gates and the shop's purchase buttons.

namespace Utilities {

enum class AppState {
    OFFLINE = 0,
    ONLINE = 1,
};

}  // namespace Utilities
