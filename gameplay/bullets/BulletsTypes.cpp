/*
 * Enters the bullet enum and the bullet-side components into the registry through one function,
 * leaving each component to list its own fields in its Reflect.
 */
#include "gameplay/bullets/BulletsTypes.h"

#include "engine/data/Registry.h"
#include "gameplay/bullets/AsBullet.h"
#include "gameplay/bullets/AsEnvironment.h"
#include "gameplay/bullets/AsSniperManager.h"
#include "gameplay/bullets/BulletType.h"

namespace Registration {

void RegisterBulletsTypes(engine::Registry& registry) {
    // The pairs are written out by hand, so a new BulletType value needs its own entry here.
    registry.Enum<BulletType>("BulletType", {{"AssaultBullet", BulletType::AssaultBullet},
                                             {"SniperBullet", BulletType::SniperBullet},
                                             {"GrenadeBullet", BulletType::GrenadeBullet},
                                             {"CockpitRocket", BulletType::CockpitRocket}});
    AsEnvironment::Reflect(registry);
    AsSniperManager::Reflect(registry);
    AsBullet::Reflect(registry);
}

}  // namespace Registration
