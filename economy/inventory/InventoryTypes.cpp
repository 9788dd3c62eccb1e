#include "economy/inventory/InventoryTypes.h"

#include "economy/inventory/InventoryManager.h"
#include "engine/data/Registry.h"

namespace Registration {

void RegisterInventoryTypes(engine::Registry& registry) {
    Managers::InventoryManager::Reflect(registry);
}

}  // namespace Registration
