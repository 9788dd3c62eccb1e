/*
 * Looks up an item kind's settings in a map filled through reflection; the returned pointer refers
 * into that map and lasts only as long as its row.
 */
#include "economy/shop/ItemManager.h"

#include "engine/data/Registry.h"

namespace Managers {

void ItemManager::Reflect(engine::Registry& registry) {
    registry.Component<ItemManager>("Managers.ItemManager").Field("itemSettings", &ItemManager::itemSettings);
}

const Items::ItemSettings* ItemManager::GetItemSettings(Enumerations::ItemType itemType) const {
    auto it = itemSettings.find(itemType);
    return it == itemSettings.end() ? nullptr : &it->second;
}

}  // namespace Managers
