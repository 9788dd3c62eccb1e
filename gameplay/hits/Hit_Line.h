#pragma once
// A hanging target: a hit drops it (its body becomes dynamic), stops its animation and hides its
// pointer marker.

#include "gameplay/hits/AsBulletHiter.h"

class Hit_Line : public AsBulletHiter {
public:
    static void Reflect(engine::Registry& registry);

    // The pointer marker over the target.
    engine::Ref<engine::GameObject> arrow;

    void OnHit(const engine::RaycastHit& hit, AsBullet& bullet) override;
};
