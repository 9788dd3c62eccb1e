/*
 * One table of names and member pointers drives both the registration of the record's fields and
 * the loader that fills them, so the two lists cannot drift apart. Reflect registers the fields
 * and hands the loader to the asset system, which receives ownership of each record the loader
 * returns.
 */
#include "services/ads/MediatorSettings.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/data/Content.h"
#include "engine/data/Registry.h"
#include "engine/platform/Settings.h"

namespace AdSettings {

namespace {

using Member = std::string MediatorSettings::*;

// Built on the first call and then shared by reference. Each name is both the registered field
// name and the tail of a settings key, so renaming one changes what is read from the settings
// file. A member missing from this table is neither registered nor loaded.
const std::vector<std::pair<const char*, Member>>& Members() {
    static const std::vector<std::pair<const char*, Member>> members = {
        {"MediatorSDKKey", &MediatorSettings::MediatorSDKKey},
        {"BannerIdIOS", &MediatorSettings::BannerIdIOS},
        {"InterstitialIdIOS", &MediatorSettings::InterstitialIdIOS},
        {"RewardedVideoIdIOS", &MediatorSettings::RewardedVideoIdIOS},
        {"AppOpenAdIdIOS", &MediatorSettings::AppOpenAdIdIOS},
        {"BannerIdAndroid", &MediatorSettings::BannerIdAndroid},
        {"InterstitialIdAndroid", &MediatorSettings::InterstitialIdAndroid},
        {"RewardedVideoIdAndroid", &MediatorSettings::RewardedVideoIdAndroid},
        {"AppOpenAdIdAndroid", &MediatorSettings::AppOpenAdIdAndroid},
        {"HBAppIdAndroid", &MediatorSettings::HBAppIdAndroid},
        {"HBBannerSlotIdAndroid", &MediatorSettings::HBBannerSlotIdAndroid},
        {"HBInterstitialSlotIdAndroid", &MediatorSettings::HBInterstitialSlotIdAndroid},
        {"HBRewardedVideoSlotIdAndroid", &MediatorSettings::HBRewardedVideoSlotIdAndroid},
        {"HBAppIdIOS", &MediatorSettings::HBAppIdIOS},
        {"HBBannerSlotIdIOS", &MediatorSettings::HBBannerSlotIdIOS},
        {"HBInterstitialSlotIdIOS", &MediatorSettings::HBInterstitialSlotIdIOS},
        {"HBRewardedVideoSlotIdIOS", &MediatorSettings::HBRewardedVideoSlotIdIOS},
    };
    return members;
}

std::unique_ptr<MediatorSettings> LoadFromSettings(std::string_view path, std::string& error) {
    // One path is served; another path gets an error text and null.
    if (path != MediatorSettings::kAssetPath) {
        error = "the mediation settings record is \"" + std::string(MediatorSettings::kAssetPath) + "\"";
        return nullptr;
    }
    const auto values =
        engine::settings::ReadStrings(engine::settings::PathOf(engine::Content::Root(), "services.json"), &error);
    if (!values) return nullptr;
    auto record = std::make_unique<MediatorSettings>();
    for (const auto& [name, member] : Members()) {
        // The member BannerIdAndroid, for example, is looked up as "mediator-BannerIdAndroid". An
        // absent key is not an error: the member keeps its default empty string.
        auto it = values->find(std::string("mediator-") + name);
        if (it != values->end()) (*record).*member = it->second;
    }
    return record;
}

}  // namespace

void MediatorSettings::Reflect(engine::Registry& registry) {
    auto type = registry.Record<MediatorSettings>("AdSettings.MediatorSettings");
    for (const auto& [name, member] : Members()) type.Field(name, member);
    engine::Assets::RegisterLoader<MediatorSettings>(&LoadFromSettings);
}

}  // namespace AdSettings
