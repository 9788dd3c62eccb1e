/*
 * Turns a held or released touch into shots, vibration, crosshair feedback, animation states and
 * the sniper's zoom. Update writes the drag axes to the look control, then has WeaponInputCheck
 * build the kind for the player's mode and runs it once. Most kinds only hand state names and a
 * crosshair scale to HoldFire or ReleaseFire; the sniper drives the zoom tween itself. What has to
 * last between frames, such as touchHold and the gun references, is in class statics, so OnEnable
 * must fill them before a shot can happen.
 */
#include "gameplay/weapons/FPSInputController.h"

#include <algorithm>
#include <optional>

#include "core/data/PlayerData.h"
#include "core/data/WeaponItem.h"
#include "core/flow/UIManager.h"
#include "core/media/VibrationManager.h"
#include "economy/shop/ShopItemModel.h"
#include "economy/shop/ShopManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "core/ui/UIModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TweenHelpers.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/player/AnimationController.h"
#include "gameplay/weapons/ZoomControl.h"
#include "engine/data/Registry.h"
#include "gameplay/hud/TopBarViewModel.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/weapons/FPSController.h"
#include "gameplay/weapons/GunHanddle.h"
#include "gameplay/weapons/GunMecanim.h"

// Only per-instance fields are registered; the static ones are runtime state filled by OnEnable
// and the input itself.
void FPSInputController::Reflect(engine::Registry& registry) {
    registry.Component<FPSInputController>("FPSInputController")
        .Field("_playerController", &FPSInputController::_playerController)
        .Field("FPSmotor", &FPSInputController::FPSmotor)
        .Field("tempStability", &FPSInputController::tempStability);
}

// Stores factories, not objects, so nothing is built until GetInput calls one. A mode without an
// entry here silently gets the assault rifle's input.
void FPSInputController::WeaponInputCheck::InitializeWeapons() {
    if (initialized_) return;
    weaponsByName[Behaviours::WeaponType::AssaultRifle] = [] { return std::unique_ptr<FpsInputWeaponType>(new AssaultInput()); };
    weaponsByName[Behaviours::WeaponType::SniperRifle] = [] { return std::unique_ptr<FpsInputWeaponType>(new SniperInput()); };
    weaponsByName[Behaviours::WeaponType::GrenadeLauncher] = [] { return std::unique_ptr<FpsInputWeaponType>(new GrenadeInput()); };
    weaponsByName[Behaviours::WeaponType::MachineGun] = [] { return std::unique_ptr<FpsInputWeaponType>(new MachineGunInput()); };
    weaponsByName[Behaviours::WeaponType::CockpitRocket] = [] { return std::unique_ptr<FpsInputWeaponType>(new CockpitRocketInput()); };
    weaponsByName[Behaviours::WeaponType::CockpitMachine] = [] { return std::unique_ptr<FpsInputWeaponType>(new CockpitMachineInput()); };
    initialized_ = true;
}

std::unique_ptr<FPSInputController::FpsInputWeaponType> FPSInputController::WeaponInputCheck::GetInput(
    Behaviours::WeaponType weaponType) {
    InitializeWeapons();
    auto it = weaponsByName.find(weaponType);
    // This second lookup cannot miss, because InitializeWeapons has entered AssaultRifle by now;
    // the call below relies on that.
    if (it == weaponsByName.end()) it = weaponsByName.find(Behaviours::WeaponType::AssaultRifle);
    return it->second();
}

