/*
 * Binds the weapon's fields to the text names the registry knows them by, on top of those of its
 * item base; a new field needs its own entry here.
 */
#include "core/data/WeaponItem.h"

#include "engine/data/Registry.h"

namespace Items {

void WeaponItem::Reflect(engine::Registry& registry) {
    registry.Record<WeaponItem>("Items.WeaponItem")
        .Base<Datas::ItemData>()
        .Field("levelVision", &WeaponItem::levelVision)
        .Field("gunStability", &WeaponItem::gunStability)
        .Field("gunDamage", &WeaponItem::gunDamage)
        .Field("gunAmmo", &WeaponItem::gunAmmo)
        .Field("gunRPM", &WeaponItem::gunRPM)
        .Field("weaponScope", &WeaponItem::weaponScope)
        .Field("zoomValue", &WeaponItem::zoomValue);
}

}  // namespace Items
