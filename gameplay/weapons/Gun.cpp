/*
 * Turns shot requests into bullets and steps a gun through its firing cycle frame by frame. Awake
 * and Start collect components and resting values; Update casts the aim rays and then advances
 * gunState, and LateUpdate has the last word on the camera's field of view. Shoot accepts a
 * request only in the idle state with a cartridge chambered, and leaves gunState at cooldown or
 * reload request for UpdateGun to bring back to idle. Clip, AmmoIn and gunState tie these methods
 * together, so a change to one of them affects whether the next shot is accepted.
 */
#include "gameplay/weapons/Gun.h"

#include "core/data/PlayerData.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include <algorithm>
#include <cmath>

#include "core/ui/UIModule.h"
#include "core/util/ObjectPoolExtensions.h"
#include "core/util/PoolTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/hud/TopBarViewModel.h"
#include "gameplay/weapons/CharacterMotor.h"
#include "gameplay/weapons/GunRecoil.h"
#include "engine/data/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "gameplay/player/AnimationController.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/weapons/FPSController.h"

void Gun::Reflect(engine::Registry& registry) {
    // Each string is registered separately from its member pointer, so renaming a C++ member
    // leaves its registered name as it was.
    registry.Component<Gun>("Gun")
        .Field("weaponType", &Gun::weaponType)
        .Field("Active", &Gun::Active)
        .Field("Bullets", &Gun::Bullets)
        .Field("LifeTimeBullet", &Gun::LifeTimeBullet)
        .Field("Shell", &Gun::Shell)
        .Field("ShellSpawn", &Gun::ShellSpawn)
        .Field("MuzzlePoint", &Gun::MuzzlePoint)
        .Field("MuzzleFX", &Gun::MuzzleFX)
        .Field("NormalCamera", &Gun::NormalCamera)
        .Field("sceneFieldOfView", &Gun::sceneFieldOfView)
        .Field("sceneFieldOfViewTemp", &Gun::sceneFieldOfViewTemp)
        .Field("FireRate", &Gun::FireRate)
        .Field("KickPower", &Gun::KickPower)
        .Field("ZoomFOVLists", &Gun::ZoomFOVLists)
        .Field("IndexZoom", &Gun::IndexZoom)
        .Field("Offset", &Gun::Offset)
        .Field("CooldownTime", &Gun::CooldownTime)
        .Field("BoltTime", &Gun::BoltTime)
        .Field("HideGunWhileZooming", &Gun::HideGunWhileZooming)
        .Field("SoundGunFire", &Gun::SoundGunFire)
        .Field("SoundBoltEnd", &Gun::SoundBoltEnd)
        .Field("SoundBoltStart", &Gun::SoundBoltStart)
        .Field("SoundReloadStart", &Gun::SoundReloadStart)
        .Field("SoundReloadEnd", &Gun::SoundReloadEnd)
        .Field("MouseSensitive", &Gun::MouseSensitive)
        .Field("Zooming", &Gun::Zooming)
        .Field("SemiAuto", &Gun::SemiAuto)
        .Field("InfinityAmmo", &Gun::InfinityAmmo)
        .Field("BulletNum", &Gun::BulletNum)
        .Field("Spread", &Gun::Spread)
        .Field("Clip", &Gun::Clip)
        .Field("ClipSize", &Gun::ClipSize)
        .Field("AmmoIn", &Gun::AmmoIn)
        .Field("AmmoPack", &Gun::AmmoPack)
        .Field("AmmoPackMax", &Gun::AmmoPackMax)
        .Field("MouseSensitiveZoom", &Gun::MouseSensitiveZoom)
        .Field("IdlePose", &Gun::IdlePose)
        .Field("ShootPose", &Gun::ShootPose)
        .Field("ReloadPose", &Gun::ReloadPose)
        .Field("BoltPose", &Gun::BoltPose)
        .Field("AnimationObject", &Gun::AnimationObject)
        .Field("shotPoint", &Gun::shotPoint)
        .Field("bulletForce", &Gun::bulletForce)
        .Field("scopeCam", &Gun::scopeCam)
        .Field("line", &Gun::line)
        .Field("gunRecoilGO", &Gun::gunRecoilGO)
        .Field("weaponAnim", &Gun::weaponAnim)
        .Method("Shoot", &Gun::Shoot)
        .Method("SetActive", &Gun::SetActive)
        .Method("GunReset", &Gun::GunReset)
        .Method("PlayerMoveForward", &Gun::PlayerMoveForward);
}

