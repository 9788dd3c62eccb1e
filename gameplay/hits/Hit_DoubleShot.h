#pragma once
// A double-shot marker: the bullet counts its hits on these (AsBullet::hitcount); the second one
// shows the double-hit effect. The reaction is the base one only.

#include "gameplay/hits/AsBulletHiter.h"

class Hit_DoubleShot : public AsBulletHiter {
public:
    static void Reflect(engine::Registry& registry);

    void OnHit(const engine::RaycastHit& hit, AsBullet& bullet) override;
};
