#include "economy/inventory/InventoryTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterInventoryTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
