/*
 * Stages a sniper shot on the shared AsActionCamera: Shoot draws a side and resets the shot's
 * state, the first detection sends the camera to that side, and the impact jumps to a fixed view
 * aimed at the hit point. The detected flag carries the outcome of the detection to the impact.
 * showVictory goes off at the shot and on again at the first detection and at a detected impact.
 */
#include "gameplay/killcam/AP_SniperFollow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "gameplay/bullets/AsBullet.h"
#include "gameplay/hits/AsBulletHiter.h"
#include "gameplay/killcam/AsActionCamera.h"

void AP_SniperFollow::Reflect(engine::Registry& registry) {
    registry.Component<AP_SniperFollow>("AP_SniperFollow")
        .Base<AsActionPreset>()
        .Field("detected", &AP_SniperFollow::detected)
        .Field("random", &AP_SniperFollow::random)
        .Field("runningRayLength", &AP_SniperFollow::runningRayLength)
        .Field("firstRayLength", &AP_SniperFollow::firstRayLength);
}

void AP_SniperFollow::Shoot(engine::GameObject& bullet) {
    auto* cam = Cam();
    // Without a camera nothing is reset and the base Shoot is not called.
    if (!cam) return;
    CopyRayLengths(bullet, runningRayLength, firstRayLength);
    // The upper bound is excluded, so the draw is 0 or 1.
    random = engine::Random::Range(0, 2);
    detected = false;
    ShootCommon(bullet);
    cam->FOVTarget = 10.0f;
    cam->SetPosition(bullet.transform().position(), false);
    cam->Length = 6.0f;
    cam->showVictory = false;
    AsActionPreset::Shoot(bullet);
}

void AP_SniperFollow::FirstDetected(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) {
    auto* cam = Cam();
    if (!cam || !IsHuman(target)) return;
    if (!cam->InAction) {
        const BulletFrame b = FrameOf(bullet.transform());
        cam->HideCrossHair();
        cam->ObjectLookAt = &bullet.gameObject();
        // 8 real seconds at 0.015 are about 0.12 s of game time.
        cam->Window(8.0f, 0.015f, 8.0f);
        cam->LengthMult = 1.0f;
        // A draw of 0 gives -1 and the goal b.B - b.R + 2 b.U - 1.5 b.F; a draw of 1 flips only
        // the sign of b.R.
        const float side = random == 0 ? -1.0f : 1.0f;
        MoveEased(b.B + b.R * side + b.U * 2.0f - b.F * 1.5f);
        detected = true;
        cam->FOVspeed = 0.5f;
        cam->FOVTarget = 7.0f;
        cam->PlayBulletFlySound();
        cam->showVictory = true;
    }
    AsActionPreset::FirstDetected(bullet, target, point);
}

void AP_SniperFollow::TargetDetected(AsBullet&, AsBulletHiter&, const engine::Vector3&) {}

void AP_SniperFollow::TargetHited(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point) {
    auto* cam = Cam();
    if (!cam || !IsHuman(target)) return;
    DropBulletLookAt(bullet);
    const BulletFrame b = FrameOf(bullet.transform());
    if (detected) {
        cam->HideCrossHair();
        cam->Window(3.0f, 0.1f, 3.0f);
        cam->Follow = false;
        // This aim holds only while ObjectLookAt is empty; otherwise CameraUpdate overwrites it
        // with that object's position at the next physics step.
        cam->lookAtPosition = point;
        cam->SetPosition(b.B + b.U * 2.0f - b.F * 13.0f, false);
        cam->FOVspeed = 0.05f;
        cam->FOVTarget = 50.0f;
        cam->CameraOffset = engine::Vector3{};
        cam->showVictory = true;
    } else {
        cam->FOVspeed = 1.0f;
        cam->FOVTarget = 20.0f;
        cam->Window(2.0f, 0.1f, 1.6f);
        cam->Follow = false;
        cam->SetPosition(point - b.F * 5.0f, false);
        cam->lookAtPosition = point;
    }
    AsActionPreset::TargetHited(bullet, target, point);
}
