#pragma once
// The test pilot: boots the real program in-process (the same GameBootstrap as hoverfire) on the
// step driver with a fresh data folder, and plays only as a person would: it waits, and it
// presses buttons by their object path, through the input system, at the button's place on the
// screen. Scenario tests and benchmarks drive the game with it.
//
// Each pilot starts the process-wide state over (the singletons the scenes create, the
// application facts, the log's error count), so several pilots may run one after another in one
// test program. Header-only: it is built into the programs that include it, which link the game.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/flow/GameManager.h"
#include "core/flow/UIManager.h"
#include "core/media/AudioManager.h"
#include "core/media/LocalizationManager.h"
#include "core/startup/AppManager.h"
#include "core/startup/GameBootstrap.h"
#include "core/startup/SplashUIManager.h"
#include "core/util/ObjectPool.h"
#include "core/ui/SplashUIModule.h"
#include "core/ui/UIModule.h"
#include "economy/inventory/CoinsManager.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/lootbox/LootBoxManager.h"
#include "economy/offers/OfferWallManager.h"
#include "economy/purchases/ShopControls.h"
#include "economy/shop/ItemManager.h"
#include "economy/shop/ShopManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Content.h"
#include "engine/input/WorldInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/TempDir.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "gameplay/enemies/EnemyCarController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/levels/LevelBehaviour.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "gameplay/weapons/ZoomControl.h"
#include "progression/map/MissionBoxManager.h"
#include "progression/rank/RankManager.h"
#include "sdk/SimulationSettings.h"
#include "services/ads/AdControls.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AttribZelControl.h"
#include "services/consent/AdZelHelpers.h"
#include "services/consent/AnalyticControl.h"
#include "services/notifications/Drevik.h"
#include "services/notifications/NotificationManager.h"

namespace hf::test {

class GamePilot {
public:
    // DATADIR empty: a fresh temporary folder, removed with the pilot.
    explicit GamePilot(std::string dataDir = {}) {
        ResetProcessState();
        if (const char* source = std::getenv("HF_SOURCE_DIR")) engine::Content::SetRoot(std::string(source) + "/content");
        if (dataDir.empty()) {
            temp_ = std::make_unique<engine::TempDir>("hoverfire-pilot");
            dataDir = temp_->path();
        }
        options.dataDir = dataDir;
        options.headless = true;
        options.seed = 1;
        // The consent endpoint's reply stands in for the network: outside the consent region,
        // unless a test asks otherwise (ApplySimulationFlags again before Boot).
        const std::string_view reply = "--sim-consent-reply={\"is_request_in_eea_or_unknown\": false}";
        sdk::ApplySimulationFlags(std::span<const std::string_view>(&reply, 1));
        world = std::make_unique<engine::World>();
        world->SetDriver(std::make_unique<engine::StepDriver>(kFrame));
    }
    ~GamePilot() {
        world.reset();
        boot_.reset();
        ResetProcessState();
    }
    GamePilot(const GamePilot&) = delete;
    GamePilot& operator=(const GamePilot&) = delete;

    static constexpr float kFrame = 1.0f / 60.0f;

    // The real start-up: the splash scene is loaded on return.
    bool Boot() {
        boot_ = std::make_unique<Startup::GameBootstrap>(options);
        return boot_->Boot(*world);
    }

    // Ends the run as the program does when it closes: the quit hooks save the stores.
    void Quit() {
        world->NotifyApplicationQuit();
        engine::PlayerPrefs::Save();
    }

    const std::string& dataDir() const { return options.dataDir; }
    std::string scene() const { return world->activeSceneName(); }
    double gameTime() const { return world->time().time; }
    long long frames() const { return frames_; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    void Step() {
        world->Step();
        ++frames_;
    }
    // Frames until DONE holds (checked after each frame), at most MAXFRAMES; whether it held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    bool RunUntilScene(std::string_view name, int maxFrames) {
        return RunUntil([&] { return world->activeSceneName() == name; }, maxFrames);
    }

    // As if the player had answered the consent popup on an earlier launch (call after Boot,
    // before the first frame): the splash then runs without waiting for the player.
    void ConsentGivenEarlier() { AdSettings::AdZelHelpers::SetAdConsent(true); }

    static constexpr const char* kConsentAgree = "SplashCanvas/ConsentPopup/Content/AgreeButton";
    // Frames until the game scene is open, answering the consent popup (agree) as a player on a
    // first launch does; whether the game scene opened within MAXFRAMES. CONSENTANSWERED (when
    // given) tells whether the popup was there to answer.
    bool PlayToGame(int maxFrames, bool* consentAnswered = nullptr) {
        if (consentAnswered) *consentAnswered = false;
        for (int i = 0; i < maxFrames; ++i) {
            if (world->activeSceneName() == "Game") return true;
            if (world->activeSceneName() == "Init" && FindButton(kConsentAgree)) {
                if (consentAnswered) *consentAnswered = true;
                Press(kConsentAgree);
                continue;
            }
            Step();
        }
        return world->activeSceneName() == "Game";
    }

