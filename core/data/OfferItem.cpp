/*
 * Registers the offer's own fields on top of the item fields; offerType and iconPositionRotation
 * need their types known to the registry as well.
 */
#include "core/data/OfferItem.h"

#include "engine/data/Registry.h"

namespace Items {

void OfferItem::Reflect(engine::Registry& registry) {
    registry.Record<OfferItem>("Items.OfferItem")
        .Base<Datas::ItemData>()
        .Field("offerType", &OfferItem::offerType)
        .Field("iconPositionRotation", &OfferItem::iconPositionRotation)
        .Field("isWeapon", &OfferItem::isWeapon)
        .Field("discountOfferID", &OfferItem::discountOfferID)
        .Field("amount", &OfferItem::amount);
}

}  // namespace Items
