/*
 * Turns finger drags into the first-person view and keeps the camera with it. FixedUpdate records
 * where a press began and computes the sway; Update works out the noise and passes a drag to Drag,
 * which turns the aim object FPSmain or, at a screen edge, calls EdgeTurn. The camera is moved
 * separately by a small controller chosen by weapon type, in FixedUpdate for the hand-held guns
 * and in Update for the machine gun and cockpits. These controllers reach the rig through the
 * static fpsController, and aiming stops while MayAim is false.
 */
#include "gameplay/weapons/FPSController.h"

#include <cmath>

#include "core/media/VibrationManager.h"
#include "core/ui/UIModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Screen.h"
#include "gameplay/hud/TopBarViewModel.h"
#include "gameplay/player/PlayerController.h"
#include "engine/data/Registry.h"
#include "engine/render/Camera.h"
#include "gameplay/weapons/CharacterMotor.h"
#include "gameplay/weapons/GunMecanim.h"

void FPSController::Reflect(engine::Registry& registry) {
    registry.Component<FPSController>("FPSController")
        .Field("motor", &FPSController::motor)
        .Field("FPSCamera", &FPSController::FPSCamera)
        .Field("FPSmain", &FPSController::FPSmain)
        .Field("sensitivityXMult", &FPSController::sensitivityXMult)
        .Field("sensitivityYMult", &FPSController::sensitivityYMult)
        .Field("sensitivityX", &FPSController::sensitivityX)
        .Field("sensitivityY", &FPSController::sensitivityY)
        .Field("minimumX", &FPSController::minimumX)
        .Field("maximumX", &FPSController::maximumX)
        .Field("minimumY", &FPSController::minimumY)
        .Field("maximumY", &FPSController::maximumY)
        .Field("Speed", &FPSController::Speed)
        .Field("noiseX", &FPSController::noiseX)
        .Field("noiseY", &FPSController::noiseY)
        .Field("Noise", &FPSController::Noise)
        .Field("stunY", &FPSController::stunY)
        .Field("breathHolderValtarget", &FPSController::breathHolderValtarget)
        .Field("breathHolderVal", &FPSController::breathHolderVal)
        .Field("deltaTime", &FPSController::deltaTime)
        .Field("fpsGun", &FPSController::fpsGun)
        .Field("CamTargetTransform", &FPSController::CamTargetTransform)
        .Field("fpsObject", &FPSController::fpsObject)
        .Field("cockpitJoystick", &FPSController::cockpitJoystick)
        .Method("Stun", &FPSController::Stun)
        .Method("Holdbreath", &FPSController::Holdbreath)
        .Method("ReleaseDelayBreath", &FPSController::ReleaseDelayBreath);
}

// Brings an angle back by one full turn at most before clamping. With limits -60 and 60, -370
// becomes -10, where a plain clamp would give -60.
float FPSController::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return engine::Mathf::Clamp(angle, min, max);
}

// The direction stays stored until the next call or OnDisable, and Drag adds it on every frame of
// dragging.
void FPSController::Aim(const engine::Vector2& d) { mouseDirection = d; }
// Raises the lower pitch limit used in Drag; Update lets the value fade.
void FPSController::Stun(float val) { stunY = val; }
// Sets only the target. Drag eases breathHolderVal toward it, and that value scales how much of
// the noise reaches the aim.
void FPSController::Holdbreath(float val) { breathHolderValtarget = val; }
void FPSController::CameraForceRotation(const engine::Vector3& /*axis*/) {}

// After 1.5 s, one easing step in which the aim object's current angles take the place of the
// drag; nothing in the game starts it.
engine::Routine FPSController::ReleaseDelayBreath() {
    co_await engine::WaitForSeconds{1.5f};
    const engine::GameObject* main = FPSmain.get();
    if (!main) co_return;
    const engine::Quaternion q = main->transform().localRotation();
    rotationXtemp += q.x;
    rotationYtemp += q.y;
    const float t = engine::Mathf::Clamp01(Speed * engine::Time::fixedDeltaTime());
    rotationX = rotationXtemp + (rotationX - rotationXtemp) * t;
    rotationY = rotationYtemp + (rotationY - rotationYtemp) * t;
}

void FPSController::Awake() { fpsController = this; }
// A rig that is enabled again becomes the current one, so the camera controllers act on it and not
// on a rig that was created later.
void FPSController::OnEnable() { fpsController = this; }

