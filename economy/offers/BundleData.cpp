/*
 * Describes the store-pack types to the registry and builds the catalogue entries that point at
 * them. The pack kinds register BundleData as their base, so its product type, product id, money
 * and picture are listed once. Screens later tell the kinds apart by the record's C++ type, not by
 * a field.
 */
#include "economy/offers/BundleData.h"

#include "core/data/ArmorItem.h"
#include "core/data/WeaponItem.h"
#include "economy/offers/BundleGroupItem.h"
#include "economy/offers/BundleItem.h"
#include "economy/offers/BundleItemModel.h"
#include "economy/offers/BundleSingleItem.h"
#include "engine/data/Registry.h"

namespace Datas {

void BundleData::Reflect(engine::Registry& registry) {
    // The quoted names are separate from the C++ enumerators, so renaming an enumerator leaves the
    // registered name as it is.
    registry.Enum<Purchasing::ProductType>("Purchasing.ProductType",
                                           {{"Consumable", Purchasing::ProductType::Consumable},
                                            {"NonConsumable", Purchasing::ProductType::NonConsumable},
                                            {"Subscription", Purchasing::ProductType::Subscription}});
    registry.Record<BundleData>("Datas.BundleData")
        .Field("type", &BundleData::type)
        .Field("purchaseID", &BundleData::purchaseID)
        .Field("inGameMoney", &BundleData::inGameMoney)
        .Field("thumbnail", &BundleData::thumbnail);
}

}  // namespace Datas

namespace Items {

void BundleGroupItem::Reflect(engine::Registry& registry) {
    registry.Record<BundleGroupItem>("Items.BundleGroupItem")
        .Base<Datas::BundleData>()
        .Field("weaponData", &BundleGroupItem::weaponData)
        .Field("ArmorData", &BundleGroupItem::ArmorData);
}

void BundleSingleItem::Reflect(engine::Registry& registry) {
    // A currency pack adds no fields; its type alone makes the popup show it as a row instead of a
    // card.
    registry.Record<BundleSingleItem>("Items.BundleSingleItem").Base<Datas::BundleData>();
}

void BundleItem::Reflect(engine::Registry& registry) {
    registry.Record<BundleItem>("Items.BundleItem").Base<Datas::BundleData>();
}

}  // namespace Items

namespace Models {

// Keeps the address of the pack, not a copy, so the record must outlive this entry. Title, cost
// and the no-ads flag keep their defaults.
BundleItemModel::BundleItemModel(const Items::BundleGroupItem& pack) : bundle(&pack) {}
BundleItemModel::BundleItemModel(const Items::BundleSingleItem& pack) : bundle(&pack) {}

void BundleItemModel::Reflect(engine::Registry& registry) {
    registry.Record<BundleItemModel>("Models.BundleItemModel")
        .Field("bundle", &BundleItemModel::bundle)
        .Field("titleName", &BundleItemModel::titleName)
        .Field("cost", &BundleItemModel::cost)
        .Field("noAdsState", &BundleItemModel::noAdsState);
}

}  // namespace Models
