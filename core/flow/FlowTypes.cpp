/*
 * Passes one registry to the three flow components, which register themselves; a new component
 * needs its own call here.
 */
#include "core/flow/FlowTypes.h"

#include "core/flow/GameManager.h"
#include "core/flow/SettingsShortcut.h"
#include "core/flow/UIManager.h"
#include "engine/data/Registry.h"

namespace Registration {

void RegisterFlowTypes(engine::Registry& registry) {
    Managers::GameManager::Reflect(registry);
    Managers::UIManager::Reflect(registry);
    Managers::SettingsShortcut::Reflect(registry);
}

}  // namespace Registration
