#pragma once
// The rocket that enemies fire can be shot down. Its health falls by each bullet's damage; at
// zero or below it explodes, throwing the loose bodies around it, and the explosion counts toward
// the explosion missions of the weapon in use (none for the cockpit modes).
//
// A rocket explodes once per flight: later hits play the impact but never throw or count again.
// When the pool takes it back, the pieces it threw return under pieceParent, and the next flight
// starts with its full health.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/Template.h"
#include "gameplay/hits/AsBulletHiter.h"

namespace engine {
class AudioSource;
class Collider;
class Rigidbody;
}  // namespace engine

class Hit_Rocket : public AsBulletHiter {
public:
    static void Reflect(engine::Registry& registry);

    static constexpr float kUpwardsModifier = 500.0f;
    static constexpr float kExplosionSeconds = 5.0f;

    // The first entry is the explosion effect (pooled).
    std::vector<engine::TemplateRef> explosionEffects;
    // The rocket's position at its explosion (set then when still zero).
    engine::Vector3 explosionPos{};
    // Metres: reach of the explosion and radius of its force.
    float radius = 0.0f;
    float radiusexp = 0.0f;
    float explosionPower = 0.0f;
    float health = 0.0f;
    // Starting health, copied on the first frame.
    float Statichealth = 0.0f;
    // The pooled explosion effect in use.
    engine::Ref<engine::GameObject> explosionFX;
    std::vector<engine::Ref<engine::Collider>> Colliders;
    engine::Ref<engine::Rigidbody> rb;
    // Not used by the game's flow.
    int explodeObjDestroyTime = 10;
    // Parent to which the thrown pieces return when the rocket is disabled.
    engine::Ref<engine::GameObject> pieceParent;
    // Objects thrown by the explosion; emptied whenever the rocket is enabled.
    std::vector<engine::Ref<engine::GameObject>> explodedObj;

    void OnHit(const engine::RaycastHit& hit, AsBullet& bullet) override;
    // The explosion (once per flight).
    void Explode();

    bool exploded() const { return exploded_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::AudioSource> audio_;
    bool exploded_ = false;
    bool started_ = false;
};
