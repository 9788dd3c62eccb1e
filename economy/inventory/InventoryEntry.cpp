/*
 * Registers the owned-item record, whose two field names are also the keys in the saved JSON.
 */
#include "economy/inventory/InventoryEntry.h"

#include "engine/data/Registry.h"

namespace Models {

void InventoryEntry::Reflect(engine::Registry& registry) {
    registry.Record<InventoryEntry>("Models.InventoryEntry")
        .Field("itemId", &InventoryEntry::itemId)
        .Field("quantity", &InventoryEntry::quantity);
}

}  // namespace Models
