#pragma once
// A weapon-and-armour pack: a sniper rifle, an armour and coins, possibly also no ads.

#include "economy/offers/BundleData.h"

namespace Items {

class WeaponItem;
class ArmorItem;

class BundleGroupItem : public Datas::BundleData {
public:
    // Registers "Items.BundleGroupItem".
    static void Reflect(engine::Registry& registry);

    // Shared with the catalogue: buying the pack sets their revealed mark.
    WeaponItem* weaponData = nullptr;
    ArmorItem* ArmorData = nullptr;
};

}  // namespace Items
