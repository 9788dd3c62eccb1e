#pragma once
// A gun turns a shot request into bullets: it keeps its aim ray, spawns the bullet template with
// a velocity, shows the muzzle flash, ejects shells, kicks the camera and the recoil rig, counts
// the clip, runs the bolt and reload cycle, and reports the remaining cartridges to the top bar.
//
// Cartridges: Clip (in the magazine) and AmmoIn (chambered, 0 or 1). A non-semi-automatic shot
// empties the chamber; the idle state chambers the next cartridge from the clip (the bolt),
// reports the new clip to the top bar, and asks for a reload when the clip is empty; a reload
// refills the clip from AmmoPack (or fully with InfinityAmmo). A shot needs a cartridge in the
// clip as well as the chambered one. At the end of the ammunition the game's end rules apply:
// under the clip rule the gun stops and the level is lost unless this mode's work is done; under
// the health rule the clip is refilled to the assault rifle's clip and play goes on.
//
// The guns of the game are GunMecanim (driven by an animator); this base fires, and drives guns
// that carry a legacy clip player instead.
//
// The static `gun` is the gun initialized last, which after the rigs have been shown is not the
// gun of the active rig: the sniper zoom and the level-end rules read the gun of the player's
// active rig instead (ActiveGun).

#include <string>
#include <vector>

#include "core/data/WeaponType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/Template.h"

namespace engine {
class Animation;
class AudioClip;
class AudioSource;
class Camera;
class LineRenderer;
class Registry;
}  // namespace engine
namespace Controller {
class AnimationController;
class PlayerController;
}

class FPSController;

class Gun : public engine::Component {
public:
    // "Gun": every field below and the by-name operations.
    static void Reflect(engine::Registry& registry);

    // The gun initialized last.
    inline static engine::Ref<Gun> gun;

    Behaviours::WeaponType weaponType = Behaviours::WeaponType::AssaultRifle;
    // The holder's active gun.
    bool Active = true;
    engine::TemplateRef Bullets;
    // Seconds after which a spawned bullet is destroyed.
    float LifeTimeBullet = 5.0f;
    // Ejected shell (pooled), where shells appear, where the muzzle flash appears.
    engine::TemplateRef Shell;
    engine::Ref<engine::Transform> ShellSpawn;
    engine::Ref<engine::Transform> MuzzlePoint;
    engine::TemplateRef MuzzleFX;
    // The first-person camera (the holder's FPScamera).
    engine::Ref<engine::Camera> NormalCamera;
    // Field of view applied to the camera after every frame; tweened by the sniper zoom.
    float sceneFieldOfView = 60.0f;
    // Field of view restored by GunReset.
    float sceneFieldOfViewTemp = 60.0f;
    // Minimum seconds between shots.
    float FireRate = 0.2f;
    // Camera kick per shot (the look control's stunY).
    float KickPower = 10.0f;
    std::vector<float> ZoomFOVLists;
    int IndexZoom = 0;
    engine::Vector2 Offset{};
    // Seconds of the cooldown state after a shot.
    float CooldownTime = 0.0f;
    float BoltTime = 0.35f;
    bool HideGunWhileZooming = true;
    const engine::AudioClip* SoundGunFire = nullptr;
    const engine::AudioClip* SoundBoltEnd = nullptr;
    const engine::AudioClip* SoundBoltStart = nullptr;
    const engine::AudioClip* SoundReloadStart = nullptr;
    const engine::AudioClip* SoundReloadEnd = nullptr;
    // Written every frame to the look control's sensitivity multipliers.
    float MouseSensitive = 1.0f;
    bool Zooming = false;
    // A shot also ejects a shell and takes the cartridge from the clip at once.
    bool SemiAuto = false;
    // A reload refills the clip without using the pack.
    bool InfinityAmmo = true;
    int BulletNum = 1;
    int Spread = 0;
    int Clip = 30;
    int ClipSize = 30;
    int AmmoIn = 1;
    int AmmoPack = 90;
    int AmmoPackMax = 90;
    float MouseSensitiveZoom = 0.5f;
    bool boltout = false;
    // Game time of the last shot.
    float timefire = 0.0f;
    // 0 idle, 1 cooldown, 2 bolt done, 3 reload requested, 4 reloading.
    int gunState = 0;
    engine::Ref<engine::AudioSource> audiosource;
    // Field of view the camera is eased toward each frame.
    float fovTemp = 60.0f;
    float cooldowntime = 0.0f;
    engine::Quaternion rotationTemp = engine::Quaternion::identity;
    engine::Vector3 positionTemp{};
    // Animation names.
    std::string IdlePose = "Idle";
    std::string ShootPose = "Shoot";
    std::string ReloadPose = "Reload";
    std::string BoltPose = "Bolt";
    engine::Ref<FPSController> FPSmotor;
    engine::Ref<engine::Animation> AnimationObject;
    // Muzzles: one, or at least three (the first three carry the aim rays).
    std::vector<engine::Ref<engine::GameObject>> shotPoint;
    // Bullet speed along the shot point's forward axis, metres per second.
    float bulletForce = 400.0f;
    // Scope camera, hidden whenever the animated gun is idle.
    engine::Ref<engine::GameObject> scopeCam;
    engine::Ref<engine::LineRenderer> line;
    engine::Ref<engine::GameObject> gunRecoilGO;
    // The rig's animation player, driven by the input.
    engine::Ref<Controller::AnimationController> weaponAnim;
    engine::Ref<Controller::PlayerController> _player;
    // Firing allowed; false for 1.2 s after the clip ran out under the clip rule.
    bool shootClipControl = true;
    engine::Ref<engine::GameObject> shellObj;
    // The aim ray hits (computed every frame).
    bool shootRayControl = false;

    // Physics layer of the aim ray's targets (enemy and prop hit colliders), and its length.
    static constexpr int kAimLayerMask = 1 << 3;
    static constexpr float kAimRayLength = 2000.0f;

    virtual void UpdateFixedGun();
    virtual void UpdateGun();
    virtual void ShootAnimation();
    virtual void Shoot();

    void SetActive(bool active);
    void RayShot();
    // Back to a fresh clip for a retry or the next level.
    void GunReset();
    // The player-data clip of a weapon mode.
    static int GunTypeGetClip(Behaviours::WeaponType weaponType);
    // Removes GO's rigid body and recycles it to its pool after TIME seconds (game time).
    engine::Routine Dispose(engine::Ref<engine::GameObject> go, float time);
    // Leaves the cover after TIME seconds.
    engine::Routine PlayerMoveForward(float time);

    // The gun of the player's active rig (the first gun among the active rig's children); the
    // static gun when the player or its rig is missing.
    static Gun* ActiveGun();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

protected:
    // The common tail of every frame's state machine: sensitivity, field of view, pitch.
    void UpdateCommonTail();
    // Index of the shot point the next bullet leaves from.
    int ShotPointIndex() const;
    void SpawnShell();
    // One bullet from the current shot point, and the muzzle flash.
    void FireBullet();
    // The top bar's ammunition = Clip.
    void ReportClip() const;
    // Cooldown over: back to idle.
    void EndCooldown();
    // The reload's refill: a full clip with InfinityAmmo, else what the pack holds up to a clip.
    void FinishReload();

public:
    // The bullet spawned last (for tests and the kill cam's choice of bullet).
    engine::Ref<engine::GameObject> lastBullet;
};
