#pragma once
// The mediation adapter's settings record: the SDK key and the ad unit and header-bidding slot
// ids of the publisher's accounts, per mobile platform. The Android fields and the key are read;
// the iOS ones are carried.
//
// The record is the publisher's account configuration, so its values are settings, not content:
// the asset "Services/MediatorSettings" is read from content/settings/services.json (one key
// "mediator-<field>" per field), and every id lives in that one file. An ad unit id left empty
// there keeps the adapter's built-in default for it.

#include <string>

#include "services/ads/ISettings.h"

namespace engine {
class Registry;
}

namespace AdSettings {

class MediatorSettings : public ISettings {
public:
    std::string MediatorSDKKey;
    std::string BannerIdIOS;
    std::string InterstitialIdIOS;
    std::string RewardedVideoIdIOS;
    std::string AppOpenAdIdIOS;
    std::string BannerIdAndroid;
    std::string InterstitialIdAndroid;
    std::string RewardedVideoIdAndroid;
    std::string AppOpenAdIdAndroid;
    std::string HBAppIdAndroid;
    std::string HBBannerSlotIdAndroid;
    std::string HBInterstitialSlotIdAndroid;
    std::string HBRewardedVideoSlotIdAndroid;
    std::string HBAppIdIOS;
    std::string HBBannerSlotIdIOS;
    std::string HBInterstitialSlotIdIOS;
    std::string HBRewardedVideoSlotIdIOS;

    // The asset path content names the record by.
    static constexpr const char* kAssetPath = "Services/MediatorSettings";

    // "AdSettings.MediatorSettings" with its fields, and the asset loader that fills the record
    // from the settings file.
    static void Reflect(engine::Registry& registry);
};

}  // namespace AdSettings
