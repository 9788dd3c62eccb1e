#pragma once
// The health of a shootable enemy (and of a few other destructible objects). Bullets reach it
// through the hit zones, explosions through the explosion code. When the health is used up the
// enemy dies: a dead-body copy takes its place with the enemy's pose and the hit's impulse, the
// kill is counted per weapon mode and for the victory popup, the enemy leaves the live list, and
// the last death of a group hands over to the enemy manager.
//
// A bullet kills at once; an explosion kills on the next physics step (so two enemies of one
// grenade die on the same step and their group advances once, at the second death). Objects
// tagged "Target" are never killed by the physics step. Damage after death only makes a falling
// obstacle the enemy holds fall, and answers true. A bomb carrier's death sets off the level's
// explosive prop. A death advances the group only for an enemy that was in the
// live list, so an enemy that was never spawned into the open group cannot clear it.
//
// A death with no dead-body templates skips the body and the kill counters but still leaves the
// live list and advances the group.
//
// While the enemy's outline is on, its colour shows the health left: yellow above two thirds or
// between one and two thirds of the full health, red otherwise (exactly two thirds is red).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/Template.h"

namespace engine {
class AudioClip;
class GameObject;
class Registry;
class Transform;
}  // namespace engine

class EnemyAdvanced;

class DamageManager : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    static constexpr float kDestroySeconds = 0.1f;
    static constexpr const char* kLookAroundState = "EnemyLookAround";
    static constexpr const char* kEffectChild = "enemyFX";
    static inline const engine::Color kHealthyColour{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static inline const engine::Color kWoundedColour{1.0f, 0.0f, 0.0f, 1.0f};

    // Raised with the blood effect moved onto the dead body; the player controller listens.
    engine::Event<engine::GameObject*> _enemyHitFx;
    // The last one created; not read by the game's flow.
    static inline engine::Ref<DamageManager> damage;
    // Dead-body templates; one is chosen at random at death; empty: no body and no kill count.
    std::vector<engine::TemplateRef> deadbody;
    float DeadBodyLifeTime = 25.0f;
    // Not read.
    std::vector<const engine::AudioClip*> hitsound;
    int hp = 100;
    // The health at the first frame (the full health for the outline colours).
    float staticHp = 0.0f;
    // Distance points of the kill.
    int GiveScore = 10;
    float distancedamage = 0.0f;
    // The component belongs to the player: death does nothing.
    bool IsPlayer = false;
    int deadsuffix = 0;
    // Velocity of the last hit: the impulse of the hit bone of the dead body.
    engine::Vector3 hitvelocity{};
    // The bone hit last.
    engine::Ref<engine::GameObject> hitobject;
    // Not read.
    engine::Vector3 hitpoint{};
    // The last damage was an explosion: the dead body's bones get random pushes.
    bool isForce = false;
    float DamageForceImpact = 50.0f;
    // The "enemyFX" child found at death.
    engine::Ref<engine::Transform> _fx;
    engine::Ref<EnemyAdvanced> _enemyAdvanced;
    // The enemy carries explosives: its death explodes the level's explosive prop.
    bool killBombEnemy = false;

    // Explosion form: true when the health is used up (death follows on the next physics step).
    virtual bool ApplyDamage(int damage, const engine::Vector3& velosity, engine::GameObject* hit, float distance,
                             bool force);
    // Bullet form: the hit reaction, and death at once when the health is used up.
    virtual bool ApplyDamage(int damage, const engine::Vector3& velosity, engine::GameObject* hit, float distance,
                             int suffix);
    // The death: dead body, kill counts, leaving the live list, and the group's end.
    void Dead(int suffix);
    // Records the kill's score and distance on the scene's kill-distance record, when there is one.
    virtual void AfterDead(int suffix);
    // Copies the enemy's bone state onto the dead body DST (same bone names).
    void CopyTransformsRecurse(engine::Transform& src, engine::GameObject& dst);

    // The outline colour for health H of full health F (see the header comment).
    static engine::Color BandColour(float h, float f);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void OutlineBands();
    void LetObstacleFall();
    void SpawnDeadBody();
    void CountKill();
};
