/*
 * Stages a sniper shot on the shared AsActionCamera, with a view for each stage: the shot, the
 * first detection, a running detection and the impact. Both detections open a slow-motion window,
 * turn Follow on and raise detected, which the impact reads to choose between its two views. Shoot
 * must come first, because it clears detected and showVictory for the new shot. Each handler that
 * gets past its checks ends in the base version.
 */
#include "gameplay/killcam/AP_SniperFollowv2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "gameplay/bullets/AsBullet.h"
#include "gameplay/hits/AsBulletHiter.h"
#include "gameplay/killcam/AsActionCamera.h"

void AP_SniperFollowv2::Reflect(engine::Registry& registry) {
    registry.Component<AP_SniperFollowv2>("AP_SniperFollowv2")
        .Base<AsActionPreset>()
        .Field("detected", &AP_SniperFollowv2::detected)
        .Field("random", &AP_SniperFollowv2::random)
        .Field("runningRayLength", &AP_SniperFollowv2::runningRayLength)
        .Field("firstRayLength", &AP_SniperFollowv2::firstRayLength);
}

void AP_SniperFollowv2::Shoot(engine::GameObject& bullet) {
    detected = false;
    if (auto* cam = Cam()) {
        ShootCommon(bullet);
        const BulletFrame b = FrameOf(bullet.transform());
        cam->FOVTarget = 10.0f;
        cam->SetPosition(b.B - b.F * 3.5f, false);
        // A Length of 0 makes the follow distance 0, so while following, only BaseDistance and
        // CameraOffset separate the camera's goal from the bullet.
        cam->Length = 0.0f;
        CopyRayLengths(bullet, runningRayLength, firstRayLength);
        random = engine::Random::Range(0, 2);
        cam->showVictory = false;
    }
    AsActionPreset::Shoot(bullet);
}

void AP_SniperFollowv2::FirstDetected(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) {
    auto* cam = Cam();
    if (!cam || !IsHuman(target)) return;
    if (!cam->InAction) {
        const BulletFrame b = FrameOf(bullet.transform());
        cam->HideCrossHair();
        cam->ObjectLookAt = &bullet.gameObject();
        // 4.25 real seconds at 0.001 are 0.00425 s of game time: a bullet at 800 m/s would cover
        // just 3.4 m.
        cam->Window(4.25f, 0.001f, 4.25f);
        MoveEased(b.B - b.F * 0.2f + b.U * 5.0f);
        // From here CameraUpdate recomputes cameraPosition from the bullet at the end of each
        // physics step, so a goal set by hand lasts one step at most.
        cam->Follow = true;
        cam->FOVspeed = 0.001f;
        cam->FOVTarget = 15.0f;
        cam->showVictory = true;
        cam->PlayBulletFlySound();
        detected = true;
    }
    AsActionPreset::FirstDetected(bullet, target, point);
}

void AP_SniperFollowv2::TargetDetected(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) {
    auto* cam = Cam();
    // There is no IsHuman test here, so a target that FirstDetected turned down can still raise
    // detected.
    if (!cam) return;
    if (!cam->InAction) {
        const BulletFrame b = FrameOf(bullet.transform());
        cam->HideCrossHair();
        cam->ObjectLookAt = &bullet.gameObject();
        cam->Follow = true;
        // 5 real seconds at 0.03 give 0.15 s of game time, far more bullet travel than in the
        // first window.
        cam->Window(5.0f, 0.03f, 5.0f);
        MoveEased(b.B - b.F * 0.2f);
        cam->FOVspeed = 0.03f;
        cam->FOVTarget = 15.0f;
        detected = true;
        cam->showVictory = true;
    }
    AsActionPreset::TargetDetected(bullet, target, point);
}

void AP_SniperFollowv2::TargetHited(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) {
    auto* cam = Cam();
    if (!cam || !IsHuman(target)) return;
    DropBulletLookAt(bullet);
    const BulletFrame b = FrameOf(bullet.transform());
    if (detected) {
        cam->HideCrossHair();
        cam->Window(2.6f, 0.1f, 2.6f);
        cam->lookAtPosition = point;
        cam->SetPosition(b.B + b.U * 2.0f - b.F * 13.0f, false);
        cam->FOVspeed = 0.1f;
        cam->FOVTarget = 30.0f;
        cam->CameraOffset = engine::Vector3{};
        cam->showVictory = true;
    } else {
        cam->FOVspeed = 1.0f;
        cam->FOVTarget = 20.0f;
        cam->Window(2.0f, 0.1f, 1.6f);
        cam->showVictory = false;
        cam->SetPosition(point - b.F * 5.0f, false);
        cam->lookAtPosition = point;
    }
    // Needed by both branches: a running follow would pull the camera off the fixed position at
    // the next physics step.
    cam->Follow = false;
    AsActionPreset::TargetHited(bullet, target, point);
}
