#pragma once
// Kill-cam preset, the second sniper cinematic for the last enemy: watches the bullet from above
// in an extreme slow motion (0.001) from its first detection, follows it closely on a running
// detection, and cuts to 13 m behind it at impact; the victory popup waits for it.

#include "gameplay/killcam/AsActionPreset.h"

namespace engine {
class Registry;
}

class AP_SniperFollowv2 : public AsActionPreset {
public:
    static void Reflect(engine::Registry& registry);

    // This preset reacted to a detection in the current shot (selects the impact branch).
    bool detected = false;
    // Drawn at every shot (0 or 1).
    int random = 0;
    // Metres: the bullet's running and first detection rays while this preset follows it.
    float runningRayLength = 200.0f;
    float firstRayLength = 15.0f;

    void Shoot(engine::GameObject& bullet) override;
    void FirstDetected(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) override;
    void TargetDetected(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) override;
    void TargetHited(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) override;
};
