#pragma once
// The live enemies of the open group, the number of groups left and the index of the open group.
// A level's groups open one at a time; when the live list empties the manager advances to the
// next group, sends the player on to the next cover or, after the last group, wins the level, and
// it applies the clip rule that loses a level when a group is cleared with an almost empty clip.
//
// Group states: closed (inactive), open (the one at spawnOpenCounter, active), cleared. Level
// creation opens group 0; each emptied live list clears the open group and opens the next; after
// the last group every group is closed and the manager is reset. No count goes below zero, so a
// late report on an empty manager changes nothing. A level with no groups, or an index past the
// list, is logged and left alone instead of read.
//
// The clip rule is tested before the win at the last kill: when it holds the loss is reported
// first, and only the first report of a level counts. Main thread only.

#include <string_view>
#include <vector>

#include "core/util/SingletonBehaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Registry;
class Transform;
}  // namespace engine

namespace Managers {

class EnemyManager : public Utilities::SingletonBehaviour<EnemyManager> {
public:
    static constexpr std::string_view SimpleName = "EnemyManager";
    static void Reflect(engine::Registry& registry);

    // The clip rule holds with at most this many shots left.
    static constexpr int kClipRuleShots = 1;

    // Live enemies of the open group: spawners append, each death removes.
    std::vector<engine::Ref<engine::GameObject>> enemyList;
    // The level's groups, taken from the enemy controller at level start.
    std::vector<engine::Ref<engine::GameObject>> enemySpawnPos;
    // Groups not yet cleared; 0 ends the level.
    int currentLevel_enemyCounter = 0;
    // Groups at level start; not read.
    int enemyCounter = 0;
    // Index of the open group.
    int spawnOpenCounter = 0;
    // The level's look target for the helicopter.
    engine::Ref<engine::Transform> ChangelookAt;
    // Seconds before the return to third person after a cleared group; raised by explosions,
    // back to 1 after each cleared group.
    float delayCounter = 1.0f;
    // Set by the second vehicle kind's explosion; not read.
    bool delayShow = false;

    // Opens the group at spawnOpenCounter (and closes the others).
    void EnemyCreate();
    // The live list has emptied: clear the open group and go on (see the header comment).
    void EnemyDead();
    // Empties both lists and zeroes the three counts; delayCounter keeps its value.
    void Reset();
    // Turns the outline of every live enemy on or off, white for the assault rifle and the
    // machine gun and red for every other mode.
    void EnemyOutlineState(bool state);

    // The last live enemy of a level with groups, with the sniper rifle in hand: the kill cam's
    // preset index is drawn from the two last-enemy cinematics. Shared by the enemy code.
    static void DrawFinalKillPreset();
    // Takes ENEMY out of the live list; false when it was not in it.
    bool RemoveLive(const engine::GameObject& enemy);

private:
    int GroupCount() const { return static_cast<int>(enemySpawnPos.size()); }
    void SetGroupActive(int index, bool active);
    bool ClipRuleHolds() const;
};

}  // namespace Managers
