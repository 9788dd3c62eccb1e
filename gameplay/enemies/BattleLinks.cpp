#include "gameplay/enemies/BattleLinks.h"

#include <climits>

#include "core/util/SingletonBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/hits/AsBulletHiter.h"
#include "gameplay/hud/TopBarModel.h"
#include "gameplay/hud/TopBarViewModel.h"
#include "gameplay/levels/LevelBehaviour.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/player/PlayerController.h"

using Behaviours::WeaponType;

namespace {

Behaviours::LevelBehaviour* Level() {
    auto manager = Managers::LevelManager::Instance();
    return manager ? manager->CurrentLevel.get() : nullptr;
}

Controller::PlayerController* Player() { return Controller::PlayerController::player.get(); }

}  // namespace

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
        auto* player = Player();
        ViewModels::TopBarViewModel* bar = player ? player->topbar.get() : nullptr;
        if (!bar || !bar->Model()) return;
        bar->Model()->Shoot.set_Value(true);
        // The marker goes back off on the top bar, which outlives the zone that was hit.
        engine::Ref<ViewModels::TopBarViewModel> keep(bar);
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
        if (count) --*count;
    };
}

WeaponType BattleLinks::WeaponMode() { return weaponMode ? weaponMode() : WeaponType::Default; }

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

engine::Transform* BattleLinks::CurrentLevel() { return currentLevel ? currentLevel() : nullptr; }

void BattleLinks::TakeCover(WeaponType mode) {
    if (takeCover) takeCover(mode);
}

bool BattleLinks::ClipRule() { return clipRule ? clipRule() : false; }

engine::Event<bool>* BattleLinks::TimeScaleAction() { return timeScaleAction ? timeScaleAction() : nullptr; }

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
}
