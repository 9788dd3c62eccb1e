/*
 * Fills one carousel card from a catalogue entry, taking the picture and videos needed from the
 * item record, the videos watched from the entry, and ownership from the shop manager. Each part
 * is optional in the template and is skipped when absent.
 */
#include "economy/shop/ShopItemElement.h"

#include "core/data/ItemData.h"
#include "economy/shop/ShopItemModel.h"
#include "economy/shop/ShopManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"

namespace Elements {

void ShopItemElement::Reflect(engine::Registry& registry) {
    registry.Component<ShopItemElement>("Elements.ShopItemElement")
        .Base<ItemElement>()
        .Field("rewardObj", &ShopItemElement::rewardObj)
        .Field("sValueCount", &ShopItemElement::sValueCount)
        .Field("dValueCount", &ShopItemElement::dValueCount)
        .Field("check", &ShopItemElement::check);
}

void ShopItemElement::Set(const Models::ShopItemModel& entry) {
    // Keeps a pointer, not a copy, so the entry must outlive its use through Model.
    Model = &entry;
    const Datas::ItemData* record = entry.item;
    // An entry without a record leaves the visuals as they were; only Model has changed.
    if (!record) return;
    auto shop = Managers::ShopManager::Instance();
    // Without a shop manager the item counts as not owned.
    const bool owned = shop && shop->IsUnlocked(record->id);
    if (thumbnail) {
        thumbnail->sprite = record->thumbnail;
        // Long guns lie tilted across the card; armour and the heavy guns stand upright.
        const bool tilted = record->dataType == Datas::dataType::Sniper || record->dataType == Datas::dataType::Grenade ||
                            record->dataType == Datas::dataType::Assault;
        thumbnail->gameObject().transform().set_localEulerAngles({0.0f, 0.0f, tilted ? -30.0f : 0.0f});
    }
    if (rewardObj) rewardObj->SetActive(record->rewardValue > 0 && !owned);
    // With rewardValue 3 and rewardAdCount 1 the labels read "3" and "1/". An owned item's labels
    // are filled too, but its badge is hidden.
    if (record->rewardValue > 0) {
        if (sValueCount) sValueCount->set_text(std::to_string(record->rewardValue));
        if (dValueCount) dValueCount->set_text(std::to_string(entry.rewardAdCount) + "/");
    }
    if (check) check->SetActive(owned);
}

}  // namespace Elements
