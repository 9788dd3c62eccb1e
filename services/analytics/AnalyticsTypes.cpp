/*
 * Passes the registry to the Reflect function of four types in turn, with the CustomEvent row
 * ahead of the AnalyticsZelEvents tables that are built from it.
 */
#include "services/analytics/AnalyticsTypes.h"

#include "engine/data/Registry.h"
#include "services/analytics/AnalyticsZel.h"
#include "services/analytics/AnalyticsZelEvents.h"
#include "services/analytics/AttribZelControl.h"
#include "services/analytics/CustomEvent.h"

namespace Registration {

void RegisterAnalyticsTypes(engine::Registry& registry) {
    Controls::CustomEvent::Reflect(registry);
    Controls::AnalyticsZelEvents::Reflect(registry);
    Controls::AnalyticsZel::Reflect(registry);
    Controls::AttribZelControl::Reflect(registry);
}

}  // namespace Registration
