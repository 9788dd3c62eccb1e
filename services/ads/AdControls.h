#pragma once
// The ad facade: the only ad object the game talks to. It starts the ad stack in the game scene,
// answers whether an ad of each kind is ready, shows interstitials and rewarded videos for the game
// manager's placements with success and failure actions, raises static ready-status events that
// screens bind to, re-requests ads after failures (two immediate retries per type, then none until
// a success, a network return or a show's reload) and when the network comes back, reads the ad
// test-user list from remote configuration, drops banner and interstitial handling once the no-ads
// product is bought, and counts the start-up loads the start-up sequence may wait for (Steps).
//
// Made by its first Instance() read, which start-up makes in the splash scene (Done), so it
// lives on its own persistent object for the whole process: never author a second one in a scene.
//
// A rewarded video watched to the end runs the caller's success action at the reward and then its
// failure action when the ad closes; every other outcome runs only the failure action, once. A
// caller's failure action must therefore be harmless right after its success action.
//
// Main thread only. The static events are raised on the main thread.

#include <functional>
#include <string>
#include <string_view>

#include "core/util/SingletonBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "services/ads/MedTesters.h"

namespace engine {
class Registry;
}

namespace Controls {

class AdControls : public Utilities::SingletonBehaviour<AdControls> {
public:
    static constexpr std::string_view SimpleName = "AdControls";

    bool showBanner = false;
    inline static engine::Event<bool> BannerReadyStatusChanged;
    inline static engine::Event<bool> InterstitialReadyStatusChanged;
    inline static engine::Event<bool> RewardedReadyStatusChanged;
    inline static engine::Event<> RewardedVideoLoaded;
    inline static engine::Event<> BannerLoaded;
    inline static engine::Event<> InterstitialVideoLoaded;
    bool _initialized = false;
    int BannerFailLoadTryCount = 2;
    int IntersititialFailLoadTryCount = 2;
    int RewardedFailLoadCount = 2;
    float ContinueButtonDelay = 2.0f;
    float InterstitialAfterRewardedDelay = 20.0f;
    float InterstitialCapAndroidDelay = 30.0f;
    float InterstitialCapIOSDelay = 15.0f;
    float InterstitialFirstInstallDelay = 180.0f;
    float InterstitialFirstInstallIOSDelay = 180.0f;
    bool NoInternetPopup = false;
    int Steps = 0;
    Managers::MedTesters _MedTesters;

    // False until the SDK reported itself initialized, or while the ad layer is missing.
    bool BannerReady() const;
    bool InterstitialReady() const;
    bool RewardedVideoReady() const;
    // No start-up load is awaited any more (Steps <= 0).
    bool Done() const { return Steps <= 0; }

    // Starts the ad stack, once (the game manager, when the game scene starts).
    void Initialize();
    void ShowRewardedVideo(std::function<void()> onSuccessCallback, std::function<void()> onFailCallback,
                           const std::string& tag);
    void ShowInterstitial(const std::string& tag);
    void ToggleBannerAd();

    void OnInitialized();
    void LoadAds();
    void AppManagerOnStateChanged();
    void OnNoAdsBought(bool value);
    void OnBannerReady(const std::string& network, double ecpm);
    void OnInterstitialReady(const std::string& network, double ecpm);
    void OnRewardedReady(const std::string& network, double ecpm);
    void OnBannerFail(const std::string& error);
    void OnInterstitialFail(const std::string& error);
    void OnRewardedFail(const std::string& error);
    // Waits 7 s of game time, then marks this device as a tester when the remote test-user list
    // names its advertising id.
    engine::Routine getTestUsers();

    static void Reflect(engine::Registry& registry);

protected:
    void OnDestroy() override;

private:
    void SubscribeBannerAndInterstitial(bool on);
    // Initialize has started the stack (it runs once, also when asked again before the SDK answers).
    bool started_ = false;
    std::function<void(bool)> InterstitialCallback();
    std::function<void(bool)> interstitialCallback_;
};

}  // namespace Controls
