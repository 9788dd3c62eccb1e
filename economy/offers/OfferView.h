#pragma once
// The offer popup's card: the offer's picture, title, offer price and full price.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Registry;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine
namespace Items {
class OfferItem;
}

namespace Views {

class OfferView : public engine::Component {
public:
    // Registers "Views.OfferView".
    static void Reflect(engine::Registry& registry);

    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Label> _text;
    engine::Ref<engine::ui::Label> _discountOffermoneyText;
    engine::Ref<engine::ui::Label> _priceyOffermoneyText;

    // Fills the card from OFFER (the write-only property Offer).
    void set_Offer(const Items::OfferItem& offer);
};

}  // namespace Views
