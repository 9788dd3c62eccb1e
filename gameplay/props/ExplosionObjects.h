#pragma once
// An explosive prop (barrel, tank, fuel truck): a hit zone with health. Shot to nothing, or as the
// last member of its group, it blows up: an area blast that pushes the loose bodies around it,
// damages enemies (twice the blast's power), bangs every explosive prop it reaches (their own bang
// and 200 explosion money, once per prop), counts one explosion for the player's weapon mode, and
// cleans the pushed objects up after explodeObjDestroyTime seconds.
//
// Rules that make the blast safe to repeat and to aim at enemies:
// - A prop blasts at most once, and a group at most once: a later shot of an exploded prop, or of
//   a member of a group that has gone off, neither blasts nor counts again.
// - An enemy's bones stay on the enemy (its dead body takes their place), and the clean-up never
//   removes an object that carries an enemy's health: a live enemy in the radius stays in play
//   (its own death removes it), so its group can still be cleared.
//
// Lifetimes: the prop's object goes 6 s after its blast, its effect back to the pool after 5 s.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/Template.h"
#include "gameplay/hits/AsBulletHiter.h"

namespace engine {
class AudioSource;
class Collider;
class GameObject;
class Registry;
}  // namespace engine

namespace Miscellaneous {

class ExplosionMulti;

class ExplosionObjects : public AsBulletHiter {
public:
    static void Reflect(engine::Registry& registry);

    static constexpr float kPropLifeSeconds = 6.0f;
    static constexpr float kEffectSeconds = 5.0f;
    static constexpr float kUpwardsModifier = 100.0f;
    static constexpr int kExplosionMoney = 200;
    static constexpr float kDelayedReturnCounter = 2.0f;
    // The outline of an intact prop; hits colour it by the enemies' health bands.
    static inline const engine::Color kIntactColour{1.0f, 0.4f, 0.0f, 1.0f};

    // The explosive prop that started last; a bomb enemy's death explodes it.
    static inline engine::Ref<ExplosionObjects> explosionObjects;

    // The scene's explosive group, found on the first frame; empty without one.
    engine::Ref<ExplosionMulti> explosionMulti;
    // Colliders caught by the last blast.
    std::vector<engine::Ref<engine::Collider>> Colliders;
    // Explosion effects; entry 0 is used.
    std::vector<engine::TemplateRef> explosionEffects;
    engine::Ref<engine::GameObject> explosionFX;
    // Centre of the blast; zero means the prop's own position.
    engine::Vector3 explosionPos{};
    // Metres: the blast's search radius and the radius of its push.
    float radius = 0.0f;
    float radiusexp = 0.0f;
    // Strength of the push; enemies take twice this as damage.
    float explosionPower = 0.0f;
    // Not read.
    std::vector<engine::Ref<DamageManager>> humanObjList;
    float health = 0.0f;
    // Not read.
    bool ismovingObj = false;
    // Seconds until pushed objects are destroyed.
    int explodeObjDestroyTime = 10;
    // The blast delays the return to third person and the victory popup.
    bool delayShow = false;
    // The health at the first frame: the full health for the outline bands.
    float Statichealth = 0.0f;

    // Damage, the outline bands, and the blast when the health is used up or the group's last
    // member is hit.
    void OnHit(const engine::RaycastHit& hit, AsBullet& bullet) override;
    // The blast (see the header comment); nothing when this prop has blasted already.
    void Explode();
    // The prop's own bang and reward, at most once per prop.
    void ExplodeSelfOnly();
    // Destroys each of OBJECTS after explodeObjDestroyTime seconds, except objects carrying an
    // enemy's health.
    void DestroyExploded(const std::vector<engine::Ref<engine::GameObject>>& objects);
    // The kill cam's preset for the group's next shot.
    void OnFollowCameraControl();

    // The blast has happened.
    bool exploded() const { return exploded_; }

    void Start() override;
    void OnDestroy() override;

private:
    void Blast(engine::Collider& collider, std::vector<engine::Ref<engine::GameObject>>& pushed);
    void SpawnEffect();
    engine::Routine ReturnEffect(float seconds);
    static void PayExplosionMoney();

    engine::Ref<engine::AudioSource> audio_;
    bool exploded_ = false;
};

}  // namespace Miscellaneous
