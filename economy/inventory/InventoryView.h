#pragma once
// The owned-items popup's view: the card and locked-slot templates, the list they are added to,
// the balances and the close button.

#include <vector>

#include "core/ui/AnimatedView.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Registry;
class Transform;
namespace ui {
class Button;
class Label;
}  // namespace ui
}  // namespace engine
namespace Datas {
class ItemData;
}
namespace Elements {
class InventoryItemElement;
}

namespace Views {

class InventoryView : public Kalmora::Views::AnimatedView {
public:
    // Registers "Views.InventoryView".
    static void Reflect(engine::Registry& registry);

    engine::Ref<engine::ui::Button> closeButton;
    // Template card, an inactive object cloned for every newly owned record.
    engine::Ref<Elements::InventoryItemElement> invertoryElement;
    // Template of a locked slot.
    engine::Ref<engine::GameObject> unlockElement;
    engine::Ref<engine::Transform> itemsRoot;
    // Records already shown as cards (run time; cards stay for the life of the scene).
    std::vector<const Datas::ItemData*> inventoryList;
    // Not used.
    std::vector<engine::Ref<engine::ui::Button>> buttons;
    // Live locked slots, rebuilt at every opening (run time).
    std::vector<engine::Ref<engine::GameObject>> lockElements;
    engine::Ref<engine::ui::Label> coin;
    engine::Ref<engine::ui::Label> diamond;

    const engine::Ref<engine::ui::Button>& CloseButton() const { return closeButton; }
    const engine::Ref<Elements::InventoryItemElement>& InvertoryElement() const { return invertoryElement; }
    const engine::Ref<engine::GameObject>& UnlockElement() const { return unlockElement; }
    const engine::Ref<engine::Transform>& ItemsRoot() const { return itemsRoot; }
    std::vector<const Datas::ItemData*>& InventoryList() { return inventoryList; }
    std::vector<engine::Ref<engine::GameObject>>& LockElements() { return lockElements; }
    const engine::Ref<engine::ui::Label>& Coin() const { return coin; }
    const engine::Ref<engine::ui::Label>& Diamond() const { return diamond; }
};

}  // namespace Views
