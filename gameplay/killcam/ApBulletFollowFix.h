#pragma once
// Kill-cam preset that starts each shot from a marker object of the scene (tagged "EditorOnly"),
// follows the bullet from very close in slow motion, and at the impact on a detected target turns
// back toward the shooter's marker (tagged "ShotStartPos") while the view widens. Without a start
// marker the camera starts where it rests; without a shooter marker it keeps its aim point.

#include "engine/core/Object.h"
#include "gameplay/killcam/AsActionPreset.h"

namespace engine {
class Registry;
class Transform;
}  // namespace engine

namespace Miscellaneous::Camera {

class ApBulletFollowFix : public AsActionPreset {
public:
    static void Reflect(engine::Registry& registry);

    // This preset reacted to a detection in the current shot (selects the impact branch).
    bool detected = false;
    // The start marker, looked up at every shot.
    engine::Ref<engine::Transform> startCamPos;

    void Shoot(engine::GameObject& bullet) override;
    void FirstDetected(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) override;
    void TargetDetected(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) override;
    void TargetHited(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) override;
};

}  // namespace Miscellaneous::Camera
