#include "gameplay/weapons/GunHanddle.h"

#include "engine/core/GameObject.h"
#include "engine/core/TweenHelpers.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/weapons/FPSController.h"
#include "engine/data/Registry.h"
#include "engine/render/Camera.h"
#include "gameplay/weapons/Gun.h"

void GunHanddle::Reflect(engine::Registry& registry) {
    registry.Component<GunHanddle>("GunHanddle")
        .Field("FPScamera", &GunHanddle::FPScamera)
        .Field("Guns", &GunHanddle::Guns)
        .Field("GunIndex", &GunHanddle::GunIndex)
        .Field("CurrentGun", &GunHanddle::CurrentGun)
        .Method("Shoot", &GunHanddle::Shoot)
        .Method("SwitchGun", &GunHanddle::SwitchGun)
        .Method("HoldBreath", &GunHanddle::HoldBreath);
}

// A request counts only while the player aims with this very rig; the cockpit rigs are punched
// before the shot, the enemies hear of it (ShootAction) before the gun fires.
void GunHanddle::Shoot() {
    Gun* current = CurrentGun.get();
    const Controller::PlayerController* player = Controller::PlayerController::player.get();
    if (!current || !player || !player->isGunControl) return;
    const engine::GameObject* rig = player->fpsModGameObject.get();
    if (!rig || !rig->activeInHierarchy()) return;

    if (current->weaponType == Behaviours::WeaponType::CockpitRocket) {
        if (const FPSController* look = GetComponentInChildren<FPSController>(true))
            if (engine::GameObject* main = look->FPSmain.get()) Punch(main->transform(), {0.0f, 0.0f, 0.25f}, 0.25f);
    } else if (current->weaponType == Behaviours::WeaponType::CockpitMachine) {
        if (const FPSController* look = GetComponentInChildren<FPSController>(true))
            if (engine::GameObject* cockpit = look->fpsObject.get())
                Punch(cockpit->transform(), {0.0f, 0.0f, 0.0025f}, 0.1f);
    }
    ShootAction.Invoke();
    current->Shoot();
}

void GunHanddle::Punch(engine::Transform& target, const engine::Vector3& punch, float seconds) {
    engine::Ref<engine::Transform> punched(&target);
    engine::tween::PunchPosition(target, punch, seconds, 10, 1.0f)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([punched] {
            if (engine::Transform* t = punched.get()) engine::tween::Kill(*t);
        });
}

void GunHanddle::SwitchGun(int index) {
    const engine::Camera* camera = FPScamera.get();
    if (!camera || !camera->enabled()) return;
    for (const auto& g : Guns)
        if (Gun* each = g.get()) each->SetActive(false);
    if (index < 0 || index >= static_cast<int>(Guns.size())) return;
    GunIndex = index;
    CurrentGun = Guns[static_cast<std::size_t>(index)];
    if (Gun* current = CurrentGun.get()) current->SetActive(true);
}

void GunHanddle::HoldBreath(int noiseMult) {
    if (Gun* current = CurrentGun.get())
        if (FPSController* look = current->FPSmotor.get()) look->breathHolderValtarget = static_cast<float>(noiseMult);
}

void GunHanddle::Start() {
    if (Guns.empty())
        for (Gun* g : GetComponentsInChildren<Gun>(true)) Guns.emplace_back(g);
    const engine::Camera* camera = FPScamera.get();
    for (const auto& g : Guns)
        if (Gun* each = g.get()) {
            each->NormalCamera = FPScamera;
            if (camera) each->fovTemp = camera->fieldOfView();
        }
    SwitchGun(0);
}
