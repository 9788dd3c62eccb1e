#pragma once
// The head zone of an enemy: three times the damage (or the helmet flies off), the head-shot
// money and the per-weapon head-shot counter once per zone, the hit marker and the impact sound.

#include <vector>

#include "gameplay/hits/AsBulletHiter.h"

class Hit_Head : public AsBulletHiter {
public:
    static void Reflect(engine::Registry& registry);

    static constexpr float kHitMarkerSeconds = 0.5f;
    static constexpr float kHelmetImpulse = 5.0f;
    static constexpr float kHelmetLifeSeconds = 5.0f;
    static constexpr int kHeadShotMoney = 100;

    float DamageMult = 3.0f;
    // Taken on the first frame from the children of the hierarchy's top when not set.
    engine::Ref<DamageManager> damageManage;
    // Helmeted: the next hit knocks the helmet off instead of dealing damage.
    bool bossHitState = false;
    std::vector<engine::Ref<engine::GameObject>> helmets;
    // This zone has paid its head shot.
    bool headShot = false;

    void OnHit(const engine::RaycastHit& hit, AsBullet& bullet) override;
    void Start() override;

private:
    // The head-shot money and the counter of the player's weapon mode, once per zone.
    void CountHeadShot();
};
