#pragma once
// The live mediation adapter: a component the ad layer adds to its own object in the game scene.
// On its first frame it starts the header-bidding SDK and the ad-mediation SDK, with the ad unit
// ids of its settings record (or the built-in defaults), the stored consent and the attribution
// device id; it attaches a header-bidding answer to the first interstitial and the first rewarded
// request of the process and to the banner; it turns the SDK's callbacks into the interface's
// events with an eCPM figure (revenue in US dollars x 100000), reports ad revenue to the
// attribution SDK and hands the app-open callbacks to the app-open manager.
//
// The built-in SDK key and unit ids are the publisher's account configuration: they come from
// content/settings/services.json ("mediation-sdk-key", "mediation-*-unit"), never from code.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "sdk/ads/Mediation.h"
#include "sdk/bidding/HeaderBidding.h"
#include "services/ads/IAdMediation.h"

namespace engine {
class Registry;
}

namespace AdSettings {

class MediatorSettings;

class MediatorMediation : public engine::Component, public Utilities::IAdMediation {
public:
    const MediatorSettings* settings = nullptr;
    std::string _sdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    std::string AppOpenAdUnitId;
    bool _bannerReady = false;
    std::string HBAppId;
    std::string HBInterstitialAdUnitId;
    std::string HBRewardedAdUnitId;
    std::string HBBannerAdUnitId;
    std::shared_ptr<sdk::bidding::BidRequest> bannerAdRequest;
    std::shared_ptr<sdk::bidding::BidRequest> interstitialAdRequest;
    std::shared_ptr<sdk::bidding::BidRequest> interstitialVideoAdRequest;
    std::shared_ptr<sdk::bidding::BidRequest> rewardedVideoAdRequest;
    bool isFirstInterstitialRequest = true;
    bool isFirstVideoInterstitialRequest = true;
    bool isFirstRewardedVideoRequest = true;

    void SetConfig(const ISettings* conf) override;
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    bool IsBannerReady() override { return _bannerReady; }
    void LoadInterstitial() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial(const std::string& tag) override;
    // The same without a placement.
    void ShowInterstitial();
    void LoadRewarded() override;
    bool IsRewardedReady() override;
    void ShowRewarded(const std::string& tag) override;
    void ShowRewarded();
    void ShowMediationDebugger() override;
    // Not supported: both throw std::logic_error.
    void SetAttributionData(const std::string& adId) override;
    void TrackIAPData(const std::string& transaction, double localizedPrice, const std::string& isoCurrencyCode,
                      const std::vector<std::string>& tags) override;

    // eCPM of an impression's revenue in US dollars: hundredths of a dollar per thousand.
    static double Ecpm(double revenueUsd) { return revenueUsd * 100.0 * 1000.0; }

    // "AdSettings.MediatorMediation" (no serialized fields: the ids are configuration).
    static void Reflect(engine::Registry& registry);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void InitializeHB();
    void InitializeMax();
    void OnSdkInitializedFirst(const sdk::ads::SdkConfiguration& configuration);
    void OnSdkInitializedSecond(const sdk::ads::SdkConfiguration& configuration);
    void RequestBanner();
    void CreateBanner();
    void LoadWithBid(bool rewarded);
    void TrackAdRevenue(const sdk::ads::AdInfo& info);

    // SDK callbacks.
    void OnBannerLoaded(const std::string& unit, const sdk::ads::AdInfo& info);
    void OnBannerLoadFailed(const std::string& unit, const sdk::ads::ErrorInfo& error);
    void OnBannerClicked(const std::string& unit, const sdk::ads::AdInfo& info);
    void OnRevenuePaid(const std::string& unit, const sdk::ads::AdInfo& info);
    void OnInterstitialLoaded(const std::string& unit, const sdk::ads::AdInfo& info);
    void OnInterstitialDisplayed(const std::string& unit, const sdk::ads::AdInfo& info);
    void OnInterstitialLoadFailed(const std::string& unit, const sdk::ads::ErrorInfo& error);
    void OnInterstitialDisplayFailed(const std::string& unit, const sdk::ads::ErrorInfo& error,
                                     const sdk::ads::AdInfo& info);
    void OnInterstitialHidden(const std::string& unit, const sdk::ads::AdInfo& info);
    void OnRewardedLoaded(const std::string& unit, const sdk::ads::AdInfo& info);
    void OnRewardedLoadFailed(const std::string& unit, const sdk::ads::ErrorInfo& error);
    void OnRewardedDisplayFailed(const std::string& unit, const sdk::ads::ErrorInfo& error,
                                 const sdk::ads::AdInfo& info);
    void OnRewardedDisplayed(const std::string& unit, const sdk::ads::AdInfo& info);
    void OnRewardedClicked(const std::string& unit, const sdk::ads::AdInfo& info);
    void OnRewardedHidden(const std::string& unit, const sdk::ads::AdInfo& info);
    void OnRewardedReceivedReward(const std::string& unit, const sdk::ads::Reward& reward,
                                  const sdk::ads::AdInfo& info);
    void OnAppOpenLoaded(const std::string& unit, const sdk::ads::AdInfo& info);
    void OnAppOpenLoadFailed(const std::string& unit, const sdk::ads::ErrorInfo& error);
    void OnAppOpenDisplayed(const std::string& unit, const sdk::ads::AdInfo& info);
    void OnAppOpenDisplayFailed(const std::string& unit, const sdk::ads::ErrorInfo& error,
                                const sdk::ads::AdInfo& info);
    void OnAppOpenClicked(const std::string& unit, const sdk::ads::AdInfo& info);
    void OnAppOpenRevenuePaid(const std::string& unit, const sdk::ads::AdInfo& info);
    void OnAppOpenHidden(const std::string& unit, const sdk::ads::AdInfo& info);

    // Every SDK subscription, so OnDestroy can take back each one.
    void Subscribe(bool add);
    bool subscribed_ = false;
};

}  // namespace AdSettings
