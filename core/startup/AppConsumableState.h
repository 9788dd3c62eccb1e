#pragma once
// Consumable purchase state: NONE until the no-ads purchase sets REMOVEADS; the ad gates read it.

namespace Utilities {

enum class AppConsumableState {
    NONE = 0,
    REMOVEADS = 1,
};

}  // namespace Utilities
