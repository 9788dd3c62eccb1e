#pragma once
// A card of the owned-items popup: the item's picture and name.

#include "core/ui/ItemElement.h"
#include "engine/core/Object.h"

namespace engine {
class Registry;
namespace ui {
class Button;
class Label;
}  // namespace ui
}  // namespace engine
namespace Datas {
class ItemData;
}

namespace Elements {

class InventoryItemElement : public ItemElement {
public:
    // Registers "Elements.InventoryItemElement".
    static void Reflect(engine::Registry& registry);

    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Label> ItemName;
    // The record shown (not serialized).
    const Datas::ItemData* Model = nullptr;

    // Model, thumbnail and name from RECORD.
    void Set(const Datas::ItemData& record);
};

}  // namespace Elements