void FPSController::Start() {
    if (!FPSCamera) FPSCamera = GetComponentInChildren<engine::Camera>(true);
    if (const engine::Camera* camera = FPSCamera.get()) {
        // The camera's rest pose. It must be read before the camera is first moved, since
        // StaticWeaponController adds the sway and the rotation offset to it.
        localCameraPositionTemp = camera->transform().localPosition();
        localCameraRotationTemp = camera->transform().localRotation();
    }
    motor = GetComponent<CharacterMotor>();
    // Keeps physics from turning the rig, which would fight the rotation set by the look control.
    if (auto* body = GetComponent<engine::Rigidbody>()) body->set_freezeRotation(true);
    originalRotation = engine::Quaternion::identity;
    if (engine::Camera* camera = FPSCamera.get()) camera->set_enabled(true);
}

// Leaving first person forgets the aim: the next opening starts looking straight ahead.
void FPSController::OnDisable() {
    rotationX = rotationY = rotationXtemp = rotationYtemp = 0.0f;
    transform().set_localRotation(engine::Quaternion::identity);
    mouseDirection = {};
    // Sets the world rotation, where Drag and EdgeTurn write the local one, so a turned parent
    // does not leave the view askew.
    if (engine::GameObject* main = FPSmain.get()) main->transform().set_rotation(engine::Quaternion::identity);
    originalRotation = engine::Quaternion::identity;
}

// Without a player, or while the player has no gun control, both update methods leave the view
// alone.
bool FPSController::MayAim() {
    const Controller::PlayerController* player = Controller::PlayerController::player.get();
    return player && player->isGunControl;
}

void FPSController::FixedUpdate() {
    const CharacterMotor* m = motor.get();
    // Half the speed, so the limits 3 and 1 below stand for speeds of 6 and 2. c scales the width
    // of the sway and b its pace; between the limits both stay 1.
    const float s = 0.5f * (m ? m->velocity().magnitude() : 0.0f);
    float c = 1.0f, b = 1.0f;
    // At speed 8, s is 4 and the sway doubles in width and runs 1.8 times as fast. At speed 2 or
    // less b is 0, which holds the sway still at x 0 and y 0.3.
    if (s > 3.0f) c = 2.0f, b = 1.8f;
    else if (s <= 1.0f) c = 1.0f, b = 0.0f;
    if (!MayAim()) return;

    if (engine::Input::GetMouseButtonDown(0)) {
        const engine::Vector3 finger = engine::Input::mousePosition();
        // Update measures its dead zone from this stored point. A press within 5 pixels of the old
        // point on both axes keeps the old one.
        if (std::abs(finger.y - vertical) > 5.0f || std::abs(finger.x - horizontal) > 5.0f) {
            vertical = finger.y;
            horizontal = finger.x;
        }
    }
    // Eases the rotation offset back to zero: a 0.02 s step removes 6 per cent. The clamp keeps a
    // long step from overshooting.
    localCameraRotationOffset = engine::Vector3::Lerp(localCameraRotationOffset, engine::Vector3{},
                                                      engine::Mathf::Clamp01(3.0f * engine::Time::deltaTime()));
    const float t = engine::Time::fixedTime();
    // The vertical wave runs at twice the rate of the horizontal one, so the camera traces a
    // looping curve and not a straight line.
    swayY = c * 0.3f * std::cos(b * 10.0f * t);
    swayX = c * 0.2f * std::sin(b * 5.0f * t);
    const Behaviours::WeaponType mode = GunMode();
    // Goes by the numeric order of WeaponType, so reordering the enum would change which weapons
    // move their camera here. For Default GetInput returns null and the camera stays put.
    if (static_cast<int>(mode) <= static_cast<int>(Behaviours::WeaponType::GrenadeLauncher))
        if (auto behaviour = WeaponControllerCheck::GetInput(mode)) behaviour->WeaponController();
}

