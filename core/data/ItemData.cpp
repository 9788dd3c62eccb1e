/*
 * Registers the catalogue fields that weapon, armour and offer records inherit; the texts are the
 * names under which content supplies values, so renaming a member must leave its text unchanged.
 */
#include "core/data/ItemData.h"

#include "engine/data/Registry.h"

namespace Datas {

void ItemData::Reflect(engine::Registry& registry) {
    registry.Record<ItemData>("Datas.ItemData")
        .Field("itemType", &ItemData::itemType)
        .Field("dataType", &ItemData::dataType)
        .Field("id", &ItemData::id)
        .Field("itemName", &ItemData::itemName)
        .Field("texture", &ItemData::texture)
        .Field("consumable", &ItemData::consumable)
        .Field("rewardValue", &ItemData::rewardValue)
        .Field("iapPurchaseMoney", &ItemData::iapPurchaseMoney)
        .Field("thumbnail", &ItemData::thumbnail);
}

}  // namespace Datas
