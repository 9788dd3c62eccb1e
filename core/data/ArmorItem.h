#pragma once
// A helicopter armour record.

#include "core/data/ItemData.h"

namespace Items {

class ArmorItem : public Datas::ItemData {
public:
    static void Reflect(engine::Registry& registry);

    // Despite its name: the extra seconds of level time that the armour gives (a selection copies
    // it to PlayerData::PlayerTime). Health itself is reset to a fixed value on every selection.
    float helicopterHealth = 0.0f;
    float heliSpeed = 0.0f;  // helicopter forward speed, copied to PlayerData::HelicopterSpeed
};

}  // namespace Items
