/*
 * Owns the kill-cam view and the slow motion around it. GetPresets picks a preset, and the preset
 * steers this camera through its fields and Window, which takes over the scene's cameras and
 * starts two real-time timers, one for the view and one for slow motion. Update eases time, ends
 * the view through ClearTarget and keeps other cameras off; FixedUpdate moves the camera and tests
 * for walls. Timers and easing use unscaled time, because the game clock is what this class slows
 * down.
 */
#include "gameplay/killcam/AsActionCamera.h"

#include <string>

#include "core/flow/GameManager.h"
#include "core/flow/UIManager.h"
#include "core/media/AudioManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "gameplay/bullets/AsSniperKit.h"
#include "gameplay/enemies/BattleLinks.h"
#include "gameplay/enemies/DeadReplace.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/hits/AsBulletHiter.h"
#include "gameplay/hud/TopBarViewModel.h"
#include "gameplay/killcam/AsActionPreset.h"
#include "gameplay/player/PlayerController.h"

using engine::Mathf;
using engine::Time;
using engine::Vector3;

void AsActionCamera::Reflect(engine::Registry& registry) {
    registry.Component<AsActionCamera>("AsActionCamera")
        .Field("ActionPresets", &AsActionCamera::ActionPresets)
        .Field("ActionPresets_GrenadeCam", &AsActionCamera::ActionPresets_GrenadeCam)
        .Field("ActionPresets_SniperCam", &AsActionCamera::ActionPresets_SniperCam)
        .Field("FOVTarget", &AsActionCamera::FOVTarget)
        .Field("TimeDuration", &AsActionCamera::TimeDuration)
        .Field("SlowTimeDuration", &AsActionCamera::SlowTimeDuration)
        .Field("PresetIndex", &AsActionCamera::PresetIndex)
        .Field("Length", &AsActionCamera::Length)
        .Field("LengthMult", &AsActionCamera::LengthMult)
        .Field("IgnoreCameraLayer", &AsActionCamera::IgnoreCameraLayer)
        .Field("ColliderOffset", &AsActionCamera::ColliderOffset)
        .Field("SpotLight", &AsActionCamera::SpotLight)
        .Field("MainCamera", &AsActionCamera::MainCamera)
        .Field("CameraOffset", &AsActionCamera::CameraOffset)
        .Field("LookAtOffset", &AsActionCamera::LookAtOffset)
        .Field("CollisionEnabled", &AsActionCamera::CollisionEnabled)
        .Field("HaveAnotherTimeSytem", &AsActionCamera::HaveAnotherTimeSytem);
}

void AsActionCamera::Awake() {
    // Published in Awake so that it is in place before Start runs. The pose saved next is the one
    // CameraRestore returns to.
    AsSniperKit::ActionCam = this;
    initialPositionTmp = transform().position();
    initialRotationTmp = transform().rotation();
}

void AsActionCamera::Start() {
    for (auto* list : {&ActionPresets, &ActionPresets_GrenadeCam, &ActionPresets_SniperCam}) {
        for (auto& preset : *list) {
            if (preset) preset->Initialize();
        }
    }
    if (auto* own = gameObject().GetComponent<engine::Camera>()) {
        // The resting field of view, which ResetFOV and ClearTarget restore.
        fovTemp = own->fieldOfView();
        MainCamera = own;
    }
    // Read once, before TimeUpdate first changes it. Scaling the current step instead would
    // compound: 0.02 at 0.1 gives 0.002, then 0.0002.
    initialFixedTimeStep = Time::fixedDeltaTime();
    cameraPosition = transform().position();
    FindManagers();
}

void AsActionCamera::OnDestroy() {
    // Clears the link only if it still points here, so a camera that registered later keeps its
    // place.
    if (AsSniperKit::ActionCam.get() == this) AsSniperKit::ActionCam.reset();
}

