#include "core/startup/AppInitializer.h"

#include <string>

#include "core/data/PlayerData.h"
#include "core/startup/AppManager.h"
#include "core/startup/AppSettings.h"
#include "core/startup/ProjectConstants.h"
#include "core/startup/SplashUIManager.h"
#include "core/startup/VersionNumber.h"
#include "economy/purchases/ShopControls.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/platform/Application.h"
#include "services/ads/AdControls.h"
#include "services/ads/AdManager.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/consent/AnalyticControl.h"
#include "services/notifications/NotificationManager.h"

namespace Utilities {

namespace {
constexpr float kStepPoll = 0.01f;
constexpr float kLoadingBarEnd = 100.0f;
constexpr float kLoadingBarSeconds = 11.0f;
constexpr float kAdWaitStep = 0.25f;
constexpr float kAdWaitLimit = 7.0f;
}  // namespace

void AppInitializer::Reflect(engine::Registry& registry) {
    registry.Component<AppInitializer>("Utilities.AppInitializer")
        .Field("zelPrefab", &AppInitializer::zelPrefab)
        .Field("loading", &AppInitializer::loading)
        .Field("loadingTime", &AppInitializer::loadingTime);
}

void AppInitializer::Start() {
    InitializeGame();
    if (engine::ui::Slider* bar = loading.get()) {
        engine::Ref<engine::ui::Slider> ref = loading;
        engine::tween::To([ref] { return ref ? ref->value() : 0.0f; },
                          [ref](float v) {
                              if (ref) ref->set_value(v);
                          },
                          kLoadingBarEnd, kLoadingBarSeconds)
            .SetTarget(*bar);
    }
}

void AppInitializer::InitializeGame() {
    gamestepInitialized.fill(false);
    if (auto splash = Managers::SplashUIManager::Instance()) splash->Initialize();
    if (auto app = Managers::AppManager::Instance()) app->Initialize();
    // Both routines belong to this component, so they end with the splash scene and never touch
    // it afterwards; the game opens only once every step has set its flag, so no step is cut off.
    StartCoroutine(C_InitializeGameSteps());
    StartCoroutine(C_EnterGameWhenReady());
}

void AppInitializer::OnUserDataInitialized(bool success) {
    if (success) SetStep(InitializeState::UserData);
}

bool AppInitializer::AllStepsDone() const {
    for (bool done : gamestepInitialized)
        if (!done) return false;
    return true;
}

engine::Routine AppInitializer::C_InitializeGameSteps() {
    // Each step is awaited by polling its flag, so a step that hands its end to a callback (the
    // consent answer) holds the next one back until that callback has run.
    if (!StepDone(InitializeState::GameConfigs)) co_await C_InitializeGameConfig();
    while (!StepDone(InitializeState::GameConfigs)) co_await engine::WaitForSeconds{kStepPoll};
    if (!StepDone(InitializeState::UserData)) co_await C_InitializeUserData();
    while (!StepDone(InitializeState::UserData)) co_await engine::WaitForSeconds{kStepPoll};
    if (!StepDone(InitializeState::GameStoreData)) co_await C_InitializeStoreData();
}

engine::Routine AppInitializer::C_InitializeGameConfig() {
    if (zelPrefab) {
        if (engine::GameObject* zel = engine::Instantiate(zelPrefab)) world().DontDestroyOnLoad(*zel);
    }
    if (auto ads = Managers::AdManager::Instance()) ads->Initialize();
    SetStep(InitializeState::GameConfigs);
    co_await engine::NextFrame{};
}

engine::Routine AppInitializer::C_InitializeUserData() {
    // The consent check: it ends by itself after a reply or a failed request (both time out), or,
    // when the player must answer, with the answer to the consent popup.
    auto consent = AnalyticControl::Instance();
    if (consent) consent->Initialize();
    while (consent && !consent->Initialized) co_await engine::NextFrame{};
    auto notifications = Managers::NotificationManager::Instance();
    if (notifications) notifications->Initialize();
    // The ad facade's start-up loads, at most 7 s; none are counted before the game scene.
    float waited = 0.0f;
    auto ads = Controls::AdControls::Instance();
    while (ads && !ads->Done() && waited < kAdWaitLimit) {
        waited += kAdWaitStep;
        co_await engine::WaitForSeconds{kAdWaitStep};
    }
    if (notifications) notifications->ScheduleLocalNotifications();
    OnUserDataInitialized(true);
    co_await engine::NextFrame{};
}

engine::Routine AppInitializer::C_InitializeStoreData() {
    if (auto shop = Controls::ShopControls::Instance()) shop->Initialize();
    SetStep(InitializeState::GameStoreData);
    co_await engine::NextFrame{};
}

engine::Routine AppInitializer::C_EnterGameWhenReady() {
    // The splash time counts the game time that passed between two passes. A pass waits 0.01 s,
    // which is one frame at 60 frames a second but several at a higher rate, so adding one frame
    // time per pass would stretch the 7 s of a fast machine's splash to half a minute.
    float lastPass = engine::Time::time() - engine::Time::deltaTime();
    while (shouldWait_) {
        if (AllStepsDone()) {
            if (VersionNumber::IsNewer(AppSettings::LatestVersion, engine::Application::version())) {
                // Asked again on every pass; an open popup only takes the callback again.
                engine::Ref<AppInitializer> self(*this);
                if (auto splash = Managers::SplashUIManager::Instance())
                    splash->OpenUpdatePopup([self] {
                        if (self) self->OpenGame();
                    });
            } else if (loadingTime <= timer) {
                // The app-open phase: its launch window ends with an ad or without one.
                co_await engine::WaitUntil{[] {
                    const auto& appOpen = AppOpenAdManager::Instance;
                    return !appOpen || appOpen->AdShown;
                }};
                OpenGame();
            }
        }
        if (!shouldWait_) break;
        timer += engine::Time::time() - lastPass;
        lastPass = engine::Time::time();
        co_await engine::WaitForSeconds{kStepPoll};
    }
}

void AppInitializer::OpenGame() {
    // The update popup's callback and the gate could both reach here; the game opens once.
    if (!shouldWait_) return;
    shouldWait_ = false;
    world().LoadScene(ProjectConstants::SceneNames::GetSceneName(ProjectConstants::SceneIDs::Game));
    if (Datas::PlayerData::IsFirstInit()) {
        Datas::PlayerData::SetFirstInitDate(engine::DateTime::Now());
        Datas::PlayerData::SetIsFirstInit(false);
    }
}

}  // namespace Utilities
