#pragma once
// An enemy vehicle of the car kit (a car controller with an AI driver). Every hit takes a fixed
// 10 health whatever the weapon. As its health falls the outline and the marker over it change
// colour, a row of body parts comes off in each damage band, and smoke starts once; below zero it
// explodes: everything within 5 m is thrown, enemies there take 1000 damage, the vehicle stops
// driving, and the kill cam holds the victory until the wreck has been seen.
//
// A vehicle explodes once: later hits still show the hit marker and the impact effects but never
// throw, kill or play the blast again.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/Template.h"
#include "gameplay/hits/AsBulletHiter.h"
#include "gameplay/hits/BodyPartArray.h"

namespace engine {
class AudioSource;
class CarAIDriver;
class CarController;
class Collider;
class Rigidbody;
}  // namespace engine

class Hit_Car : public AsBulletHiter {
public:
    static void Reflect(engine::Registry& registry);

    // Health taken by every hit.
    static constexpr int kDamagePerHit = 10;
    // Metres: reach of the explosion.
    static constexpr float kBlastRadius = 5.0f;
    static constexpr float kBlastForce = 500.0f;
    static constexpr float kBlastForceRadius = 50.0f;
    static constexpr float kUpwardsModifier = 1.0f;
    static constexpr int kEnemyDamage = 1000;
    // Seconds: lifetime of thrown objects, of the pooled smoke and of the pooled explosion.
    static constexpr float kThrownSeconds = 10.0f;
    static constexpr float kSmokeSeconds = 10.0f;
    static constexpr float kExplosionSeconds = 5.0f;
    static constexpr float kHitMarkerSeconds = 0.5f;
    static inline const engine::Color kOrange{1.0f, 0.4f, 0.0f, 1.0f};
    static inline const engine::Color kYellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    static inline const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
    static inline const engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

    // Colliders found by the explosion.
    std::vector<engine::Ref<engine::Collider>> Colliders;
    int health = 100;
    // Starting health, copied from health on the first frame.
    int saveHealth = 100;
    // Marker over the vehicle; its material colour shows the damage.
    engine::Ref<engine::GameObject> arrow;
    // Explosion effect (pooled).
    engine::TemplateRef explosionFX;
    engine::Ref<engine::Rigidbody> myRB;
    engine::Ref<engine::CarAIDriver> carAI;
    engine::Ref<engine::CarController> carController;
    // Parts that come off, one row per damage band.
    BodyPartArray bodyPart;
    // Smoke effect (pooled), started once per vehicle life.
    engine::TemplateRef smokeFX;
    bool _isSmoke = false;
    // Parts that came off; destroyed when the vehicle is disabled.
    std::vector<engine::Ref<engine::GameObject>> bodyPartDestroyList;

    void OnHit(const engine::RaycastHit& hit, AsBullet& bullet) override;
    // Sheds row I of bodyPart: each part flies off at a speed drawn from the row's list. Each row
    // comes off once; a row the design does not hold sheds nothing.
    void CarParts(int i);
    // The explosion (once per vehicle).
    void ExplodeCar();

    bool exploded() const { return exploded_; }
    // The pooled instances in use, when any.
    engine::GameObject* explosionInstance() const { return explosionInstance_.get(); }
    engine::GameObject* smokeInstance() const { return smokeInstance_.get(); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetColours(const engine::Color& outline, const engine::Color& marker);
    void StartSmoke();

    engine::Ref<engine::AudioSource> audio_;
    engine::Ref<engine::GameObject> explosionInstance_;
    engine::Ref<engine::GameObject> smokeInstance_;
    bool exploded_ = false;
};
