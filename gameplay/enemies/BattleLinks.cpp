/*
 * Joins the shooting and enemy code to the player, level, top bar, victory tally and managers
 * through replaceable function links. ConnectGame installs lambdas that look their target up on
 * every call, and the static wrappers below call a link if it is filled or return a neutral answer
 * if it is not. A missing part is therefore handled twice: by the wrapper when nothing is linked,
 * and by the lambda when the linked object does not exist at that moment. All links are static, so
 * they outlast a scene until Clear empties them.
 */
#include "gameplay/enemies/BattleLinks.h"

#include <climits>

#include "core/data/PlayerData.h"
#include "core/flow/GameManager.h"
#include "core/flow/UIManager.h"
#include "core/media/AudioManager.h"
#include "core/ui/UIModule.h"
#include "core/util/SingletonBehaviour.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "gameplay/hits/AsBulletHiter.h"
#include "gameplay/hud/TopBarModel.h"
#include "gameplay/hud/TopBarView.h"
#include "gameplay/hud/TopBarViewModel.h"
#include "gameplay/levels/LevelBehaviour.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/player/PlayerController.h"
#include "progression/results/VictoryModel.h"
#include "progression/results/VictoryViewModel.h"

using Behaviours::WeaponType;

namespace {

Controller::PlayerController* Player() { return Controller::PlayerController::player.get(); }

// Null both without a manager and with a manager that has no current level, so callers need a
// single test.
Behaviours::LevelBehaviour* Level() {
    auto manager = Managers::LevelManager::Instance();
    return manager ? manager->CurrentLevel.get() : nullptr;
}

// The model is reached in three steps (module, view model, model), and a gap at any of them gives
// null, which drops the tally update.
Models::VictoryModel* Victory() {
    auto module = Kalmora::Core::UIModule::Instance();
    auto victory = module ? module->Get<ViewModels::VictoryViewModel>() : engine::Ref<ViewModels::VictoryViewModel>();
    return victory ? victory->Model() : nullptr;
}

// The top bar is reached through the player, so without a player there is no bar either.
ViewModels::TopBarViewModel* TopBar() {
    auto* player = Player();
    return player ? player->topbar.get() : nullptr;
}

}  // namespace

// The lambdas keep no pointer to the player or level, so they can be installed before either
// exists and follow a change of scene. A lambda that captured one here would go stale with it.
void BattleLinks::ConnectGame() {
    weaponMode = [] {
        auto* player = Player();
        return player ? player->currentWeapon : WeaponType::Default;
    };
    enemyBloodTemplate = [] {
        auto* player = Player();
        return player ? player->enemyBlood : engine::TemplateRef{};
    };
    coversAhead = [](WeaponType mode) {
        auto* player = Player();
        return player ? player->CheckWeaponCoverCount(mode) : 0;
    };
    hitMarker = [](float seconds) {
        ViewModels::TopBarViewModel* bar = TopBar();
        if (!bar || !bar->Model()) return;
        bar->Model()->Shoot.set_Value(true);
        // The marker goes back off on the top bar, which outlives the zone that was hit.
        engine::Ref<ViewModels::TopBarViewModel> keep(bar);
        // The callback holds an engine reference rather than the raw pointer and tests it again,
        // because the bar or its model can be gone when the delay ends.
        bar->StartCoroutine(AsBulletHiter::DoDelayed(seconds, [keep] {
            if (keep && keep->Model()) keep->Model()->Shoot.set_Value(false);
        }));
    };
    levelComplete = [](bool won, int stars, const std::string& reason) {
        if (auto* level = Level()) level->LevelCompleteState(won, static_cast<float>(stars), reason);
    };
    currentLevel = []() -> engine::Transform* {
        auto* level = Level();
        return level ? &level->transform() : nullptr;
    };
    takeCover = [](WeaponType mode) {
        auto* level = Level();
        int* count = level ? level->CoverCountOf(mode) : nullptr;
        // The pointer leads to the level's own counter, so the decrement changes the level itself.
        // The test keeps it from going below zero: a count of 1 becomes 0, and a further call
        // leaves it at 0.
        if (count && *count > 0) --*count;
    };
    headMoney = [](int amount) {
        // Amounts add up over the level: a tally of 100 and a call with 50 give 150.
        if (auto* victory = Victory()) victory->HeadMoney.set_Value(victory->HeadMoney.Value() + amount);
    };
    countKill = [] {
        if (auto* victory = Victory()) victory->TotalDeadCount.set_Value(victory->TotalDeadCount.Value() + 1);
    };
    // Found, never made: dead bodies ask for the list while the scene is torn down.
    timeScaleAction = []() -> engine::Event<bool>* {
        // CurrentOrNull lets the lookup end quietly when there is no world, and the same null then
        // covers a world without a game manager.
        engine::World* world = engine::World::CurrentOrNull();
        auto* game = world ? world->FindObjectOfType<Managers::GameManager>() : nullptr;
        return game ? &game->timeScaleAction : nullptr;
    };
    showTapHint = [] {
        engine::World* world = engine::World::CurrentOrNull();
        auto* ui = world ? world->FindObjectOfType<Managers::UIManager>() : nullptr;
        if (ui && ui->tapToPlay) ui->tapToPlay->SetActive(true);
    };
    hurtPlayer = [](float damage) {
        auto* player = Player();
        if (!player) return;
        // Health is lowered before the bar is looked up, so the damage counts even when there is
        // no bar to show it.
        player->health -= damage;
        ViewModels::TopBarViewModel* bar = TopBar();
        if (!bar || !bar->Model()) return;
        bar->Model()->HealthFXState.set_Value(true);
        bar->Model()->Health.set_Value(player->health);
    };
    enemyShot = [](bool rocket) {
        auto* player = Player();
        if (!player) return engine::TemplateRef{};
        return rocket ? player->enemyRocketBullet : player->enemyBullet;
    };
    activeRig = []() -> engine::Transform* {
        auto* player = Player();
        return player && player->fpsModGameObject ? &player->fpsModGameObject->transform() : nullptr;
    };
    playRadio = [](int i) {
        auto* player = Player();
        auto audio = Managers::AudioManager::Instance();
        if (!player || !player->heliRadio || !audio) return;
        // A radio bank shorter than the design expects plays nothing.
        if (i < 0 || i >= static_cast<int>(audio->_radioSounds.size())) return;
        player->heliRadio->set_clip(audio->_radioSounds[static_cast<std::size_t>(i)]);
        player->heliRadio->Play();
    };
    healthIndicator = [](bool shown) {
        ViewModels::TopBarViewModel* bar = TopBar();
        // The view can be missing while its view model exists, and the effect can be missing from
        // the view, so both are tested.
        Views::TopBarView* view = bar ? bar->View() : nullptr;
        if (view && view->HealthIndicatorFX()) view->HealthIndicatorFX()->SetActive(shown);
    };
}

