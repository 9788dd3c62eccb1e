/*
 * Carries ad requests from AdManager down to the mediation adapter and the adapter's events back
 * up. Initialize adds the adapter and hooks its events; before that, loads are ignored with a
 * warning, ready queries answer false and shows fail at once. A show stores its callbacks in
 * members, and the handlers for its outcome pause or resume the game, run the stored callbacks,
 * and only then raise the matching VOn event. Listeners such as AdManager therefore update their
 * state after the caller has been answered.
 */
#include "services/ads/AdZel.h"

#include <exception>

#include "core/data/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Registry.h"
#include "services/ads/AdManager.h"
#include "services/ads/GameStateWhileAd.h"
#include "services/ads/MediatorMediation.h"
#include "services/ads/MediatorSettings.h"

namespace Controls {

namespace {

// A show with one of these tags sets a flag in the ad manager, which then reports an extra revenue
// step when the ad is displayed.
constexpr const char* kRetryLevelTag = "RetryLevelIntersShow";
constexpr const char* kMoreBulletsTag = "GetMoreBulletRewardShow";

// The ad manager when one exists; the ad layer never makes one.
Managers::AdManager* Manager() {
    return Managers::AdManager::IsCreated() ? Managers::AdManager::Instance().get() : nullptr;
}

}  // namespace

void AdZel::Reflect(engine::Registry& registry) {
    registry.Component<AdZel>("Controls.AdZel").Field("settings", &AdZel::settings);
}

// The first instance wins and survives scene changes. A later one has its object destroyed, and
// duplicate_ keeps its Start and OnDestroy from adding a GameStateWhileAd or clearing Instance.
void AdZel::Awake() {
    if (Instance && Instance.get() != this) {
        duplicate_ = true;
        world().Destroy(gameObject());
        return;
    }
    Instance = engine::Ref<AdZel>(this);
    world().DontDestroyOnLoad(gameObject());
}

void AdZel::Start() {
    if (duplicate_) return;
    gameState = engine::Ref<GameStateWhileAd>(gameObject().AddComponent<GameStateWhileAd>());
}

void AdZel::OnDestroy() {
    if (!duplicate_ && Instance.get() == this) Instance = nullptr;
}

// adMediation_ is a plain pointer, so it is handed out only while the reference to the same
// component still holds.
Utilities::IAdMediation* AdZel::adMediation() const { return adMediationComponent_ ? adMediation_ : nullptr; }

// For calls that may simply be dropped. The shows use adMediation directly instead, because
// without an adapter they still owe their caller an answer.
Utilities::IAdMediation* AdZel::Adapter(const char* operation) {
    Utilities::IAdMediation* a = adMediation();
    if (!a) engine::log::Warning(std::string("[AdZel]: ") + operation + " before the ad stack was configured; ignored");
    return a;
}

void AdZel::AddConfig() {
    if (adMediation()) return;
    auto& adapter = gameObject().AddComponent<AdSettings::MediatorMediation>();
    adMediation_ = &adapter;
    adMediationComponent_ = engine::Ref<engine::Component>(adapter);
    adapter.SetConfig(settings);
}

// Needs the adapter, hence AddConfig first in Initialize. eventsSet_ keeps a second call from
// hooking the handlers again; it is set only once an adapter exists, so a call that came too early
// can be repeated.
void AdZel::SetEvents() {
    Utilities::IAdMediation* a = Adapter("SetEvents");
    if (!a || eventsSet_) return;
    eventsSet_ = true;
    a->IInitialized.Add({this, &AdZel::OnInitialized});
    a->IOnBannerReady.Add({this, &AdZel::OnBannerReady});
    a->IOnBannerFail.Add({this, &AdZel::OnBannerFail});
    a->IOnBannerClick.Add({this, &AdZel::OnBannerClick});
    a->IOnInterstitialReady.Add({this, &AdZel::OnInterstitialReady});
    a->IOnInterstitialFail.Add({this, &AdZel::OnInterstitialFail});
    a->IOnInterstitialShow.Add({this, &AdZel::OnInterstitialShow});
    a->IOnInterstitialFailToShow.Add({this, &AdZel::OnInterstitialFailToShow});
    a->IOnInterstitialClick.Add({this, &AdZel::OnInterstitialClick});
    a->IOnInterstitialDismiss.Add({this, &AdZel::OnInterstitialDismiss});
    a->IOnInterstitialStatusChange.Add({this, &AdZel::OnInterstitialStatusChange});
    a->IOnRewardedReady.Add({this, &AdZel::OnVideoReady});
    a->IOnRewardedFail.Add({this, &AdZel::OnVideoFail});
    a->IOnRewardedShow.Add({this, &AdZel::OnVideoShow});
    a->IOnRewardedClick.Add({this, &AdZel::OnVideoClick});
    a->IOnRewardedDismiss.Add({this, &AdZel::OnVideoDismiss});
    a->IOnRewardedComplete.Add({this, &AdZel::OnVideoComplete});
    a->IOnRewardedFailToShow.Add({this, &AdZel::OnVideoFailToShow});
    a->IOnRewardedStatusChange.Add({this, &AdZel::OnVideoStatusChange});
}

void AdZel::Initialize() {
    AddConfig();
    SetEvents();
}

bool AdZel::IsBannerReady() {
    auto* a = adMediation();
    return a && a->IsBannerReady();
}
bool AdZel::IsInterstitialReady() {
    auto* a = adMediation();
    return a && a->IsInterstitialReady();
}
bool AdZel::IsRewardedVideoReady() {
    auto* a = adMediation();
    return a && a->IsRewardedReady();
}

void AdZel::LoadBanner() {
    if (Datas::PlayerData::NoAdsPurchased()) return;
    if (auto* a = Adapter("LoadBanner")) a->LoadBanner();
}
void AdZel::ShowBanner() {
    if (Datas::PlayerData::NoAdsPurchased()) return;
    if (auto* a = Adapter("ShowBanner")) a->ShowBanner();
}
// Has no purchase check, unlike load and show: a banner already on screen must still come down
// after no-ads is bought.
void AdZel::HideBanner() {
    if (auto* a = Adapter("HideBanner")) a->HideBanner();
}
void AdZel::LoadInterstitial() {
    if (auto* a = Adapter("LoadInterstitial")) a->LoadInterstitial();
}
void AdZel::LoadRewardedVideo() {
    if (auto* a = Adapter("LoadRewardedVideo")) a->LoadRewarded();
}

// Callback and flag are set before the adapter is called, so they are in place whenever its events
// arrive. The callback gets true on dismissal and false on a failed show; a new show replaces one
// that is still unanswered.
void AdZel::ShowInterstitial(std::function<void(bool)> callback, const std::string& tag) {
    interCallback = std::move(callback);
    if (tag == kRetryLevelTag)
        if (auto* m = Manager()) m->isRetryInters = true;
    if (auto* a = adMediation()) {
        a->ShowInterstitial(tag);
        return;
    }
    // Without an adapter no answer would ever come: the show fails at once.
    engine::log::Warning("[AdZel]: ShowInterstitial before the ad stack was configured");
    if (auto* m = Manager()) m->isRetryInters = false;
    RunOnce(interCallback, false);
}

// A video watched to the end runs grant(true) and then dismiss(true); one closed early runs only
// dismiss(true); a failed show runs only dismiss(false). A true passed to the dismiss callback is
// therefore no proof of a reward.
void AdZel::ShowRewardedVideo(std::function<void(bool)> grantCallback, std::function<void(bool)> dismissCallback,
                              const std::string& tag) {
    rewardGrantedCallback = std::move(grantCallback);
    rewardDismissCallback = std::move(dismissCallback);
    if (tag == kMoreBulletsTag)
        if (auto* m = Manager()) m->isGetMoreBulletRw = true;
    if (auto* a = adMediation()) {
        a->ShowRewarded(tag);
        return;
    }
    engine::log::Warning("[AdZel]: ShowRewardedVideo before the ad stack was configured");
    if (auto* m = Manager()) m->isGetMoreBulletRw = false;
    // Dropped without a call, so that a later video's completion cannot run it.
    rewardGrantedCallback = nullptr;
    RunOnce(rewardDismissCallback, false);
}

void AdZel::TrackIAPData(const std::string& transaction, double localizedPrice, const std::string& isoCurrencyCode,
                         const std::vector<std::string>& tags) {
    std::string joined;
    // The comma goes in front of a tag once the text is no longer empty: "a" and "b" give "a,b".
    for (const auto& t : tags) joined += (joined.empty() ? "" : ",") + t;
    engine::log::Debug("Transaction: " + transaction + " Price: " + std::to_string(localizedPrice) +
                       " Iso: " + isoCurrencyCode + " Tags: " + joined);
    try {
        if (auto* a = Adapter("TrackIAPData")) a->TrackIAPData(transaction, localizedPrice, isoCurrencyCode, tags);
    } catch (const std::exception& e) {
        engine::log::Debug(e.what());
    }
}

void AdZel::SetAttributionData(const std::string& adId) {
    try {
        if (auto* a = Adapter("SetAttributionData")) a->SetAttributionData(adId);
    } catch (const std::exception& e) {
        engine::log::Debug(e.what());
    }
}

void AdZel::ShowMediationDebugger() {
    try {
        if (auto* a = Adapter("ShowMediationDebugger")) a->ShowMediationDebugger();
    } catch (const std::exception& e) {
        engine::log::Debug(e.what());
    }
}

// Empties the slot before running the callback, because the callback may start another show that
// stores its own callback there; clearing afterwards would lose it. The explicit nullptr is needed
// since a moved-from std::function has an unspecified value.
void AdZel::RunOnce(std::function<void(bool)>& callback, bool value) {
    auto run = std::move(callback);
    callback = nullptr;
    if (run) run(value);
}

// gameState is set in Start; until then pausing and resuming do nothing.
void AdZel::Pause() {
    if (gameState) gameState->PauseGame();
}
void AdZel::Resume() {
    if (gameState) gameState->ResumeGame();
}

void AdZel::OnInitialized() { VOnInitialized.Invoke(); }
void AdZel::OnBannerReady(const std::string& network, double ecpm) { VOnBannerReady.Invoke(network, ecpm); }
void AdZel::OnBannerFail(const std::string& error) { VOnBannerFail.Invoke(error); }
void AdZel::OnBannerClick(const std::string& network) { VOnBannerClick.Invoke(network); }
void AdZel::OnInterstitialReady(const std::string& network, double ecpm) { VOnInterstitialReady.Invoke(network, ecpm); }

// A load failure answers no show: the stored callback belongs to the show, not to the load.
void AdZel::OnInterstitialFail(const std::string& error) {
    if (auto* m = Manager()) m->isRetryInters = false;
    VOnInterstitialFail.Invoke(error);
}

void AdZel::OnInterstitialShow() {
    Pause();
    VOnInterstitialShow.Invoke();
}

void AdZel::OnInterstitialFailToShow(const std::string& error) {
    // Cleared before the callback runs: the callback may start a new tagged show, whose flag would
    // be lost if this came later.
    if (auto* m = Manager()) m->isRetryInters = false;
    Resume();
    RunOnce(interCallback, false);
    VOnInterstitialFailToShow.Invoke(error);
}

void AdZel::OnInterstitialClick(const std::string& network) { VOnInterstitialClick.Invoke(network); }

// The callback runs before VOnInterstitialDismiss, so AdManager still lists the old ad as ready
// while the caller's code runs.
void AdZel::OnInterstitialDismiss() {
    if (auto* m = Manager()) m->isRetryInters = false;
    Resume();
    RunOnce(interCallback, true);
    VOnInterstitialDismiss.Invoke();
}

void AdZel::OnInterstitialStatusChange(int status) { VOnInterstitialStatusChange.Invoke(status); }
void AdZel::OnVideoReady(const std::string& network, double ecpm) { VOnRewardedReady.Invoke(network, ecpm); }

// Like a failed interstitial load, this leaves the stored show callbacks alone.
void AdZel::OnVideoFail(const std::string& error) {
    if (auto* m = Manager()) m->isGetMoreBulletRw = false;
    VOnRewardedFail.Invoke(error);
}

void AdZel::OnVideoShow() {
    Pause();
    VOnRewardedShow.Invoke();
}

void AdZel::OnVideoFailToShow(const std::string& error) {
    if (auto* m = Manager()) m->isGetMoreBulletRw = false;
    Resume();
    rewardGrantedCallback = nullptr;
    RunOnce(rewardDismissCallback, false);
    VOnRewardedFailToShow.Invoke(error);
}

void AdZel::OnVideoClick(const std::string& network) { VOnRewardedClick.Invoke(network); }

// The game stays paused here; OnVideoDismiss resumes it. VOnRewardedClosed is raised both here and
// on dismissal, so its listeners must cope with two calls for one fully watched video.
void AdZel::OnVideoComplete() {
    RunOnce(rewardGrantedCallback, true);
    VOnRewardedComplete.Invoke();
    VOnRewardedClosed.Invoke();
}

void AdZel::OnVideoDismiss() {
    if (auto* m = Manager()) m->isGetMoreBulletRw = false;
    Resume();
    // Still set only if the video closed before its reward. Clearing it means that a completion
    // counts only when it comes before the dismissal.
    rewardGrantedCallback = nullptr;
    RunOnce(rewardDismissCallback, true);
    VOnRewardedDismiss.Invoke();
    VOnRewardedClosed.Invoke();
}

void AdZel::OnVideoStatusChange(int status) { VOnRewardedStatusChange.Invoke(status); }

}  // namespace Controls
