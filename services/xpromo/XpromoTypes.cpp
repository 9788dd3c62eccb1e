/*
 * Registers the campaign component with its two record types, then the icon and the panel that
 * depend on it.
 */
#include "services/xpromo/XpromoTypes.h"

#include "engine/data/Registry.h"
#include "services/xpromo/Promoicon.h"
#include "services/xpromo/PromotionPnel.h"
#include "services/xpromo/XPromotion.h"

namespace Registration {

void RegisterXpromoTypes(engine::Registry& registry) {
    XPromotion::Reflect(registry);
    Promoicon::Reflect(registry);
    PromotionPnel::Reflect(registry);
}

}  // namespace Registration
