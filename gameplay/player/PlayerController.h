#pragma once
// The player: the helicopter that flies the level's waypoint path from cover to cover. It owns
// the switch between the third-person view (the helicopter model trailed by its camera while
// flying) and first-person aiming (one of six weapon rigs, one per weapon mode), the player's
// health, the skip-flight button, the hand-over from a cleared enemy group to the next cover,
// and the end-of-level flights (victory fly-away, shot-down view, crash).
//
// One instance per game scene, on the helicopter object, beside its waypoint mover and its
// engine audio source. The path, the covers and their arrival events belong to the level root;
// enemy groups and the count of groups left belong to the enemy manager; aiming and firing inside
// first person belong to the rigs' look control, input and guns.
//
// The cycle: flying (third person, no aiming, mover running) -> arrived at a cover
// (CoverStopAnim: rig chosen, mover stopped or paused) -> aiming (a tap: FPSOpen) -> group
// cleared (OpenTps, after the enemy manager's delay) -> flying to the next cover, or the level
// ends (VictoryTps, or DeadTps / DeadBomb started by the game manager on a loss).
//
// The timed routines are started on this component (StartCoroutine(player->OpenTps(1))) and wait
// in game time, except the victory flight, which ticks in real time. Nothing cancels them; several
// may run at once. Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "core/data/WeaponType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/Template.h"

namespace engine {
class AudioSource;
class Registry;
class WaypointMover;
}  // namespace engine

namespace Managers {
class AudioManager;
class UIManager;
}
namespace Behaviours {
class LevelBehaviour;
}
namespace Models {
class TopBarModel;
}
namespace ViewModels {
class TopBarViewModel;
}
namespace Views {
class TopBarView;
}

class DamageManager;

namespace Controller {

class AnimationController;
class PathController;

class PlayerController final : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    // Raised by an enemy's damage component with the blood effect it moved onto the dead body;
    // the player recycles that effect 3 s later (DestroyFx).
    using EnemyHitFx = engine::Event<engine::Ref<engine::GameObject>>;
    // Raised by an enemy to play its hit reaction.
    using EnemyHitAction = engine::Event<>;

    // Request to drop a health crate; SpawnHealthCrate is its listener.
    engine::Event<> HealthCrateAction;
    // Raised with true each time first-person aiming opens; enemy cars start driving.
    engine::Event<bool> _carDriveEvent;
    bool isAction = false;
    // The single instance, set at creation.
    inline static engine::Ref<PlayerController> player;
    // Aiming and firing allowed.
    bool isGunControl = false;
    // The helicopter's animation player, taken from the same object at creation when not set.
    engine::Ref<AnimationController> _animationController;
    float currSpeed = 0.0f;
    // Animation state to play when leaving the current cover, and the mover's pause then.
    std::string currentRunAnim;
    float mForwardpauseTime = 0.0f;
    // The third-person camera and helicopter model.
    engine::Ref<engine::GameObject> TpsCam;
    engine::Ref<engine::GameObject> tpsCharacter;
    engine::Quaternion startRot = engine::Quaternion::identity;
    // The six first-person weapon rigs, indexed by weapon mode (0 assault rifle .. 5 cockpit
    // machine gun).
    std::vector<engine::Ref<engine::GameObject>> weapons;
    Behaviours::WeaponType currentWeapon = Behaviours::WeaponType::AssaultRifle;
    // Mode for which the cover music last started.
    Behaviours::WeaponType previousWeapon = Behaviours::WeaponType::Default;
    // The active first-person rig: the entry of weapons for currentWeapon.
    engine::Ref<engine::GameObject> fpsModGameObject;
    engine::Ref<PathController> paths;
    // What the helicopter turns to face (the current enemy group), and whether it does.
    engine::Ref<engine::Transform> lookTarget;
    bool lookControl = false;
    // What the active rig turns to face while aiming (the level's lookATMove).
    engine::Ref<engine::Transform> movelookTarget;
    float health = 0.0f;
    // A design-time value: when true a cleared group ends the level instead of flying on.
    bool dead = false;
    engine::TemplateRef healthCrate;
    engine::Ref<engine::GameObject> healthDrop;
    engine::TemplateRef healthSmoke;
    engine::Ref<engine::GameObject> varhealthSmoke;
    // Templates the enemies and the hit dispatch spawn.
    engine::TemplateRef enemyBullet;
    engine::TemplateRef enemyRocketBullet;
    engine::TemplateRef enemyBlood;
    // The crashing helicopter wreck spawned by DeadBomb.
    engine::TemplateRef ragdollHeli;
    // The enemies' damage components whose hit-effect event this controller listens to.
    std::vector<engine::Ref<DamageManager>> _enemy;
    float timeShow = 0.0f;
    // Follow-camera offset for third-person flight between covers.
    engine::Vector3 saveCamPos{};
    engine::Ref<ViewModels::TopBarViewModel> topbar;
    engine::Ref<engine::AudioSource> heliRadio;
    engine::Ref<Managers::AudioManager> _audioManager;
    engine::Vector3 velocity{};
    // Turn rate of the first-person rig toward movelookTarget.
    float RotationSpeed = 6.0f;

