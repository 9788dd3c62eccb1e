/*
 * Registers a hit zone kind and forwards its hits to the base reaction, adding nothing.
 */
#include "gameplay/hits/Hit_DoubleShot.h"

#include "engine/data/Registry.h"

void Hit_DoubleShot::Reflect(engine::Registry& registry) {
    registry.Component<Hit_DoubleShot>("Hit_DoubleShot").Base<AsBulletHiter>();
}

void Hit_DoubleShot::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) { AsBulletHiter::OnHit(hit, bullet); }
