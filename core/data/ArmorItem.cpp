/*
 * Binds the armour fields to the names that content uses, on top of the fields inherited from
 * Datas::ItemData.
 */
#include "core/data/ArmorItem.h"

#include "engine/data/Registry.h"

namespace Items {

void ArmorItem::Reflect(engine::Registry& registry) {
    registry.Record<ArmorItem>("Items.ArmorItem")
        .Base<Datas::ItemData>()
        .Field("helicopterHealth", &ArmorItem::helicopterHealth)
        .Field("heliSpeed", &ArmorItem::heliSpeed);
}

}  // namespace Items