    // Arrival at a cover: select the weapon rig, publish the ammunition, stop the mover.
    void CoverStopAnim(Behaviours::WeaponType weaponType, float pauseTime, const std::string& stopAnim,
                       const std::string& runAnim, bool isControl, float smoothTime,
                       const engine::Vector3& fpscamAlign);
    // Enter first-person aiming (TIME 0 from a tap, 1 from the skip flow).
    engine::Routine FPSOpen(float time);
    // Leave first person after a cleared group, then fly on or end the level.
    engine::Routine OpenTps(float time);
    // The result OpenTps reports when the level ends there: under the health rule a level with
    // groups left is lost when health is used up, under the clip rule when the clip is empty;
    // nothing (no rule) when neither rule is set.
    static std::optional<bool> EndOfPathResult(bool healthRule, bool clipRule, bool groupsLeft, float health, int clip);
    // Shows the skip-flight button over a long leg (more than kSkipLeg metres) while a rewarded
    // video is ready, and hides it within 0.2 s of coming that close to the next waypoint.
    engine::Routine DistanceCoverBetween();
    // The skip-flight button: after a rewarded video, a fade puts the helicopter on the next
    // waypoint and opens the aiming view there.
    void SkipButtonControl();
    static constexpr float kSkipLeg = 20.0f;
    // The fly-away at the end of a won level; VICTORY is not read.
    engine::Routine VictoryTps(bool victory);
    // The crash of the helicopter.
    engine::Routine DeadBomb(float t);
    // Choose lookTarget for the current enemy group, and turn to it at once at the first group.
    void TargetPathChange();
    void FirstCoverLook();
    // Leave the cover and fly to the next one.
    void MoveForwardFront();
    // Shot-down view without crash.
    engine::Routine DeadTps(float t);
    // Back to third person after a bonus target.
    engine::Routine bonusShowTps(float t);
    // Reset for a retry or the next level.
    void PlayerReset();
    // Covers of WEAPONTYPE left in the current level; 0 for Default.
    int CheckWeaponCoverCount(Behaviours::WeaponType weaponType) const;
    // Drop a health crate near the current look target.
    void SpawnHealthCrate();
    // Recycle GO 3 s later (game time).
    void DestroyFx(engine::Ref<engine::GameObject> go);
    engine::Routine DestroyFX(engine::Ref<engine::GameObject> go, float time);

    void Awake() override;
    void Start() override;
    void Update() override;

    // The player-data ammunition of a weapon mode (0 for Default).
    static int AmmunitionOf(Behaviours::WeaponType mode);
    // The physics layer of the interface.
    static constexpr int kInterfaceLayer = 5;
    // The screen manager of the game scene; nullptr in a scene without one.
    static Managers::UIManager* Ui();
    // The game manager's end rules: a level is lost when health is used up (health rule) or when
    // a clip runs dry (clip rule). Without a game manager (a scene built in code) the health
    // rule holds, as the game scene sets it.
    static bool HealthRule();
    static bool ClipRule();
    // The retry follows a continue paid with a rewarded video (the defeat popup's AdSuccess).
    static bool ContinuedByVideo();
    // Extra health of a retry after a paid continue.
    static constexpr float kContinueHealth = 50.0f;
    // Follow-camera offsets: out of the way while aiming, beside the helicopter once shot down,
    // and where a new level starts.
    static constexpr engine::Vector3 kAimingCameraOffset{-15.0f, -15.0f, 4.0f};
    static constexpr engine::Vector3 kDeathCameraOffset{-1.0f, 0.0f, 0.2f};
    static constexpr engine::Vector3 kStartCameraOffset{-0.4f, -0.7f, 0.2f};
    // Per frame of the victory fly-away, one of the two is added to the follow camera's offset.
    static constexpr engine::Vector3 kVictoryCameraDrift[2] = {{0.06f, 0.02f, 0.0f}, {0.0f, 0.02f, 0.06f}};

private:
    engine::WaypointMover* Mover() const;
    Models::TopBarModel* TopBar() const;
    Views::TopBarView* TopBarView() const;
    void FindTopBar();
    void ShowClipBlock(bool shown) const;
    void PlayAnimation(const std::string& state) const;
    void SetEngineVolume(float volume) const;
    void PlayRadio(std::size_t entry) const;
    engine::GameObject* Rig() const;
    bool RigActive() const;
    void ShowThirdPerson(bool shown) const;
    void FaceLookTarget(engine::GameObject& rig) const;
    void PlayCoverMusic();
    void ListenToHitEffects();
    // Listener of the enemies' hit-effect events: DestroyFx.
    void OnEnemyHitFx(engine::GameObject* go);

    static Behaviours::LevelBehaviour* CurrentLevel();
    // Shows or hides the screen manager's object that PICK names, when both exist.
    static void ShowUi(engine::GameObject* (*pick)(Managers::UIManager&), bool shown);
    static engine::GameObject* CrossHair(Managers::UIManager& ui);
    static engine::GameObject* ZoomCrossHair(Managers::UIManager& ui);
    static engine::GameObject* TapToPlay(Managers::UIManager& ui);
    static engine::GameObject* SkipButton(Managers::UIManager& ui);
    bool SkipShown() const;
    void ArriveBySkip();

    // The aiming view is opening: further taps wait for it.
    bool fpsOpening_ = false;
};

}  // namespace Controller
