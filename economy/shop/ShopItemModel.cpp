/*
 * Registers the catalogue entry as a plain record; the field names given here are the ones
 * authored shop records must use, so renaming one breaks that link.
 */
#include "economy/shop/ShopItemModel.h"

#include "core/data/ItemData.h"
#include "engine/data/Registry.h"

namespace Models {

void ShopItemModel::Reflect(engine::Registry& registry) {
    registry.Record<ShopItemModel>("Models.ShopItemModel")
        .Field("item", &ShopItemModel::item)
        .Field("cost", &ShopItemModel::cost)
        .Field("rewardAdCount", &ShopItemModel::rewardAdCount)
        .Field("showLevelId", &ShopItemModel::showLevelId)
        .Field("category", &ShopItemModel::category);
}

}  // namespace Models
