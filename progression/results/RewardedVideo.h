#pragma once
// Rewarded videos as the progression screens ask for them: through the game manager's rewarded
// placement (and so the ad facade), with a fixed
// placement tag, a success action and a failure action. A video watched to the end runs the
// success action and then, at the ad's close, the failure action, so every caller's failure
// action is harmless right after its success. Without a game manager only the failure action runs.

#include <functional>
#include <string>
#include <utility>

#include "core/flow/GameManager.h"
#include "services/ads/AdControls.h"

namespace Progression {

class RewardedVideo {
public:
    // Whether a rewarded video is ready now.
    static bool Ready() {
        auto ads = Controls::AdControls::Instance();
        return ads && ads->RewardedVideoReady();
    }
    static void Show(const std::string& tag, std::function<void()> onSuccess, std::function<void()> onFailure) {
        // The game manager's rewarded placement: one request at a time, and its pacing.
        auto game = Managers::GameManager::Instance();
        if (!game) {
            if (onFailure) onFailure();
            return;
        }
        game->ShowRewardedVideo(std::move(onSuccess), std::move(onFailure), tag);
    }
};

}  // namespace Progression
