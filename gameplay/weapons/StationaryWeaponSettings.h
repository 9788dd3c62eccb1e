#pragma once
// Settings of a stationary weapon: the item it starts with and how fast it turns. A plain
// serializable record; no behaviour of the game reads it.

#include <string>

namespace engine {
class Registry;
}

namespace Models {

struct StationaryWeaponSettings {
    // Registers "Models.StationaryWeaponSettings".
    static void Reflect(engine::Registry& registry);

    // An item id.
    std::string defaultWeaponId;
    // How fast the weapon turns.
    float rotationSpeed = 0.0f;
};

}  // namespace Models