// Sways the gun with the rig's motion; no flow of the game calls it.
void Gun::UpdateFixedGun() {
    const FPSController* look = FPSmotor.get();
    if (!Active || !look) return;
    const CharacterMotor* motor = look->motor.get();
    // Half the speed, capped at 10, picks the sway. Speed 6 gives 3 and the wide, fast sway; speed
    // 3 gives 1.5 and keeps the defaults; speed 1 gives 0.5 and the smallest amplitude. A missing
    // motor counts as standing still.
    const float s = std::min(0.5f * (motor ? motor->velocity().magnitude() : 0.0f), 10.0f);
    float amplitude = 0.1f, frequency = 1.0f;
    if (s > 2.0f) amplitude = 0.2f, frequency = 1.4f;
    else if (s < 1.0f) amplitude = 0.05f, frequency = 0.0f;
    const float t = engine::Time::time();
    const float step = engine::Time::fixedDeltaTime();
    // The target is built from the resting position saved in Awake, not from the current one, so
    // the sway cannot drift away over time. At frequency 0 the sine is 0 and the cosine 1, which
    // leaves a steady lift of 0.3 * 0.05 = 0.015.
    const engine::Vector3 target = positionTemp + engine::Vector3{0.2f * std::sin(frequency * 5.0f * t),
                                                                  0.3f * std::cos(frequency * 10.0f * t), 0.0f} *
                                                      amplitude;
    transform().set_localPosition(
        engine::Vector3::Lerp(transform().localPosition(), target, engine::Mathf::Clamp01(4.0f * step)));
    const engine::Vector3 base = rotationTemp.eulerAngles();
    // The look control's turn since its last step tilts the gun around its resting rotation, and
    // sideways movement rolls it by up to 7 degrees per unit of direction.x.
    const engine::Quaternion aim = engine::Quaternion::Euler(base.x + look->rotationDif.x, base.y + look->rotationDif.y,
                                                             base.z + 7.0f * look->direction.x);
    transform().set_localRotation(engine::Quaternion::Lerp(transform().localRotation(), aim, 3.0f * step));
}

// The base gun's cycle, for guns that carry a legacy clip player.
void Gun::UpdateGun() {
    engine::Animation* animation = AnimationObject.get();
    // Without a legacy clip player nothing below runs, the common tail included, and gunState
    // stays where Shoot left it.
    if (!animation || !Active) return;
    switch (gunState) {
        case 0:
            // A chambered cartridge means there is nothing to do. Otherwise one moves from the
            // clip to the chamber: Clip 30 and AmmoIn 0 become 29 and 1. This is where a shot that
            // is not semi-automatic is finally taken off the clip.
            if (AmmoIn > 0) break;
            if (Clip <= 0) {
                gunState = 3;
                break;
            }
            --Clip;
            AmmoIn = 1;
            animation->CrossFade(BoltPose, 0.5f, engine::PlayMode::StopAll);
            gunState = 2;
            break;
        case 1: EndCooldown(); break;
        // Lasts one update, during which Shoot still refuses because gunState is not 0; then the
        // idle pose fades in.
        case 2:
            animation->CrossFade(IdlePose, 0.5f, engine::PlayMode::StopAll);
            AmmoIn = 1;
            gunState = 0;
            break;
        case 3:
            // A reload needs both its animation clip and something to load. If either is lacking
            // the gun returns to idle, which asks again on the next update while chamber and clip
            // are both empty.
            if (!animation->GetState(ReloadPose) || (AmmoPack <= 0 && !InfinityAmmo)) {
                gunState = 0;
                break;
            }
            animation->CrossFade(ReloadPose, 0.5f, engine::PlayMode::StopAll);
            gunState = 4;
            Zooming = false;
            break;
        case 4: {
            const engine::AnimationState* reload = animation->GetState(ReloadPose);
            if (!reload) {
                gunState = 0;
                break;
            }
            // The fade is started again if the clip has stopped early, because the refill below
            // depends on its progress.
            if (!animation->IsPlaying(ReloadPose)) animation->CrossFade(ReloadPose, 0.5f, engine::PlayMode::StopAll);
            // The refill comes at four fifths of the animation, not at its end: a two-second clip
            // refills after 1.6 seconds. Waiting for the very end would risk missing it once the
            // clip stops playing.
            if (reload->normalizedTime() > 0.8f) FinishReload();
            break;
        }
        default: break;
    }
    UpdateCommonTail();
}

