/*
 * Fills an offer card from its record, taking prices from the purchase controller where it can
 * supply them and otherwise from the record or as blank text.
 */
#include "economy/offers/OfferView.h"

#include <cctype>

#include "core/data/OfferItem.h"
#include "economy/purchases/IApController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"

namespace Views {

void OfferView::Reflect(engine::Registry& registry) {
    registry.Component<OfferView>("Views.OfferView")
        .Field("_icon", &OfferView::_icon)
        .Field("_text", &OfferView::_text)
        .Field("_discountOffermoneyText", &OfferView::_discountOffermoneyText)
        .Field("_priceyOffermoneyText", &OfferView::_priceyOffermoneyText);
}

void OfferView::set_Offer(const Items::OfferItem& offer) {
    auto controller = Controller::IApController::instance;
    std::optional<std::string> discount, full;
    if (controller) {
        discount = controller->GetItemPrice(offer.discountOfferID);
        full = controller->GetItemPrice(offer.id);
    }
    // Either lookup can come back empty, for instance before the store has loaded. The offer price
    // then falls back to the record's own text, while the full price goes blank.
    if (_discountOffermoneyText) _discountOffermoneyText->set_text(discount.value_or(offer.iapPurchaseMoney));
    if (_priceyOffermoneyText) _priceyOffermoneyText->set_text(full.value_or(""));
    if (_icon) {
        engine::Transform& icon = _icon->gameObject().transform();
        // One vector carries both place and tilt: {40, -10, 15} puts the icon at x 40, y -10 and
        // turns it 15 degrees about z.
        const engine::Vector3 place = offer.iconPositionRotation;
        icon.set_localEulerAngles({0.0f, 0.0f, place.z});
        icon.set_localPosition({place.x, place.y, 0.0f});
        _icon->sprite = offer.thumbnail;
    }
    if (_text) {
        std::string title = offer.itemName;
        // The cast is needed because toupper is undefined for negative char values.
        for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        _text->set_text(title);
    }
}

}  // namespace Views
