#include "services/analytics/AnalyticsTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterAnalyticsTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
