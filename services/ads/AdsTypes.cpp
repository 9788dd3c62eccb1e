#include "services/ads/AdsTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterAdsTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