void Gun::ShootAnimation() {
    if (engine::Animation* animation = AnimationObject.get()) {
        // Stopping first makes the pose start from its beginning, also when the previous shot's
        // animation is still running.
        animation->Stop();
        animation->Play(ShootPose, engine::PlayMode::StopAll);
    }
}

// The camera's resting angle is set on every request, also when no shot follows: the sniper
// rifle looks a degree up while a cartridge is chambered.
void Gun::Shoot() {
    using Behaviours::WeaponType;
    // An empty clip refuses the request before the camera is touched, even if a cartridge is still
    // chambered.
    if (Clip <= 0) return;
    if (weaponType != WeaponType::MachineGun && weaponType != WeaponType::CockpitRocket &&
        weaponType != WeaponType::CockpitMachine)
        if (engine::Camera* camera = NormalCamera.get())
            camera->transform().set_localRotation(weaponType == WeaponType::SniperRifle && AmmoIn >= 1
                                                      ? engine::Quaternion::Euler(-1.0f, 0.0f, 0.0f)
                                                      : engine::Quaternion::identity);
    const float now = engine::Time::time();
    // The interval must be exceeded, not just reached: with FireRate 0.2, a shot at 10.0 blocks
    // requests up to and including 10.2. Any gunState but idle refuses too, so bolt and reload
    // cannot be interrupted by a shot.
    if (!Active || now - timefire <= FireRate || gunState != 0 || AmmoIn <= 0) return;

    // The kick is assigned, not added, so quick shots do not pile up. It happens once per shot,
    // whatever BulletNum is.
    if (FPSController* look = FPSmotor.get()) look->stunY = KickPower;
    for (int i = 0; i < BulletNum; ++i) FireBullet();
    if (engine::GameObject* recoilObject = gunRecoilGO.get())
        if (auto* recoil = recoilObject->GetComponent<Miscellaneous::Gun::GunRecoil>()) recoil->Fire();
    boltout = false;
    ShootAnimation();
    // Both clocks start here but serve different checks: timefire spaces out shot requests, while
    // cooldowntime tells EndCooldown when to leave state 1.
    timefire = cooldowntime = now;

    if (SemiAuto) {
        SpawnShell();
        // Here the clip pays for the shot at once and the chamber stays loaded, so gunState
        // remains idle and FireRate alone sets the pace. Clip 30 becomes 29. The decrement has to
        // follow FireBullet, which picks the muzzle from the clip's parity.
        if (Clip > 1) {
            AmmoIn = 1;
            --Clip;
            ReportClip();
            return;
        }
        // The last cartridge still fires; then the end rules decide.
        if (Controller::PlayerController::ClipRule()) --AmmoIn;
        else if (Controller::PlayerController::HealthRule()) Clip = Datas::PlayerData::AssaultAmmo();
        gunState = 3;
        return;
    }
    // The chamber is emptied but Clip is left alone; the idle state takes the next cartridge from
    // it after the cooldown.
    gunState = 1;
    --AmmoIn;
}

void Gun::FireBullet() {
    if (!Bullets.empty()) {
        // Clip does not change while one shot's bullets are spawned, so with BulletNum above 1
        // they all leave from the same muzzle.
        const int index = ShotPointIndex();
        engine::GameObject* point = index < static_cast<int>(shotPoint.size())
                                        ? shotPoint[static_cast<std::size_t>(index)].get()
                                        : nullptr;
        // An empty list, an index past its end or a lost shot point falls back to the gun's own
        // transform.
        const engine::Transform& from = point ? point->transform() : transform();
        if (engine::GameObject* bullet = engine::Instantiate(Bullets, from.position(), from.rotation())) {
            // The speed is set directly, so the bullet's mass plays no part. A bullet without a
            // rigid body is still spawned and still timed out.
            if (auto* body = bullet->GetComponent<engine::Rigidbody>()) body->set_velocity(from.forward() * bulletForce);
            world().Destroy(*bullet, LifeTimeBullet);
            lastBullet = bullet;
        }
    }
    // Reached even when no bullet template is set, so a gun can flash without firing anything.
    if (MuzzleFX.empty() || !MuzzlePoint) return;
    engine::Transform& muzzle = *MuzzlePoint;
    if (engine::GameObject* flash = engine::Instantiate(MuzzleFX, muzzle.position(), muzzle.rotation(), &muzzle))
        world().Destroy(*flash, 3.0f);
}

