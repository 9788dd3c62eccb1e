#pragma once
// The body zone of an enemy: damage (unless armour takes the hit), the weapon's impact sound, the
// hit marker, blood once, and animals near the impact flee.

#include <vector>

#include "gameplay/hits/AsBulletHiter.h"

class EnemyAdvanced;
class Animal;

class Hit_Body : public AsBulletHiter {
public:
    static void Reflect(engine::Registry& registry);

    static constexpr float kHitMarkerSeconds = 0.3f;
    static constexpr float kArmourImpulse = 7.0f;
    static constexpr float kArmourLifeSeconds = 15.0f;

    float DamageMult = 1.0f;
    // The enemy's damage component; taken on the first frame from the top of the hierarchy.
    engine::Ref<DamageManager> damageManage;
    // Armoured: the next hit knocks the armour (body) off instead of dealing damage.
    bool bossHitState = false;
    // Armour pieces: kinematic bodies until knocked off.
    std::vector<engine::Ref<engine::GameObject>> body;
    // The enemy component among the parents, taken on the first frame; not read.
    engine::Ref<EnemyAdvanced> _enemyAdvanced;
    // Every animal of the scene, collected at each hit.
    std::vector<engine::Ref<Animal>> animals;

    void OnHit(const engine::RaycastHit& hit, AsBullet& bullet) override;
    void Start() override;

private:
    // Empties the armour list (and drops the armour) when a piece is already gone, free or not a
    // body any more.
    void CheckArmour();
};
