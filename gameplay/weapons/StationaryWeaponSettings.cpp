/*
 * Ties the record's two members to the string names the registry knows them by; renaming a member
 * does not change those strings.
 */
#include "gameplay/weapons/StationaryWeaponSettings.h"

#include "engine/data/Registry.h"

namespace Models {

void StationaryWeaponSettings::Reflect(engine::Registry& registry) {
    registry.Record<StationaryWeaponSettings>("Models.StationaryWeaponSettings")
        .Field("defaultWeaponId", &StationaryWeaponSettings::defaultWeaponId)
        .Field("rotationSpeed", &StationaryWeaponSettings::rotationSpeed);
}

}  // namespace Models