void FPSController::Update() {
    if (!MayAim()) return;
    const float dt = engine::Time::deltaTime();
    // Closes a share of the gap to 1 equal to the frame time: from 2, a 0.02 s frame gives 1.98.
    if (CharacterMotor* m = motor.get()) m->boostMults += (1.0f - m->boostMults) * dt;
    // Loses a twentieth per frame, whatever the frame's length: 10 becomes 9.5, then 9.025.
    stunY -= stunY / 20.0f;
    if (Noise) {
        const float scale = engine::Time::timeScale();
        const float time = engine::Time::time();
        const float r = static_cast<float>(engine::Random::Range(-10, 10));
        const float r2 = static_cast<float>(engine::Random::Range(-10, 10));
        // Moves one hundredth of the way to a random target that itself swells and fades with
        // time. With noiseX 5, a cosine of 1 and r 5 the target is 5, so the first step from 0 is
        // 0.05. The time scale factor freezes the noise while the game is paused.
        noisedeltaX += scale * ((noiseX * std::cos(time) * r / 5.0f - noisedeltaX) / 100.0f);
        noisedeltaY += scale * ((noiseY * std::sin(time) * r2 / 5.0f - noisedeltaY) / 100.0f);
    } else {
        noisedeltaX = noisedeltaY = 0.0f;
    }
    const Behaviours::WeaponType mode = GunMode();
    const bool cockpit = IsCockpit(mode);
    // Runs before Drag, so the camera follows the aim as the previous frame left it.
    if (mode == Behaviours::WeaponType::MachineGun || cockpit)
        if (auto behaviour = WeaponControllerCheck::GetInput(mode)) behaviour->WeaponController();

    const engine::Vector3 finger = engine::Input::mousePosition();
    // The 10-pixel dead zone is measured from the press point, not from the last frame, so a
    // finger resting 30 pixels away still counts as dragging.
    const bool dragging = engine::Input::GetMouseButton(0) &&
                          (std::abs(finger.x - horizontal) > 10.0f || std::abs(finger.y - vertical) > 10.0f);
    if (dragging) {
        Drag(mode);
    } else if (cockpit) {
        // With no drag the cockpit and its stick ease back to their neutral pose, which has a yaw
        // of 90 degrees.
        TiltCockpit({0, 90, 0, 0, 90, 0});
    }
}

// One frame of drag: targets follow the finger (and the breath), the angles ease toward them
// and are clamped, and the aim object turns; a finger at a screen edge turns the view on.
void FPSController::Drag(Behaviours::WeaponType mode) {
    // The noise is added to the target, not to the eased angle, so it builds up over the drag; a
    // breathHolderVal of 0 shuts it out.
    rotationXtemp += mouseDirection.x * sensitivityX * sensitivityXMult + noisedeltaX * breathHolderVal;
    rotationYtemp += mouseDirection.y * sensitivityY * sensitivityYMult + noisedeltaY * breathHolderVal;
    // t is the share of the gap that remains, not the share closed. With Speed 2 and a fixed step
    // of 0.02 s it is 0.04, so a gap of 10 degrees shrinks to 0.4, and a higher Speed makes the
    // angles follow more slowly.
    const float t = engine::Mathf::Clamp01(Speed * engine::Time::fixedDeltaTime());
    rotationX = rotationXtemp + (rotationX - rotationXtemp) * t;
    rotationY = rotationYtemp + (rotationY - rotationYtemp) * t;
    // Must come before the clamp: with a maximumX of 60, an angle of 360 would be cut to 60,
    // whereas a full turn should count as 0.
    if (rotationX >= 360.0f || rotationX <= -360.0f) rotationX = rotationXtemp = 0.0f;
    rotationX = ClampAngle(rotationX, minimumX, maximumX);
    rotationXtemp = ClampAngle(rotationXtemp, minimumX, maximumX);
    rotationY = ClampAngle(rotationY, minimumY, maximumY);
    // Only the target feels the stun. With minimumY -40 and stunY 10 it cannot go below -30, and
    // the eased pitch is drawn up after it on the following frames.
    rotationYtemp = ClampAngle(rotationYtemp, minimumY + stunY, maximumY);

    engine::GameObject* main = FPSmain.get();
    // Without an aim object the angles still advance, but nothing turns.
    if (main) {
        const float x = engine::Input::mousePosition().x;
        const float width = static_cast<float>(engine::Screen::width());
        if (x <= kEdgePixels) {
            EdgeTurn(minimumX, true, mode);
        } else if (x >= width - kEdgePixels) {
            EdgeTurn(maximumX, false, mode);
        } else {
            SetTouchLines(false, false);
            engine::Transform& aim = main->transform();
            // Yaw comes before pitch so that pitch turns about the already yawed side axis;
            // swapped, the view would roll. The base is the identity until an edge turn replaces
            // it.
            const engine::Quaternion target = originalRotation *
                                              engine::Quaternion::AngleAxis(rotationX, engine::Vector3::up) *
                                              engine::Quaternion::AngleAxis(rotationY, engine::Vector3::left);
            aim.set_localRotation(
                engine::Quaternion::Slerp(aim.localRotation(), target, engine::Time::deltaTime() * Speed));
            if (IsCockpit(mode)) {
                // Maps the finger's place across the screen to -5..5. At x 800 on a width of 1000,
                // m is 3, so the cockpit tilts by 3 degrees and the stick by 6.
                const int m = static_cast<int>(std::nearbyint((x - width / 2.0f) / width * 10.0f));
                TiltCockpit({m, 90, 0, static_cast<int>(rotationY), 90, 2 * m});
            }
        }
    }
    // Eases a tenth of the way per frame of dragging, for example 1, 0.9, 0.81 toward 0; it stands
    // still when no drag is going on.
    breathHolderVal += (breathHolderValtarget - breathHolderVal) / 10.0f;
}

