/*
 * Registers the per-kind settings under their field names. The misspelt defaultGranedeWeaponId is
 * the registered text as well as the member name, so both spellings must stay as they are for
 * existing data to match.
 */
#include "core/data/ItemSettings.h"

#include "engine/data/Registry.h"

namespace Items {

void ItemSettings::Reflect(engine::Registry& registry) {
    registry.Record<ItemSettings>("Items.ItemSettings")
        .Field("defaultAssaultWeaponId", &ItemSettings::defaultAssaultWeaponId)
        .Field("defaultMachineGunWeaponId", &ItemSettings::defaultMachineGunWeaponId)
        .Field("defaultSniperWeaponId", &ItemSettings::defaultSniperWeaponId)
        .Field("defaultGranedeWeaponId", &ItemSettings::defaultGranedeWeaponId)
        .Field("defaultArmorId", &ItemSettings::defaultArmorId)
        .Field("rotationSpeed", &ItemSettings::rotationSpeed);
}

}  // namespace Items
