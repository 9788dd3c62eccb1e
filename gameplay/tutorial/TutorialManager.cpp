/*
 * Creates the tutorial overlay that belongs to the level being played and starts it.
 * OnLevelLoadedTutorial can be called directly or, after Initialize, by the LevelLoaded event. An
 * overlay's Dispose calls NotInitialize, so replacing an old overlay also ends that subscription.
 */
#include "gameplay/tutorial/TutorialManager.h"

#include "core/data/PlayerData.h"
#include "core/flow/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/tutorial/SniperTutorialBehaviour.h"
#include "gameplay/tutorial/TutorialBaseBehaviour.h"

namespace Managers {

void TutorialManager::Reflect(engine::Registry& registry) {
    registry.Component<TutorialManager>("Managers.TutorialManager")
        .Field("tutorials", &TutorialManager::tutorials)
        .Method("OnLevelLoadedTutorial", &TutorialManager::OnLevelLoadedTutorial);
}

void TutorialManager::OnLevelLoadedTutorial() {
    // Uses find because indexing the map would insert an empty template for a level that has none.
    // Leaving here also keeps an overlay that is already on screen.
    const auto entry = tutorials.find(Datas::PlayerData::LastPlayedLevel());
    if (entry == tutorials.end()) return;
    // The overlay still on screen (its group not cleared yet) makes way for the new one.
    if (auto& shown = Behaviours::Tutorial::SniperTutorialBehaviour::sniperTutorial) shown->Dispose();
    // Stays null without a UI manager or in-game panel, and the overlay is then created with no
    // parent given.
    engine::Transform* panel = nullptr;
    if (auto ui = UIManager::Instance(); ui && ui->InGamePanel) panel = ui->InGamePanel.get();
    engine::GameObject* overlay = engine::Instantiate(entry->second, panel);
    if (!overlay) {
        engine::log::Error("TutorialManager: the tutorial of level " + std::to_string(entry->first) + " ('" +
                           entry->second.path + "') does not load");
        return;
    }
    auto* tutorial = overlay->GetComponent<Behaviours::Tutorial::TutorialBaseBehaviour>();
    if (!tutorial) {
        engine::log::Error("TutorialManager: '" + entry->second.path + "' has no tutorial overlay");
        // Removes the object just created, which would otherwise stay on the panel with nothing to
        // run or dispose of it.
        engine::Destroy(*overlay);
        return;
    }
    // Subscribes the overlay's steps; from here on it runs by itself.
    tutorial->Initialize();
}

void TutorialManager::Initialize() {
    LevelManager::LevelLoaded.Add(engine::Delegate<>(this, &TutorialManager::OnLevelLoadedTutorial));
}

void TutorialManager::NotInitialize() {
    LevelManager::LevelLoaded.Remove(engine::Delegate<>(this, &TutorialManager::OnLevelLoadedTutorial));
}

}  // namespace Managers
