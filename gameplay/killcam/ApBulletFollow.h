#pragma once
// Kill-cam preset: follows the bullet closely from the side, nearly frozen (0.01) from the first
// detection; a running detection pulls the camera 20 m back; the impact is watched from 20 m
// behind the bullet at the normal field of view.

#include "gameplay/killcam/AsActionPreset.h"

namespace engine {
class Registry;
}

class ApBulletFollow : public AsActionPreset {
public:
    static void Reflect(engine::Registry& registry);

    // This preset reacted to a detection in the current shot (selects the impact branch).
    bool detected = false;

    void Shoot(engine::GameObject& bullet) override;
    void FirstDetected(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) override;
    void TargetDetected(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) override;
    void TargetHited(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) override;
};
