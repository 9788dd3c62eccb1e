/*
 * Sends the shared AsActionCamera from a scene marker to the bullet and, after a detected shot,
 * turns it to a second marker. The first detection does the main work: it opens the window, turns
 * Follow on and raises detected. A running detection only keeps Follow on, and the impact ends it.
 * The target handlers accept a target of any kind and need only a camera.
 */
#include "gameplay/killcam/ApBulletFollowFix.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Registry.h"
#include "gameplay/bullets/AsBullet.h"
#include "gameplay/hits/AsBulletHiter.h"
#include "gameplay/killcam/AsActionCamera.h"

namespace Miscellaneous::Camera {

void ApBulletFollowFix::Reflect(engine::Registry& registry) {
    registry.Component<ApBulletFollowFix>("Miscellaneous.Camera.ApBulletFollowFix")
        .Base<AsActionPreset>()
        .Field("detected", &ApBulletFollowFix::detected)
        .Field("startCamPos", &ApBulletFollowFix::startCamPos);
}

void ApBulletFollowFix::Shoot(engine::GameObject& bullet) {
    engine::GameObject* marker = world().FindWithTag("EditorOnly");
    startCamPos = marker ? &marker->transform() : nullptr;
    detected = false;
    if (auto* cam = Cam()) {
        ShootCommon(bullet);
        cam->FOVTarget = 40.0f;
        // Without a marker the camera's goal is left as ShootCommon set it or found it.
        if (startCamPos) MoveEased(startCamPos->position());
    }
    AsActionPreset::Shoot(bullet);
}

void ApBulletFollowFix::FirstDetected(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) {
    auto* cam = Cam();
    if (!cam) return;
    if (!cam->InAction) {
        const BulletFrame b = FrameOf(bullet.transform());
        cam->ObjectLookAt = &bullet.gameObject();
        cam->Window(10.0f, 0.1f, 10.0f);
        MoveEased(b.B + b.R * 0.5f);
        // Cuts the follow distance to a hundredth of Length, which this method does not set: a
        // Length of 6 would give 0.06.
        cam->LengthMult = 0.01f;
        cam->Follow = true;
        cam->CameraOffset = (b.R - b.F) * 0.1f;
        cam->SetFOV(20.0f, true, 0.2f);
        detected = true;
    }
    AsActionPreset::FirstDetected(bullet, target, point);
}

void ApBulletFollowFix::TargetDetected(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) {
    auto* cam = Cam();
    if (!cam) return;
    // After a hit the camera must stay where TargetHited put it, so Follow is not turned on again.
    if (!cam->HitTarget) cam->Follow = true;
    AsActionPreset::TargetDetected(bullet, target, point);
}

void ApBulletFollowFix::TargetHited(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) {
    auto* cam = Cam();
    if (!cam) return;
    DropBulletLookAt(bullet);
    const BulletFrame b = FrameOf(bullet.transform());
    if (detected) {
        cam->Window(10.0f, 0.5f, 10.0f);
        // Set after DropBulletLookAt so that the marker is the final choice. If none is found the
        // field is empty and CameraUpdate keeps the last lookAtPosition.
        cam->ObjectLookAt = cam->FindTagged("ShotStartPos");
        MoveEased(b.B - b.F * 35.0f);
        cam->SetFOV(60.0f, true, 0.05f);
    } else {
        // Only the speed of 1 survives from this call, as the next line replaces the target.
        cam->ResetFOV();
        cam->FOVTarget = 20.0f;
        cam->Window(2.0f, 0.1f, 1.6f);
        cam->SetPosition(point - b.F * 5.0f, false);
        cam->lookAtPosition = point;
    }
    cam->Follow = false;
    AsActionPreset::TargetHited(bullet, target, point);
}

}  // namespace Miscellaneous::Camera
