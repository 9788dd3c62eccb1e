/*
 * Each opening brings the popup in line with what the player owns: old locked slots go, cards are
 * added for records not yet shown, and new locked slots fill the rest. The view's inventoryList is
 * the shared state: it decides which records still need a card and how many slots are locked.
 * Cards of weapons and armour that the showroom can present get a click handler that prepares and
 * opens it, while closing goes through the model.
 */
#include "economy/inventory/InvertoryViewModel.h"

#include <algorithm>

#include "core/data/ItemData.h"
#include "core/data/PlayerData.h"
#include "economy/inventory/InventoryItemElement.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/shop/RegisteredScreen.h"
#include "economy/shop/ShopModel.h"
#include "economy/showroom/ShowAnimViewModel.h"
#include "engine/core/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

namespace ViewModels {

void InvertoryViewModel::Reflect(engine::Registry& registry) {
    ReflectFields(registry.Component<InvertoryViewModel>("ViewModels.InvertoryViewModel"));
}

void InvertoryViewModel::Bind() {
    Views::InventoryView* v = View();
    auto inventory = Managers::InventoryManager::Instance();
    if (!v || !inventory) return;
    engine::World& world = engine::World::Current();
    // Only the locked slots are torn down here; cards stay, and inventoryList keeps them from
    // being made twice.
    for (const auto& slot : v->lockElements)
        if (slot) world.Destroy(*slot.get());
    v->lockElements.clear();
    // One card per owned record: cockpit weapons are not listed, and a record only once.
    for (const auto& entry : inventory->inventory.list) {
        // An entry with an empty id, or one whose id has no record, gets no card.
        const Datas::ItemData* record = entry.itemId.empty() ? nullptr : inventory->GetItemData(entry.itemId);
        if (!record || record->dataType == Datas::dataType::Cockpit) continue;
        if (std::find(v->inventoryList.begin(), v->inventoryList.end(), record) != v->inventoryList.end()) continue;
        v->inventoryList.push_back(record);
        AddCard(*record);
    }
    // Must follow the loop above, because the number of locked slots is worked out from the
    // updated inventoryList.
    RebuildLockedSlots();
    if (v->coin) v->coin->set_text(engine::text::Concat({"x", std::to_string(Datas::PlayerData::Coin())}));
    if (v->diamond) v->diamond->set_text(engine::text::Concat({"x", std::to_string(Datas::PlayerData::Diamond())}));
    // Paired with the removal in Unbind; without it a reopened popup would handle one click
    // several times.
    if (v->closeButton) v->closeButton->onClick += engine::Delegate<>(this, &InvertoryViewModel::OnCloseClicked);
}

void InvertoryViewModel::Unbind() {
    Views::InventoryView* v = View();
    if (v && v->closeButton) v->closeButton->onClick -= engine::Delegate<>(this, &InvertoryViewModel::OnCloseClicked);
}

void InvertoryViewModel::AddCard(const Datas::ItemData& record) {
    Views::InventoryView* v = View();
    Elements::InventoryItemElement* prefab = v->invertoryElement.get();
    engine::GameObject* made = prefab ? engine::Instantiate(prefab->gameObject(), v->itemsRoot.get()) : nullptr;
    if (!made) return;
    // The clone is made from an inactive template, so it has to be switched on.
    made->SetActive(true);
    auto* card = made->GetComponent<Elements::InventoryItemElement>();
    if (!card) return;
    card->Set(record);
    // Sniper rifles and armour open the showroom; the other cards only show what is owned.
    const bool armour = record.dataType == Datas::dataType::Helicopter;
    if ((!armour && record.dataType != Datas::dataType::Sniper) || !card->button) return;
    // The handler keeps a pointer to the record, so the record must outlive the card.
    const Datas::ItemData* shown = &record;
    card->button->onClick += engine::Delegate<>(card, [shown, armour] {
        auto* showroom = Economy::RegisteredScreen<ShowAnimViewModel>();
        if (!showroom || !showroom->Model()) return;
        const auto page = armour ? Enumerations::ShopItemCategory::Armor : Enumerations::ShopItemCategory::SniperGun;
        // The showroom gets its stats, page and dressed item before it opens.
        showroom->ShowRoomItemStats(*shown);
        showroom->BuyShowRoom(page, false);
        Models::ShopModel::DressPage(page, shown->texture);
        showroom->Open();
    });
}

void InvertoryViewModel::RebuildLockedSlots() {
    Views::InventoryView* v = View();
    auto inventory = Managers::InventoryManager::Instance();
    if (!v->unlockElement || !inventory) return;
    // With 20 catalogue items and 6 shown records, 14 locked slots are made; a zero or negative
    // difference makes none.
    const int missing = static_cast<int>(inventory->items.size()) - static_cast<int>(v->inventoryList.size());
    for (int i = 0; i < missing; ++i) {
        engine::GameObject* slot = engine::Instantiate(*v->unlockElement.get(), v->itemsRoot.get());
        if (!slot) break;
        slot->SetActive(true);
        v->lockElements.emplace_back(slot);
    }
}

void InvertoryViewModel::OnCloseClicked() {
    if (Models::InvertoryModel* m = Model()) m->Close();
}

}  // namespace ViewModels
