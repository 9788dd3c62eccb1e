#pragma once
// A page tab of the shop. A tap on a tab that is not selected shows its selected look and raises
// TabSelected with its page; the shop then sets the tab looks of all five without raising anything.

#include <string>

#include "core/data/ShopItemCategory.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Registry;
namespace ui {
class Image;
}
}  // namespace engine

namespace Views {

class ShopCategoryButton : public engine::Component, public engine::ui::PointerClickHandler {
public:
    // Registers "Views.ShopCategoryButton".
    static void Reflect(engine::Registry& registry);

    inline static engine::Event<Enumerations::ShopItemCategory> TabSelected;

    Enumerations::ShopItemCategory tabPage = Enumerations::ShopItemCategory::AssaultGun;
    engine::Ref<engine::ui::Image> buttonImage;
    engine::Ref<engine::ui::Image> buttonChildImage;
    std::string normalSprite;
    std::string normalChildSprite;
    std::string selectedSprite;
    std::string selectedChildSprite;
    bool selected = false;

    Enumerations::ShopItemCategory Page() const { return tabPage; }

    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    // The same as a tap, for code and tests.
    void Press();
    // The tab's look for STATE: sizes 350 x 350 (button) and 325 x 325 selected or 256 x 256 not
    // (child), the child turned -15 degrees when selected, and the selected or normal sprites.
    void SetSelectedWithoutNotify(bool state);
};

}  // namespace Views
