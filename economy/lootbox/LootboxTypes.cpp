#include "economy/lootbox/LootboxTypes.h"

#include "economy/lootbox/LootBoxManager.h"
#include "engine/data/Registry.h"

namespace Registration {

void RegisterLootboxTypes(engine::Registry& registry) {
    Managers::LootBoxManager::Reflect(registry);
}

}  // namespace Registration
