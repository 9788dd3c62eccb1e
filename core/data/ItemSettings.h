#pragma once
// Per-kind item settings, a plain serializable record (not an asset). The item manager keeps one
// per Enumerations::ItemType and hands it out by kind; no behaviour depends on its values.

#include <string>

namespace engine {
class Registry;
}

namespace Items {

struct ItemSettings {
    static void Reflect(engine::Registry& registry);

    std::string defaultAssaultWeaponId;
    std::string defaultMachineGunWeaponId;
    std::string defaultSniperWeaponId;
    std::string defaultGranedeWeaponId;
    std::string defaultArmorId;
    float rotationSpeed = 0.0f;
};

}  // namespace Items
