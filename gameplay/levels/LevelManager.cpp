#include "gameplay/levels/LevelManager.h"

#include "core/data/PlayerData.h"
#include "core/media/LocalizationManager.h"
#include "core/flow/UIManager.h"
#include "core/ui/UIModule.h"
#include "core/util/ListExtensions.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "gameplay/hud/TopBarViewModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/kits/WaypointMover.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "gameplay/levels/LevelBehaviour.h"
#include "gameplay/player/PlayerController.h"

namespace Managers {

namespace {
constexpr const char* kLevelFolder = "LevelPrefabs/";
constexpr float kPhysicsStep = 0.02f;
}  // namespace

void LevelManager::Reflect(engine::Registry& registry) {
    registry.Component<LevelManager>("Managers.LevelManager")
        .Field("environmentLight", &LevelManager::environmentLight)
        .Field("skyDome", &LevelManager::skyDome)
        .Field("levelNameList", &LevelManager::levelNameList)
        .Field("loopedLevelNameList", &LevelManager::loopedLevelNameList)
        .Field("Timer", &LevelManager::Timer)
        .Method("LoadLevel", &LevelManager::LoadLevel)
        .Method("DisposeLevel", &LevelManager::DisposeLevel)
        .Method("ResumeLevel", &LevelManager::ResumeLevel);
}

std::string LevelManager::LevelNameFor(int levelIndex) const {
    const std::string* name = Extensions::ListExtensions::GetLooped(levelNameList, loopedLevelNameList, levelIndex);
    return name ? *name : std::string{};
}

// The order matters: the level must be set up (covers on the path, cover counts) before anyone
// hears LevelLoaded, and the timer is set last so that a level whose set-up failed halfway never
// starts counting down with a stale time.
void LevelManager::LoadLevel() {
    if (CurrentLevel) DisposeLevel();

    const int index = Datas::PlayerData::LastPlayedLevel();
    const std::string name = LevelNameFor(index);
    if (name.empty()) {
        engine::log::Error("[LevelManager]: no level names are listed; nothing to load for level index " +
                           std::to_string(index));
        return;
    }
    std::string error;
    const engine::Template* level = engine::Resources::TryLoadTemplate(kLevelFolder + name, &error);
    if (!level) {
        engine::log::Error("[LevelManager]: level '" + name + "' cannot be loaded: " + error);
        return;
    }
    engine::GameObject* instance = engine::Instantiate(*level);
    Behaviours::LevelBehaviour* root = instance ? instance->GetComponent<Behaviours::LevelBehaviour>() : nullptr;
    if (!root) {
        engine::log::Error("[LevelManager]: level '" + name + "' has no level root at its top");
        if (instance) world().Destroy(*instance);
        return;
    }
    CurrentLevel = root;
    if (!instance->activeInHierarchy()) instance->SetActive(true);

    root->LevelInitiate();
    ShowPlayPanels(true);
    engine::Time::set_fixedDeltaTime(kPhysicsStep);
    root->Completed.Add(engine::Delegate<bool>(this, &LevelManager::CurrentLevelOnCompleted));
    if (!LevelLoaded.empty()) LevelLoaded.Invoke();
    Timer = root->LevelTime + Datas::PlayerData::PlayerTime();
}

// The screen manager's in-game panel and the top bar's shop button, while a level is played.
void LevelManager::ShowPlayPanels(bool shown) {
    if (const auto* ui = world().FindObjectOfType<UIManager>())
        if (engine::ui::RectTransform* panel = ui->InGamePanel.get()) panel->gameObject().SetActive(shown);
    if (auto module = Kalmora::Core::UIModule::Instance())
        if (auto bar = module->Get<ViewModels::TopBarViewModel>())
            if (Views::TopBarView* view = bar->View())
                if (engine::ui::Button* shop = view->moneyIndicatorShopButton.get()) shop->gameObject().SetActive(shown);
}

void LevelManager::DisposeLevel() {
    if (Controller::PlayerController* player = Controller::PlayerController::player.get())
        if (auto* mover = player->GetComponent<engine::WaypointMover>()) mover->Restart();
    if (Behaviours::LevelBehaviour* level = CurrentLevel.get()) world().Destroy(level->gameObject());
}

void LevelManager::CurrentLevelOnCompleted(bool success) {
    if (Behaviours::LevelBehaviour* level = CurrentLevel.get())
        level->Completed.Remove(engine::Delegate<bool>(this, &LevelManager::CurrentLevelOnCompleted));
    ShowPlayPanels(false);
    if (!LevelCompleted.empty()) LevelCompleted.Invoke(Models::LevelFinishedArgs{success});
}

void LevelManager::ResumeLevel() {
    if (Behaviours::LevelBehaviour* level = CurrentLevel.get())
        level->Completed.Add(engine::Delegate<bool>(this, &LevelManager::CurrentLevelOnCompleted));
}

std::string LevelManager::GetlevelText(int level) {
    std::string word = "Level";
    if (auto localization = LocalizationManager::Instance()) word = localization->GetLocalizationString("Level");
    return word + " " + std::to_string(level);
}

// The time-out is reported on every frame the timer stays at or below 0; only the first report
// can end the level (the level manager leaves the level's Completed at the first result). A level
// that was disposed reads as empty here, so the timer never calls into a destroyed level.
void LevelManager::Update() {
    if (Timer > 0.0f) {
        Timer -= engine::Time::deltaTime();
        return;
    }
    if (Behaviours::LevelBehaviour* level = CurrentLevel.get()) level->LevelCompleteState(false, 0.0f, "time");
}

}  // namespace Managers
