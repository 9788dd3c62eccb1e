#pragma once
// The first-person look of a weapon rig: the finger's drag turns the rig's main object (FPSmain)
// toward eased target angles, clamped per rig; a finger held near the left or right screen edge
// turns the view continuously; the camera sways with the rig's motion, kicks on each shot (stunY)
// and drifts with a breath noise. The machine gun and the two cockpit modes move the camera to a
// target point, and the cockpit modes also tilt the cockpit model and its joystick with the
// finger. One per weapon rig, beside its input and its gun holder; it acts only while the player
// may aim.
//
// Per-mode camera behaviour is chosen through small stateless strategies looked up by the gun's
// weapon mode (WeaponControllerCheck::GetInput); a new one is made at each use. They work on the
// static fpsController, the rig created or enabled last.
//
// Angles are degrees; screen positions are pixels with the origin at the bottom left.

#include <array>
#include <memory>

#include "core/data/WeaponType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace engine {
class Camera;
class Registry;
}  // namespace engine

class CharacterMotor;
class GunMecanim;

class FPSController final : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    // A camera behaviour: one step of camera placement, and the cockpit tilt.
    class FpsControllerWeaponType {
    public:
        virtual ~FpsControllerWeaponType() = default;
        virtual void WeaponController() = 0;
        // T: cockpit Euler angles (0..2) and joystick Euler angles (3..5), whole degrees.
        virtual void SpecificControllerPrivatization(const std::array<int, 6>& t) = 0;
    };
    // Assault rifle, sniper rifle, grenade launcher: runs every physics step.
    class StaticWeaponController final : public FpsControllerWeaponType {
    public:
        void WeaponController() override;
        void SpecificControllerPrivatization(const std::array<int, 6>& t) override;
    };
    // Machine gun: runs every frame.
    class MachineGunWeaponController final : public FpsControllerWeaponType {
    public:
        void WeaponController() override;
        void SpecificControllerPrivatization(const std::array<int, 6>& t) override;
    };
    // The two cockpit modes: runs every frame.
    class CockpitWeaponController final : public FpsControllerWeaponType {
    public:
        void WeaponController() override;
        void SpecificControllerPrivatization(const std::array<int, 6>& t) override;
    };
    class WeaponControllerCheck {
    public:
        WeaponControllerCheck() = delete;
        // A new behaviour of the kind for WEAPONTYPE; nullptr for Default.
        static std::unique_ptr<FpsControllerWeaponType> GetInput(Behaviours::WeaponType weaponType);
    };

    // The instance created or enabled last.
    inline static engine::Ref<FPSController> fpsController;

    engine::Ref<CharacterMotor> motor;
    // Drag axes of this frame, written by the rig's input.
    engine::Vector2 mouseDirection{};
    engine::Ref<engine::Camera> FPSCamera;
    // The object that is rotated to aim.
    engine::Ref<engine::GameObject> FPSmain;
    // Multipliers written every frame by the gun.
    float sensitivityXMult = 1.0f;
    float sensitivityYMult = 1.0f;
    float sensitivityX = 15.0f;
    float sensitivityY = 15.0f;
    // Yaw limits (also the edge-turn targets) and pitch limits.
    float minimumX = -360.0f;
    float maximumX = 360.0f;
    float minimumY = -60.0f;
    float maximumY = 60.0f;
    // Easing rate.
    float Speed = 30.0f;
    // Breath noise.
    float noiseX = 0.1f;
    float noiseY = 0.1f;
    bool Noise = false;
    // Current yaw and pitch, and their targets.
    float rotationX = 0.0f;
    float rotationY = 0.0f;
    float rotationXtemp = 0.0f;
    float rotationYtemp = 0.0f;
    // Base rotation that yaw and pitch are applied to.
    engine::Quaternion originalRotation = engine::Quaternion::identity;
    float noisedeltaX = 0.0f;
    float noisedeltaY = 0.0f;
    // Shot kick: raises the lower pitch limit of the target and decays.
    float stunY = 0.0f;
    // Breath noise weight and its eased value.
    float breathHolderValtarget = 1.0f;
    float breathHolderVal = 1.0f;
    engine::Vector3 direction{};
    engine::Vector3 rotationDif{};
    engine::Vector3 positionDif{};
    engine::Vector3 lastRotation{};
    // The camera's local placement on the first frame.
    engine::Vector3 localCameraPositionTemp{};
    engine::Quaternion localCameraRotationTemp = engine::Quaternion::identity;
    // Extra camera angles, decaying to zero.
    engine::Vector3 localCameraRotationOffset{};
    // Screen y and x of the current press anchor.
    float vertical = 0.0f;
    float horizontal = 0.0f;
    // Easing rate of the camera behaviours.
    float deltaTime = 1.0f;
    // The rig's gun; its weapon mode selects the camera behaviour.
    engine::Ref<GunMecanim> fpsGun;
    // Camera target point of the machine gun and cockpit modes.
    engine::Ref<engine::Transform> CamTargetTransform;
    // The cockpit model and joystick.
    engine::Ref<engine::GameObject> fpsObject;
    engine::Ref<engine::GameObject> cockpitJoystick;
    // Current camera sway offsets.
    float swayY = 0.0f;
    float swayX = 0.0f;

    // Public operations the game does not call.
    void Aim(const engine::Vector2& direction);
    void Stun(float val);
    void Holdbreath(float val);
    void CameraForceRotation(const engine::Vector3& axis);
    engine::Routine ReleaseDelayBreath();

    // ClampAngle as the look control uses it: one turn added or taken off outside +-360, then
    // clamped.
    static float ClampAngle(float angle, float min, float max);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

private:
    // The weapon mode of the rig's gun (Default without one).
    Behaviours::WeaponType GunMode() const;
    void Drag(Behaviours::WeaponType mode);
    void EdgeTurn(float targetYaw, bool left, Behaviours::WeaponType mode);
    static void SetTouchLines(bool left, bool right);
    void TiltCockpit(const std::array<int, 6>& t);
    static bool IsCockpit(Behaviours::WeaponType mode);
    // The player may aim (isGunControl).
    static bool MayAim();

public:
    // Screen pixels from either side where a held finger turns the view on.
    static constexpr float kEdgePixels = 75.0f;
};
