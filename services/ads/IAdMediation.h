#pragma once
// The boundary between the game's ad code and the ad-mediation SDK. The ad layer (Controls::AdZel)
// owns one implementation and talks to the SDK only through it; the events come back up the same
// way. Adding and removing a subscriber is the engine Event's Add and Remove.

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace AdSettings {
class ISettings;
}

namespace Utilities {

class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    virtual void LoadBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerReady() = 0;
    virtual void ShowBanner() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    // TAG is the placement.
    virtual void ShowInterstitial(const std::string& tag) = 0;

    virtual void LoadRewarded() = 0;
    virtual bool IsRewardedReady() = 0;
    virtual void ShowRewarded(const std::string& tag) = 0;

    // The eighteen ad events, in their declared order: network name and eCPM (hundredths of a US
    // dollar per thousand impressions) for the ready events, the error text for failures, the
    // network name for clicks.
    engine::Event<const std::string&, double> IOnBannerReady;
    engine::Event<const std::string&> IOnBannerFail;
    engine::Event<const std::string&> IOnBannerClick;
    engine::Event<const std::string&, double> IOnInterstitialReady;
    engine::Event<const std::string&> IOnInterstitialFail;
    engine::Event<> IOnInterstitialShow;
    engine::Event<const std::string&> IOnInterstitialFailToShow;
    engine::Event<const std::string&> IOnInterstitialClick;
    engine::Event<> IOnInterstitialDismiss;
    engine::Event<int> IOnInterstitialStatusChange;
    engine::Event<const std::string&, double> IOnRewardedReady;
    engine::Event<const std::string&> IOnRewardedFail;
    engine::Event<> IOnRewardedShow;
    engine::Event<const std::string&> IOnRewardedFailToShow;
    engine::Event<const std::string&> IOnRewardedClick;
    // The reward was granted.
    engine::Event<> IOnRewardedComplete;
    engine::Event<> IOnRewardedDismiss;
    engine::Event<int> IOnRewardedStatusChange;

    // Purchase tracking and attribution data; an implementation may refuse them by throwing
    // (the ad layer catches and logs that).
    virtual void TrackIAPData(const std::string& transaction, double localizedPrice, const std::string& isoCurrencyCode,
                              const std::vector<std::string>& tags) = 0;
    virtual void SetAttributionData(const std::string& adId) = 0;
    virtual void SetConfig(const AdSettings::ISettings* conf) = 0;
    virtual void ShowMediationDebugger() = 0;

    // The SDK is initialized.
    engine::Event<> IInitialized;
};

}  // namespace Utilities
