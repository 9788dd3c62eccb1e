/*
 * Steps a level through its enemy groups and decides when it is won or lost. EnemyCreate activates
 * the group at spawnOpenCounter; RemoveLive shrinks the live list, and EnemyDead acts on whether
 * that list is empty. The index of the open group and the count of groups left move separately:
 * the index stops at the last group, while the count goes on to zero and ends the level.
 */
#include "gameplay/enemies/EnemyManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/render/Outline.h"
#include "gameplay/bullets/AsSniperKit.h"
#include "gameplay/enemies/BattleLinks.h"
#include "gameplay/killcam/AsActionCamera.h"
#include "gameplay/tutorial/SniperTutorialBehaviour.h"

using Behaviours::WeaponType;

namespace Managers {

void EnemyManager::Reflect(engine::Registry& registry) {
    registry.Component<EnemyManager>("Managers.EnemyManager")
        .Field("ChangelookAt", &EnemyManager::ChangelookAt)
        .Field("delayCounter", &EnemyManager::delayCounter)
        .Field("delayShow", &EnemyManager::delayShow);
}

// An index outside the list, or a group that no longer exists, is ignored, so callers need no
// check of their own.
void EnemyManager::SetGroupActive(int index, bool active) {
    if (index < 0 || index >= GroupCount()) return;
    if (auto group = enemySpawnPos[static_cast<std::size_t>(index)].get()) group->SetActive(active);
}

void EnemyManager::EnemyCreate() {
    // Exactly the open group stays active; an index past the list (a level without groups) leaves
    // every group closed instead of reading past the end.
    SetGroupActive(spawnOpenCounter, true);
    for (int i = 0; i < GroupCount(); ++i) SetGroupActive(i, false);
    SetGroupActive(spawnOpenCounter, true);
    DrawFinalKillPreset();
}

// Needs three things together: the rule is switched on, at least one cover lies ahead for the
// current weapon, and the active clip holds one shot or none.
bool EnemyManager::ClipRuleHolds() const {
    const WeaponType mode = BattleLinks::WeaponMode();
    return BattleLinks::ClipRule() && BattleLinks::CoversAhead(mode) >= 1 && BattleLinks::ActiveClip() <= kClipRuleShots;
}

// RemoveLive has to run before this, or the list is not empty and neither index nor count moves.
// With three groups, index and count go from 0 and 3 to 1 and 2, then 2 and 1, and at the last
// clearing 2 and 0, which leads to the win.
void EnemyManager::EnemyDead() {
    // The cover's tutorial overlay goes once its group is dead.
    if (auto* tutorial = Behaviours::Tutorial::SniperTutorialBehaviour::sniperTutorial.get()) tutorial->tutorialCompleted = true;
    if (enemyList.empty()) {
        if (spawnOpenCounter + 1 < GroupCount()) ++spawnOpenCounter;
        if (currentLevel_enemyCounter - 1 >= 0) --currentLevel_enemyCounter;
        const WeaponType mode = BattleLinks::WeaponMode();
        if (mode != WeaponType::Default) BattleLinks::TakeCover(mode);
        // Tested before the win below: at the last kill a loss by the clip rule is reported first,
        // and only the first report of a level counts.
        if (ClipRuleHolds()) {
            BattleLinks::LevelComplete(false, 0, "GunClip/GunMecanim");
        } else {
            BattleLinks::OpenTps(delayCounter);
        }
        // Put back only after OpenTps has used it, so a longer delay lasts for one cleared group.
        delayCounter = 1.0f;
    }
    if (currentLevel_enemyCounter > 0) {
        EnemyCreate();
        return;
    }
    // The groups must be closed before Reset, which empties the list this loop walks.
    for (int i = 0; i < GroupCount(); ++i) SetGroupActive(i, false);
    Reset();
    BattleLinks::LevelComplete(true, 1, "enemydead");
}

void EnemyManager::Reset() {
    enemyList.clear();
    enemySpawnPos.clear();
    currentLevel_enemyCounter = 0;
    enemyCounter = 0;
    spawnOpenCounter = 0;
}

void EnemyManager::EnemyOutlineState(bool state) {
    const WeaponType mode = BattleLinks::WeaponMode();
    const bool white = mode == WeaponType::AssaultRifle || mode == WeaponType::MachineGun;
    const engine::Color colour = white ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f} : engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
    for (const auto& enemy : enemyList) {
        if (!enemy) continue;
        if (auto* outline = enemy->GetComponent<engine::OutlineHighlight>()) {
            // The colour is set even when the outline is being turned off.
            outline->set_enabled(state);
            outline->set_color(colour);
        }
    }
}

// Called both when a group opens and when a spawner starts. It draws only while exactly one enemy
// is in the live list, and otherwise leaves PresetIndex as it was.
void EnemyManager::DrawFinalKillPreset() {
    auto manager = Instance();
    auto cam = AsSniperKit::ActionCam.get();
    if (!manager || !cam) return;
    if (manager->enemyList.size() == 1 && manager->GroupCount() >= 1 &&
        BattleLinks::WeaponMode() == WeaponType::SniperRifle) {
        cam->PresetIndex = engine::Random::Range(0, 2);
    }
}

// Erases every entry for the enemy and compares sizes to report a hit, so a second call for the
// same enemy returns false.
bool EnemyManager::RemoveLive(const engine::GameObject& enemy) {
    const auto before = enemyList.size();
    std::erase_if(enemyList, [&](const engine::Ref<engine::GameObject>& e) { return e.get() == &enemy; });
    return enemyList.size() != before;
}

}  // namespace Managers