// Calling an empty std::function throws std::bad_function_call, so this wrapper and those below
// test their link first.
WeaponType BattleLinks::WeaponMode() { return weaponMode ? weaponMode() : WeaponType::Default; }

// The mode is read when the explosion is counted, not when the shot was fired, so a weapon change
// in between credits the new weapon.
void BattleLinks::CountExplosion() {
    using Datas::PlayerData;
    switch (WeaponMode()) {
        case WeaponType::AssaultRifle:
            PlayerData::SetAssaultExplosionShotCount(PlayerData::AssaultExplosionShotCount() + 1);
            break;
        case WeaponType::SniperRifle:
            PlayerData::SetSniperExplosionShotCount(PlayerData::SniperExplosionShotCount() + 1);
            break;
        case WeaponType::GrenadeLauncher:
            PlayerData::SetGrenadeExplosionShotCount(PlayerData::GrenadeExplosionShotCount() + 1);
            break;
        case WeaponType::MachineGun:
            PlayerData::SetMachineExplosionShotCount(PlayerData::MachineExplosionShotCount() + 1);
            break;
        // Modes without an explosion counter change nothing.
        default: break;
    }
}

engine::TemplateRef BattleLinks::EnemyBlood() { return enemyBloodTemplate ? enemyBloodTemplate() : engine::TemplateRef{}; }

int BattleLinks::CoversAhead(WeaponType mode) { return coversAhead ? coversAhead(mode) : 0; }

// Without a rig there is no clip to run out of.
int BattleLinks::ActiveClip() { return activeClip ? activeClip() : INT_MAX; }

void BattleLinks::OpenTps(float delay) {
    if (openTps) openTps(delay);
}

void BattleLinks::HitMarker(float seconds) {
    if (hitMarker) hitMarker(seconds);
}

void BattleLinks::HeadMoney(int amount) {
    if (headMoney) headMoney(amount);
}

void BattleLinks::CountKill() {
    if (countKill) countKill();
}

void BattleLinks::LevelComplete(bool won, int stars, const std::string& reason) {
    if (levelComplete) levelComplete(won, stars, reason);
}

// Null stands for no level, so callers must test the result before using it as a parent.
engine::Transform* BattleLinks::CurrentLevel() { return currentLevel ? currentLevel() : nullptr; }

void BattleLinks::TakeCover(WeaponType mode) {
    if (takeCover) takeCover(mode);
}

bool BattleLinks::ClipRule() { return clipRule ? clipRule() : false; }

// The event belongs to the game manager and is only lent out; the pointer must not be kept beyond
// the manager's life.
engine::Event<bool>* BattleLinks::TimeScaleAction() { return timeScaleAction ? timeScaleAction() : nullptr; }

void BattleLinks::HurtPlayer(float damage) {
    if (hurtPlayer) hurtPlayer(damage);
}

// An empty template reference is a normal answer here, so the caller must check it before spawning
// a shot.
engine::TemplateRef BattleLinks::EnemyShot(bool rocket) { return enemyShot ? enemyShot(rocket) : engine::TemplateRef{}; }

engine::Transform* BattleLinks::ActiveRig() { return activeRig ? activeRig() : nullptr; }

void BattleLinks::PlayRadio(int i) {
    if (playRadio) playRadio(i);
}

void BattleLinks::ShowTapHint() {
    if (showTapHint) showTapHint();
}

void BattleLinks::HealthIndicator(bool shown) {
    if (healthIndicator) healthIndicator(shown);
}

// This also empties activeClip, openTps and clipRule, which ConnectGame does not fill, so
// ConnectGame alone does not restore everything afterwards. A new link must be added to this list
// too, or its old target survives a Clear.
void BattleLinks::Clear() {
    weaponMode = nullptr;
    enemyBloodTemplate = nullptr;
    coversAhead = nullptr;
    activeClip = nullptr;
    openTps = nullptr;
    hitMarker = nullptr;
    headMoney = nullptr;
    countKill = nullptr;
    levelComplete = nullptr;
    currentLevel = nullptr;
    takeCover = nullptr;
    clipRule = nullptr;
    timeScaleAction = nullptr;
    hurtPlayer = nullptr;
    enemyShot = nullptr;
    activeRig = nullptr;
    playRadio = nullptr;
    showTapHint = nullptr;
    healthIndicator = nullptr;
}