namespace {

using Behaviours::WeaponType;

constexpr engine::Color kLockColour{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kFreeColour{1.0f, 1.0f, 1.0f, 1.0f};

bool Held() { return engine::Input::GetMouseButton(0); }
bool Released() { return engine::Input::GetMouseButtonUp(0); }

// The aim ray of the animated gun found when the rig was enabled.
bool RayHits() {
    // No gun counts as no hit: hold-fire then stays idle, while release-fire can still shoot
    // because it ignores the ray on release.
    const GunMecanim* gun = FPSInputController::gunMecanim.get();
    return gun && gun->shootRayControl;
}

// The clip rule blocks firing for a moment after the clip ran out.
bool FiringAllowed() {
    // Reads the holder's current gun, not gunMecanim. A missing holder or gun blocks firing in
    // both HoldFire and ReleaseFire.
    const GunHanddle* holder = FPSInputController::gunHanddle.get();
    const Gun* current = holder ? holder->CurrentGun.get() : nullptr;
    return current && current->shootClipControl;
}

const engine::GameObject* Selected() {
    // Without an event system nothing counts as selected, so the touch goes to the weapon.
    const engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    return events ? events->currentSelectedGameObject() : nullptr;
}

bool OnInterfaceLayer(const engine::GameObject& go) {
    return go.layer() == Controller::PlayerController::kInterfaceLayer;
}

// Does nothing when the holder, its current gun or that gun's animation is missing, so callers
// need no checks.
void PlayState(const std::string& state) {
    const GunHanddle* holder = FPSInputController::gunHanddle.get();
    const Gun* current = holder ? holder->CurrentGun.get() : nullptr;
    if (Controller::AnimationController* animation = current ? current->weaponAnim.get() : nullptr)
        animation->ChangeAnimStateString(state);
}

void Lock(float size) { FPSInputController::CrossHairTargetLockAnim(true, size, kLockColour); }
// The size of 0 has no effect: the unlocked path of CrossHairTargetLockAnim scales back to 1 and
// uses only the colour.
void Unlock() { FPSInputController::CrossHairTargetLockAnim(false, 0.0f, kFreeColour); }

// The sniper's crosshair springs back to SCALE over SECONDS of real time.
void ScaleCrossHair(float scale, float seconds) {
    const Managers::UIManager* ui = Controller::PlayerController::Ui();
    engine::ui::Image* target = ui ? ui->crossHairTarget.get() : nullptr;
    if (!target) return;
    // The sniper calls this every frame the finger is up, so the previous scale tween must go
    // first or several would pull at the same transform.
    engine::tween::Kill(target->transform());
    engine::tween::Scale(target->transform(), scale, seconds).SetEase(engine::Ease::Linear).SetUpdate(true);
}

// The zoom of the selected sniper rifle, from the shop's catalogue; none without a shop.
std::optional<float> SniperZoom() {
    const engine::World* world = engine::World::CurrentOrNull();
    Managers::ShopManager* shop = world ? world->FindObjectOfType<Managers::ShopManager>() : nullptr;
    const Models::ShopItemModel* entry = shop ? shop->Find(Datas::PlayerData::SelectedSniperWeapon()) : nullptr;
    const auto* weapon = entry ? dynamic_cast<const Items::WeaponItem*>(entry->Item()) : nullptr;
    if (!weapon) return std::nullopt;
    return weapon->zoomValue;
}

// The vibration does not depend on what Shoot does with the request, so hold-fire asks for one on
// every firing frame.
void Fire(engine::HapticPattern haptic) {
    if (GunHanddle* holder = FPSInputController::gunHanddle.get()) holder->Shoot();
    Managers::VibrationManager::Vibrate(haptic);
}

// Hold-fire: a shot request every frame the finger is down on a target (the gun's fire interval
// limits the rate). START and STOP are the rig's firing states (empty: none); a selected
// element of the interface takes the touch.
void HoldFire(const std::string& start, const std::string& stop, const std::string& releaseState, float lockScale) {
    if (Held() && RayHits() && FiringAllowed()) {
        // touchHold is shared by all kinds; clearing it keeps a hold armed under a release-fire or
        // sniper mode from being completed by a later release.
        FPSInputController::touchHold = false;
        if (const engine::GameObject* selected = Selected()) {
            Unlock();
            // Only an element on the interface layer stops the shot. With any other selected
            // element the code goes on to fire and locks the crosshair again.
            if (OnInterfaceLayer(*selected)) return;
        }
        // An empty releaseState also decides the order: the cockpit machine gun, which has one,
        // plays its start state before the shot, the assault rifle and machine gun after it.
        if (!releaseState.empty()) PlayState(start);
        Fire(engine::HapticPattern::LightImpact);
        Lock(lockScale);
        if (releaseState.empty() && !start.empty()) PlayState(start);
    } else {
        // Reached in every frame without a shot request, including a finger held off target or a
        // clip pause, not just when firing ends.
        if (!stop.empty()) PlayState(stop);
        Unlock();
    }
    if (Released()) {
        if (!releaseState.empty()) PlayState(releaseState);
        Unlock();
    }
}

// Release-fire: a hold arms the shot, the release fires it, whether or not the aim ray hits
// then. A release on a selected element of the interface fires nothing and ends the hold.
void ReleaseFire(const std::string& fireState, const std::string& idleState, float lockScale) {
    bool locked = false;
    if (Held()) {
        FPSInputController::touchHold = true;
        locked = RayHits();
    }
    if (locked) Lock(lockScale);
    else Unlock();
    if (FPSInputController::touchHold && Released() && FiringAllowed()) {
        // Cleared before the selection check, so a release on an element uses up the hold as well.
        FPSInputController::touchHold = false;
        const engine::GameObject* selected = Selected();
        if (!selected) {
            PlayState(fireState);
            Fire(engine::HapticPattern::MediumImpact);
            Unlock();
        } else if (!OnInterfaceLayer(*selected)) {
            Unlock();
        }
        // Leaving here keeps the idle state from being requested in the same frame as the fire
        // state.
        return;
    }
    PlayState(idleState);
}

}  // namespace

void FPSInputController::AssaultInput::WeaponInput() {
    HoldFire("AssaultMagBulletStart", "AssaultMagBulletStop", "", 0.75f);
}
void FPSInputController::MachineGunInput::WeaponInput() {
    HoldFire("MachineGunBulletStart", "MachineGunBulletStop", "", 0.75f);
}
void FPSInputController::CockpitMachineInput::WeaponInput() {
    // With no stop state, sliding off the target plays nothing; the end state comes only with the
    // release.
    HoldFire("CockpitFireAnimStart", "", "CockpitFireAnimEnd", 0.95f);
}
void FPSInputController::GrenadeInput::WeaponInput() { ReleaseFire("GrenadeAnimStart", "", 0.75f); }
void FPSInputController::CockpitRocketInput::WeaponInput() {
    ReleaseFire("CockpitFireAnimStart", "CockpitFireAnimEnd", 0.95f);
}

// Holding on a target zooms in by the rifle's zoom step; releasing fires (no ray hit needed)
// and the view springs back from the zoom.
void FPSInputController::SniperInput::WeaponInput() {
    auto zoom = Controls::ZoomControl::Instance();
    if (Held()) {
        touchHold = true;
        if (RayHits()) {
            if (const std::optional<float> z = SniperZoom()) {
                // A zoom value of 4 gives 31 - 8 = 23 degrees, reached over 3 seconds. The call
                // repeats every frame on target, but DoLevelUpAnimation ignores it while a tween
                // runs.
                DoLevelUpAnimation(3.0f, 30.0f, 31.0f - 2.0f * *z);
                if (zoom) zoom->ZoomXControl(static_cast<int>(*z));
            }
            if (zoom) zoom->LockTargetAnimation(true);
        } else if (zoom) {
            // Sliding off the target drops the lock only; a zoom tween already running goes on to
            // its end.
            zoom->LockTargetAnimation(false);
        }
    } else {
        ScaleCrossHair(1.0f, 0.75f);
    }
    if (touchHold && Released() && FiringAllowed()) {
        touchHold = false;
        if (Selected()) return;
        // DoLevelUpAnimation refuses to start while a tween is active, so without this kill the
        // view would not return from an unfinished zoom. The return starts from the angle reached
        // so far.
        if (_zoomTween.IsActive()) _zoomTween.Kill();
        DoLevelUpAnimation(2.0f, 0.0f, kSniperRestFieldOfView);
        Fire(engine::HapticPattern::MediumImpact);
        ScaleCrossHair(1.5f, 0.4f);
        if (zoom) zoom->LockTargetAnimation(false);
    }
}

// Restarted every frame by the input: the running tweens of the crosshair are replaced, not
// piled up.
void FPSInputController::CrossHairTargetLockAnim(bool locked, float size, const engine::Color& color) {
    const Managers::UIManager* ui = Controller::PlayerController::Ui();
    engine::ui::Image* target = ui ? ui->crossHairTarget.get() : nullptr;
    if (!target || !target->gameObject().activeInHierarchy()) return;
    engine::tween::Kill(target->transform());
    // The scale tween belongs to the transform and the colour tween to the image, so each needs
    // its own kill. A surviving colour tween would overwrite the colour set directly on unlock.
    engine::tween::Kill(*target);
    if (locked) {
        engine::tween::Scale(target->transform(), size, 0.2f).SetEase(engine::Ease::Linear).SetUpdate(true);
        engine::tween::ColorTo(*target, color, 0.5f).SetEase(engine::Ease::Linear).SetUpdate(true).SetTarget(*target);
        return;
    }
    engine::tween::Scale(target->transform(), 1.0f, 0.25f).SetEase(engine::Ease::Linear).SetUpdate(true);
    target->color = color;
}

// The zoom never goes below kMinimumFieldOfView: the zoom formula gives a negative angle at the
// highest zoom steps. A running zoom is not restarted, so a hold starts one zoom.
void FPSInputController::DoLevelUpAnimation(float duration, float /*start*/, float end) {
    if (_zoomTween.IsActive()) return;
    Gun* current = Gun::ActiveGun();
    if (!current) return;
    // A zoom value of 16 gives 31 - 32 = -1, which is raised to 1 here.
    const float target = std::max(end, kMinimumFieldOfView);
    engine::Ref<Gun> gun(current);
    // The gun is fixed when the tween starts, so a later weapon change does not redirect it. The
    // callbacks test the reference each time because the gun may be gone before the tween ends.
    _zoomTween = engine::tween::Float([gun] { return gun ? gun->sceneFieldOfView : 0.0f; },
                                      [gun](float fov) {
                                          if (Gun* g = gun.get()) g->sceneFieldOfView = fov;
                                      },
                                      target, duration)
                     .SetEase(engine::Ease::Linear)
                     .OnKill([gun, end] {
                         // Only the return to rest snaps to its end value when killed; a killed
                         // zoom-in leaves the angle where it was. The exact comparison works
                         // because the constant is passed through unchanged, and it uses end, not
                         // the clamped target.
                         if (Gun* g = gun.get(); g && end == kSniperRestFieldOfView) g->sceneFieldOfView = end;
                     });
}

void FPSInputController::Start() {
    engine::Time::set_targetFrameRate(60);
}

// The look control and gun holder must sit on the same object as this component, while the
// animated gun is searched for in the whole world.
void FPSInputController::OnEnable() {
    FPSmotor = GetComponent<FPSController>();
    gunHanddle = GetComponent<GunHanddle>();
    gunMecanim = world().FindObjectOfType<GunMecanim>();
    _playerController = Controller::PlayerController::player;
    // Shoot is set to false whenever a rig is enabled, whatever it held before; this is skipped if
    // the module, view model or model is absent.
    if (auto module = Kalmora::Core::UIModule::Instance())
        if (auto bar = module->Get<ViewModels::TopBarViewModel>())
            if (Models::TopBarModel* model = bar->Model()) model->Shoot.set_Value(false);
}

// Clears the shared references without checking which rig set them. When rigs are swapped, the old
// one must be disabled before the new one is enabled, or the new one loses its gun and holder.
// touchHold and the zoom tween are left as they are.
void FPSInputController::OnDisable() {
    FPSmotor.reset();
    gunHanddle.reset();
    gunMecanim.reset();
    _playerController.reset();
}

void FPSInputController::Update() {
    if (FPSController* look = FPSmotor.get())
        look->mouseDirection = {engine::Input::GetAxis("Mouse X"), engine::Input::GetAxis("Mouse Y")};
    if (auto module = Kalmora::Core::UIModule::Instance()) topbar = module->Get<ViewModels::TopBarViewModel>();
    const Controller::PlayerController* player = Controller::PlayerController::player.get();
    // The mode is read afresh each frame, so a weapon change takes effect at the next Update.
    // Without a player it is Default, which GetInput maps to the assault rifle's input.
    const WeaponType mode = player ? player->currentWeapon : WeaponType::Default;
    WeaponInputCheck::GetInput(mode)->WeaponInput();
}