// The edge turn makes the turned view the new base and restarts yaw and pitch from the aim
// object's rotation, so the drag carries on from where the turn left it.
void FPSController::EdgeTurn(float targetYaw, bool left, Behaviours::WeaponType mode) {
    // FPSmain is used without a test, so the caller must have checked it, as Drag does.
    engine::Transform& aim = FPSmain->transform();
    SetTouchLines(left, !left);
    // Read before this frame's step, so the base trails the aim by one step while the finger stays
    // at the edge.
    originalRotation = aim.localRotation();
    const engine::Vector3 euler = aim.localRotation().eulerAngles();
    // Keeps pitch and roll and turns only the yaw, at a tenth of the normal rate: with Speed 5 and
    // a 0.02 s frame the factor is 0.01.
    aim.set_localRotation(engine::Quaternion::Slerp(aim.localRotation(),
                                                    engine::Quaternion::Euler(euler.x, targetYaw, euler.z),
                                                    engine::Time::deltaTime() * Speed / 10.0f));
    if (IsCockpit(mode)) TiltCockpit({left ? -5 : 5, 90, 0, static_cast<int>(rotationY), 90, left ? -20 : 20});
    // Fades the noise out over the coming drag frames, until the target is set again.
    breathHolderValtarget = 0.0f;
    const engine::Quaternion q = aim.localRotation();
    // These are quaternion components, between -1 and 1, so read as degrees both angles restart
    // close to 0: a yaw of 60 degrees gives 0.5. The turned view itself is carried by
    // originalRotation.
    rotationX = rotationXtemp = q.y;
    rotationY = rotationYtemp = q.x;
    // Sent on each dragging frame at the edge, not just on arrival.
    Managers::VibrationManager::Vibrate(engine::HapticPattern::LightImpact);
}

// The lines are only a display: if the UI module, the top bar or its model is absent, aiming goes
// on without them.
void FPSController::SetTouchLines(bool left, bool right) {
    auto module = Kalmora::Core::UIModule::Instance();
    auto bar = module ? module->Get<ViewModels::TopBarViewModel>() : engine::Ref<ViewModels::TopBarViewModel>{};
    Models::TopBarModel* model = bar ? bar->Model() : nullptr;
    if (!model) return;
    model->LeftTouchLine.set_Value(left);
    model->RightTouchLine.set_Value(right);
}

// Entries 0 to 2 are the cockpit's Euler angles in degrees, 3 to 5 the joystick's. Call it only
// for cockpit weapons, as the other controllers merely log an error.
void FPSController::TiltCockpit(const std::array<int, 6>& t) {
    if (auto behaviour = WeaponControllerCheck::GetInput(GunMode())) behaviour->SpecificControllerPrivatization(t);
}

bool FPSController::IsCockpit(Behaviours::WeaponType mode) {
    return mode == Behaviours::WeaponType::CockpitRocket || mode == Behaviours::WeaponType::CockpitMachine;
}

// Without a gun the answer is Default, for which no controller exists, so the camera is not moved.
Behaviours::WeaponType FPSController::GunMode() const {
    const GunMecanim* g = fpsGun.get();
    return g ? g->weaponType : Behaviours::WeaponType::Default;
}

namespace {
// The member deltaTime is a rate factor despite its name: with 5 and a 0.02 s frame the step is
// 0.1.
float CameraStep() {
    const FPSController* look = FPSController::fpsController.get();
    return look ? engine::Time::deltaTime() * look->deltaTime : 0.0f;
}
}  // namespace

