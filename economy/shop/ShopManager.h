#pragma once
// The shop catalogue: the weapons and armour that can be owned, bought and selected, and the store
// packs. It answers lookups, takes payment in coins or diamonds, unlocks items into the owned items,
// and turns a selection into the player-data values gameplay reads: the selected id of each kind,
// the damage, stability and clip of the weapon selected last, and the health, bonus level time and
// speed of the selected armour.
//
// Initialize runs once per game scene, right after the owned items are loaded. On a fresh install
// it grants one default sniper rifle and one default armour and selects both; later starts leave
// the player's selections alone.
//
// Main thread only. A scene singleton of the game scene; its content is design-time data.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/ShopItemCategory.h"
#include "core/util/SingletonBehaviour.h"
#include "economy/shop/ShopItemModel.h"
#include "engine/core/Event.h"

namespace engine {
class Registry;
}
namespace Datas {
class ItemData;
}
namespace Models {
class BundleItemModel;
}

namespace Managers {

class ShopManager : public Utilities::SingletonBehaviour<ShopManager> {
public:
    static constexpr std::string_view SimpleName = "ShopManager";

    // Raised after every unlock with the item id.
    inline static engine::Event<const std::string&> ItemUnlocked;
    // Raised after every selection with the category and the item id.
    inline static engine::Event<Enumerations::ShopItemCategory, const std::string&> ItemSelected;
    // Raised when a diamond-paid entry is bought with too few diamonds: the shop screen opens the
    // store-packs popup on it.
    inline static engine::Event<> StorePacksWanted;

    // Registers "Managers.ShopManager".
    static void Reflect(engine::Registry& registry);

    // The starting items.
    std::string defaultAssaultWeaponId = "0";
    std::string defaultSniperWeaponId = "100";
    std::string defaultGrenadeWeaponId = "200";
    std::string defaultMachineGunWeaponId = "400";
    std::string defaultCockpitRocketWeaponId = "500";
    std::string defaultCockpitMachineWeaponId = "600";
    std::string defaultArmorId = "300";
    // The catalogue, item id -> entry (records under content/records/Shop/).
    std::map<std::string, const Models::ShopItemModel*> shopEntries;
    // The store packs, store product id -> entry; each key is its pack record's purchaseID.
    std::map<std::string, const Models::BundleItemModel*> bundleEntries;
    // Built by Initialize, in dictionary order; they point at the manager's own entry copies.
    std::vector<Models::ShopItemModel*> weaponItemList;
    std::vector<Models::ShopItemModel*> armorItemList;
    std::vector<const Models::BundleItemModel*> bundleList;

    // Builds the lists and makes the start-up grant. A default assault or sniper id that is no
    // catalogue entry logs "[Shop Manager] Default item is invalid! Initialization failed..." and
    // ends the set-up before the grant.
    void Initialize();

    Models::ShopItemModel* Find(std::string_view itemId);
    const Models::BundleItemModel* FindBundle(std::string_view bundleID) const;
    // Matching weapon entries, then matching armour entries (all without a predicate), stably
    // ordered by showLevelId ascending. A new list every call.
    std::vector<Models::ShopItemModel*> Search(const std::function<bool(const Models::ShopItemModel&)>& predicate = {});
    // Matching packs, stably ordered by cost ascending.
    std::vector<const Models::BundleItemModel*> BundleSearch(
        const std::function<bool(const Models::BundleItemModel&)>& predicate = {}) const;
    // Owned quantity above 0.
    bool IsUnlocked(std::string_view id) const;
    // The category's selection property equals the id; false for a value outside the enumeration.
    bool IsSelected(Enumerations::ShopItemCategory category, std::string_view id) const;
    // The entry of the category's selected id ("0" for a value outside the enumeration).
    Models::ShopItemModel* GetSelectedItem(Enumerations::ShopItemCategory category);
    const Datas::ItemData* GetSelectedPreview(std::string_view selectedId);
    // Whether the player can pay the entry now: coins (and revealed) for gameItem and adItem,
    // diamonds for diamondItem, never for purchaseItem.
    bool CanCoverCost(std::string_view itemId);
    // Pays and unlocks: (true, entry) on success. Too few diamonds raises StorePacksWanted.
    std::pair<bool, Models::ShopItemModel*> BuyItem(std::string_view id);
    // Unlocks a weapon-and-armour pack's weapon, armour and product id and reveals the two; finds
    // a currency pack without unlocking anything.
    std::pair<bool, const Models::BundleItemModel*> BuyBundleItem(std::string_view id);
    // One unit into the owned items, then ItemUnlocked.
    void UnlockItem(std::string_view itemId);
    // Writes the selection and its stats to player data, then ItemSelected.
    void SetSelected(Enumerations::ShopItemCategory category, std::string_view itemId);

private:
    // The run-time copies of shopEntries' values, by item id.
    std::map<std::string, Models::ShopItemModel> entries_;
};

}  // namespace Managers
