#pragma once
// An enemy soldier, created by a spawner. Enemies are mostly targets: they stand or crouch as
// their templates say and react to hits while firing. Health, damage and death belong to the
// enemy's damage component (DamageManager).
//
// Idle: with no walk points the enemy plays one of its idle pair (entry 4 of animString or of
// animString2), chosen at random; the variant it took decides its hit reactions (an on-foot
// reaction for the second, a crouch reaction for the first). Only an enemy in OnFire reacts to
// hits; the damage component raises the reaction once per hit.
//
// Fire: an enemy with a Target fires at it every ShootRate seconds of game time (drawn on the
// first frame) while it may (reloadBool). A rifle enemy's shot takes shootDamage off the
// helicopter at once; a rocket enemy launches its pooled rocket, which does damage only when it
// reaches the helicopter. Each shot puts the enemy in OnFire. An enemy gets its Target from the
// idle nudge, or from FindTarget (an animation event) when the player is within DetectDistance.
//
// The idle nudge runs at most once per enemy: 15 s of game time after the player started aiming
// (AutoShotControl) it punches the aiming rig, plays a radio line, shows the tap hint and takes
// the player as its target.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/Template.h"
#include "gameplay/enemies/EnemyStates.h"
#include "gameplay/enemies/EnemyType.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class CharacterController;
class GameObject;
class NavMeshAgent;
class ParticleSystem;
class Registry;
class Transform;
}  // namespace engine

class EnemySpawner;
namespace Managers {
class AudioManager;
}

class EnemyAdvanced : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    static constexpr int kIdlePairIndex = 4;
    static constexpr float kAutoShotDelay = 15.0f;
    static constexpr int kNudgeRadioClip = 3;
    // Seconds a pooled shot stays out: rifle bullets and the other kinds' rockets.
    static constexpr float kRifleShotSeconds = 1.0f;
    static constexpr float kRocketShotSeconds = 20.0f;
    // No enemy fires more often than this, whatever its drawn rate.
    static constexpr float kShortestShotInterval = 0.5f;

    // The hit-reaction event, made on the first frame when absent; raised by the damage component.
    engine::Event<> _enemyHit;
    EnemyType enemyType = EnemyType::RifleEnemy;
    EnemyStates _enemyState = EnemyStates::Idle;
    // Muzzle flash; stopped and hidden at creation.
    engine::Ref<engine::ParticleSystem> oneShotMuzzleFX;
    // The spawner above the enemy, found on the first frame.
    engine::Ref<EnemySpawner> enemySpawner;
    // The last enemy created; not read.
    static inline engine::Ref<EnemyAdvanced> enemy;
    engine::Ref<engine::NavMeshAgent> NavAgent;
    // Patrol values; only previousPosId is written.
    float GravityMult = 1.0f;
    float Slip = 10.0f;
    float fallvelocity = 0.0f;
    engine::Vector3 moveDirection{};
    engine::Vector3 movePosition{};
    int previousPosId = 0;
    // Taken from the same object when unset.
    engine::Ref<engine::Animator> animator;
    // Patrol tuning; not read.
    float fleeSpeed = 4.0f;
    float PatrolDistance = 200.0f;
    float AiDelayMax = 10.0f;
    float AiDelayMin = 1.0f;
    std::vector<const engine::AudioClip*> footstepSound;
    engine::Vector3 targetPosition{};
    // Tags of targets for FindTarget.
    std::vector<std::string> TargetTag{"Player"};
    // FindTarget takes any target regardless of distance.
    bool Rush = false;
    float DetectDistance = 30.0f;
    // Not read.
    float MoveToDistance = 20.0f;
    float AttackDistance = 10.0f;
    // Animation state names; entry 4 of each is the idle pair.
    std::vector<std::string> animString;
    std::vector<std::string> animString2;
    // The template's animation name; "EnemyLookAround" makes the dead body copy the pose.
    std::string currentAnim;
    // Where shots leave (the enemy's chest height when unset).
    engine::Ref<engine::Transform> MuzzlePoint;
    // Not read.
    engine::TemplateRef Projectile;
    float shootStartTime = 0.0f;
    float ShootDelay = 0.5f;
    // Seconds between shots, drawn on the first frame from shootRateRandom (2 decimals).
    float ShootRate = 1.0f;
    std::vector<float> shootRateRandom{1.0f, 2.0f};
    // Damage of a shot; for rocket enemies the rocket's damage.
    float shootDamage = 0.0f;
    // Launch speed of a shot; spread not read.
    float ShootForce = 3000.0f;
    float ShootSpread = 10.0f;
    // Not read.
    int state = 0;
    float timethink = 0.0f;
    engine::Ref<engine::CharacterController> characterController;
    // The enemy's target: the player once set.
    engine::Ref<engine::GameObject> Target;
    const engine::AudioClip* SoundShoot = nullptr;
    engine::Ref<engine::AudioSource> Audio;
    // Not read.
    int randomAnim = 0;
    engine::Vector3 lookDir{};
    bool isLook = false;
    // Blocks the idle nudge; no operation sets it.
    bool onShoot = false;
    // The last shot fired; recycled when the enemy is destroyed.
    engine::Ref<engine::GameObject> bullet;
    // The enemy may fire; set by AnimReload.
    bool reloadBool = true;
    bool hitReactionBool = false;
    bool shoot = true;
    // The idle nudge has fired.
    bool autoShot = false;
    float DistanceToGround = 0.1f;
    bool isGrounded = false;
    // Which of the idle pair plays (0 the first, 1 the second; -1 none): picks the hit reaction.
    int idleVariant = -1;

    // Plays a hit reaction of the kind the idle variant asks for: an on-foot reaction for the
    // second of the pair, a crouch reaction for the first, none without an idle variant.
    void EnemyHitAnimControl();
    // The damage component's "OnHit" message; the enemy has nothing to add to it.
    void OnHit();
    // Sets the animator trigger "Dead".
    void OnDeath();
    // Animation event: the enemy may fire while VALUE is not 0.
    void AnimReload(float value);
    // Listens to the player's shots (OnShoot); once, however often aiming opens.
    void GunActionChange();
    // A shot of the player; the enemy has nothing to do with it.
    void OnShoot();
    // Starts the idle nudge unless onShoot is set, a Target exists or the nudge has run.
    void AutoShotControl();
    // Animation event: takes a target of TargetTag within DetectDistance (any with Rush).
    void FindTarget();
    // Fires one shot from POSITION along DIRECTION at the Target.
    void ShootTarget(const engine::Vector3& position, const engine::Vector3& direction);
    // After TIME seconds of game time returns GO to the pool when it is still active.
    engine::Routine Dispose(engine::Ref<engine::GameObject> go, float time);

    // The hit reactions by idle variant, first entry the play flag as the design lists give it.
    static const std::vector<std::string>& OnFootHitReactions();
    static const std::vector<std::string>& CrouchHitReactions();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The audio manager the enemy's source was registered with (none: not registered).
    engine::Ref<Managers::AudioManager> audio_;
    engine::Routine EnemyAutoShot();
    engine::RoutineHandle autoShotRoutine_;
    float nextShotTime_ = 0.0f;
    bool nudgeWaiting_ = false;
    // One of the idle pair at random; remembers which (idleVariant).
    void PlayIdlePair();
    // One of NAMES at random, skipping the leading play flag.
    void PlayRandomState(const std::vector<std::string>& names);
};
