/*
 * Runs the shop's catalogue, purchases and selection. Initialize copies the authored entries into
 * entries_ and builds the lists that Search and BundleSearch filter and sort, so it has to run
 * before Find or the searches give results. Buying charges PlayerData, adds the item to the
 * inventory and raises ItemUnlocked; selecting writes the chosen id and its stats to PlayerData
 * and raises ItemSelected. Ownership is asked of the inventory and selection of PlayerData at
 * every query.
 */
#include "economy/shop/ShopManager.h"

#include <algorithm>

#include "core/data/ArmorItem.h"
#include "core/data/ItemData.h"
#include "core/data/PlayerData.h"
#include "core/data/WeaponItem.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/offers/BundleGroupItem.h"
#include "economy/offers/BundleItemModel.h"
#include "engine/core/Log.h"
#include "progression/results/TopBar.h"
#include "engine/data/Registry.h"

namespace Managers {

namespace {

using Datas::PlayerData;
using Enumerations::ShopItemCategory;

// The selection property of each category, read and written.
struct Selection {
    // Plain function pointers to static PlayerData accessors, so one code path serves every
    // category.
    std::string (*get)();
    void (*set)(std::string_view);
    // The kind's clip property; nullptr for armour.
    void (*setAmmo)(int);
};

// The table rows are function-local statics, so the returned pointer stays valid; a value outside
// the listed categories gives nullptr, which callers must check.
const Selection* SelectionOf(ShopItemCategory category) {
    static const Selection kAssault{&PlayerData::SelectedAssaultWeapon, &PlayerData::SetSelectedAssaultWeapon,
                                    &PlayerData::SetAssaultAmmo};
    static const Selection kSniper{&PlayerData::SelectedSniperWeapon, &PlayerData::SetSelectedSniperWeapon,
                                   &PlayerData::SetSniperAmmo};
    static const Selection kGrenade{&PlayerData::SelectedGrenadeLauncher, &PlayerData::SetSelectedGrenadeLauncher,
                                    &PlayerData::SetGrenadeAmmo};
    static const Selection kMachine{&PlayerData::SelectedMachineGunWeapon, &PlayerData::SetSelectedMachineGunWeapon,
                                    &PlayerData::SetMachineGunAmmo};
    static const Selection kArmor{&PlayerData::SelectedArmor, &PlayerData::SetSelectedArmor, nullptr};
    static const Selection kRocket{&PlayerData::SelectedCockpitRocketWeapon,
                                   &PlayerData::SetSelectedCockpitRocketWeapon, &PlayerData::SetCockpitRocketAmmo};
    static const Selection kCockpitMachine{&PlayerData::SelectedCockpitMachineWeapon,
                                           &PlayerData::SetSelectedCockpitMachineWeapon,
                                           &PlayerData::SetCockpitMachineAmmo};
    switch (category) {
        case ShopItemCategory::AssaultGun: return &kAssault;
        case ShopItemCategory::SniperGun: return &kSniper;
        case ShopItemCategory::GrenadeGun: return &kGrenade;
        case ShopItemCategory::MachineGun: return &kMachine;
        case ShopItemCategory::Armor: return &kArmor;
        case ShopItemCategory::CockpitRocketGun: return &kRocket;
        case ShopItemCategory::CockpitMachineGun: return &kCockpitMachine;
    }
    return nullptr;
}

// Without an inventory manager everything counts as not owned.
int OwnedQuantity(std::string_view id) {
    auto inventory = InventoryManager::Instance();
    return inventory ? inventory->GetQuantity(id) : 0;
}

}  // namespace

void ShopManager::Reflect(engine::Registry& registry) {
    registry.Component<ShopManager>("Managers.ShopManager")
        .Field("defaultAssaultWeaponId", &ShopManager::defaultAssaultWeaponId)
        .Field("defaultSniperWeaponId", &ShopManager::defaultSniperWeaponId)
        .Field("defaultGrenadeWeaponId", &ShopManager::defaultGrenadeWeaponId)
        .Field("defaultMachineGunWeaponId", &ShopManager::defaultMachineGunWeaponId)
        .Field("defaultCockpitRocketWeaponId", &ShopManager::defaultCockpitRocketWeaponId)
        .Field("defaultCockpitMachineWeaponId", &ShopManager::defaultCockpitMachineWeaponId)
        .Field("defaultArmorId", &ShopManager::defaultArmorId)
        .Field("shopEntries", &ShopManager::shopEntries)
        .Field("bundleEntries", &ShopManager::bundleEntries);
}

void ShopManager::Initialize() {
    // Fresh copies every scene start: rewardAdCount starts at 0 and the revealed marks are cleared.
    entries_.clear();
    // These lists point into entries_, so they must be emptied whenever it is; old pointers would
    // dangle.
    weaponItemList.clear();
    armorItemList.clear();
    bundleList.clear();
    for (const auto& [id, entry] : shopEntries) {
        if (!entry) continue;
        // The lists below keep the address of this copy while more entries are added, so entries_
        // must be a container whose elements do not move, as in std::map.
        Models::ShopItemModel& copy = entries_[id] = *entry;
        copy.rewardAdCount = 0;
        // An entry without a record can still be found by id, but it joins neither list and so
        // never shows up in Search.
        if (!copy.item) continue;
        if (dynamic_cast<Items::WeaponItem*>(copy.item)) weaponItemList.push_back(&copy);
        else if (dynamic_cast<Items::ArmorItem*>(copy.item)) armorItemList.push_back(&copy);
        // Clears the flag on the shared item record, not on the copy, so everyone holding that
        // record sees it hidden again.
        copy.item->consumable = false;
    }
    for (const auto& [id, pack] : bundleEntries)
        if (pack) bundleList.push_back(pack);

    // The catalogue is already filled here, so lookups keep working after this failure; what is
    // skipped is the starting grant.
    if (!Find(defaultAssaultWeaponId) || !Find(defaultSniperWeaponId)) {
        engine::log::Error("[Shop Manager] Default item is invalid! Initialization failed...");
        return;
    }
    // Owning the default sniper marks the grant as done. Without this check every start would add
    // the items again and put the player's selection back to the defaults.
    if (OwnedQuantity(defaultSniperWeaponId) > 0) return;  // granted on an earlier start
    if (auto inventory = InventoryManager::Instance()) {
        inventory->AddItem(defaultSniperWeaponId, 1);
        inventory->AddItem(defaultArmorId, 1);
    }
    SetSelected(ShopItemCategory::SniperGun, defaultSniperWeaponId);
    SetSelected(ShopItemCategory::Armor, defaultArmorId);
}

// Returns the manager's own changeable copy; the pointer is good until the next Initialize
// rebuilds entries_.
Models::ShopItemModel* ShopManager::Find(std::string_view itemId) {
    auto it = entries_.find(std::string(itemId));
    return it == entries_.end() ? nullptr : &it->second;
}

// Packs are not copied as items are: this is the authored record itself. An unknown id and an
// empty row both give nullptr.
const Models::BundleItemModel* ShopManager::FindBundle(std::string_view bundleID) const {
    auto it = bundleEntries.find(std::string(bundleID));
    return it == bundleEntries.end() ? nullptr : it->second;
}

std::vector<Models::ShopItemModel*> ShopManager::Search(
    const std::function<bool(const Models::ShopItemModel&)>& predicate) {
    // An empty predicate accepts every entry.
    std::vector<Models::ShopItemModel*> out;
    for (const auto* list : {&weaponItemList, &armorItemList})
        for (Models::ShopItemModel* e : *list)
            if (!predicate || predicate(*e)) out.push_back(e);
    // The stable sort keeps weapons before armour at equal levels: a weapon at 5, a weapon at 2
    // and an armour at 5 come out as weapon 2, weapon 5, armour 5.
    std::stable_sort(out.begin(), out.end(),
                     [](const auto* a, const auto* b) { return a->showLevelId < b->showLevelId; });
    return out;
}

std::vector<const Models::BundleItemModel*> ShopManager::BundleSearch(
    const std::function<bool(const Models::BundleItemModel&)>& predicate) const {
    std::vector<const Models::BundleItemModel*> out;
    for (const auto* pack : bundleList)
        if (!predicate || predicate(*pack)) out.push_back(pack);
    // Cheapest first; packs of equal cost keep their order from bundleList.
    std::stable_sort(out.begin(), out.end(), [](const auto* a, const auto* b) { return a->cost < b->cost; });
    return out;
}

bool ShopManager::IsUnlocked(std::string_view id) const { return OwnedQuantity(id) > 0; }

bool ShopManager::IsSelected(Enumerations::ShopItemCategory category, std::string_view id) const {
    const Selection* s = SelectionOf(category);
    return s && s->get() == id;
}

Models::ShopItemModel* ShopManager::GetSelectedItem(Enumerations::ShopItemCategory category) {
    const Selection* s = SelectionOf(category);
    // Both branches become a temporary std::string that lives until Find returns, so the view
    // passed in stays valid. A category without a selection looks up "0", which gives nullptr
    // unless the catalogue has that id.
    return Find(s ? s->get() : "0");
}

const Datas::ItemData* ShopManager::GetSelectedPreview(std::string_view selectedId) {
    Models::ShopItemModel* e = Find(selectedId);
    return e ? e->item : nullptr;
}

// Answers without changing anything. A coin-priced item must also be revealed: with 500 coins and
// a cost of 300 the answer is still false while consumable is unset. Store-only items are never
// covered by in-game currency.
bool ShopManager::CanCoverCost(std::string_view itemId) {
    Models::ShopItemModel* e = Find(itemId);
    if (!e || !e->item) return false;
    switch (e->item->itemType) {
        case Datas::Type::gameItem:
        case Datas::Type::adItem: return PlayerData::Coin() >= e->cost && e->item->consumable;
        case Datas::Type::diamondItem: return PlayerData::Diamond() >= e->cost;
        case Datas::Type::purchaseItem: return false;
    }
    return false;
}

// Charges for an item and unlocks it; on failure nothing is charged and the entry returned is
// nullptr. The bought item is not selected here.
std::pair<bool, Models::ShopItemModel*> ShopManager::BuyItem(std::string_view id) {
    Models::ShopItemModel* e = Find(id);
    if (!e || !e->item) return {false, nullptr};
    switch (e->item->itemType) {
        // No currency is taken for this kind, so a caller must have settled the payment before
        // asking.
        case Datas::Type::purchaseItem:
            UnlockItem(id);
            return {true, e};
        case Datas::Type::diamondItem:
            // A balance equal to the price is enough: 100 diamonds buy an item costing 100 and
            // leave 0. Falling short raises StorePacksWanted, whereas a shortage of coins below
            // just fails.
            if (PlayerData::Diamond() < e->cost) {
                StorePacksWanted.Invoke();
                return {false, nullptr};
            }
            // The charge and the top bar come before the unlock, so ItemUnlocked listeners already
            // see the reduced balance.
            PlayerData::SetDiamond(PlayerData::Diamond() - e->cost);
            Progression::TopBar::SetDiamond(PlayerData::Diamond());
            UnlockItem(id);
            return {true, e};
        case Datas::Type::gameItem:
        case Datas::Type::adItem:
            if (PlayerData::Coin() < e->cost) return {false, nullptr};
            PlayerData::SetCoin(PlayerData::Coin() - e->cost);
            Progression::TopBar::SetMoney(PlayerData::Coin());
            UnlockItem(id);
            return {true, e};
    }
    return {false, nullptr};
}

// Hands out a pack's contents without checking or charging a price. A known pack whose bundle is
// not a BundleGroupItem unlocks nothing here but still returns true with the pack.
std::pair<bool, const Models::BundleItemModel*> ShopManager::BuyBundleItem(std::string_view id) {
    const Models::BundleItemModel* pack = FindBundle(id);
    if (!pack) return {false, nullptr};
    if (const auto* group = dynamic_cast<const Items::BundleGroupItem*>(pack->bundle)) {
        if (group->weaponData) UnlockItem(group->weaponData->id);
        if (group->ArmorData) UnlockItem(group->ArmorData->id);
        // The pack's own id goes into the inventory too, so IsUnlocked can answer for the pack as
        // well as for its items.
        UnlockItem(id);
        // Marks the contents as revealed on the shared records, whatever level their entries ask
        // for. This follows the unlock events, so their listeners still see the earlier flags.
        if (group->weaponData) group->weaponData->consumable = true;
        if (group->ArmorData) group->ArmorData->consumable = true;
    }
    return {true, pack};
}

void ShopManager::UnlockItem(std::string_view itemId) {
    // The inventory is updated before the event, so a listener that calls IsUnlocked gets the new
    // state.
    if (auto inventory = InventoryManager::Instance()) inventory->AddItem(itemId, 1);
    ItemUnlocked.Invoke(std::string(itemId));
}

void ShopManager::SetSelected(Enumerations::ShopItemCategory category, std::string_view itemId) {
    const Selection* s = SelectionOf(category);
    if (!s) return;
    // The id is stored before the lookup, so one that is not in the catalogue is still saved and
    // announced, but brings no item stats with it.
    s->set(itemId);
    Models::ShopItemModel* e = Find(itemId);
    // Armour has its own branch because its table row has no setAmmo to call; the health value is
    // set even when no armour record is found.
    if (category == ShopItemCategory::Armor) {
        PlayerData::SetPlayerHealth(1000.0f);
        if (const auto* armor = e ? dynamic_cast<const Items::ArmorItem*>(e->item) : nullptr) {
            PlayerData::SetPlayerTime(armor->helicopterHealth);
            PlayerData::SetHelicopterSpeed(armor->heliSpeed);
        }
    } else if (const auto* weapon = e ? dynamic_cast<const Items::WeaponItem*>(e->item) : nullptr) {
        // Stability and damage are single values shared by all weapon categories, so the latest
        // selection overwrites them; the clip goes to the category's own property.
        PlayerData::SetGunStability(weapon->gunStability);
        PlayerData::SetGunDamage(weapon->gunDamage);
        s->setAmmo(weapon->gunAmmo);
    }
    // Raised last, so listeners read the new selection and stats from PlayerData.
    ItemSelected.Invoke(category, std::string(itemId));
}

}  // namespace Managers
