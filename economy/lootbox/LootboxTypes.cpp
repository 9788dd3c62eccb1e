#include "economy/lootbox/LootboxTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterLootboxTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
