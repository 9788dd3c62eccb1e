/*
 * Keeps the list of owned items in memory and mirrors it to player data as JSON. Initialize must
 * run before the other calls, because it replaces the whole list with the stored one. AddItem and
 * RemoveItem change the list and then call Save, which writes the full text each time. The items
 * catalogue is separate: it is looked up by id and not touched by these changes.
 */
#include "economy/inventory/InventoryManager.h"

#include <algorithm>

#include "core/data/ItemData.h"
#include "core/data/PlayerData.h"
#include "engine/data/JsonUtility.h"
#include "engine/data/Registry.h"
#include "engine/platform/Preferences.h"

namespace Managers {

namespace {

constexpr const char* kInventoryKey = "Inventory";

// Keeps a damaged owned-items text under the first free "Inventory.corrupt-<n>".
std::string KeepAside(const std::string& text) {
    // Tries numbers upward until a key is free, so earlier copies are not overwritten: with 1 and
    // 2 taken, the text goes under "Inventory.corrupt-3".
    for (int n = 1;; ++n) {
        std::string key = std::string(kInventoryKey) + ".corrupt-" + std::to_string(n);
        if (engine::PlayerPrefs::HasKey(key)) continue;
        engine::PlayerPrefs::SetString(key, text);
        return key;
    }
}

}  // namespace

void InventoryManager::Reflect(engine::Registry& registry) {
    // The entry record goes first, because the list field of the record registered next is made of
    // entries.
    Models::InventoryEntry::Reflect(registry);
    registry.Record<Inventory>("Managers.InventoryManager.Inventory").Field("list", &Inventory::list);
    registry.Component<InventoryManager>("Managers.InventoryManager").Field("items", &InventoryManager::items);
}

void InventoryManager::Initialize() {
    const std::string text = Datas::PlayerData::Inventory();
    Inventory loaded;
    std::string error;
    // Parsed into a local, so a text that fails halfway leaves no partial entries in inventory.
    if (engine::JsonUtility::FromJson(text, loaded, &error)) {
        inventory = std::move(loaded);
        return;
    }
    // Never overwritten by the next save: the player's items stay readable for support.
    std::string kept = KeepAside(text);
    engine::log::Error("[InventoryManager] the owned items cannot be read (" + error + "); kept as \"" + kept +
                       "\", starting from an empty list");
    inventory = Inventory{};
    Save();  // so that the next start reads a valid list and does not report the damage again
}

// The pointer refers into the vector, so it holds only until an entry is added or erased.
Models::InventoryEntry* InventoryManager::Find(std::string_view itemId) {
    auto it = std::find_if(inventory.list.begin(), inventory.list.end(),
                           [&](const Models::InventoryEntry& e) { return e.itemId == itemId; });
    return it == inventory.list.end() ? nullptr : &*it;
}

const Models::InventoryEntry* InventoryManager::Find(std::string_view itemId) const {
    // Casting away const is sound here, as the other overload only searches and changes nothing.
    return const_cast<InventoryManager*>(this)->Find(itemId);
}

int InventoryManager::GetQuantity(std::string_view itemId) const {
    const Models::InventoryEntry* e = Find(itemId);
    return e ? e->quantity : 0;
}

bool InventoryManager::CheckInventory(std::string_view itemId) const { return GetQuantity(itemId) > 0; }

void InventoryManager::Inventory::Add(std::string_view itemId, int quantity) {
    if (quantity == 0) return;
    for (auto& e : list)
        if (e.itemId == itemId) {
            e.quantity += quantity;
            return;
        }
    list.push_back(Models::InventoryEntry{std::string(itemId), quantity});
}

void InventoryManager::AddItem(std::string_view itemId, int quantity) {
    if (quantity == 0) return;
    inventory.Add(itemId, quantity);
    Save();
}

// An entry that exists with quantity 0 is raised to 1 in place by AddItem, not added a second
// time.
bool InventoryManager::AddItemIfNotExist(std::string_view id) {
    if (GetQuantity(id) != 0) return false;
    AddItem(id, 1);
    return true;
}

int InventoryManager::RemoveItem(std::string_view itemId, int quantity) {
    auto it = std::find_if(inventory.list.begin(), inventory.list.end(),
                           [&](const Models::InventoryEntry& e) { return e.itemId == itemId; });
    if (it == inventory.list.end()) return 0;
    // Worked out before the erase, which invalidates the iterator. Holding 3, a request for 5
    // removes 3 and deletes the entry; a request for 2 leaves 1.
    int removed = std::min(quantity, it->quantity);
    if (it->quantity - removed <= 0) inventory.list.erase(it);
    else it->quantity -= removed;
    Save();
    return removed;
}

const Datas::ItemData* InventoryManager::GetItemData(std::string_view itemId) const {
    auto it = items.find(std::string(itemId));
    return it == items.end() ? nullptr : it->second;
}

// Unlike CheckInventory, this is also true for an entry whose quantity is 0.
bool InventoryManager::GetBundleData(std::string_view bundleId) const { return Find(bundleId) != nullptr; }

std::string InventoryManager::TextOf(const Inventory& inventory) { return engine::JsonUtility::ToJson(inventory); }

void InventoryManager::Save() const { Datas::PlayerData::SetInventory(TextOf(inventory)); }

}  // namespace Managers
