/*
 * Makes a struck barrier burst: the colliders around it turn solid, and their bodies are freed,
 * pushed away and set to be destroyed. The struck collider is then retagged, and the impact sound
 * and the base effects follow.
 */
#include "gameplay/hits/Hit_Barrier.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/enemies/DamageManager.h"

void Hit_Barrier::Reflect(engine::Registry& registry) {
    registry.Component<Hit_Barrier>("Hit_Barrier")
        .Base<AsBulletHiter>()
        .Field("DamageMult", &Hit_Barrier::DamageMult)
        .Field("damageManage", &Hit_Barrier::damageManage)
        .Field("explosionPower", &Hit_Barrier::explosionPower)
        .Field("radius", &Hit_Barrier::radius)
        .Field("radiusexp", &Hit_Barrier::radiusexp);
}

void Hit_Barrier::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    explosionPos = transform().position();
    // The search is centred on the barrier's own position, not the hit point, so the same pieces
    // are reached wherever the bullet lands.
    Colliders = engine::Physics::OverlapSphere(explosionPos, radius);
    for (auto& collider : Colliders) {
        if (!collider) continue;
        collider->set_isTrigger(false);
        engine::Rigidbody* body = collider->attachedRigidbody();
        if (!body || body->gameObject().CompareTag("Player")) continue;
        body->transform().SetParent(nullptr, true);
        // Needed before the explosion force, which has no effect on a kinematic body.
        body->set_isKinematic(false);
        body->AddExplosionForce(explosionPower, explosionPos, radiusexp, kUpwardsModifier);
        engine::Destroy(body->gameObject(), kPieceLifeSeconds);
    }
    if (hit.collider) hit.collider->gameObject().set_tag("Unhittable");
    AddAudio(hit.point, 0);
    AsBulletHiter::OnHit(hit, bullet);
}
