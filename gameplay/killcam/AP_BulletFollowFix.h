#pragma once
// Kill-cam preset: follows the bullet at a short distance (1 m) while the field of view narrows;
// a detected shot is watched 20 m behind the bullet at impact, an undetected one 15 m behind.

#include "gameplay/killcam/AsActionPreset.h"

namespace engine {
class Registry;
}

class AP_BulletFollowFix : public AsActionPreset {
public:
    static void Reflect(engine::Registry& registry);

    // This preset reacted to a detection in the current shot (selects the impact branch).
    bool detected = false;

    void Shoot(engine::GameObject& bullet) override;
    void FirstDetected(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) override;
    void TargetDetected(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) override;
    void TargetHited(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) override;
};
