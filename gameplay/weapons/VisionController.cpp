/*
 * Switches two groups of image effects to match the loaded level's vision mode. OnEnable
 * subscribes OnLevelLoaded to the level manager's event and OnDisable removes it, while Start
 * calls it once directly. ShowsThermal and ShowsNight decide one group each, so a mode that passes
 * neither turns both off.
 */
#include "gameplay/weapons/VisionController.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/data/Registry.h"
#include "engine/render/ImageEffect.h"
#include "gameplay/levels/LevelBehaviour.h"
#include "gameplay/levels/LevelManager.h"

namespace Controller {

void VisionController::Reflect(engine::Registry& registry) {
    registry.Component<VisionController>("Controller.VisionController")
        .Field("listVision", &VisionController::listVision)
        .Field("TrijiconThermal", &VisionController::TrijiconThermal)
        .Field("VulcanMgNight", &VisionController::VulcanMgNight);
}

bool VisionController::ShowsThermal(Items::Visions vision) { return vision == Items::Visions::TrijiconThermal; }

bool VisionController::ShowsNight(Items::Visions vision) {
    return vision == Items::Visions::NightDefaultMode || vision == Items::Visions::VulcanMGNight;
}

void VisionController::ShowVision(Items::Visions vision) {
    auto show = [](const std::vector<engine::Ref<engine::ImageEffect>>& effects, bool state) {
        for (const auto& effect : effects)
            if (effect) effect->set_enabled(state);
    };
    // Both groups are set on every call, so nothing stays on from the previous mode. An effect
    // listed in both ends up with the night group's state, which is applied last.
    show(TrijiconThermal, ShowsThermal(vision));
    show(VulcanMgNight, ShowsNight(vision));
}

void VisionController::OnLevelLoaded() {
    // Looked up rather than asked of the singleton, which would make a level manager where the
    // scene has none.
    const auto* manager = world().FindObjectOfType<Managers::LevelManager>();
    const Behaviours::LevelBehaviour* level = manager ? manager->CurrentLevel.get() : nullptr;
    // Without a level the effects keep their present state.
    if (level) ShowVision(level->levelVision);
}

// OnEnable and OnDisable both build their delegate here, so Remove gets the same object and method
// as Add.
engine::Delegate<> VisionController::LevelLoadedHandler() {
    return engine::Delegate<>(this, &VisionController::OnLevelLoaded);
}

void VisionController::OnEnable() { Managers::LevelManager::LevelLoaded.Add(LevelLoadedHandler()); }

void VisionController::Start() {
    // Appends, so entries already in listVision stay ahead of these.
    listVision.insert(listVision.end(), TrijiconThermal.begin(), TrijiconThermal.end());
    listVision.insert(listVision.end(), VulcanMgNight.begin(), VulcanMgNight.end());
    OnLevelLoaded();
}

void VisionController::OnDisable() { Managers::LevelManager::LevelLoaded.Remove(LevelLoadedHandler()); }

}  // namespace Controller
