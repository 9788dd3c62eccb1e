#pragma once
// How the shooting and enemy code reaches the parts of the game that live in other folders: the
// player (weapon mode, covers ahead, the active rig's clip, the return to third person, the blood
// template), the current level (its root, its result, its cover counts), the top bar's hit
// marker, the victory tally and the game manager (the clip rule, the dead bodies' physics switch).
//
// ConnectGame fills the links to the parts the game already has, when the game's types are
// registered; the owners of the others fill theirs the same way; tests fill them with their own
// recorders. A link left empty answers as a scene without that part:
// weapon mode Default, no covers ahead, a full clip, no level root, and every report is dropped.
// So bullets, hit zones and enemies run (and are tested) on their own, and the order in which
// the game's folders come up does not matter. Main thread only.

#include <functional>
#include <string>

#include "core/data/WeaponType.h"
#include "engine/core/Event.h"
#include "engine/data/Template.h"

namespace engine {
class Transform;
}

class BattleLinks {
public:
    BattleLinks() = delete;

    // The player's current weapon mode.
    static inline std::function<Behaviours::WeaponType()> weaponMode;
    // The blood effect template of the player controller, used by every bleeding hit zone.
    static inline std::function<engine::TemplateRef()> enemyBloodTemplate;
    // Number of covers of MODE still ahead of the player on the path.
    static inline std::function<int(Behaviours::WeaponType)> coversAhead;
    // Shots left in the clip of the gun of the player's active rig.
    static inline std::function<int()> activeClip;
    // The player's return to third person after DELAY seconds.
    static inline std::function<void(float)> openTps;
    // Shows the top bar's hit marker and hides it again after SECONDS of real time.
    static inline std::function<void(float)> hitMarker;
    // Adds to the victory popup's head-shot money.
    static inline std::function<void(int)> headMoney;
    // Counts one kill on the victory popup.
    static inline std::function<void()> countKill;
    // Reports the current level's result (won, stars, reason); only the first report counts.
    static inline std::function<void(bool, int, const std::string&)> levelComplete;
    // The current level's root: the parent of pushed debris and the owner of the ally defeat.
    static inline std::function<engine::Transform*()> currentLevel;
    // Takes one cover of MODE off the current level's count.
    static inline std::function<void(Behaviours::WeaponType)> takeCover;
    // The game is set to lose a level whose group is cleared with an almost empty clip.
    static inline std::function<bool()> clipRule;
    // The game manager's list of dead-body physics switches (pause and kill cam).
    static inline std::function<engine::Event<bool>*()> timeScaleAction;

    // Takes DAMAGE off the player's health and shows the health effect and value on the top bar.
    static inline std::function<void(float)> hurtPlayer;
    // The player's shot template for enemies: the rocket (ROCKET) or the rifle bullet.
    static inline std::function<engine::TemplateRef(bool)> enemyShot;
    // The player's active first-person rig.
    static inline std::function<engine::Transform*()> activeRig;
    // Plays entry I of the radio bank on the helicopter's radio.
    static inline std::function<void(int)> playRadio;
    // Shows the tap-to-play hint.
    static inline std::function<void()> showTapHint;
    // Shows or hides the top bar's health-indicator effect.
    static inline std::function<void(bool)> healthIndicator;

    // The calls, each answering as described above when its link is empty.
    static Behaviours::WeaponType WeaponMode();
    // One explosion toward the missions of the weapon in use (the cockpit modes count toward none).
    static void CountExplosion();
    static engine::TemplateRef EnemyBlood();
    static int CoversAhead(Behaviours::WeaponType mode);
    static int ActiveClip();
    static void OpenTps(float delay);
    static void HitMarker(float seconds);
    static void HeadMoney(int amount);
    static void CountKill();
    static void LevelComplete(bool won, int stars, const std::string& reason);
    static engine::Transform* CurrentLevel();
    static void TakeCover(Behaviours::WeaponType mode);
    static bool ClipRule();
    static engine::Event<bool>* TimeScaleAction();
    static void HurtPlayer(float damage);
    static engine::TemplateRef EnemyShot(bool rocket);
    static engine::Transform* ActiveRig();
    static void PlayRadio(int i);
    static void ShowTapHint();
    static void HealthIndicator(bool shown);

    // Fills the links to the player, the current level, the top bar, the victory tally, the game
    // manager and the screen manager. Called once when the game's types are registered; the
    // player's return to third person, the clip rule and the active gun's clip are filled by their
    // own folders.
    static void ConnectGame();
    // Empties every link (tests, and a game scene that goes away).
    static void Clear();
};