// Found, never made: the kill cam also runs in scenes without the flow's managers, and a lookup
// that created a manager would give the scene a second game flow. Looked up on the first frame
// and again at each takeover (a walk over the world, so never per frame).
void AsActionCamera::FindManagers() {
    const engine::World& w = world();
    if (!gameManager_) gameManager_ = w.FindObjectOfType<Managers::GameManager>();
    if (!uiManager_) uiManager_ = w.FindObjectOfType<Managers::UIManager>();
    if (!topBar_) topBar_ = w.FindObjectOfType<ViewModels::TopBarViewModel>(true);
}

AsActionPreset* AsActionCamera::Pick(const std::vector<engine::Ref<AsActionPreset>>& list, int index,
                                     const char* listName) {
    // The range is tested before the cast and the subscript, so a negative or too large index,
    // like an empty slot, ends in a warning and nullptr.
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<std::size_t>(index)]) {
        engine::log::Warning(std::string("AsActionCamera: no preset ") + std::to_string(index) + " in " + listName);
        return nullptr;
    }
    return list[static_cast<std::size_t>(index)].get();
}

// True when one enemy is left, spawn positions exist and the weapon is a sniper rifle; GetPresets
// then uses the first two sniper presets.
bool AsActionCamera::LastEnemyShot() {
    auto manager = Managers::EnemyManager::Instance();
    return manager && manager->enemyList.size() == 1 && !manager->enemySpawnPos.empty() &&
           BattleLinks::WeaponMode() == Behaviours::WeaponType::SniperRifle;
}

void AsActionCamera::FreezeDeadBodies() {
    auto bodies = world().FindObjectsOfType<Controls::DeadReplace>();
    engine::Event<bool>* action = BattleLinks::TimeScaleAction();
    if (bodies.empty() || !action) return;
    // Drops all earlier subscribers, so the Invoke below reaches only the bodies found now; the
    // closing Clear leaves none of them attached.
    action->Clear();
    for (auto* body : bodies) {
        engine::Delegate<bool> freeze(body, &Controls::DeadReplace::TimeScalePhysics);
        action->Remove(freeze);
        action->Add(freeze);
    }
    action->Invoke(false);
    action->Clear();
}

AsActionPreset* AsActionCamera::GetPresets(int presetLenght, int type) {
    switch (type) {
        case kGeneralType:
            if (ActionPresets.empty() || presetLenght <= 0) return nullptr;
            // The upper bound is excluded: a length of 3 gives 0, 1 or 2. The length comes from
            // the caller, so Pick still checks the index against the real list.
            PresetIndex = engine::Random::Range(0, presetLenght);
            return Pick(ActionPresets, PresetIndex, "the general list");
        case kGrenadeType:
            if (ActionPresets_GrenadeCam.empty() || presetLenght <= 0) return nullptr;
            PresetIndex = engine::Random::Range(0, presetLenght);
            return Pick(ActionPresets_GrenadeCam, PresetIndex, "the grenade list");
        case kSniperType:
            if (ActionPresets_SniperCam.empty()) return nullptr;
            if (LastEnemyShot()) {
                FreezeDeadBodies();
                // Slots 0 and 1 are kept for the last enemy; other shots draw from
                // kFirstOrdinarySniperPreset upward.
                PresetIndex = engine::Random::Range(0, 2);
            } else {
                if (presetLenght <= kFirstOrdinarySniperPreset) {
                    engine::log::Warning("AsActionCamera: the sniper list holds no ordinary preset");
                    return nullptr;
                }
                PresetIndex = engine::Random::Range(kFirstOrdinarySniperPreset, presetLenght);
            }
            return Pick(ActionPresets_SniperCam, PresetIndex, "the sniper list");
        default:
            return nullptr;
    }
}

void AsActionCamera::ActionBullet(float actionduration) {
    TimeDuration = actionduration;
    // Restarts the view timer rather than adding to it: a 3 s window opened 2 s into an 8 s one
    // ends at 5 s, not 8.
    timeTemp = Time::realtimeSinceStartup();
    CollisionEnabled = true;
    setTarget();
}

void AsActionCamera::setTarget() {
    InAction = true;
    CameraActive();
    // Must follow CameraActive, which switches off the cameras it finds, this one included unless
    // it is on the interface layer.
    if (auto* own = gameObject().GetComponent<engine::Camera>()) own->set_enabled(true);
    if (auto* listener = gameObject().GetComponent<engine::AudioListener>()) listener->set_enabled(true);
}