    // The button (or any selectable) at PATH when a person could press it: active,
    // interactable and drawn at its full size (not still growing in), or nullptr.
    engine::ui::Selectable* FindButton(std::string_view path) const {
        engine::GameObject* go = world->Find(path);
        if (!go || !go->activeInHierarchy() || !FullSize(*go)) return nullptr;
        auto* button = go->GetComponent<engine::ui::Selectable>();
        return button && button->IsInteractable() ? button : nullptr;
    }
    static bool FullSize(const engine::GameObject& go) {
        for (const engine::Transform* t = &go.transform(); t; t = t->parent()) {
            const engine::Vector3 s = t->localScale();
            if (s.x < 0.999f || s.y < 0.999f) return false;
        }
        return true;
    }
    // Taps the middle of the control at PATH (a button, a switch): down in one frame, up in the
    // next. False (with a test failure naming it) when there is no active control there, or it
    // is a button that does not take presses.
    // After the victory popup's continue: a filling loot box shows its popup first; its continue
    // (or, for a full box, its no-thanks) goes on. True once the level map's continue button shows.
    bool ContinueToTheMap(int maxFrames) {
        static constexpr std::string_view kMapContinue = "Progression/MapCanvas/LevelMap/Hud/Continue";
        static constexpr std::string_view kBoxContinue = "Economy/LootBox/Content/DefaultButtons/Continue";
        static constexpr std::string_view kBoxNoThanks = "Economy/LootBox/Content/AdButtons/NoThanks";
        for (int i = 0; i < maxFrames; ++i) {
            if (FindButton(kMapContinue)) return true;
            if (FindButton(kBoxContinue)) Press(kBoxContinue);
            else if (FindButton(kBoxNoThanks)) Press(kBoxNoThanks);
            else Step();
        }
        return FindButton(kMapContinue) != nullptr;
    }
    bool Press(std::string_view path) {
        engine::GameObject* go = world->Find(path);
        engine::ui::RectTransform* rect = go && go->activeInHierarchy() ? engine::ui::RectOf(*go) : nullptr;
        auto* button = go ? go->GetComponent<engine::ui::Selectable>() : nullptr;
        if (!rect || !FullSize(*go) || (button && !button->IsInteractable())) {
            ADD_FAILURE() << "no active control at " << path;
            return false;
        }
        const engine::Rect r = rect->screenRect();
        const engine::Vector2 middle(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
        engine::InputSystem& input = engine::AttachInput(*world);
        input.PointerDown(middle);
        Step();
        input.PointerUp(middle);
        Step();
        return true;
    }

    Startup::CommandLine options;
    std::unique_ptr<engine::World> world;

private:
    // Everything that lives per process and that a new run of the program would find fresh.
    static void ResetProcessState() {
        // Every singleton kind the two scenes make or find; a new run finds none of them.
        Managers::SplashUIManager::ResetForTests();
        Managers::GameManager::ResetForTests();
        Managers::UIManager::ResetForTests();
        Kalmora::Core::SplashUIModule::ResetForTests();
        Kalmora::Core::UIModule::ResetForTests();
        Managers::AppManager::ResetForTests();
        Managers::AudioManager::ResetForTests();
        Managers::LocalizationManager::ResetForTests();
        Managers::NotificationManager::ResetForTests();
        Drevik::Runtime::Drevik::ResetForTests();
        AnalyticControl::ResetForTests();
        Controls::AttribZelControl::ResetForTests();
        Controls::AdControls::ResetForTests();
        Managers::AdManager::ResetForTests();
        Controls::ShopControls::ResetForTests();
        Managers::OfferWallManager::ResetForTests();
        Managers::LootBoxManager::ResetForTests();
        Managers::CoinsManager::ResetForTests();
        Managers::InventoryManager::ResetForTests();
        Managers::ItemManager::ResetForTests();
        Managers::ShopManager::ResetForTests();
        Managers::RankManager::ResetForTests();
        Managers::MissionBoxManager::ResetForTests();
        Managers::LevelManager::ResetForTests();
        Behaviours::LevelBehaviour::ResetForTests();
        Controls::ZoomControl::ResetForTests();
        Controller::EnemyCarController::ResetForTests();
        Managers::EnemyManager::ResetForTests();
        Managers::TutorialManager::ResetForTests();
        Utilities::ObjectPool::ResetForTests();
        sdk::ResetSimulationFlags();
        engine::Application::Reset();
        engine::log::ResetErrorCount();
    }

    std::unique_ptr<engine::TempDir> temp_;
    std::unique_ptr<Startup::GameBootstrap> boot_;
    long long frames_ = 0;
};

}  // namespace hf::test
