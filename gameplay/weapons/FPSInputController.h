#pragma once
// The weapon input of a first-person rig: each frame it feeds the drag axes to the rig's look
// control and runs the input kind of the player's current weapon mode, which turns the touch into
// shots, crosshair feedback and, for the sniper rifle, the zoom.
//
// Input kinds are small stateless strategies registered by weapon mode (WeaponInputCheck); a new
// one is made every frame. All their state is in the statics below, which point at the rig
// enabled last and are cleared when that rig is disabled.
//
//   hold-fire (assault rifle, machine gun, cockpit machine gun): a shot request every frame while
//     the touch is held and the aim ray hits (the gun's fire interval limits the rate);
//   release-fire (grenade launcher, cockpit rocket): a shot when the touch is released after a
//     hold, whether or not the aim ray hits at that moment;
//   sniper: holding zooms (only while the aim ray hits), releasing fires.
// Default (a cover without shooting) falls back to the assault-rifle input.

#include <map>
#include <memory>

#include "core/data/WeaponType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"

namespace engine {
class Registry;
}
namespace Controller {
class PlayerController;
}
namespace ViewModels {
class TopBarViewModel;
}

class FPSController;
class GunHanddle;
class GunMecanim;

class FPSInputController final : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    // One frame of input for one weapon mode.
    class FpsInputWeaponType {
    public:
        virtual ~FpsInputWeaponType() = default;
        virtual Behaviours::WeaponType weaponTypeName() const = 0;
        virtual void WeaponInput() = 0;
    };
    class AssaultInput final : public FpsInputWeaponType {
    public:
        Behaviours::WeaponType weaponTypeName() const override { return Behaviours::WeaponType::AssaultRifle; }
        void WeaponInput() override;
    };
    class SniperInput final : public FpsInputWeaponType {
    public:
        Behaviours::WeaponType weaponTypeName() const override { return Behaviours::WeaponType::SniperRifle; }
        void WeaponInput() override;
    };
    class GrenadeInput final : public FpsInputWeaponType {
    public:
        Behaviours::WeaponType weaponTypeName() const override { return Behaviours::WeaponType::GrenadeLauncher; }
        void WeaponInput() override;
    };
    class MachineGunInput final : public FpsInputWeaponType {
    public:
        Behaviours::WeaponType weaponTypeName() const override { return Behaviours::WeaponType::MachineGun; }
        void WeaponInput() override;
    };
    class CockpitRocketInput final : public FpsInputWeaponType {
    public:
        Behaviours::WeaponType weaponTypeName() const override { return Behaviours::WeaponType::CockpitRocket; }
        void WeaponInput() override;
    };
    class CockpitMachineInput final : public FpsInputWeaponType {
    public:
        Behaviours::WeaponType weaponTypeName() const override { return Behaviours::WeaponType::CockpitMachine; }
        void WeaponInput() override;
    };

    // The registry of input kinds by weapon mode.
    class WeaponInputCheck {
    public:
        WeaponInputCheck() = delete;
        // Makes one of every concrete kind and enters it under its mode; later calls do nothing.
        static void InitializeWeapons();
        // A new object of the kind registered for WEAPONTYPE, or of the assault rifle's kind when
        // WEAPONTYPE has none (Default).
        static std::unique_ptr<FpsInputWeaponType> GetInput(Behaviours::WeaponType weaponType);
        static bool IsInitialized() { return initialized_; }

    private:
        using Factory = std::unique_ptr<FpsInputWeaponType> (*)();
        inline static std::map<Behaviours::WeaponType, Factory> weaponsByName;
        inline static bool initialized_ = false;
    };

    engine::Ref<Controller::PlayerController> _playerController;
    // A hold has started that a release may complete.
    inline static bool touchHold = false;
    // The gun holder of the enabled rig.
    inline static engine::Ref<GunHanddle> gunHanddle;
    engine::Ref<FPSController> FPSmotor;
    // The animated gun whose aim ray gates firing: the first found when the rig is enabled.
    inline static engine::Ref<GunMecanim> gunMecanim;
    inline static engine::Ref<ViewModels::TopBarViewModel> topbar;
    float tempStability = 0.0f;
    // The running field-of-view tween of DoLevelUpAnimation.
    inline static engine::TweenHandle _zoomTween;

    // Animates the screen manager's target crosshair: scale and colour when locked, back to
    // scale 1 when not. Real-time tweens; nothing when the crosshair is not shown.
    static void CrossHairTargetLockAnim(bool locked, float size, const engine::Color& color);
    // Tweens the current gun's field of view to END over DURATION seconds (game time), unless the
    // zoom tween already runs. START is not used.
    static void DoLevelUpAnimation(float duration, float start, float end);

    // The sniper's field of view after a shot, and the smallest the zoom may reach.
    static constexpr float kSniperRestFieldOfView = 27.0f;
    static constexpr float kMinimumFieldOfView = 1.0f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};