void AsActionCamera::SlowmotionNow(float timescale, float slowduration) {
    // Lets TimeUpdate run for this slow motion even when HaveAnotherTimeSytem leaves the clock to
    // another system.
    timeSetByASK = true;
    timeScaleTarget = timescale;
    // Scale and target are set together, so slow motion starts at once and TimeUpdate has nothing
    // to ease until it ends.
    Time::set_timeScale(timescale);
    SlowTimeDuration = slowduration;
    slowtimeTemp = Time::realtimeSinceStartup();
}

void AsActionCamera::Window(float duration, float timescale, float slowduration) {
    ActionBullet(duration);
    SlowmotionNow(timescale, slowduration);
}

void AsActionCamera::SetPosition(const Vector3& position, bool blend) {
    // The goal changes in both cases. With blend on, CameraUpdate eases the transform toward it;
    // otherwise the camera jumps there now.
    cameraPosition = position;
    if (!blend) transform().set_position(position);
}

void AsActionCamera::SetFOV(float target, bool blend, float speed) {
    FOVspeed = speed;
    FOVTarget = target;
    if (!blend && MainCamera) MainCamera->set_fieldOfView(target);
}

void AsActionCamera::ResetFOV() {
    FOVspeed = 1.0f;
    FOVTarget = fovTemp;
}

// Returns the view to rest and hands the cameras back. It leaves the time scale alone, and also
// Length, so a preset that relies on a certain Length has to set it for its shot.
void AsActionCamera::ClearTarget() {
    Follow = false;
    InAction = false;
    Detected = false;
    HitTarget = false;
    lengthCast = 0.0f;
    ObjectFollowing.reset();
    ObjectLookAtRoot.reset();
    ObjectLookAt.reset();
    LengthMult = 1.0f;
    LookAtOffset = Vector3{};
    FOVTarget = fovTemp;
    FOVspeed = 1.0f;
    CameraOffset = Vector3{};
    CameraRestore();
    disableTouch = false;
}

void AsActionCamera::ClearTime() {
    Time::set_timeScale(1.0f);
    timeScaleTarget = 1.0f;
}

void AsActionCamera::HideCrossHair() {
    if (uiManager_ && uiManager_->crossHair) uiManager_->crossHair->SetActive(false);
}

void AsActionCamera::ScopeOpen() {
    if (uiManager_ && uiManager_->crossHair) uiManager_->crossHair->SetActive(true);
}

void AsActionCamera::PlayBulletFlySound() {
    // Searches the world at each call and stays silent if there is no audio manager.
    if (auto* audio = world().FindObjectOfType<Managers::AudioManager>()) audio->BulletFlySound();
}

engine::GameObject* AsActionCamera::FindTagged(const char* tag) const { return world().FindWithTag(tag); }

void AsActionCamera::CameraActive() {
    // A window opened during a takeover must not record the cameras again: they are off by now,
    // and CameraRestore would then leave them off.
    if (cameraTemp) return;
    FindManagers();
    const auto found = engine::Camera::AllCamerasIncludingDisabled();
    cams.assign(found.begin(), found.end());
    remembered_.clear();
    for (engine::Camera* cam : found) {
        // Interface cameras are neither recorded nor switched off, so the HUD stays visible.
        if (cam->gameObject().layer() == kInterfaceLayer) continue;
        Remembered entry;
        entry.camera = cam;
        entry.cameraEnabled = cam->enabled();
        if (auto* listener = cam->gameObject().GetComponent<engine::AudioListener>()) {
            entry.listener = listener;
            entry.listenerEnabled = listener->enabled();
            listener->set_enabled(false);
        }
        cam->set_enabled(false);
        remembered_.push_back(entry);
    }
    cameraTemp = true;
}

// True while enemies remain and the player's third-person character is not active; CameraRestore
// then shows the crosshair again.
bool AsActionCamera::AimingAtEnemies() const {
    const auto& player = Controller::PlayerController::player;
    if (!player || (player->tpsCharacter && player->tpsCharacter->activeInHierarchy())) return false;
    auto enemies = Managers::EnemyManager::Instance();
    return enemies && !enemies->enemyList.empty();
}

