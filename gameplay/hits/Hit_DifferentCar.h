#pragma once
// An enemy vehicle of the traffic kit (a traffic AI driver with a wheel component). Every hit
// takes a fixed 10 health; the outline and the marker turn from orange and green to red as it
// weakens. Below zero it explodes once: everything within 5 m is thrown, enemies there take 1000
// damage, the vehicle stops, and the return to third person after a cleared group waits 3 s so
// the wreck can be seen. It sheds no parts and does not smoke.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/Template.h"
#include "gameplay/hits/AsBulletHiter.h"

namespace engine {
class AudioSource;
class Collider;
class Rigidbody;
class TrafficAIDriver;
class TrafficWheel;
}  // namespace engine

class Hit_DifferentCar : public AsBulletHiter {
public:
    static void Reflect(engine::Registry& registry);

    static constexpr int kDamagePerHit = 10;
    static constexpr float kBlastRadius = 5.0f;
    static constexpr float kBlastForce = 20.0f;
    static constexpr float kBlastForceRadius = 20.0f;
    static constexpr float kUpwardsModifier = 3.0f;
    static constexpr int kEnemyDamage = 1000;
    static constexpr float kThrownSeconds = 10.0f;
    static constexpr float kExplosionSeconds = 5.0f;
    static constexpr float kExplosionRise = 1.0f;
    static constexpr float kHitMarkerSeconds = 0.5f;
    // Seconds the return to third person waits after the group is cleared.
    static constexpr float kDelayedReturnCounter = 3.0f;
    static inline const engine::Color kOrange{1.0f, 0.4f, 0.0f, 1.0f};
    static inline const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
    static inline const engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

    std::vector<engine::Ref<engine::Collider>> Colliders;
    int health = 100;
    int saveHealth = 100;
    // Explosion effect (pooled).
    engine::TemplateRef explosionFX;
    engine::Ref<engine::Rigidbody> myRB;
    engine::Ref<engine::TrafficAIDriver> carAI;
    engine::Ref<engine::TrafficWheel> carController;
    // Marker over the vehicle; its material colour shows the damage.
    engine::Ref<engine::GameObject> arrow;

    void OnHit(const engine::RaycastHit& hit, AsBullet& bullet) override;
    // The explosion (once per vehicle).
    void ExplodeCar();

    bool exploded() const { return exploded_; }
    engine::GameObject* explosionInstance() const { return explosionInstance_.get(); }

    void Start() override;

private:
    engine::Ref<engine::AudioSource> audio_;
    engine::Ref<engine::GameObject> explosionInstance_;
    bool exploded_ = false;
};
