#include "gameplay/levels/EndOfLine.h"

#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "gameplay/levels/LevelBehaviour.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/player/PlayerController.h"

namespace Controller {

void EndOfLine::Reflect(engine::Registry& registry) {
    registry.Component<EndOfLine>("Controller.EndOfLine");
}

void EndOfLine::OnTriggerEnter(engine::Collider& other) {
    // The helicopter carries the player controller on the object of its collider or above it;
    // bullets, shells and debris do not.
    if (!other.GetComponentInParent<PlayerController>()) return;
    auto manager = Managers::LevelManager::Instance();
    if (!manager) return;
    if (Behaviours::LevelBehaviour* level = manager->CurrentLevel.get())
        level->LevelCompleteState(false, 0.0f, "endoflinetrigger");
}

}  // namespace Controller