// The remembered cameras are restored one by one, each that still exists; a camera made during
// the shot (a death camera, a vehicle camera) was never switched off by this takeover and keeps
// the state its owner gave it. The own camera is always switched off here, so every end of a
// shot hands the view back.
void AsActionCamera::CameraRestore() {
    if (cameraTemp) {
        cameraTemp = false;
        const auto found = engine::Camera::AllCamerasIncludingDisabled();
        cams.assign(found.begin(), found.end());
        const bool scope = AimingAtEnemies();
        for (const Remembered& entry : remembered_) {
            if (!entry.camera) continue;
            entry.camera->set_enabled(entry.cameraEnabled);
            if (entry.listener) {
                if (scope) ScopeOpen();
                entry.listener->set_enabled(entry.listenerEnabled);
            }
        }
        remembered_.clear();
        // Comes after the loop, because this camera can be among the remembered ones and the loop
        // would restore its earlier state.
        if (auto* own = gameObject().GetComponent<engine::Camera>()) own->set_enabled(false);
        if (auto* listener = gameObject().GetComponent<engine::AudioListener>()) listener->set_enabled(false);
    }
    // Outside the check on purpose: ClearTarget also runs on each Update with no window open,
    // which returns the idle camera to its Awake pose.
    transform().set_position(initialPositionTmp);
    transform().set_rotation(initialRotationTmp);
}

bool AsActionCamera::Paused() const {
    // A scene without a game manager counts as not paused.
    return gameManager_ && gameManager_->Paused.Value();
}

void AsActionCamera::SetSettingsButton(bool shown) {
    if (!topBar_) return;
    if (auto* model = topBar_->Model()) model->SettingsButtonState.set_Value(shown);
}

void AsActionCamera::TimeUpdate() {
    // With no slow motion of its own running, this class leaves the clock to the other time
    // system.
    if (!timeSetByASK && HaveAnotherTimeSytem) return;
    float s = Time::timeScale();
    // The clamp stops a long frame from carrying the scale past its target. Unscaled time keeps
    // the easing going even at scale 0.
    s += (timeScaleTarget - s) * Mathf::Clamp01(Time::unscaledDeltaTime() * kEaseRate);
    Time::set_timeScale(s);
    // The physics step keeps its real-time length: physics neither speeds up in game time nor
    // thins out in real time while the game runs slow.
    Time::set_fixedDeltaTime(initialFixedTimeStep * s);
    if (Time::realtimeSinceStartup() < slowtimeTemp + SlowTimeDuration) {
        SetSettingsButton(false);
    } else {
        timeSetByASK = false;
        // Time eases back to 1 after slow motion, or to 0 if the game was paused meanwhile.
        timeScaleTarget = Paused() ? 0.0f : 1.0f;
        SetSettingsButton(true);
    }
}

void AsActionCamera::FollowWindow() {
    if (Time::realtimeSinceStartup() < timeTemp + TimeDuration) {
        // Lowered while the window is still open, so InAction marks only the span from a Window
        // call to the next Update.
        InAction = false;
        disableTouch = true;
    } else {
        ClearTarget();
    }
}

// Another system may switch a camera on during the shot (the player's rig, a screen); the
// takeover wins again every frame.
void AsActionCamera::KeepCamerasOff() {
    if (cameraTemp) {
        const engine::Camera* own = gameObject().GetComponent<engine::Camera>();
        // Walks the list stored at takeover, so a camera created during the shot is left alone.
        for (const auto& cam : cams) {
            if (!cam || cam.get() == own || cam->gameObject().layer() == kInterfaceLayer) continue;
            cam->set_enabled(false);
        }
    } else if (MainCamera && SpotLight) {
        SpotLight->set_enabled(MainCamera->enabled());
    }
}

void AsActionCamera::Update() {
    // Time first: the follow window and the takeover below read the same frame's real time.
    TimeUpdate();
    FollowWindow();
    KeepCamerasOff();
}

