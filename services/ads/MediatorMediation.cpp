/*
 * Implements the ad layer's adapter on top of the mediation SDK, with a header-bidding request
 * ahead of the banner and of the first load of each full-screen format. Start settles the unit ids
 * and starts both SDKs; the mediation SDK's initialized event then hooks the ad callbacks,
 * requests the banner and raises IInitialized. Loads and shows go down with the stored ids, and
 * the SDK's callbacks come back up as the adapter's own events, while app-open results go straight
 * to AppOpenAdManager. SetConfig has to run before Start, which reads the record to choose the
 * ids.
 */
#include "services/ads/MediatorMediation.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/data/Registry.h"
#include "sdk/Services.h"
#include "sdk/ads/Mediation.h"
#include "sdk/attribution/Attribution.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/ads/MediatorSettings.h"
#include "services/consent/AdZelHelpers.h"

namespace AdSettings {

using sdk::ads::AdInfo;
using sdk::ads::ErrorInfo;

namespace {

// Both helpers look their SDK up through the world on each call, so no pointer to either is kept
// between calls.
sdk::ads::Mediation& Sdk(engine::World& w) { return sdk::Services::Of(w).ads(); }
sdk::bidding::HeaderBidding& Bidding(engine::World& w) { return sdk::Services::Of(w).bidding(); }

// The message is the only part of an SDK error that is passed up; the error code is not.
std::string LoadFailure(const ErrorInfo& e) { return e.message; }

}  // namespace

void MediatorMediation::Reflect(engine::Registry& registry) {
    registry.Component<MediatorMediation>("AdSettings.MediatorMediation");
}

// Null or a record of another type gives nullptr, and Start then keeps the built-in ids. The
// record is not copied, so it has to stay alive while this component uses it.
void MediatorMediation::SetConfig(const ISettings* conf) { settings = dynamic_cast<const MediatorSettings*>(conf); }

// Ids first (the record's Android ids over the built-in defaults), then the two SDKs.
void MediatorMediation::Start() {
    const sdk::SimulationSettings& cfg = sdk::Services::Of(world()).settings();
    _sdkKey = cfg.GetString("mediation-sdk-key");
    InterstitialAdUnitId = cfg.GetString("mediation-interstitial-unit");
    RewardedAdUnitId = cfg.GetString("mediation-rewarded-unit");
    BannerAdUnitId = cfg.GetString("mediation-banner-unit");
    AppOpenAdUnitId = cfg.GetString("mediation-app-open-unit");
    if (settings) {
        // Each mediation id is replaced on its own: a record that fills in only BannerIdAndroid
        // changes the banner unit and leaves the other three at their defaults.
        if (!settings->InterstitialIdAndroid.empty()) InterstitialAdUnitId = settings->InterstitialIdAndroid;
        if (!settings->RewardedVideoIdAndroid.empty()) RewardedAdUnitId = settings->RewardedVideoIdAndroid;
        if (!settings->BannerIdAndroid.empty()) BannerAdUnitId = settings->BannerIdAndroid;
        if (!settings->AppOpenAdIdAndroid.empty()) AppOpenAdUnitId = settings->AppOpenAdIdAndroid;
        // The bidding ids have no such fallback and are taken over even when empty.
        HBAppId = settings->HBAppIdAndroid;
        HBInterstitialAdUnitId = settings->HBInterstitialSlotIdAndroid;
        HBRewardedAdUnitId = settings->HBRewardedVideoSlotIdAndroid;
        HBBannerAdUnitId = settings->HBBannerSlotIdAndroid;
    }
    // Bidding is started first because the mediation SDK's initialized event leads to
    // RequestBanner, which tests whether bidding is up. In the other order, an early event would
    // create the banner without a bid.
    InitializeHB();
    InitializeMax();
}

void MediatorMediation::InitializeHB() {
    auto& hb = Bidding(world());
    hb.Initialize(HBAppId);
    hb.SetGeolocationEnabled(true);
    (void)hb.IsLocationEnabled();
    hb.SetMraidPolicy(sdk::bidding::MraidPolicy::Custom);
    hb.SetAdNetwork(sdk::bidding::AdNetwork::Mediation);
    hb.SetMraidVersions({"1.0", "2.0", "3.0"});
    // The outcome is only logged. A failed start does not stop the ads, because RequestBanner and
    // LoadWithBid test IsInitialized themselves and go on without a bid.
    engine::log::Debug(std::string("<MED> HB initialized: ") + (hb.IsInitialized() ? "true" : "false"));
}

void MediatorMediation::InitializeMax() {
    auto& ads = Sdk(world());
    // The first handler registers the ad callbacks; the second raises IInitialized, so the
    // facade's first loads find every callback in place.
    ads.OnSdkInitialized.Add({this, &MediatorMediation::OnSdkInitializedFirst});
    ads.OnSdkInitialized.Add({this, &MediatorMediation::OnSdkInitializedSecond});
    // Consent, user id and key are handed over before InitializeSdk, so the SDK already has them
    // when it starts.
    ads.SetHasUserConsent(AdZelHelpers::AdConsent());
    ads.SetUserId(sdk::Services::Of(world()).attribution().GetAdid());
    // The record's key is used only when there is a record and its key is not empty; otherwise the
    // key read in Start is used.
    ads.SetSdkKey(settings && !settings->MediatorSDKKey.empty() ? settings->MediatorSDKKey : _sdkKey);
    ads.InitializeSdk();
    ads.SetCreativeDebuggerEnabled(false);
    ads.SetVerboseLogging(false);
}

void MediatorMediation::OnSdkInitializedFirst(const sdk::ads::SdkConfiguration&) {
    engine::log::Debug("<MED> SDK initialized");
    // The callbacks have to be in place before the requests below, or a quick result would find no
    // handler.
    Subscribe(true);
    RequestBanner();
    // Passing true asks for the ad to be shown as soon as it has loaded; OnAppOpenLoaded acts on
    // that.
    if (AppOpenAdManager::Instance) AppOpenAdManager::Instance->LoadAppOpenAd(AppOpenAdUnitId, true);
}

void MediatorMediation::OnSdkInitializedSecond(const sdk::ads::SdkConfiguration& configuration) {
    IInitialized.Invoke();
    // The flag is only ever raised here. When the dialog does not apply, the stored value stays as
    // it was.
    if (configuration.consentDialogApplies) AdZelHelpers::SetIsGDPRApplicable(true);
}

// Adds the whole set of ad callbacks, or removes it when ADD is false. A call that would not
// change the state returns at once, so a repeated initialized event cannot hook a handler twice
// and report the same revenue twice.
void MediatorMediation::Subscribe(bool add) {
    if (add == subscribed_) return;
    subscribed_ = add;
    auto& ads = Sdk(world());
    // Adding and removing share one list, and the delegate is built from the same object and
    // method both times, so Remove can match what Add stored. A new callback needs a single line
    // here.
    auto hook = [add](auto& event, auto delegate) {
        if (add) event.Add(delegate);
        else event.Remove(delegate);
    };
    using M = MediatorMediation;
    hook(ads.Interstitial.OnAdLoaded, decltype(ads.Interstitial.OnAdLoaded)::DelegateType(this, &M::OnInterstitialLoaded));
    hook(ads.Interstitial.OnAdDisplayed, decltype(ads.Interstitial.OnAdDisplayed)::DelegateType(this, &M::OnInterstitialDisplayed));
    hook(ads.Interstitial.OnAdLoadFailed, decltype(ads.Interstitial.OnAdLoadFailed)::DelegateType(this, &M::OnInterstitialLoadFailed));
    hook(ads.Interstitial.OnAdDisplayFailed, decltype(ads.Interstitial.OnAdDisplayFailed)::DelegateType(this, &M::OnInterstitialDisplayFailed));
    hook(ads.Interstitial.OnAdHidden, decltype(ads.Interstitial.OnAdHidden)::DelegateType(this, &M::OnInterstitialHidden));
    // Interstitial, rewarded and banner ads share this revenue handler; AdInfo carries the unit id
    // that tells them apart.
    hook(ads.Interstitial.OnAdRevenuePaid, decltype(ads.Interstitial.OnAdRevenuePaid)::DelegateType(this, &M::OnRevenuePaid));
    hook(ads.Rewarded.OnAdLoaded, decltype(ads.Rewarded.OnAdLoaded)::DelegateType(this, &M::OnRewardedLoaded));
    hook(ads.Rewarded.OnAdLoadFailed, decltype(ads.Rewarded.OnAdLoadFailed)::DelegateType(this, &M::OnRewardedLoadFailed));
    hook(ads.Rewarded.OnAdDisplayFailed, decltype(ads.Rewarded.OnAdDisplayFailed)::DelegateType(this, &M::OnRewardedDisplayFailed));
    hook(ads.Rewarded.OnAdDisplayed, decltype(ads.Rewarded.OnAdDisplayed)::DelegateType(this, &M::OnRewardedDisplayed));
    hook(ads.Rewarded.OnAdClicked, decltype(ads.Rewarded.OnAdClicked)::DelegateType(this, &M::OnRewardedClicked));
    hook(ads.Rewarded.OnAdHidden, decltype(ads.Rewarded.OnAdHidden)::DelegateType(this, &M::OnRewardedHidden));
    hook(ads.Rewarded.OnAdReceivedReward, decltype(ads.Rewarded.OnAdReceivedReward)::DelegateType(this, &M::OnRewardedReceivedReward));
    hook(ads.Rewarded.OnAdRevenuePaid, decltype(ads.Rewarded.OnAdRevenuePaid)::DelegateType(this, &M::OnRevenuePaid));
    hook(ads.Banner.OnAdLoaded, decltype(ads.Banner.OnAdLoaded)::DelegateType(this, &M::OnBannerLoaded));
    hook(ads.Banner.OnAdLoadFailed, decltype(ads.Banner.OnAdLoadFailed)::DelegateType(this, &M::OnBannerLoadFailed));
    hook(ads.Banner.OnAdClicked, decltype(ads.Banner.OnAdClicked)::DelegateType(this, &M::OnBannerClicked));
    hook(ads.Banner.OnAdRevenuePaid, decltype(ads.Banner.OnAdRevenuePaid)::DelegateType(this, &M::OnRevenuePaid));
    hook(ads.AppOpen.OnAdLoaded, decltype(ads.AppOpen.OnAdLoaded)::DelegateType(this, &M::OnAppOpenLoaded));
    hook(ads.AppOpen.OnAdLoadFailed, decltype(ads.AppOpen.OnAdLoadFailed)::DelegateType(this, &M::OnAppOpenLoadFailed));
    hook(ads.AppOpen.OnAdDisplayed, decltype(ads.AppOpen.OnAdDisplayed)::DelegateType(this, &M::OnAppOpenDisplayed));
    hook(ads.AppOpen.OnAdDisplayFailed, decltype(ads.AppOpen.OnAdDisplayFailed)::DelegateType(this, &M::OnAppOpenDisplayFailed));
    hook(ads.AppOpen.OnAdClicked, decltype(ads.AppOpen.OnAdClicked)::DelegateType(this, &M::OnAppOpenClicked));
    hook(ads.AppOpen.OnAdRevenuePaid, decltype(ads.AppOpen.OnAdRevenuePaid)::DelegateType(this, &M::OnAppOpenRevenuePaid));
    hook(ads.AppOpen.OnAdHidden, decltype(ads.AppOpen.OnAdHidden)::DelegateType(this, &M::OnAppOpenHidden));
}

// Takes this object's delegates off the SDK's events, which can outlive it. Subscribe(false) does
// nothing when the SDK never finished initializing.
void MediatorMediation::OnDestroy() {
    Subscribe(false);
    auto& ads = Sdk(world());
    ads.OnSdkInitialized.Remove({this, &MediatorMediation::OnSdkInitializedFirst});
    ads.OnSdkInitialized.Remove({this, &MediatorMediation::OnSdkInitializedSecond});
}

// Creates the banner at once when bidding is not up. Otherwise it asks for a 320 by 50 bid first,
// and the banner is created from the listener, whether the bid succeeds or fails.
void MediatorMediation::RequestBanner() {
    auto& hb = Bidding(world());
    if (!hb.IsInitialized()) {
        engine::log::Debug("<MED> RequestBanner");
        CreateBanner();
        return;
    }
    bannerAdRequest = hb.BannerAdRequest(HBBannerAdUnitId, {320, 50});
    // The answer may come after this component is destroyed, so the listeners hold a Ref and test
    // it instead of capturing a bare this.
    engine::Ref<MediatorMediation> self(this);
    bannerAdRequest->SetListener(
        [self](const sdk::bidding::BidResponse& bid) {
            if (!self) return;
            // The bid is attached to the unit before CreateBanner, so it is already there when the
            // banner is made.
            Sdk(self->world()).SetBannerLocalExtraParameter(self->BannerAdUnitId, sdk::ads::kHeaderBiddingResponseKey, bid);
            engine::log::Debug("<MED> HB request success => RequestBanner");
            self->CreateBanner();
        },
        [self](const sdk::bidding::BidError& error) {
            if (!self) return;
            // A failed bid is handed to the SDK as well, under its own key.
            Sdk(self->world()).SetBannerLocalExtraParameter(self->BannerAdUnitId, sdk::ads::kHeaderBiddingErrorKey, error);
            engine::log::Debug("<MED> HB request fail => RequestBanner | msg: " + error.message);
            self->CreateBanner();
        });
    bannerAdRequest->Start();
}

void MediatorMediation::CreateBanner() {
    auto& ads = Sdk(world());
    ads.CreateBanner(BannerAdUnitId, sdk::ads::BannerPosition::BottomCenter);
    // The alpha of 0 leaves the area behind the banner transparent.
    ads.SetBannerBackgroundColor(BannerAdUnitId, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
}

// There is no separate load step: CreateBanner makes the banner after initialization, so this ends
// in the same SDK call as ShowBanner.
void MediatorMediation::LoadBanner() {
    engine::log::Debug("<MED> Load Banner");
    Sdk(world()).ShowBanner(BannerAdUnitId);
}

void MediatorMediation::ShowBanner() {
    engine::log::Debug("<MED> Show Banner");
    Sdk(world()).ShowBanner(BannerAdUnitId);
}

void MediatorMediation::HideBanner() {
    engine::log::Debug("<MED> Hide Banner");
    Sdk(world()).HideBanner(BannerAdUnitId);
}

// Only the first request of each kind in a process may carry a bid; a failed bid never keeps
// the unit from loading.
void MediatorMediation::LoadWithBid(bool rewarded) {
    auto& hb = Bidding(world());
    // This is a reference, so clearing it below changes the member itself. Each format has its own
    // flag: a first rewarded load leaves the interstitial's bid still to be used.
    bool& first = rewarded ? isFirstRewardedVideoRequest : isFirstInterstitialRequest;
    const std::string name = rewarded ? "LoadRewarded" : "LoadInterstitial";
    // The adapter is a parameter and not a capture, because the listeners run this later and may
    // do so only after testing their Ref.
    auto load = [rewarded](MediatorMediation& m) {
        if (rewarded) Sdk(m.world()).LoadRewardedAd(m.RewardedAdUnitId);
        else Sdk(m.world()).LoadInterstitial(m.InterstitialAdUnitId);
    };
    // With bidding up, the first LoadInterstitial asks for a bid and the second goes straight to
    // the SDK. A load made while bidding is down does not use up the flag.
    if (!hb.IsInitialized() || !first) {
        engine::log::Debug("<MED> " + name);
        load(*this);
        return;
    }
    // Cleared before the request starts, so another load made while the bid is still pending takes
    // the plain path and does not replace the stored request.
    first = false;
    auto& request = rewarded ? rewardedVideoAdRequest : interstitialAdRequest;
    request = rewarded ? hb.VideoAdRequest(HBRewardedAdUnitId, {320, 480}) : hb.InterstitialAdRequest(HBInterstitialAdUnitId);
    engine::Ref<MediatorMediation> self(this);
    // The value is a std::any because the same helper carries either a BidResponse or a BidError.
    auto attach = [rewarded](MediatorMediation& m, std::string_view key, std::any value) {
        if (rewarded) Sdk(m.world()).SetRewardedAdLocalExtraParameter(m.RewardedAdUnitId, key, std::move(value));
        else Sdk(m.world()).SetInterstitialLocalExtraParameter(m.InterstitialAdUnitId, key, std::move(value));
    };
    // The helpers and the name are captured by copy, since these locals are gone by the time a
    // late answer arrives.
    request->SetListener(
        [self, attach, load, name](const sdk::bidding::BidResponse& bid) {
            if (!self) return;
            // As with the banner, the bid has to be attached before the load that is meant to use
            // it.
            attach(*self, sdk::ads::kHeaderBiddingResponseKey, bid);
            engine::log::Debug("<MED> HB request success => " + name);
            load(*self);
        },
        [self, attach, load, name](const sdk::bidding::BidError& error) {
            if (!self) return;
            attach(*self, sdk::ads::kHeaderBiddingErrorKey, error);
            engine::log::Debug("<MED> HB request fail => " + name + " | msg: " + error.message);
            load(*self);
        });
    request->Start();
}

void MediatorMediation::LoadInterstitial() { LoadWithBid(false); }
void MediatorMediation::LoadRewarded() { LoadWithBid(true); }

// Readiness is asked of the SDK at the moment of the call and not taken from a flag set by the
// loaded event.
bool MediatorMediation::IsInterstitialReady() { return Sdk(world()).IsInterstitialReady(InterstitialAdUnitId); }
bool MediatorMediation::IsRewardedReady() { return Sdk(world()).IsRewardedAdReady(RewardedAdUnitId); }

void MediatorMediation::ShowInterstitial(const std::string& tag) {
    engine::log::Debug("<MED> ShowInterstitial");
    Sdk(world()).ShowInterstitial(InterstitialAdUnitId, tag);
}
void MediatorMediation::ShowInterstitial() { ShowInterstitial(std::string()); }

void MediatorMediation::ShowRewarded(const std::string& tag) {
    engine::log::Debug("<MED> ShowRewarded");
    Sdk(world()).ShowRewardedAd(RewardedAdUnitId, tag);
}
void MediatorMediation::ShowRewarded() { ShowRewarded(std::string()); }

void MediatorMediation::ShowMediationDebugger() {
    engine::log::Debug("<MED> ShowDebugger");
    Sdk(world()).ShowMediationDebugger();
}

// Refuses by throwing, as IAdMediation permits, so a caller has to be ready for std::logic_error.
void MediatorMediation::SetAttributionData(const std::string&) {
    throw std::logic_error("SetAttributionData is not supported by the mediation adapter");
}

// Refuses in the same way, whatever the arguments, and sends nothing.
void MediatorMediation::TrackIAPData(const std::string&, double, const std::string&, const std::vector<std::string>&) {
    throw std::logic_error("TrackIAPData is not supported by the mediation adapter");
}

// Passes one paid ad on to the attribution SDK. The amount goes through unconverted, in USD,
// unlike the ready events, which carry Ecpm(info.revenue).
void MediatorMediation::TrackAdRevenue(const AdInfo& info) {
    sdk::attribution::AdRevenue revenue{std::string(sdk::attribution::kAdRevenueSourceMediation)};
    revenue.SetRevenue(info.revenue, "USD");
    revenue.AdRevenueNetwork = info.networkName;
    revenue.AdRevenueUnit = info.adUnitIdentifier;
    revenue.AdRevenuePlacement = info.placement;
    sdk::Services::Of(world()).attribution().TrackAdRevenue(revenue);
}

void MediatorMediation::OnBannerLoaded(const std::string&, const AdInfo& info) {
    engine::log::Debug("<MED> Banner loaded, ecpm: " + std::to_string(Ecpm(info.revenue)));
    engine::log::Debug("<MED> Banner revenue: " + std::to_string(info.revenue));
    // Set before the event goes out, so subscribers already find the flag true.
    _bannerReady = true;
    IOnBannerReady.Invoke(info.networkName, Ecpm(info.revenue));
}

void MediatorMediation::OnBannerLoadFailed(const std::string&, const ErrorInfo& error) {
    engine::log::Debug(std::string("<MED> Banner ad failed to load with error code: ") + sdk::ads::ToString(error.code));
    IOnBannerFail.Invoke(LoadFailure(error));
    _bannerReady = false;
}

void MediatorMediation::OnBannerClicked(const std::string&, const AdInfo& info) { IOnBannerClick.Invoke(info.networkName); }

void MediatorMediation::OnRevenuePaid(const std::string&, const AdInfo& info) {
    engine::log::Debug("<MED> Revenue paid: " + std::to_string(info.revenue));
    TrackAdRevenue(info);
}

void MediatorMediation::OnInterstitialLoaded(const std::string&, const AdInfo& info) {
    engine::log::Debug("<MED> Interstitial loaded from " + info.networkName + ", ecpm: " +
                       std::to_string(Ecpm(info.revenue)) + ", precision: " + info.revenuePrecision);
    IOnInterstitialReady.Invoke(info.networkName, Ecpm(info.revenue));
}

// The show event is raised when the SDK reports the ad on screen, not when ShowInterstitial is
// called; between the two the ad may still fail to display.
void MediatorMediation::OnInterstitialDisplayed(const std::string&, const AdInfo&) {
    engine::log::Debug("<MED> Interstitial displayed");
    IOnInterstitialShow.Invoke();
}

void MediatorMediation::OnInterstitialLoadFailed(const std::string&, const ErrorInfo& error) {
    engine::log::Debug("<MED> Interstitial failed to load");
    IOnInterstitialFail.Invoke(LoadFailure(error));
}

// Kept apart from a load failure because the ad layer treats only this one as the outcome of a
// show and runs the caller's callback for it.
void MediatorMediation::OnInterstitialDisplayFailed(const std::string&, const ErrorInfo& error, const AdInfo&) {
    engine::log::Debug("<MED> Interstitial failed to display");
    IOnInterstitialFailToShow.Invoke(LoadFailure(error));
}

void MediatorMediation::OnInterstitialHidden(const std::string&, const AdInfo&) {
    engine::log::Debug("<MED> Interstitial hidden");
    IOnInterstitialDismiss.Invoke();
}

void MediatorMediation::OnRewardedLoaded(const std::string&, const AdInfo& info) {
    engine::log::Debug("<MED> Rewarded loaded from " + info.networkName + ", ecpm: " +
                       std::to_string(Ecpm(info.revenue)) + ", precision: " + info.revenuePrecision);
    IOnRewardedReady.Invoke(info.networkName, Ecpm(info.revenue));
}

void MediatorMediation::OnRewardedLoadFailed(const std::string&, const ErrorInfo& error) {
    IOnRewardedFail.Invoke(LoadFailure(error));
}

void MediatorMediation::OnRewardedDisplayFailed(const std::string&, const ErrorInfo& error, const AdInfo&) {
    IOnRewardedFailToShow.Invoke(LoadFailure(error));
}

void MediatorMediation::OnRewardedDisplayed(const std::string&, const AdInfo&) { IOnRewardedShow.Invoke(); }
void MediatorMediation::OnRewardedClicked(const std::string&, const AdInfo& info) { IOnRewardedClick.Invoke(info.networkName); }
// Raised on closing, with or without a reward. The reward has its own event, so a dismiss alone
// does not mean that one was earned.
void MediatorMediation::OnRewardedHidden(const std::string&, const AdInfo&) { IOnRewardedDismiss.Invoke(); }

// Label and amount are only logged. The event carries no values, so its subscribers have to decide
// what the player gets.
void MediatorMediation::OnRewardedReceivedReward(const std::string&, const sdk::ads::Reward& reward, const AdInfo&) {
    engine::log::Debug("<MED> Reward received: " + reward.label + " " + std::to_string(reward.amount));
    IOnRewardedComplete.Invoke();
}

void MediatorMediation::OnAppOpenLoaded(const std::string&, const AdInfo&) {
    AppOpenAdManager* manager = AppOpenAdManager::Instance.get();
    if (manager && manager->NeedShowAfterLoaded) {
        // Cleared before showing, so one request leads to at most one show. After a return to the
        // foreground the loaded ad is shown here; the reload made when it closes finds the flag
        // false and waits. Loads from the launch coroutine pass false and are shown by its own
        // polling.
        manager->NeedShowAfterLoaded = false;
        manager->ShowAdIfAvailable();
    }
}

// Only sets a flag. The launch coroutine, while it is still running, reads it on a later pass and
// requests another ad.
void MediatorMediation::OnAppOpenLoadFailed(const std::string&, const ErrorInfo&) {
    if (AppOpenAdManager::Instance) AppOpenAdManager::Instance->AdFailed = true;
}

// A failed display also ends the launch phase, so start-up does not have to wait out the rest of
// the window.
void MediatorMediation::OnAppOpenDisplayFailed(const std::string&, const ErrorInfo&, const AdInfo&) {
    if (AppOpenAdManager::Instance) AppOpenAdManager::Instance->AdShown = true;
}

// A preload of the next app-open ad; it is shown only by a later show request.
void MediatorMediation::OnAppOpenHidden(const std::string&, const AdInfo&) {
    auto& ads = Sdk(world());
    // Goes to the SDK directly and not through the manager's LoadAppOpenAd, so NeedShowAfterLoaded
    // is left alone.
    if (ads.IsInitialized()) ads.LoadAppOpenAd(AppOpenAdUnitId);
    if (AppOpenAdManager::Instance) AppOpenAdManager::Instance->AdShown = true;
}

// Appearing on screen does not set AdShown; closing or failing to display does, so start-up does
// not move on underneath a visible ad.
void MediatorMediation::OnAppOpenDisplayed(const std::string&, const AdInfo&) { engine::log::Debug("<MED> App open displayed"); }
void MediatorMediation::OnAppOpenClicked(const std::string&, const AdInfo&) { engine::log::Debug("<MED> App open clicked"); }
void MediatorMediation::OnAppOpenRevenuePaid(const std::string&, const AdInfo&) {
    engine::log::Debug("<MED> App open revenue paid");
}

}  // namespace AdSettings
