/*
 * Records each stage of a bullet's flight in the kill cam's fields and gives derived presets their
 * shared camera helpers. Initialize must have found the kill cam first, because the operations do
 * nothing without it. Both detection calls go through Detect, while TargetHited sets the HitTarget
 * flag that OnBulletDestroy reads to decide whether the shot ends there. An impact therefore has
 * to be reported before the bullet's end.
 */
#include "gameplay/killcam/AsActionPreset.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Registry.h"
#include "gameplay/bullets/AsBullet.h"
#include "gameplay/hits/AsBulletHiter.h"
#include "gameplay/killcam/AsActionCamera.h"

void AsActionPreset::Reflect(engine::Registry& registry) {
    registry.Component<AsActionPreset>("AsActionPreset")
        .Field("ActionCam", &AsActionPreset::ActionCam)
        .Field("BaseDistance", &AsActionPreset::BaseDistance);
}

void AsActionPreset::Initialize() { ActionCam = world().FindObjectOfType<AsActionCamera>(); }

AsActionCamera* AsActionPreset::Cam() const { return ActionCam.get(); }

AsActionPreset::BulletFrame AsActionPreset::FrameOf(const engine::Transform& bullet) {
    return {bullet.position(), bullet.forward(), bullet.right(), bullet.up()};
}

bool AsActionPreset::IsHuman(const AsBulletHiter& target) { return target.gameObject().CompareTag("Human"); }

void AsActionPreset::MoveEased(const engine::Vector3& position) const {
    // Detect sets Detected, and kinds call their base operation last, so the move of a first
    // detection still jumps and later ones ease.
    if (auto* cam = Cam()) cam->SetPosition(position, cam->Detected);
}

void AsActionPreset::DropBulletLookAt(const AsBullet& bullet) const {
    auto* cam = Cam();
    // A look-at object other than this bullet is kept.
    if (cam && cam->ObjectLookAt.get() == &bullet.gameObject()) cam->ObjectLookAt.reset();
}

void AsActionPreset::ShootCommon(engine::GameObject& bullet) const {
    auto* cam = Cam();
    if (!cam) return;
    // Cleared so that a detection following at once passes the action guard.
    cam->InAction = false;
    cam->ObjectLookAt = &bullet;
}

void AsActionPreset::CopyRayLengths(engine::GameObject& bullet, float running, float first) {
    if (auto* flight = bullet.GetComponent<AsBullet>()) {
        flight->RunningRaylength = running;
        flight->FirstRaylength = first;
    }
}

void AsActionPreset::Shoot(engine::GameObject& bullet) {
    if (!ActionCam) return;
    ActionCam->CurrentBullet = &bullet;
    ActionCam->BaseDistance = BaseDistance;
}

void AsActionPreset::Detect(AsBullet& bullet, AsBulletHiter& target) {
    if (!ActionCam) return;
    ActionCam->Detected = true;
    ActionCam->BaseDistance = BaseDistance;
    ActionCam->ObjectLookAtRoot = target.RootObject;
    ActionCam->TargetShouldHit = &target.gameObject();
    // A later detection replaces this position and the target fields above.
    ActionCam->PositionFirstDetect = bullet.transform().position();
}

void AsActionPreset::FirstDetected(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3&) {
    Detect(bullet, target);
}

void AsActionPreset::TargetDetected(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3&) {
    Detect(bullet, target);
}

void AsActionPreset::TargetHited(AsBullet&, AsBulletHiter&, const engine::Vector3& point) {
    if (!ActionCam) return;
    ActionCam->PositionHit = point;
    ActionCam->HitTarget = true;
    ActionCam->BaseDistance = BaseDistance;
}

void AsActionPreset::OnBulletDestroy() {
    if (!ActionCam) return;
    ActionCam->BaseDistance = BaseDistance;
    // After a hit the impact view set up by TargetHited keeps running; only a miss ends the shot
    // here.
    if (!ActionCam->HitTarget) {
        ActionCam->ClearTarget();
        ActionCam->timeSetByASK = true;
        // The return is eased, not at once: at 60 frames a second a scale of 0.1 goes to 0.55,
        // then 0.775.
        ActionCam->timeScaleTarget = 1.0f;
    }
}