// Eases the camera toward its rest pose plus the current sway and rotation offset. Each call
// starts from the present pose, so the sway is followed softly and never adds up.
void FPSController::StaticWeaponController::WeaponController() {
    FPSController* look = fpsController.get();
    engine::Camera* camera = look ? look->FPSCamera.get() : nullptr;
    if (!camera) return;
    const float f = CameraStep();
    engine::Transform& t = camera->transform();
    t.set_localPosition(engine::Vector3::Lerp(
        t.localPosition(), look->localCameraPositionTemp + engine::Vector3{look->swayX, look->swayY, 0.0f},
        engine::Mathf::Clamp01(f)));
    t.set_localRotation(engine::Quaternion::Lerp(
        t.localRotation(), engine::Quaternion::Euler(look->localCameraRotationTemp.eulerAngles() + look->localCameraRotationOffset),
        f));
}
void FPSController::StaticWeaponController::SpecificControllerPrivatization(const std::array<int, 6>& /*t*/) {
    engine::log::Error("Nothaveanycontrollerprivatization");
}

namespace {
// The machine gun and the cockpits put the camera on their target point, turned as the aim.
void FollowCameraTarget() {
    FPSController* look = FPSController::fpsController.get();
    engine::Camera* camera = look ? look->FPSCamera.get() : nullptr;
    const engine::Transform* target = look ? look->CamTargetTransform.get() : nullptr;
    const engine::GameObject* main = look ? look->FPSmain.get() : nullptr;
    if (!camera || !target || !main) return;
    const float f = CameraStep();
    engine::Transform& t = camera->transform();
    // Position is matched in world space but rotation in local space, so the camera looks along
    // the aim only if the parents of both are turned alike.
    t.set_position(engine::Vector3::Slerp(t.position(), target->position(), f));
    t.set_localRotation(engine::Quaternion::Slerp(t.localRotation(), main->transform().localRotation(), f));
}
}  // namespace

void FPSController::MachineGunWeaponController::WeaponController() { FollowCameraTarget(); }
void FPSController::MachineGunWeaponController::SpecificControllerPrivatization(const std::array<int, 6>& /*t*/) {
    engine::log::Error("Nothaveanycontrollerprivatization");
}
void FPSController::CockpitWeaponController::WeaponController() { FollowCameraTarget(); }
void FPSController::CockpitWeaponController::SpecificControllerPrivatization(const std::array<int, 6>& t) {
    FPSController* look = fpsController.get();
    if (!look) return;
    const float dt = engine::Time::deltaTime();
    // The cockpit and the stick are each optional. The cockpit eases at a third of the stick's
    // rate, so with Speed 6 and a 0.02 s frame the factors are 0.04 and 0.12.
    if (engine::GameObject* cockpit = look->fpsObject.get()) {
        engine::Transform& c = cockpit->transform();
        c.set_localRotation(engine::Quaternion::Slerp(
            c.localRotation(),
            engine::Quaternion::Euler(static_cast<float>(t[0]), static_cast<float>(t[1]), static_cast<float>(t[2])),
            dt * look->Speed / 3.0f));
    }
    if (engine::GameObject* stick = look->cockpitJoystick.get()) {
        engine::Transform& j = stick->transform();
        j.set_localRotation(engine::Quaternion::Slerp(
            j.localRotation(),
            engine::Quaternion::Euler(static_cast<float>(t[3]), static_cast<float>(t[4]), static_cast<float>(t[5])),
            dt * look->Speed));
    }
}


// Makes a new controller on each call, owned by the caller and freed after use. Nothing is lost,
// because the controllers' methods work on the state held in the current rig.
std::unique_ptr<FPSController::FpsControllerWeaponType> FPSController::WeaponControllerCheck::GetInput(
    Behaviours::WeaponType weaponType) {
    using Behaviours::WeaponType;
    switch (weaponType) {
        case WeaponType::AssaultRifle:
        case WeaponType::SniperRifle:
        case WeaponType::GrenadeLauncher: return std::make_unique<StaticWeaponController>();
        case WeaponType::MachineGun: return std::make_unique<MachineGunWeaponController>();
        case WeaponType::CockpitRocket:
        case WeaponType::CockpitMachine: return std::make_unique<CockpitWeaponController>();
        // Default has no controller, so callers must test the result for null.
        case WeaponType::Default: break;
    }
    return nullptr;
}
