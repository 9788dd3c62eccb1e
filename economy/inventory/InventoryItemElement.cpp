/*
 * Registers the card and fills it from an item record; thumbnail comes from the ItemElement base.
 */
#include "economy/inventory/InventoryItemElement.h"

#include "core/data/ItemData.h"
#include "engine/data/Registry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

namespace Elements {

void InventoryItemElement::Reflect(engine::Registry& registry) {
    registry.Component<InventoryItemElement>("Elements.InventoryItemElement")
        .Base<ItemElement>()
        .Field("button", &InventoryItemElement::button)
        .Field("ItemName", &InventoryItemElement::ItemName);
}

void InventoryItemElement::Set(const Datas::ItemData& record) {
    // Only the address is kept, so the record must outlive the card or the next Set. Unset picture
    // or name references are skipped.
    Model = &record;
    if (thumbnail) thumbnail->sprite = record.thumbnail;
    if (ItemName) ItemName->set_text(record.itemName);
}

}  // namespace Elements
