#pragma once
// The store-packs popup's view: the list the cards and rows go into, the template of the container
// that holds the currency rows, the buy buttons of every card and row, and the close button.

#include <vector>

#include "core/ui/AnimatedView.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Registry;
class Transform;
namespace ui {
class Button;
}
}  // namespace engine

namespace Views {

class BundleView : public Kalmora::Views::AnimatedView {
public:
    // Registers "Views.BundleView".
    static void Reflect(engine::Registry& registry);

    engine::Ref<engine::GameObject> popupContentRoot;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::Transform> elementsRoot;
    // Template of the currency rows' container (inactive; copied once under elementsRoot).
    engine::Ref<engine::GameObject> otherElementsRoot;
    // The buy buttons of every card and row (run time).
    std::vector<engine::Ref<engine::ui::Button>> buttons;

    const engine::Ref<engine::ui::Button>& CloseButton() const { return closeButton; }
    const engine::Ref<engine::Transform>& ElementsRoot() const { return elementsRoot; }
    const engine::Ref<engine::GameObject>& OtherElementsRoot() const { return otherElementsRoot; }
    std::vector<engine::Ref<engine::ui::Button>>& Buttons() { return buttons; }
};

}  // namespace Views
