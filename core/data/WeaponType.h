#pragma once
// The weapon mode of a cover. Values are stored in level data and compared across the game, so
// they never change; the first-person rigs are indexed by them (0 to 5).

namespace Behaviours {

enum class WeaponType : int {
    AssaultRifle = 0,
    SniperRifle = 1,
    GrenadeLauncher = 2,
    MachineGun = 3,
    CockpitRocket = 4,
    CockpitMachine = 5,
    // A cover without shooting; the player starts with it as the previous mode.
    Default = 6,
};

}  // namespace Behaviours