// A detected bullet that is now beyond its target, seen from where it was detected, missed.
void AsActionCamera::PassedTargetTest() {
    if (!TargetShouldHit || !CurrentBullet || HitTarget || !InAction) return;
    const Vector3 target = TargetShouldHit->transform().position();
    // Vector a points from bullet to target, b from target back to the detection point. Detected
    // at 0 with the target at 10, a bullet at 8 gives +1 and -1, a negative dot; at 12 both are -1
    // and the dot is positive, so it has passed.
    const Vector3 a = (target - CurrentBullet->transform().position()).normalized();
    const Vector3 b = (PositionFirstDetect - target).normalized();
    if (Vector3::Dot(a, b) > 0.0f) {
        ClearTarget();
        Time::set_timeScale(1.0f);
        // The target must change as well, or TimeUpdate would ease the scale back down.
        timeScaleTarget = 1.0f;
    }
}

void AsActionCamera::LateUpdate() { PassedTargetTest(); }

void AsActionCamera::CameraUpdate() {
    engine::Transform& t = transform();
    // A live look-at object overrides lookAtPosition at each step; once it is gone, the last
    // position or one set by a preset stays in force.
    if (ObjectLookAt) lookAtPosition = ObjectLookAt->transform().position();
    const float ease = Mathf::Clamp01(Time::fixedUnscaledDeltaTime() * kEaseRate);
    // Uses the result of the previous step's WallTest. The camera is placed at once instead of
    // eased, since easing would let it linger behind the wall.
    if (onWallCollision) {
        const Vector3 placed = lookAtPosition - t.forward() * lengthCast;
        t.set_position(placed);
        cameraPosition = placed;
    } else {
        const Vector3 goal = cameraPosition - t.forward() * BaseDistance;
        t.set_position(Vector3::Lerp(t.position(), goal, ease));
    }
    if (MainCamera) {
        const float f = MainCamera->fieldOfView();
        // FOVspeed scales the rate, so 0.1 closes a tenth of the normal share of the gap per step.
        // The clamp prevents overshoot at high speeds.
        const float fovEase = Mathf::Clamp01(Time::fixedUnscaledDeltaTime() * kEaseRate * FOVspeed);
        MainCamera->set_fieldOfView(f + (FOVTarget - f) * fovEase);
    }
    t.LookAt(lookAtPosition + LookAtOffset);
    // Follows LookAt so that it uses the new forward direction. The goal it sets is reached for in
    // the next step.
    if (Follow) cameraPosition = lookAtPosition - t.forward() * lengthCast + CameraOffset;
    // Resets the distance after any wall hit; WallTest runs next and shortens it again if the wall
    // is still there.
    lengthCast = Length * LengthMult;
}

// Casts from the aim point toward the camera, so the first hit is what would block the view, and
// its distance is how far back the camera may sit.
void AsActionCamera::WallTest() {
    onWallCollision = false;
    if (InAction) {
        const Vector3 aim = lookAtPosition + LookAtOffset;
        const Vector3 toCamera = transform().position() - aim;
        // The offset reaches past the camera to catch a wall just behind it: 6 m away with an
        // offset of 0.5 tests 6.5 m.
        const float length = toCamera.magnitude() + ColliderOffset;
        engine::RaycastHit hit;
        // A camera exactly on the aim point gives no direction to cast in.
        if (toCamera.sqrMagnitude() > 0.0f &&
            engine::Physics::Raycast(aim, toCamera.normalized(), hit, length) && hit.collider) {
            const engine::GameObject& struck = hit.collider->gameObject();
            // Bullet targets do not count as walls, or the victim would push the camera in.
            // IgnoreCameraLayer is compared as a single layer number, not as a mask.
            if (&struck != &gameObject() && struck.layer() != IgnoreCameraLayer &&
                !struck.GetComponent<AsBulletHiter>()) {
                lengthCast = hit.distance;
                onWallCollision = true;
            }
        }
    }
    if (!CollisionEnabled) onWallCollision = false;
}

void AsActionCamera::FixedUpdate() {
    // The order matters: CameraUpdate ends by resetting lengthCast, so a WallTest run before it
    // would lose its hit distance.
    CameraUpdate();
    WallTest();
}
