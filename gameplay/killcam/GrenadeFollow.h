#pragma once
// Kill-cam preset for grenades: watches the grenade from behind and to the side; at an impact on
// a detected target the camera jumps 25 m behind it and the blast plays at half speed. It reacts
// to every hit zone, not only to people, so a grenade at a vehicle is followed too.

#include "gameplay/killcam/AsActionPreset.h"

namespace engine {
class Registry;
}

class GrenadeFollow : public AsActionPreset {
public:
    static void Reflect(engine::Registry& registry);

    // This preset reacted to a detection in the current shot (selects the impact branch).
    bool detected = false;

    void Shoot(engine::GameObject& bullet) override;
    void FirstDetected(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) override;
    void TargetDetected(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) override;
    void TargetHited(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) override;
};
