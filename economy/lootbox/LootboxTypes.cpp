/*
 * Registers the loot-box manager, behaviour, view and view model with the engine's registry in one
 * call, so a single function has to be extended when another loot-box type is reflected.
 */
#include "economy/lootbox/LootboxTypes.h"

#include "economy/lootbox/LootBoxBehaviour.h"
#include "economy/lootbox/LootBoxManager.h"
#include "economy/lootbox/LootBoxView.h"
#include "economy/lootbox/LootBoxViewModel.h"
#include "engine/data/Registry.h"

namespace Registration {

void RegisterLootboxTypes(engine::Registry& registry) {
    Managers::LootBoxManager::Reflect(registry);
    Behaviours::LootBoxBehaviour::Reflect(registry);
    Views::LootBoxView::Reflect(registry);
    ViewModels::LootBoxViewModel::Reflect(registry);
}

}  // namespace Registration
