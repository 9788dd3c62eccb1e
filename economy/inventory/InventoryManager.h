#pragma once
// The owned items: item ids with quantities, kept as one JSON text in player data
// (PlayerData::Inventory) and written again after every change, plus the design-time catalogue of
// every item record by id. Everywhere in the game "owned" means a quantity above 0.
//
// Saved form, exactly as the engine's JSON writer makes it, without white space:
//   {"list":[{"itemId":"100","quantity":1},{"itemId":"300","quantity":1}]}
// Entries keep the order in which they were first added. Store packs bought as weapon-and-armour
// packs are recorded under their product id like an item.
//
// A stored text that does not parse is never lost: Initialize logs it once as an error, copies it
// to the key "Inventory.corrupt-<n>" (the first free n) and starts from an empty list, saved at
// once, so the next start does not report it again and the damaged text stays readable.
//
// Main thread only. A scene singleton of the game scene (SingletonBehaviour).

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/SingletonBehaviour.h"
#include "economy/inventory/InventoryEntry.h"

namespace engine {
class Registry;
}
namespace Datas {
class ItemData;
}

namespace Managers {

class InventoryManager : public Utilities::SingletonBehaviour<InventoryManager> {
public:
    static constexpr std::string_view SimpleName = "InventoryManager";

    // The saved record: the owned entries in the order they were first added.
    struct Inventory {
        std::vector<Models::InventoryEntry> list;
        // AddItem's rule without the save: QUANTITY onto the first entry with the id, or a new
        // entry at the end; 0 changes nothing. Grants use it to know the text they will write.
        void Add(std::string_view itemId, int quantity);
    };

    // Registers "Managers.InventoryManager.Inventory" and "Managers.InventoryManager" (field items).
    static void Reflect(engine::Registry& registry);

    // Design-time catalogue of every weapon (all six kinds) and armour record, by item id.
    std::map<std::string, const Datas::ItemData*> items;
    // The owned items; loaded by Initialize.
    Inventory inventory;

    // Loads inventory from PlayerData::Inventory. Called once by the game set-up, before the shop
    // catalogue starts. A damaged text is kept aside (see the header comment).
    void Initialize();

    // Quantity of the first entry with the id; 0 when there is none.
    int GetQuantity(std::string_view itemId) const;
    // GetQuantity above 0.
    bool CheckInventory(std::string_view itemId) const;
    // Adds QUANTITY to the first entry with the id, or appends a new entry, then saves. A quantity
    // of 0 changes and saves nothing; any other value (a negative one too) is added unchanged.
    void AddItem(std::string_view itemId, int quantity);
    // Adds one unit when the quantity is 0; true when it added.
    bool AddItemIfNotExist(std::string_view id);
    // Removes up to QUANTITY units and saves; an entry left at 0 or less is deleted. Returns the
    // units removed; 0 (and nothing saved) when the id has no entry.
    int RemoveItem(std::string_view itemId, int quantity);
    // The catalogue record of the id, or nullptr.
    const Datas::ItemData* GetItemData(std::string_view itemId) const;
    // Whether an entry with the id exists, at any quantity (store-pack cards ask it).
    bool GetBundleData(std::string_view bundleId) const;
    // The saved text of INVENTORY, as Save writes it.
    static std::string TextOf(const Inventory& inventory);

private:
    Models::InventoryEntry* Find(std::string_view itemId);
    const Models::InventoryEntry* Find(std::string_view itemId) const;
    void Save() const;
};

}  // namespace Managers
