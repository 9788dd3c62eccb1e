/*
 * Turns taps on a shop tab into page changes. Press announces the page through the static
 * TabSelected event, and SetSelectedWithoutNotify later applies the final look without raising it,
 * so a listener can restyle tabs from inside the event without a loop.
 */
#include "economy/shop/ShopCategoryButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Views {

void ShopCategoryButton::Reflect(engine::Registry& registry) {
    registry.Component<ShopCategoryButton>("Views.ShopCategoryButton")
        .Field("tabPage", &ShopCategoryButton::tabPage)
        .Field("buttonImage", &ShopCategoryButton::buttonImage)
        .Field("buttonChildImage", &ShopCategoryButton::buttonChildImage)
        .Field("normalSprite", &ShopCategoryButton::normalSprite)
        .Field("normalChildSprite", &ShopCategoryButton::normalChildSprite)
        .Field("selectedSprite", &ShopCategoryButton::selectedSprite)
        .Field("selectedChildSprite", &ShopCategoryButton::selectedChildSprite)
        .Field("selected", &ShopCategoryButton::selected);
}

void ShopCategoryButton::OnPointerClick(engine::ui::PointerEventData& /*eventData*/) { Press(); }

void ShopCategoryButton::Press() {
    // Tapping the open page's tab does nothing, so the page is not announced again.
    if (selected) return;
    // Only the button sprite changes here; the selected flag, the child's look and the other tabs
    // wait for SetSelectedWithoutNotify.
    if (buttonImage) buttonImage->sprite = selectedSprite;
    TabSelected.Invoke(tabPage);
}

void ShopCategoryButton::SetSelectedWithoutNotify(bool state) {
    selected = state;
    if (buttonImage) {
        // The button keeps one size in both states; the selected effect comes from the child,
        // which grows from 256 to 325 and tilts.
        if (auto* rect = engine::ui::RectOf(buttonImage->gameObject())) rect->set_sizeDelta({350.0f, 350.0f});
        buttonImage->sprite = state ? selectedSprite : normalSprite;
    }
    if (buttonChildImage) {
        engine::GameObject& child = buttonChildImage->gameObject();
        const float side = state ? 325.0f : 256.0f;
        if (auto* rect = engine::ui::RectOf(child)) rect->set_sizeDelta({side, side});
        child.transform().set_localEulerAngles({0.0f, 0.0f, state ? -15.0f : 0.0f});
        buttonChildImage->sprite = state ? selectedChildSprite : normalChildSprite;
    }
}

}  // namespace Views
