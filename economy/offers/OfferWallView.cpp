/*
 * Registers the offer popup's view with the registry, tying each reference to a name on top of
 * what the AnimatedView base registers.
 */
#include "economy/offers/OfferWallView.h"

#include "economy/offers/OfferView.h"
#include "engine/data/Registry.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace Views {

// The names are the link between stored data and members: renaming a member leaves its string
// valid, while changing the string cuts off data stored under the old one.
void OfferWallView::Reflect(engine::Registry& registry) {
    registry.Component<OfferWallView>("Views.OfferWallView")
        .Base<Kalmora::Views::AnimatedView>()
        .Field("popupContentRoot", &OfferWallView::popupContentRoot)
        .Field("_closeButton", &OfferWallView::_closeButton)
        .Field("_buyButton", &OfferWallView::_buyButton)
        .Field("_offerContainer", &OfferWallView::_offerContainer)
        .Field("gunStability", &OfferWallView::gunStability)
        .Field("gunDamage", &OfferWallView::gunDamage)
        .Field("gunAmmo", &OfferWallView::gunAmmo)
        .Field("gunAmmoValue", &OfferWallView::gunAmmoValue)
        .Field("damageValue", &OfferWallView::damageValue)
        .Field("gunStabilityValue", &OfferWallView::gunStabilityValue)
        .Field("weaponFeatures", &OfferWallView::weaponFeatures);
}

}  // namespace Views
