/*
 * Moves the shared AsActionCamera along with the bullet and changes the view at each stage of the
 * shot. Detections turn Follow on and give the camera an offset from the bullet; the impact turns
 * both off and fixes the camera in place. The detected flag, cleared by Shoot and raised by either
 * detection, decides only how long the impact window lasts, since both cases share one position
 * and lens.
 */
#include "gameplay/killcam/ApBulletFollow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "gameplay/bullets/AsBullet.h"
#include "gameplay/hits/AsBulletHiter.h"
#include "gameplay/killcam/AsActionCamera.h"

void ApBulletFollow::Reflect(engine::Registry& registry) {
    registry.Component<ApBulletFollow>("ApBulletFollow").Base<AsActionPreset>().Field("detected", &ApBulletFollow::detected);
}

void ApBulletFollow::Shoot(engine::GameObject& bullet) {
    detected = false;
    if (auto* cam = Cam()) {
        ShootCommon(bullet);
        cam->FOVTarget = 30.0f;
        cam->SetPosition(bullet.transform().position(), false);
        cam->Length = 6.0f;
    }
    AsActionPreset::Shoot(bullet);
}

void ApBulletFollow::FirstDetected(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) {
    auto* cam = Cam();
    if (!cam || !IsHuman(target)) return;
    if (!cam->InAction) {
        const BulletFrame b = FrameOf(bullet.transform());
        cam->HideCrossHair();
        cam->ObjectLookAt = &bullet.gameObject();
        cam->Window(3.6f, 0.01f, 3.6f);
        cam->LengthMult = 1.0f;
        MoveEased(b.B + b.R - b.F);
        cam->Follow = true;
        // Computed once from the bullet's frame at detection; CameraUpdate adds it as it stands to
        // the followed position, so it does not turn with the bullet later.
        cam->CameraOffset = b.R * 0.5f - b.F;
        // With blend on only the target changes; CameraUpdate then moves the lens toward 15 at a
        // tenth of the normal rate.
        cam->SetFOV(15.0f, true, 0.1f);
        cam->PlayBulletFlySound();
        detected = true;
    }
    AsActionPreset::FirstDetected(bullet, target, point);
}

void ApBulletFollow::TargetDetected(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) {
    auto* cam = Cam();
    if (!cam || !IsHuman(target)) return;
    // Tests HitTarget rather than InAction, so a running detection may replace the first
    // detection's window while that is still open.
    if (!cam->HitTarget) {
        const BulletFrame b = FrameOf(bullet.transform());
        cam->HideCrossHair();
        cam->Follow = true;
        cam->Window(3.0f, 0.1f, 3.0f);
        cam->LengthMult = 1.0f;
        MoveEased(b.B - b.F * 20.0f);
        cam->CameraOffset = b.R * -2.5f - b.F;
        detected = true;
        cam->SetFOV(0.0f, true, 0.1f);
    }
    AsActionPreset::TargetDetected(bullet, target, point);
}

void ApBulletFollow::TargetHited(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) {
    auto* cam = Cam();
    if (!cam || !IsHuman(target)) return;
    DropBulletLookAt(bullet);
    const BulletFrame b = FrameOf(bullet.transform());
    if (detected) {
        cam->HideCrossHair();
        cam->Window(3.0f, 0.1f, 3.0f);
    } else {
        // An undetected shot needs a window too: with none open, FollowWindow would clear the
        // camera at the next Update.
        cam->Window(2.0f, 0.1f, 1.6f);
    }
    cam->SetPosition(b.B - b.F * 20.0f, false);
    cam->CameraOffset = engine::Vector3{};
    cam->ResetFOV();
    cam->Follow = false;
    AsActionPreset::TargetHited(bullet, target, point);
}
