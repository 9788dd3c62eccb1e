/*
 * Runs banner, interstitial and rewarded ads: it listens to the ad layer, asks AdManager to load
 * and show, and passes readiness on through its own events. Initialize subscribes and configures,
 * and the ad layer's answer, OnInitialized, starts the first loads. The Ready and Fail handlers
 * take the results, with a limited number of retries while the app is online. Steps rises by one
 * for each ad kind subscribed and falls when a load succeeds or is given up. A no-ads purchase
 * drops banners and interstitials but leaves rewarded ads running.
 */
#include "services/ads/AdControls.h"

#include "core/data/PlayerData.h"
#include "core/startup/AppManager.h"
#include "core/util/EngineExtensions.h"
#include "economy/purchases/ShopControls.h"
#include "engine/core/Log.h"
#include "engine/data/Registry.h"
#include "sdk/Services.h"
#include "sdk/attribution/Attribution.h"
#include "sdk/remoteconfig/RemoteConfig.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdZel.h"

namespace Controls {

using Extensions::EngineExtensions;
using Managers::AdManager;

namespace {

// Can be null, so callers test the result before using it.
AdManager* Manager() { return AdManager::Instance().get(); }

// A missing AppManager counts as offline, which also stops the retries in the Fail handlers.
bool Online() {
    auto app = Managers::AppManager::Instance();
    return app && app->State() == Utilities::AppState::ONLINE;
}

}  // namespace

void AdControls::Reflect(engine::Registry& registry) {
    registry.Component<AdControls>("Controls.AdControls")
        .Field("showBanner", &AdControls::showBanner)
        .Field("ContinueButtonDelay", &AdControls::ContinueButtonDelay)
        .Field("InterstitialAfterRewardedDelay", &AdControls::InterstitialAfterRewardedDelay)
        .Field("InterstitialCapAndroidDelay", &AdControls::InterstitialCapAndroidDelay)
        .Field("InterstitialCapIOSDelay", &AdControls::InterstitialCapIOSDelay)
        .Field("InterstitialFirstInstallDelay", &AdControls::InterstitialFirstInstallDelay)
        .Field("InterstitialFirstInstallIOSDelay", &AdControls::InterstitialFirstInstallIOSDelay)
        .Field("NoInternetPopup", &AdControls::NoInternetPopup);
}

// The _initialized test keeps this false until the ad layer has reported its own start, whatever
// it would answer before that. The other two readiness queries follow the same rule.
bool AdControls::BannerReady() const {
    AdZel* zel = AdZel::Instance.get();
    return _initialized && zel && zel->IsBannerReady();
}
bool AdControls::InterstitialReady() const {
    AdZel* zel = AdZel::Instance.get();
    return _initialized && zel && zel->IsInterstitialReady();
}
bool AdControls::RewardedVideoReady() const {
    AdZel* zel = AdZel::Instance.get();
    return _initialized && zel && zel->IsRewardedVideoReady();
}

void AdControls::Initialize() {
    // started_ covers the time between this call and OnInitialized, when _initialized is still
    // false. Without it a second call would subscribe the handlers again and raise Steps twice.
    if (_initialized || started_) return;
    AdZel* zel = AdZel::Instance.get();
    if (!zel) {
        EngineExtensions::LogError(*this, "no ad layer; the ad stack does not start");
        return;
    }
    // Remove before Add keeps this to one subscription. A call that stops at the AdManager check
    // below leaves started_ false, so a later call passes here again.
    zel->VOnInitialized.Remove({this, &AdControls::OnInitialized});
    zel->VOnInitialized.Add({this, &AdControls::OnInitialized});
    if (!AdManager::IsCreated()) return;
    started_ = true;
    // Banner and interstitial count for two steps. With no-ads already bought, their handlers are
    // not attached and only the rewarded step is added.
    if (!Datas::PlayerData::NoAdsPurchased()) {
        SubscribeBannerAndInterstitial(true);
        ShopControls::NoAdsBought.Add({this, &AdControls::OnNoAdsBought});
        Steps += 2;
    }
    // Attached before AddConfig and SetEvents, so that events raised from those calls on find
    // their handlers.
    zel->VOnRewardedReady.Add({this, &AdControls::OnRewardedReady});
    zel->VOnRewardedFail.Add({this, &AdControls::OnRewardedFail});
    Steps += 1;
    zel->AddConfig();
    zel->SetEvents();
    if (auto app = Managers::AppManager::Instance()) app->StateChanged.Add({this, &AdControls::AppManagerOnStateChanged});
}

// The two branches must list the same handlers: one added but not removed would stay attached
// after a no-ads purchase and after OnDestroy.
void AdControls::SubscribeBannerAndInterstitial(bool on) {
    AdZel* zel = AdZel::Instance.get();
    if (!zel) return;
    using R = engine::Delegate<const std::string&, double>;
    using S = engine::Delegate<const std::string&>;
    if (on) {
        zel->VOnBannerReady.Add(R(this, &AdControls::OnBannerReady));
        zel->VOnBannerFail.Add(S(this, &AdControls::OnBannerFail));
        zel->VOnInterstitialReady.Add(R(this, &AdControls::OnInterstitialReady));
        zel->VOnInterstitialFail.Add(S(this, &AdControls::OnInterstitialFail));
    } else {
        zel->VOnBannerReady.Remove(R(this, &AdControls::OnBannerReady));
        zel->VOnBannerFail.Remove(S(this, &AdControls::OnBannerFail));
        zel->VOnInterstitialReady.Remove(R(this, &AdControls::OnInterstitialReady));
        zel->VOnInterstitialFail.Remove(S(this, &AdControls::OnInterstitialFail));
    }
}

void AdControls::OnDestroy() {
    // NoAdsBought is static and outlives this object, so a handler left on it would be called on a
    // destroyed instance.
    ShopControls::NoAdsBought.Remove({this, &AdControls::OnNoAdsBought});
    if (AdZel* zel = AdZel::Instance.get()) {
        SubscribeBannerAndInterstitial(false);
        zel->VOnInitialized.Remove({this, &AdControls::OnInitialized});
        zel->VOnRewardedReady.Remove({this, &AdControls::OnRewardedReady});
        zel->VOnRewardedFail.Remove({this, &AdControls::OnRewardedFail});
    }
    if (AdManager::IsCreated())
        if (auto app = Managers::AppManager::Instance()) app->StateChanged.Remove({this, &AdControls::AppManagerOnStateChanged});
    SingletonBehaviour<AdControls>::OnDestroy();
}

// From here on the readiness queries can return true, and the first loads go out.
void AdControls::OnInitialized() {
    _initialized = true;
    LoadAds();
    StartCoroutine(getTestUsers());
}

void AdControls::LoadAds() {
    const bool noAds = Datas::PlayerData::NoAdsPurchased();
    engine::log::Info(std::string("<PLayerData> <NoAdsPurchased> <VALUE> : ") + (noAds ? "True" : "False"));
    AdManager* m = Manager();
    if (!m) return;
    if (!noAds) {
        engine::log::Info("Requesting banner ad...");
        m->LoadBanner();
        engine::log::Info("Requesting interstitial ad...");
        m->LoadInterstitial();
    }
    engine::log::Info("Requesting rewarded ad...");
    m->LoadRewardedVideo();
}

// Each callback belongs to this one request and the ad layer runs it at most once, so a show
// asks for exactly one new load per callback, never a chain of them.
void AdControls::ShowRewardedVideo(std::function<void()> onSuccessCallback, std::function<void()> onFailCallback,
                                   const std::string& tag) {
    engine::log::Debug("Showing Rewarded Ad...");
    AdManager* m = Manager();
    if (!m) {
        // Without a manager there is no ad to wait for, so the caller is told of the failure at
        // once.
        if (onFailCallback) onFailCallback();
        return;
    }
    // The ad can end after this object is destroyed. The lambdas therefore hold a Ref and test it
    // before loading again, while the static status event is raised in either case.
    engine::Ref<AdControls> self(this);
    auto reload = [self] {
        RewardedReadyStatusChanged.Invoke(false);
        if (self)
            if (AdManager* manager = Manager()) manager->LoadRewardedVideo();
    };
    m->ShowRewardedVideo(
        [onSuccessCallback, reload](bool success) {
            // An ad that ends with success false runs neither of the caller's callbacks, but the
            // reload still follows. The caller's callback comes first, so it runs before the
            // status changes to not ready.
            if (success && onSuccessCallback) onSuccessCallback();
            reload();
        },
        [onFailCallback, reload](bool) {
            if (onFailCallback) onFailCallback();
            reload();
        },
        tag);
}

std::function<void(bool)> AdControls::InterstitialCallback() {
    // Built on first use and then reused for later shows. It ignores the flag, so a new
    // interstitial is requested whether or not the show succeeded.
    if (!interstitialCallback_) {
        engine::Ref<AdControls> self(this);
        interstitialCallback_ = [self](bool) {
            InterstitialReadyStatusChanged.Invoke(false);
            if (self)
                if (AdManager* manager = Manager()) manager->LoadInterstitial();
        };
    }
    return interstitialCallback_;
}

void AdControls::ShowInterstitial(const std::string& tag) {
    if (Datas::PlayerData::NoAdsPurchased()) return;
    engine::log::Debug("Showing Interstitial Ad...");
    if (AdManager* m = Manager()) m->ShowInterstitial(InterstitialCallback(), tag);
}

void AdControls::ToggleBannerAd() {
    // The wish is flipped even when no banner is loaded yet; OnBannerReady reads it later and
    // shows the banner then.
    showBanner = !showBanner;
    if (!BannerReady()) return;
    AdManager* m = Manager();
    if (!m) return;
    if (showBanner) m->ShowBanner();
    else m->HideBanner();
}

void AdControls::OnBannerReady(const std::string&, double) {
    engine::log::Info(std::string("banner ready: ") + (showBanner ? "True" : "False"));
    BannerReadyStatusChanged.Invoke(true);
    BannerLoaded.Invoke();
    // The purchase is checked again here, because a load requested before the player bought no-ads
    // can finish after it.
    if (showBanner && !Datas::PlayerData::NoAdsPurchased())
        if (AdManager* m = Manager()) m->ShowBanner();
    // A successful load gives back both retries for the failures that may follow.
    BannerFailLoadTryCount = 2;
    Steps -= 1;
}

void AdControls::OnInterstitialReady(const std::string&, double) {
    EngineExtensions::Log(*this, "interstitial ready");
    InterstitialReadyStatusChanged.Invoke(true);
    InterstitialVideoLoaded.Invoke();
    IntersititialFailLoadTryCount = 2;
    Steps -= 1;
}

void AdControls::OnRewardedReady(const std::string&, double) {
    EngineExtensions::Log(*this, "rewarded ready");
    RewardedReadyStatusChanged.Invoke(true);
    RewardedVideoLoaded.Invoke();
    RewardedFailLoadCount = 2;
    Steps -= 1;
}

void AdControls::OnBannerFail(const std::string& error) {
    engine::log::Info("banner fail: " + error);
    BannerReadyStatusChanged.Invoke(false);
    // The test uses the value before the decrement. Starting from 2, successive failures read 2, 1
    // and 0: the first two load again if online, and the third lowers Steps. A failure while
    // offline lowers Steps straight away and still uses up a try.
    const int old = BannerFailLoadTryCount--;
    if (old <= 0 || !Online()) {
        Steps -= 1;
    } else if (!Datas::PlayerData::NoAdsPurchased()) {
        engine::log::Info("Requesting banner ad again...");
        if (AdManager* m = Manager()) m->LoadBanner();
    }
}

void AdControls::OnInterstitialFail(const std::string& error) {
    engine::log::Info("intersitital fail: " + error);
    InterstitialReadyStatusChanged.Invoke(false);
    // Counts like the banner, with a counter of its own, so failures of one kind do not use up the
    // retries of another.
    const int old = IntersititialFailLoadTryCount--;
    if (old <= 0 || !Online()) {
        Steps -= 1;
    } else if (!Datas::PlayerData::NoAdsPurchased()) {
        engine::log::Info("Requesting interstitial ad again...");
        if (AdManager* m = Manager()) m->LoadInterstitial();
    }
}

void AdControls::OnRewardedFail(const std::string& error) {
    EngineExtensions::Log(*this, "rewarded fail: " + error);
    RewardedReadyStatusChanged.Invoke(false);
    const int old = RewardedFailLoadCount--;
    // There is no no-ads test here, unlike in the two handlers above, because rewarded ads go on
    // after that purchase.
    if (old > 0 && Online()) {
        engine::log::Debug("Requesting rewarded ad again...");
        if (AdManager* m = Manager()) m->LoadRewardedVideo();
    } else {
        Steps -= 1;
    }
}

void AdControls::AppManagerOnStateChanged() {
    AdManager* m = Manager();
    // Offline, all three kinds are announced as not ready, but nothing is unloaded. On the way
    // back, ads that are still loaded are announced again and only the others are requested.
    if (!Online()) {
        BannerReadyStatusChanged.Invoke(false);
        InterstitialReadyStatusChanged.Invoke(false);
        RewardedReadyStatusChanged.Invoke(false);
        return;
    }
    const bool noAds = Datas::PlayerData::NoAdsPurchased();
    // After a no-ads purchase BannerLoaded is raised without a load, so listeners waiting for it
    // can go on, while the status event carries the real readiness. The interstitial below works
    // alike.
    if (BannerReady() || noAds) {
        BannerReadyStatusChanged.Invoke(BannerReady());
        BannerLoaded.Invoke();
    } else {
        engine::log::Debug("Requesting banner ad again...");
        if (m) m->LoadBanner();
    }
    if (InterstitialReady() || noAds) {
        InterstitialReadyStatusChanged.Invoke(InterstitialReady());
        InterstitialVideoLoaded.Invoke();
    } else {
        engine::log::Debug("Requesting interstitial ad again...");
        if (m) m->LoadInterstitial();
    }
    if (!RewardedVideoReady()) {
        engine::log::Debug("Requesting rewarded ad again...");
        if (m) m->LoadRewardedVideo();
    } else {
        RewardedReadyStatusChanged.Invoke(true);
        RewardedVideoLoaded.Invoke();
    }
}

void AdControls::OnNoAdsBought(bool value) {
    engine::log::Info("NoAdsBought");
    // A false value keeps the subscription, so a later successful purchase is still noticed.
    if (!value) return;
    ShopControls::NoAdsBought.Remove({this, &AdControls::OnNoAdsBought});
    // ToggleBannerAd flips the flag, so it may run only while showBanner is true; otherwise it
    // would turn a hidden banner on.
    if (showBanner) ToggleBannerAd();
    SubscribeBannerAndInterstitial(false);
}

engine::Routine AdControls::getTestUsers() {
    // Remote config is read only after this wait, so a value that arrives within the seven seconds
    // is still picked up.
    co_await engine::WaitForSeconds{7.0f};
    sdk::Services& services = sdk::Services::Of(world());
    const std::string text = services.remoteConfig().GetValue("MediationTestUsers").StringValue;
    std::string error;
    // An absent value is an empty list, not a failure.
    if (!text.empty() && !Managers::MedTesters::Parse(text, _MedTesters, &error)) {
        engine::log::Warning("<MED> <TESTUSERS> <FAILED> message : " + error + " ");
        co_return;
    }
    // The advertising id comes through a callback that may run after this object is gone, hence
    // the Ref and the test inside.
    engine::Ref<AdControls> self(this);
    services.attribution().GetAdvertisingId([self](const std::string& id) {
        if (!self) return;
        // A match with an enabled entry sets the tester flag. No match leaves the flag alone, so
        // one set earlier is not cleared here.
        for (const auto& suite : self->_MedTesters.MedTester)
            if (suite.Enabled && suite.Id == id) Datas::PlayerData::SetIstester(true);
    });
}

}  // namespace Controls
