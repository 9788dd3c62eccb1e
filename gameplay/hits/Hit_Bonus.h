#pragma once
// The bonus target: a breakable object whose outline goes from green through yellow to red as
// its health falls. When its health is gone it blows apart (the loose bodies within its radius
// fly off and are cleared away after destroyTime), its struck collider becomes "Unhittable", and
// on a bonus level the player's view moves to the bonus camera. When it falls onto a surface
// tagged "SmashSide" it crushes the enemies within twice its radius of enemyPos (2000 damage),
// whether or not it was ever shot, and the bodies under that surface come loose.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/Template.h"
#include "gameplay/hits/AsBulletHiter.h"

namespace engine {
class Collider;
class Collision;
}  // namespace engine

class Hit_Bonus : public AsBulletHiter {
public:
    static void Reflect(engine::Registry& registry);

    static constexpr float kUpwardsModifier = 100.0f;
    static constexpr int kCrushDamage = 2000;
    static constexpr float kSmokeSeconds = 5.0f;
    static constexpr float kBonusViewDelay = 0.5f;
    static inline const engine::Color kIntactColour{0.0f, 1.0f, 0.0f, 1.0f};
    static inline const engine::Color kYellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    static inline const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

    // Not read.
    float DamageMult = 1.0f;
    engine::Ref<DamageManager> damageManage;
    // Colliders found by the last break-up.
    std::vector<engine::Ref<engine::Collider>> Colliders;
    float explosionPower = 0.0f;
    // Centre of the break-up; the object's position when left at zero.
    engine::Vector3 explosionPos{};
    // Centre of the crush area.
    engine::Vector3 enemyPos{};
    // Metres: reach of the break-up (twice this is the reach of the crush) and its force radius.
    float radius = 0.0f;
    float radiusexp = 0.0f;
    // Smoke shown on the first smash, at effectPos relative to the object.
    engine::TemplateRef smokeEffect;
    engine::Vector3 effectPos{};
    // Colliders found by the last crush.
    std::vector<engine::Ref<engine::Collider>> humanObjList;
    // Breaking it shows the player's bonus view.
    bool isBonus = false;
    bool effectState = false;
    // Seconds the thrown pieces stay.
    int destroyTime = 5;
    float health = 0.0f;
    // Starting health, copied on the first frame.
    float Statichealth = 0.0f;

    void OnHit(const engine::RaycastHit& hit, AsBullet& bullet) override;
    // The crush, on contact with a surface tagged "SmashSide".
    void Smash(engine::Collider& other);

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void BreakUp(const engine::RaycastHit& hit);
};
