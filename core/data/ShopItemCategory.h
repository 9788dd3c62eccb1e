#pragma once
// Shop page and selection kind. Note the order differs from Behaviours::WeaponType from the
// cockpit modes on: armour sits at 4 here, so the cockpit kinds are 5 and 6.

namespace Enumerations {

enum class ShopItemCategory : int {
    AssaultGun = 0,
    SniperGun = 1,
    GrenadeGun = 2,
    MachineGun = 3,
    Armor = 4,
    CockpitRocketGun = 5,
    CockpitMachineGun = 6,
};

}  // namespace Enumerations
