#pragma once
// A card of the shop carousel: the item's picture, the rewarded-video progress badge and the
// owned mark.

#include "core/ui/ItemElement.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Registry;
namespace ui {
class Label;
}
}  // namespace engine
namespace Models {
class ShopItemModel;
}

namespace Elements {

class ShopItemElement : public ItemElement {
public:
    // Registers "Elements.ShopItemElement".
    static void Reflect(engine::Registry& registry);

    engine::Ref<engine::GameObject> rewardObj;
    // Videos needed, and videos watched followed by "/".
    engine::Ref<engine::ui::Label> sValueCount;
    engine::Ref<engine::ui::Label> dValueCount;
    // The entry shown (not serialized).
    const Models::ShopItemModel* Model = nullptr;
    engine::Ref<engine::GameObject> check;

    // Fills the card from ENTRY (the dummy entry for an entry not yet revealed).
    void Set(const Models::ShopItemModel& entry);
};

}  // namespace Elements
