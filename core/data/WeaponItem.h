#pragma once
// A weapon record: an item with the stats that a selection copies into player data (damage,
// stability, clip size) and the scope picture of the crosshair.

#include "core/data/ItemData.h"

namespace Items {

// Vision mode. A weapon carries one, but play uses the level's own mode of the same enumeration.
enum class Visions : int {
    Default = 0,
    NightDefaultMode = 1,
    TrijiconThermal = 2,
    VulcanMGNight = 3,
    HighLightMode = 4,
};

class WeaponItem : public Datas::ItemData {
public:
    static void Reflect(engine::Registry& registry);

    Visions levelVision = Visions::Default;
    float gunStability = 0.0f;
    int gunDamage = 0;        // damage per hit
    int gunAmmo = 0;          // clip size
    int gunRPM = 0;           // rate-of-fire stat shown on store-pack cards
    std::string weaponScope;  // scope overlay picture (texture asset name)
    // Scope zoom of a sniper rifle. The only field that creation sets: a record authored without
    // a zoom still zooms twice.
    float zoomValue = 2.0f;
};

}  // namespace Items
