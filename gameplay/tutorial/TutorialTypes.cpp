/*
 * Registers the tutorial manager and the sniper overlay with the engine's registry, so that both
 * can be created from data.
 */
#include "gameplay/tutorial/TutorialTypes.h"

#include "engine/data/Registry.h"
#include "gameplay/tutorial/SniperTutorialBehaviour.h"
#include "gameplay/tutorial/TutorialManager.h"

namespace Registration {

void RegisterTutorialTypes(engine::Registry& registry) {
    Managers::TutorialManager::Reflect(registry);
    Behaviours::Tutorial::SniperTutorialBehaviour::Reflect(registry);
}

}  // namespace Registration
