/*
 * Requests app-open ads and decides when they may show. A coroutine tries once a frame during the
 * launch window, while a return to the foreground loads an ad with the show flag set. Results
 * arrive from the mediation adapter, which writes AdShown and AdFailed and reads
 * NeedShowAfterLoaded. The coroutine ends when AdShown is set or the window runs out.
 */
#include "services/ads/AppOpenAdManager.h"

#include "core/data/PlayerData.h"
#include "core/util/EngineExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Registry.h"
#include "sdk/Services.h"
#include "sdk/ads/Mediation.h"

namespace {

sdk::ads::Mediation& Sdk(engine::World& w) { return sdk::Services::Of(w).ads(); }

}  // namespace

void AppOpenAdManager::Reflect(engine::Registry& registry) {
    registry.Component<AppOpenAdManager>("AppOpenAdManager")
        .Field("NoAdsBought", &AppOpenAdManager::NoAdsBought)
        .Field("AdShown", &AppOpenAdManager::AdShown)
        .Field("AdFailed", &AppOpenAdManager::AdFailed)
        .Field("timer", &AppOpenAdManager::timer)
        .Field("NeedShowAfterLoaded", &AppOpenAdManager::NeedShowAfterLoaded);
}

std::string AppOpenAdManager::AD_UNIT_ID() {
    return sdk::Services::Current().settings().GetString("mediation-app-open-unit");
}

void AppOpenAdManager::Awake() {
    if (Instance && Instance.get() != this) {
        // The mark keeps Start from running a second launch coroutine on the copy.
        duplicate_ = true;
        world().Destroy(*this);
        return;
    }
    Instance = engine::Ref<AppOpenAdManager>(this);
    world().DontDestroyOnLoad(gameObject());
}

void AppOpenAdManager::OnDestroy() {
    if (!duplicate_ && Instance.get() == this) Instance = nullptr;
}

void AppOpenAdManager::Start() {
    if (duplicate_) return;
    if (Datas::PlayerData::NoAdsPurchased()) {
        NoAdsBought = true;
        // No coroutine will run in this case, so the launch phase is reported as over at once.
        AdShown = true;
        return;
    }
    NoAdsBought = false;
    AdShown = false;
    AppOpenCanBeShown();
}

bool AppOpenAdManager::IsAppOpenAdAvailable() const {
    auto& ads = Sdk(world());
    return ads.IsInitialized() && ads.IsAppOpenAdReady(AD_UNIT_ID()) && !NoAdsBought;
}

void AppOpenAdManager::LoadAppOpenAd(const std::string& adID, bool showAd) {
    auto& ads = Sdk(world());
    // Before the SDK is up the call has no effect, and NeedShowAfterLoaded keeps its old value.
    if (!ads.IsInitialized()) return;
    engine::log::Info("Loading the app open ad.");
    ads.LoadAppOpenAd(adID);
    NeedShowAfterLoaded = showAd;
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (!IsAppOpenAdAvailable()) return;
    engine::log::Info("Showing app open ad.");
    Sdk(world()).ShowAppOpenAd(AD_UNIT_ID());
}

void AppOpenAdManager::AppOpenCanBeShown() {
    LoadAppOpenAd(AD_UNIT_ID(), false);
    StartCoroutine(CheckOpenAppCondition());
}

engine::Routine AppOpenAdManager::CheckOpenAppCondition() {
    for (;;) {
        // At 60 frames a second each pass adds about 0.0167, so the window closes after about 300
        // passes.
        if (timer >= kLaunchWindow) {
            AdShown = true;
            co_return;
        }
        if (AdShown) co_return;
        ShowAdIfAvailable();
        // One reported failure leads to one new request. It passes false because this loop does
        // the showing itself.
        if (AdFailed) {
            LoadAppOpenAd(AD_UNIT_ID(), false);
            AdFailed = false;
        }
        timer += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
}

void AppOpenAdManager::OnApplicationPause(bool paused) {
    engine::log::Debug(std::string("App state: ") + (paused ? "Background" : "Foreground"));
    if (paused) return;
    if (Sdk(world()).IsInitialized() && !NoAdsBought) LoadAppOpenAd(AD_UNIT_ID(), true);
}
