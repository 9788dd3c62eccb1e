/*
 * Choreographs a grenade shot: a close start on the bullet, a slow-motion chase once a target is
 * detected, and one of two impact views. The detected flag links the calls: Shoot clears it, a
 * detection that sets up the chase sets it, and TargetHited chooses the view by it.
 */
#include "gameplay/killcam/GrenadeFollow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "gameplay/bullets/AsBullet.h"
#include "gameplay/hits/AsBulletHiter.h"
#include "gameplay/killcam/AsActionCamera.h"

void GrenadeFollow::Reflect(engine::Registry& registry) {
    registry.Component<GrenadeFollow>("GrenadeFollow").Base<AsActionPreset>().Field("detected", &GrenadeFollow::detected);
}

void GrenadeFollow::Shoot(engine::GameObject& bullet) {
    // Cleared per bullet, or an earlier shot's detection would choose this one's impact view.
    detected = false;
    if (auto* cam = Cam()) {
        ShootCommon(bullet);
        cam->FOVTarget = 30.0f;
        cam->SetPosition(bullet.transform().position(), false);
        cam->Length = 7.0f;
    }
    AsActionPreset::Shoot(bullet);
}

void GrenadeFollow::FirstDetected(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) {
    auto* cam = Cam();
    if (!cam) return;
    if (!cam->InAction) {
        const BulletFrame b = FrameOf(bullet.transform());
        cam->HideCrossHair();
        cam->ObjectLookAt = &bullet.gameObject();
        cam->Window(5.0f, 0.1f, 5.0f);
        // Twenty metres behind and one to the right: a bullet at (0, 10, 0) flying along +z puts
        // the camera at (1, 10, -20).
        MoveEased(b.B + b.R - b.F * 20.0f);
        cam->LengthMult = 1.0f;
        cam->PlayBulletFlySound();
        detected = true;
    }
    AsActionPreset::FirstDetected(bullet, target, point);
}

void GrenadeFollow::TargetDetected(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) {
    auto* cam = Cam();
    if (!cam) return;
    // Repeated detections renew the window until the hit; after it they would overwrite the impact
    // view's timing.
    if (!cam->HitTarget) {
        cam->HideCrossHair();
        cam->ObjectLookAt = &bullet.gameObject();
        cam->Window(5.0f, 0.1f, 5.0f);
        cam->LengthMult = 1.0f;
        detected = true;
    }
    AsActionPreset::TargetDetected(bullet, target, point);
}

void GrenadeFollow::TargetHited(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) {
    auto* cam = Cam();
    if (!cam) return;
    DropBulletLookAt(bullet);
    const BulletFrame b = FrameOf(bullet.transform());
    if (detected) {
        // The blast is watched as it is: the follow stays as the detection left it.
        cam->HideCrossHair();
        // Three real seconds at half speed show about 1.5 s of game time.
        cam->Window(3.0f, 0.5f, 3.0f);
        cam->SetPosition(b.B - b.F * 25.0f, false);
        cam->FOVspeed = 1.0f;
        cam->FOVTarget = cam->fovTemp;
    } else {
        cam->FOVspeed = 1.0f;
        cam->FOVTarget = 20.0f;
        // Slow motion ends 0.4 s before the follow window, so the view's last moments run back
        // toward normal speed.
        cam->Window(2.0f, 0.1f, 1.6f);
        cam->SetPosition(point - b.F * 5.0f, false);
        // Holds because the bullet was dropped as look-at object above.
        cam->lookAtPosition = point;
        // With Follow on, the camera would leave the spot 5 m before the impact for one derived
        // from lookAtPosition.
        cam->Follow = false;
    }
    AsActionPreset::TargetHited(bullet, target, point);
}