// Two muzzles take turns: an odd clip fires from the second, an even one from the first; the
// third shot point only carries an aim ray.
int Gun::ShotPointIndex() const {
    // With fewer than two muzzles the index is 0, also for an empty list, so callers must check it
    // against the size. With two or more, clip 30 gives 0 and clip 29 gives 1.
    if (shotPoint.size() < 2) return 0;
    return Clip % 2 != 0 ? 1 : 0;
}

void Gun::SpawnShell() {
    const engine::Transform* spawn = ShellSpawn.get();
    if (Shell.empty() || !spawn) return;
    engine::GameObject* shell = Utilities::ObjectPoolExtensions::Spawn(Utilities::PoolTemplate(Shell), spawn->position(),
                                                                       spawn->rotation());
    if (!shell) return;
    shellObj = shell;
    engine::Rigidbody* body = shell->GetComponent<engine::Rigidbody>();
    // Dispose strips the rigid body before a shell returns to the pool, so a reused shell arrives
    // without one and needs it added again.
    if (!body) body = &shell->AddComponent<engine::Rigidbody>();
    body->AddForce(spawn->right() * 130.0f);
    body->AddTorque(engine::Random::rotation().eulerAngles() * 10.0f);
    StartCoroutine(Dispose(shell, 3.0f));
}

void Gun::SetActive(bool active) {
    // The flag and the object's own state change together, because ActiveGun and the per-frame
    // methods read the flag. Zoom is dropped in both directions, so a gun put away while zoomed
    // does not leave the camera narrowed.
    Active = active;
    gameObject().SetActive(active);
    Zooming = false;
    IndexZoom = 0;
    if (engine::Camera* camera = NormalCamera.get()) camera->set_fieldOfView(fovTemp);
}

// One ray from a single muzzle, three from the first three of a twin-muzzle gun.
void Gun::RayShot() {
    bool hit = false;
    const std::size_t rays = shotPoint.size() > 1 ? std::min<std::size_t>(3, shotPoint.size()) : shotPoint.size();
    // Stops at the first hit, since one muzzle on target is enough. Lost shot points are skipped,
    // and an empty list gives no hit.
    for (std::size_t i = 0; i < rays && !hit; ++i)
        if (const engine::GameObject* point = shotPoint[i].get())
            hit = engine::Physics::Raycast(point->transform().position(), point->transform().forward(), kAimRayLength,
                                           kAimLayerMask);
    shootRayControl = hit;
}

void Gun::GunReset() {
    shootClipControl = true;
    AmmoIn = 1;
    sceneFieldOfView = sceneFieldOfViewTemp;
    // Idle with a loaded chamber lets the gun fire again at once, whatever bolt or reload step was
    // under way.
    gunState = 0;
    const int clip = GunTypeGetClip(weaponType);
    // A paid continue gives one and a half clips (whole division: 7 becomes 10).
    Clip = Controller::PlayerController::ContinuedByVideo() ? clip + clip / 2 : clip;
    ReportClip();
}

// Through the top bar the player found, which is the screen registry's.
void Gun::ReportClip() const {
    const Controller::PlayerController* player = Controller::PlayerController::player.get();
    engine::Ref<ViewModels::TopBarViewModel> bar = player ? player->topbar : engine::Ref<ViewModels::TopBarViewModel>{};
    // Without a player, or when the player has no top bar, the screen module is asked instead. If
    // that finds none either, the report is silently dropped.
    if (!bar)
        if (auto module = Kalmora::Core::UIModule::Instance()) bar = module->Get<ViewModels::TopBarViewModel>();
    if (Models::TopBarModel* model = bar ? bar->Model() : nullptr) model->Bullet.set_Value(Clip);
}

void Gun::EndCooldown() {
    // A shot at 10.0 with CooldownTime 0.5 returns to idle on the first update at or after 10.5.
    if (cooldowntime + CooldownTime <= engine::Time::time()) gunState = 0;
}

void Gun::FinishReload() {
    gunState = 0;
    if (InfinityAmmo) {
        Clip = ClipSize;
        return;
    }
    // The old clip is replaced, not topped up. With ClipSize 30, a pack of 90 gives clip 30 and
    // leaves 60; a pack of 12 gives 12 and leaves 0. AmmoIn is untouched, so the idle state
    // chambers the next cartridge.
    Clip = std::min(AmmoPack, ClipSize);
    AmmoPack -= Clip;
}

