#include "services/ads/AdsTypes.h"

#include "engine/data/Registry.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/ads/MedTesters.h"
#include "services/ads/MediatorMediation.h"
#include "services/ads/MediatorSettings.h"

namespace Registration {

void RegisterAdsTypes(engine::Registry& registry) {
    AdSettings::MediatorSettings::Reflect(registry);
    AdSettings::MediatorMediation::Reflect(registry);
    AppOpenAdManager::Reflect(registry);
    Managers::MedTesters::Reflect(registry);
}

}  // namespace Registration
