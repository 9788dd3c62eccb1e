#pragma once
// The loot-box popup's model: the box shown, how full it is, its video reward and the popup's
// switches, with the operations of its buttons. The video reward is granted only by a successful
// video while the box is still shown; the close of the video that follows a success changes
// nothing (the screen does not unlock again during the fade to the next level).

#include <string>

#include "core/util/Subject.h"

namespace Datas {
class LootBoxData;
}

namespace Models {

class LootBoxModel {
public:
    LootBoxModel() = default;

    bool rewardIsAlreadyUnlocked = false;
    Utilities::Subject<float> FillPercentage{0.0f};
    Utilities::Subject<std::string> RewardId{std::string()};
    Utilities::Subject<int> RewardQuantity{1};
    // The box is full: the video buttons instead of the plain continue.
    Utilities::Subject<bool> ShowAdContainer{false};
    Utilities::Subject<bool> CanWatchAd{true};
    // The screen is blocked while a video request runs.
    Utilities::Subject<bool> Locked{false};
    Datas::LootBoxData* rewardedLootBox = nullptr;
    bool lootboxValid = false;

    // Fills the model from BOX (fills from PROGRESSPREVIOUS, full when PROGRESSNOW is about 1) and
    // opens the popup; once it is open the fill moves to PROGRESSNOW. Nothing without a box.
    static void LootBox(float progressPrevious, float progressNow, Datas::LootBoxData* lootBox);

    // Watches a rewarded video for the box's video reward, then continues.
    void ClaimWithAd();
    // Leaves the popup for the next level (fade, level disposed, popup closed, next level).
    void Continue();
    // Opens the shop; its close brings the loot-box popup back.
    void OpenShop();
    void OnRewardedReadyStatusChanged(bool isReady) { CanWatchAd.set_Value(isReady); }

    // Whether a rewarded video is ready now.
    static bool RewardedReady();
};

}  // namespace Models