int Gun::GunTypeGetClip(Behaviours::WeaponType weaponType) {
    using Behaviours::WeaponType;
    switch (weaponType) {
        case WeaponType::AssaultRifle: return Datas::PlayerData::AssaultAmmo();
        case WeaponType::SniperRifle: return Datas::PlayerData::SniperAmmo();
        case WeaponType::MachineGun: return Datas::PlayerData::MachineGunAmmo();
        case WeaponType::CockpitRocket: return Datas::PlayerData::CockpitRocketAmmo();
        case WeaponType::CockpitMachine: return Datas::PlayerData::CockpitMachineAmmo();
        case WeaponType::GrenadeLauncher:
        case WeaponType::Default: break;
    }
    // The grenade clip also serves as the answer for Default and for any value outside the enum.
    return Datas::PlayerData::GrenadeAmmo();
}

engine::Routine Gun::Dispose(engine::Ref<engine::GameObject> go, float time) {
    co_await engine::WaitForSeconds{time};
    // The shell is looked up only after the wait, because it may have been destroyed in the
    // meantime.
    engine::GameObject* shell = go.get();
    if (!shell) co_return;
    // The body must be gone before recycling, or the pooled shell would keep its old motion for
    // the next use.
    if (auto* body = shell->GetComponent<engine::Rigidbody>()) world().DestroyImmediate(*body);
    Utilities::ObjectPoolExtensions::Recycle(*shell);
}

engine::Routine Gun::PlayerMoveForward(float time) {
    co_await engine::WaitForSeconds{time};
    if (Controller::PlayerController* player = Controller::PlayerController::player.get()) player->MoveForwardFront();
}

// The static gun is the one initialized last, which once all rigs were shown is not the one in
// the player's hands; the zoom and the level-end rules must read the gun of the active rig.
Gun* Gun::ActiveGun() {
    const Controller::PlayerController* player = Controller::PlayerController::player.get();
    const engine::GameObject* rig = player ? player->fpsModGameObject.get() : nullptr;
    if (rig) {
        Gun* first = nullptr;
        // Inactive children are searched too, so a hidden rig still yields a gun. The Active flag
        // decides, not the object's visibility; if no gun carries it, the first one found is used.
        for (Gun* candidate : rig->GetComponentsInChildren<Gun>(true)) {
            if (candidate->Active) return candidate;
            if (!first) first = candidate;
        }
        if (first) return first;
    }
    // May be null, so callers have to check the result.
    return gun.get();
}

void Gun::Awake() {
    gun = this;
    // The resting pose is captured before any sway is applied; UpdateFixedGun measures from it.
    rotationTemp = transform().localRotation();
    positionTemp = transform().localPosition();
    audiosource = GetComponent<engine::AudioSource>();
    FPSmotor = transform().root().GetComponentInChildren<FPSController>(true);
    Zooming = false;
    if (const engine::Camera* camera = NormalCamera.get()) fovTemp = camera->fieldOfView();
    // The chamber holds one cartridge at most: a configured 5 becomes 1, while 0 stays 0 and is
    // filled by the idle state.
    AmmoIn = std::min(AmmoIn, 1);
}

void Gun::Start() {
    // An animation assigned beforehand wins; otherwise the one on this object is used, if there is
    // one.
    if (!AnimationObject) AnimationObject = GetComponent<engine::Animation>();
}

void Gun::Update() {
    RayShot();
    UpdateGun();
}

// After the frame's updates, so that the sniper zoom's tweened value is what the camera shows.
void Gun::LateUpdate() {
    engine::Camera* camera = NormalCamera.get();
    if (Active && camera && camera->isActiveAndEnabled() && !Zooming) camera->set_fieldOfView(sceneFieldOfView);
}

void Gun::UpdateCommonTail() {
    if (FPSController* look = FPSmotor.get()) {
        look->sensitivityXMult = MouseSensitive;
        look->sensitivityYMult = MouseSensitive;
    }
    if (engine::Camera* camera = NormalCamera.get())
        camera->set_fieldOfView(camera->fieldOfView() + (fovTemp - camera->fieldOfView()) / 10.0f);
    if (engine::AudioSource* source = audiosource.get()) source->set_pitch(std::max(engine::Time::timeScale(), 0.5f));
}
