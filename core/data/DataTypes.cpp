/*
 * Describes the item and league data types to the engine registry. RegisterDataTypes is the only
 * entry point: it registers the enumerations through the file-local RegisterEnums, then calls the
 * static Reflect of each record class. The order of these calls follows the dependencies between
 * types, so a new type goes after the types it names. No state is kept here; all results live in
 * the registry.
 */
#include "core/data/DataTypes.h"

#include "core/data/ArmorItem.h"
#include "core/data/ItemData.h"
#include "core/data/ItemSettings.h"
#include "core/data/ItemType.h"
#include "core/data/LeagueData.h"
#include "core/data/LeagueItem.h"
#include "core/data/OfferItem.h"
#include "core/data/ShopItemCategory.h"
#include "core/data/WeaponItem.h"
#include "core/data/WeaponType.h"
#include "engine/data/Registry.h"

namespace Datas {

namespace {

// The name and value pairs are written by hand, so a new enumerator needs its own pair here before
// content can refer to it by name.
void RegisterEnums(engine::Registry& registry) {
    registry.Enum<Type>("Datas.Type", {
        {"gameItem", Type::gameItem},
        {"purchaseItem", Type::purchaseItem},
        {"adItem", Type::adItem},
        {"diamondItem", Type::diamondItem},
    });
    registry.Enum<dataType>("Datas.dataType", {
        {"Helicopter", dataType::Helicopter},
        {"Sniper", dataType::Sniper},
        {"Grenade", dataType::Grenade},
        {"Assault", dataType::Assault},
        {"Machine", dataType::Machine},
        {"Cockpit", dataType::Cockpit},
    });
    registry.Enum<Items::Visions>("Items.Visions", {
        {"Default", Items::Visions::Default},
        {"NightDefaultMode", Items::Visions::NightDefaultMode},
        {"TrijiconThermal", Items::Visions::TrijiconThermal},
        {"VulcanMGNight", Items::Visions::VulcanMGNight},
        {"HighLightMode", Items::Visions::HighLightMode},
    });
    // The offerType field of Items.OfferItem has this type, so this entry must precede
    // OfferItem::Reflect.
    registry.Enum<Items::OfferType>("Items.OfferType", {
        {"defeatOffer", Items::OfferType::defeatOffer},
        {"victoryOffer", Items::OfferType::victoryOffer},
        {"adOffer", Items::OfferType::adOffer},
        {"moneyBoxOffer", Items::OfferType::moneyBoxOffer},
    });
    using Enumerations::ShopItemCategory;
    registry.Enum<ShopItemCategory>("Enumerations.ShopItemCategory", {
        {"AssaultGun", ShopItemCategory::AssaultGun},
        {"SniperGun", ShopItemCategory::SniperGun},
        {"GrenadeGun", ShopItemCategory::GrenadeGun},
        {"MachineGun", ShopItemCategory::MachineGun},
        {"Armor", ShopItemCategory::Armor},
        {"CockpitRocketGun", ShopItemCategory::CockpitRocketGun},
        {"CockpitMachineGun", ShopItemCategory::CockpitMachineGun},
    });
    using Enumerations::ItemType;
    // The numbers agree with ShopItemCategory, but the last two names do not: value 5 is
    // CockpitRocket here and CockpitRocketGun there. A name from one enumeration is therefore not
    // interchangeable with the other.
    registry.Enum<ItemType>("Enumerations.ItemType", {
        {"AssaultGun", ItemType::AssaultGun},
        {"SniperGun", ItemType::SniperGun},
        {"GrenadeGun", ItemType::GrenadeGun},
        {"MachineGun", ItemType::MachineGun},
        {"Armor", ItemType::Armor},
        {"CockpitRocket", ItemType::CockpitRocket},
        {"CockpitMachine", ItemType::CockpitMachine},
    });
    using Behaviours::WeaponType;
    registry.Enum<WeaponType>("Behaviours.WeaponType", {
        {"AssaultRifle", WeaponType::AssaultRifle},
        {"SniperRifle", WeaponType::SniperRifle},
        {"GrenadeLauncher", WeaponType::GrenadeLauncher},
        {"MachineGun", WeaponType::MachineGun},
        {"CockpitRocket", WeaponType::CockpitRocket},
        {"CockpitMachine", WeaponType::CockpitMachine},
        {"Default", WeaponType::Default},
    });
}

}  // namespace

void RegisterDataTypes(engine::Registry& registry) {
    // Enumerations first: the records' fields name them.
    RegisterEnums(registry);
    // A base record before the records derived from it.
    ItemData::Reflect(registry);
    Items::WeaponItem::Reflect(registry);
    Items::ArmorItem::Reflect(registry);
    Items::OfferItem::Reflect(registry);
    LeagueData::Reflect(registry);
    // Names Datas.LeagueData as its base, so it must stay below the LeagueData line.
    Items::LeagueItem::Reflect(registry);
    // A plain record without a base, so its place among the records is free.
    Items::ItemSettings::Reflect(registry);
}

}  // namespace Datas
