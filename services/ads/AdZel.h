#pragma once
// The ad layer: the one object that owns the mediation adapter. It forwards loads, shows and
// readiness questions down to the adapter, keeps the callbacks of the running show, freezes the
// game while a full-screen ad shows (GameStateWhileAd) and re-raises every adapter event as its
// own for the ad manager and the ad facade. It lives on the ad-and-analytics object from the
// first start-up step on and survives scene loads; a second copy destroys its whole object.
//
// Callbacks of a show: ShowInterstitial and ShowRewardedVideo store the caller's callbacks; each
// runs at most once, for the show that stored it (a display failure or the close for the
// interstitial and the rewarded dismiss callback, the reward for the grant callback), and the
// close or display failure clears them all. A load failure is not an outcome of a show and runs
// none of them, so a caller that reloads in its callback cannot start a loop of failing loads.
// The callbacks run before the ad manager and the facade hear the event.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Registry;
}
namespace AdSettings {
class MediatorSettings;
}  // namespace AdSettings
namespace Utilities {
class IAdMediation;
}
class GameStateWhileAd;
namespace Managers {
class AdManager;
}

namespace Controls {

class AdZel : public engine::Component {
public:
    inline static engine::Ref<AdZel> Instance;

    const AdSettings::MediatorSettings* settings = nullptr;
    // The adapter; nullptr until AddConfig (or once its component is gone).
    Utilities::IAdMediation* adMediation() const;
    std::function<void(bool)> interCallback;
    std::function<void(bool)> rewardGrantedCallback;
    std::function<void(bool)> rewardDismissCallback;
    engine::Ref<GameStateWhileAd> gameState;

    engine::Event<> VOnInitialized;
    engine::Event<const std::string&, double> VOnBannerReady;
    engine::Event<const std::string&> VOnBannerFail;
    engine::Event<const std::string&> VOnBannerClick;
    engine::Event<const std::string&, double> VOnInterstitialReady;
    engine::Event<const std::string&> VOnInterstitialFail;
    engine::Event<> VOnInterstitialShow;
    engine::Event<const std::string&> VOnInterstitialFailToShow;
    engine::Event<const std::string&> VOnInterstitialClick;
    engine::Event<> VOnInterstitialDismiss;
    engine::Event<int> VOnInterstitialStatusChange;
    engine::Event<const std::string&, double> VOnRewardedReady;
    engine::Event<const std::string&> VOnRewardedFail;
    engine::Event<> VOnRewardedShow;
    engine::Event<const std::string&> VOnRewardedFailToShow;
    engine::Event<const std::string&> VOnRewardedClick;
    engine::Event<> VOnRewardedComplete;
    engine::Event<> VOnRewardedDismiss;
    engine::Event<> VOnRewardedClosed;
    engine::Event<int> VOnRewardedStatusChange;

    // Adds an AdSettings::MediatorMediation to this object, keeps it and hands it `settings`.
    void AddConfig();
    // Subscribes the handlers to the adapter's 19 events.
    void SetEvents();
    // AddConfig, then SetEvents.
    void Initialize();

    bool IsBannerReady();
    bool IsInterstitialReady();
    bool IsRewardedVideoReady();
    // Nothing once the no-ads product is owned.
    void LoadBanner();
    void ShowBanner();
    // Always.
    void HideBanner();
    void LoadInterstitial();
    void LoadRewardedVideo();
    void ShowInterstitial(std::function<void(bool)> callback, const std::string& tag);
    void ShowRewardedVideo(std::function<void(bool)> grantCallback, std::function<void(bool)> dismissCallback,
                           const std::string& tag);
    // The adapter's; a failure is caught and logged.
    void TrackIAPData(const std::string& transaction, double localizedPrice, const std::string& isoCurrencyCode,
                      const std::vector<std::string>& tags);
    void SetAttributionData(const std::string& adId);
    void ShowMediationDebugger();

    static void Reflect(engine::Registry& registry);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnInitialized();
    void OnBannerReady(const std::string& network, double ecpm);
    void OnBannerFail(const std::string& error);
    void OnBannerClick(const std::string& network);
    void OnInterstitialReady(const std::string& network, double ecpm);
    void OnInterstitialFail(const std::string& error);
    void OnInterstitialShow();
    void OnInterstitialFailToShow(const std::string& error);
    void OnInterstitialClick(const std::string& network);
    void OnInterstitialDismiss();
    void OnInterstitialStatusChange(int status);
    void OnVideoReady(const std::string& network, double ecpm);
    void OnVideoFail(const std::string& error);
    void OnVideoShow();
    void OnVideoFailToShow(const std::string& error);
    void OnVideoClick(const std::string& network);
    void OnVideoComplete();
    void OnVideoDismiss();
    void OnVideoStatusChange(int status);
    // Runs CALLBACK once with VALUE and clears it (it is cleared first, so it may store another).
    static void RunOnce(std::function<void(bool)>& callback, bool value);
    void Pause();
    void Resume();
    // The adapter when there is one; a call without it is logged.
    Utilities::IAdMediation* Adapter(const char* operation);

    Utilities::IAdMediation* adMediation_ = nullptr;
    engine::Ref<engine::Component> adMediationComponent_;
    bool duplicate_ = false;
    bool eventsSet_ = false;
};

}  // namespace Controls
