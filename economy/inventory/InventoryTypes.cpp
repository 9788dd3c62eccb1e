#include "economy/inventory/InventoryTypes.h"

#include "economy/inventory/CoinsManager.h"
#include "economy/inventory/InventoryManager.h"
#include "engine/data/Registry.h"

namespace Registration {

void RegisterInventoryTypes(engine::Registry& registry) {
    Managers::InventoryManager::Reflect(registry);
    Managers::CoinsManager::Reflect(registry);
}

}  // namespace Registration
