/*
 * Registers the ad layer's component and record types with the engine registry, through one call
 * that runs each type's own Reflect.
 */
#include "services/ads/AdsTypes.h"

#include "engine/data/Registry.h"
#include "services/ads/AdControls.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdZel.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/ads/GameStateWhileAd.h"
#include "services/ads/MedTesters.h"
#include "services/ads/MediatorMediation.h"
#include "services/ads/MediatorSettings.h"

namespace Registration {

void RegisterAdsTypes(engine::Registry& registry) {
    AdSettings::MediatorSettings::Reflect(registry);
    AdSettings::MediatorMediation::Reflect(registry);
    AppOpenAdManager::Reflect(registry);
    // This also registers the record of a single tester, because MedTesters::Reflect calls
    // MedTestSuite::Reflect first.
    Managers::MedTesters::Reflect(registry);
    GameStateWhileAd::Reflect(registry);
    Controls::AdZel::Reflect(registry);
    Managers::AdManager::Reflect(registry);
    Controls::AdControls::Reflect(registry);
}

}  // namespace Registration
