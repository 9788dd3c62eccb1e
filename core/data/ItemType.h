#pragma once
// Item kind as the level asks for the selected equipment; same values as ShopItemCategory.

namespace Enumerations {

enum class ItemType : int {
    AssaultGun = 0,
    SniperGun = 1,
    GrenadeGun = 2,
    MachineGun = 3,
    Armor = 4,
    CockpitRocket = 5,
    CockpitMachine = 6,
};

}  // namespace Enumerations
