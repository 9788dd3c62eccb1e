/*
 * Runs one bullet shot through the shared AsActionCamera: Shoot places the camera, a detection
 * opens a slow-motion window on the bullet, and the impact chooses the closing view. The handlers
 * only set camera fields; the camera's own updates carry out the motion. The detected flag links
 * them: cleared by Shoot, raised by either detection, read at the impact. Without a camera or a
 * human target the three target handlers return before their base versions.
 */
#include "gameplay/killcam/AP_BulletFollowFix.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "gameplay/bullets/AsBullet.h"
#include "gameplay/hits/AsBulletHiter.h"
#include "gameplay/killcam/AsActionCamera.h"

void AP_BulletFollowFix::Reflect(engine::Registry& registry) {
    registry.Component<AP_BulletFollowFix>("AP_BulletFollowFix")
        .Base<AsActionPreset>()
        .Field("detected", &AP_BulletFollowFix::detected);
}

void AP_BulletFollowFix::Shoot(engine::GameObject& bullet) {
    // Cleared outside the camera check, so a detection from the last shot cannot select this
    // shot's impact branch.
    detected = false;
    if (auto* cam = Cam()) {
        ShootCommon(bullet);
        cam->FOVTarget = 20.0f;
        cam->SetPosition(bullet.transform().position(), false);
        cam->Length = 1.0f;
    }
    AsActionPreset::Shoot(bullet);
}

void AP_BulletFollowFix::FirstDetected(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) {
    auto* cam = Cam();
    if (!cam || !IsHuman(target)) return;
    // Window raises InAction and the camera's next Update lowers it, so a second detection
    // arriving before that update leaves this framing alone.
    if (!cam->InAction) {
        cam->HideCrossHair();
        cam->ObjectLookAt = &bullet.gameObject();
        cam->Window(5.0f, 0.1f, 5.0f);
        cam->Follow = true;
        cam->FOVspeed = 0.1f;
        cam->FOVTarget = 15.0f;
        detected = true;
    }
    AsActionPreset::FirstDetected(bullet, target, point);
}

void AP_BulletFollowFix::TargetDetected(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) {
    auto* cam = Cam();
    if (!cam || !IsHuman(target)) return;
    if (!cam->InAction) {
        cam->HideCrossHair();
        cam->ObjectLookAt = &bullet.gameObject();
        cam->Follow = true;
        cam->Window(5.0f, 0.01f, 5.0f);
        cam->FOVspeed = 0.2f;
        cam->FOVTarget = 10.0f;
        detected = true;
    }
    AsActionPreset::TargetDetected(bullet, target, point);
}

void AP_BulletFollowFix::TargetHited(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) {
    auto* cam = Cam();
    if (!cam || !IsHuman(target)) return;
    DropBulletLookAt(bullet);
    const BulletFrame b = FrameOf(bullet.transform());
    if (detected) {
        cam->Window(2.0f, 0.1f, 2.0f);
        cam->ObjectLookAt = &bullet.gameObject();
        MoveEased(b.B - b.F * 20.0f);
        cam->FOVspeed = 0.1f;
        cam->FOVTarget = 25.0f;
    } else {
        cam->FOVspeed = 1.0f;
        cam->FOVTarget = 20.0f;
        // Slow motion ends after 1.6 of the 2 real seconds, which leaves 0.4 s for time to ease
        // back before the window closes.
        cam->Window(2.0f, 0.1f, 1.6f);
        cam->SetPosition(b.B - b.F * 15.0f, false);
    }
    // With Follow on, CameraUpdate would replace the position chosen above at its next step.
    cam->Follow = false;
    AsActionPreset::TargetHited(bullet, target, point);
}
