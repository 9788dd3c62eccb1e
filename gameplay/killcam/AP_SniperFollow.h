#pragma once
// Kill-cam preset, the sniper cinematic for the last enemy: watches the bullet from a random side
// in a long slow motion (0.015 for 8 s) from its first detection, then cuts to 13 m behind the
// bullet at impact and widens the view; the victory popup waits for it. A running detection
// changes nothing, so only the first detection and the impact move the camera.

#include "gameplay/killcam/AsActionPreset.h"

namespace engine {
class Registry;
}

class AP_SniperFollow : public AsActionPreset {
public:
    static void Reflect(engine::Registry& registry);

    // This preset reacted to a detection in the current shot (selects the impact branch).
    bool detected = false;
    // The side the camera watches from: 0 left, 1 right; drawn at every shot.
    int random = 0;
    // Metres: the bullet's running and first detection rays while this preset follows it.
    float runningRayLength = 200.0f;
    float firstRayLength = 15.0f;

    void Shoot(engine::GameObject& bullet) override;
    void FirstDetected(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) override;
    // Does nothing, not even the base operation.
    void TargetDetected(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) override;
    void TargetHited(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) override;
};
