#include "gameplay/weapons/GunMecanim.h"

#include "engine/anim/Animator.h"
#include "core/media/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "core/data/PlayerData.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/levels/LevelBehaviour.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/player/PlayerController.h"
#include "engine/data/Registry.h"

void GunMecanim::Reflect(engine::Registry& registry) {
    registry.Component<GunMecanim>("GunMecanim")
        .Base<Gun>()
        .Field("animator", &GunMecanim::animator)
        .Field("bulletRot", &GunMecanim::bulletRot)
        .Method("GameEndClipControl", &GunMecanim::GameEndClipControl);
}

// The game's gun cycle: idle chambers the next cartridge ("Bolt") or asks for a reload, the
// cooldown ends after CooldownTime, a reload ends once the reload state is 80 % through.
void GunMecanim::UpdateGun() {
    engine::Animator* a = animator.get();
    if (!a || !Active) return;
    switch (gunState) {
        case 0:
            if (engine::GameObject* scope = scopeCam.get()) scope->SetActive(false);
            if (AmmoIn > 0) break;
            if (Clip <= 0) {
                gunState = 3;
                break;
            }
            --Clip;
            a->SetTrigger("Bolt");
            gunState = 2;
            ReportClip();
            break;
        case 1: EndCooldown(); break;
        case 2:
            if (Clip <= 0 && AmmoPack <= 0) OutOfAmmunition();
            gunState = 0;
            AmmoIn = 1;
            break;
        case 3:
            if (AmmoPack > 0 || InfinityAmmo) {
                gunState = 4;
                Zooming = false;
                // The reload state is entered here: state 4 waits for it to be 80 % through, and
                // no transition of the gun's animator leads there on its own.
                a->Play(ReloadPose);
            } else {
                gunState = 0;
            }
            break;
        case 4: {
            // A shot's trigger still pending can carry the animator out of the reload; it is
            // entered again, as the legacy gun does, so the reload always ends.
            const engine::AnimatorStateInfo state = a->GetCurrentAnimatorStateInfo(0);
            if (!state.IsName(ReloadPose)) a->Play(ReloadPose);
            else if (state.normalizedTime > 0.8f) FinishReload();
            break;
        }
        default: break;
    }
    UpdateCommonTail();
}

// The end of the ammunition: under the clip rule the player stops shooting and, 1.2 s later,
// loses unless this mode's work in the level is done; under the health rule the clip is refilled
// to the assault rifle's clip, whatever this gun's mode.
void GunMecanim::OutOfAmmunition() {
    if (Controller::PlayerController::ClipRule()) {
        shootClipControl = false;
        StartCoroutine(GameEndClipControl(kClipRuleDelay));
    } else if (Controller::PlayerController::HealthRule()) {
        Clip = Datas::PlayerData::AssaultAmmo();
    }
}

engine::Routine GunMecanim::GameEndClipControl(float time) {
    if (Controller::PlayerController* player = Controller::PlayerController::player.get()) player->isGunControl = false;
    co_await engine::WaitForSeconds{time};
    shootClipControl = true;
    auto enemies = Managers::EnemyManager::Instance();
    const int groupsLeft = enemies ? enemies->currentLevel_enemyCounter : 0;
    Controller::PlayerController* player = Controller::PlayerController::player.get();
    const int coversLeft = player ? player->CheckWeaponCoverCount(player->currentWeapon) : 0;
    if (groupsLeft <= 0 && coversLeft <= 0) {
        if (player) player->isGunControl = true;
        StartCoroutine(PlayerMoveForward(1.0f));
        co_return;
    }
    auto manager = Managers::LevelManager::Instance();
    if (Behaviours::LevelBehaviour* level = manager ? manager->CurrentLevel.get() : nullptr)
        level->LevelCompleteState(false, static_cast<float>(Clip), "GunClip/GunMecanim");
}

void GunMecanim::ShootAnimation() {
    if (engine::Animator* a = animator.get()) a->SetTrigger("Shoot");
}

void GunMecanim::Start() {
    Gun::Start();
    if (!animator) animator = GetComponent<engine::Animator>();
    for (std::size_t i = 0; i < bulletRot.size() && i < shotPoint.size(); ++i)
        if (engine::GameObject* point = shotPoint[i].get())
            point->transform().set_localRotation(engine::Quaternion::Euler(bulletRot[i].x, bulletRot[i].y, bulletRot[i].z));
    Clip = GunTypeGetClip(weaponType);
    ReportClip();
    if (auto audio = Managers::AudioManager::Instance()) audio->Register(audiosource);
    if (engine::GameObject* player = world().FindWithTag("Player"))
        _player = player->GetComponent<Controller::PlayerController>();
    shootClipControl = true;
}

void GunMecanim::OnEnable() {
    if (engine::Camera* camera = NormalCamera.get())
        if (!camera->enabled()) camera->set_enabled(true);
}
