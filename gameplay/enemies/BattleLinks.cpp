#include "gameplay/enemies/BattleLinks.h"

#include <climits>

using Behaviours::WeaponType;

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
