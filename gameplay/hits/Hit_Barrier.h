#pragma once
// A breakable barrier: a hit blasts the bodies within its radius apart and marks the struck
// collider "Unhittable".

#include <vector>

#include "gameplay/hits/AsBulletHiter.h"

namespace engine {
class Collider;
}

class Hit_Barrier : public AsBulletHiter {
public:
    static void Reflect(engine::Registry& registry);

    static constexpr float kUpwardsModifier = 100.0f;
    static constexpr float kPieceLifeSeconds = 5.0f;

    // Not read.
    float DamageMult = 1.0f;
    engine::Ref<DamageManager> damageManage;
    // Colliders found by the last hit.
    std::vector<engine::Ref<engine::Collider>> Colliders;
    float explosionPower = 0.0f;
    engine::Vector3 explosionPos{};
    // Metres: the search radius and the blast's radius.
    float radius = 0.0f;
    float radiusexp = 0.0f;

    void OnHit(const engine::RaycastHit& hit, AsBullet& bullet) override;
};
