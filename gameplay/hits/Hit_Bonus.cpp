/*
 * Handles a destructible target in two independent ways. Bullets lower health in OnHit, which
 * recolours the outline and calls BreakUp once nothing is left. Contact with a "SmashSide" surface
 * leads to Smash, which does not look at health at all. Both search a sphere for colliders, but
 * BreakUp pushes loose bodies away while Smash damages enemies.
 */
#include "gameplay/hits/Hit_Bonus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Outline.h"
#include "gameplay/bullets/AsBullet.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/player/PlayerController.h"

void Hit_Bonus::Reflect(engine::Registry& registry) {
    registry.Component<Hit_Bonus>("Hit_Bonus")
        .Base<AsBulletHiter>()
        .Field("DamageMult", &Hit_Bonus::DamageMult)
        .Field("damageManage", &Hit_Bonus::damageManage)
        .Field("explosionPower", &Hit_Bonus::explosionPower)
        .Field("explosionPos", &Hit_Bonus::explosionPos)
        .Field("enemyPos", &Hit_Bonus::enemyPos)
        .Field("radius", &Hit_Bonus::radius)
        .Field("radiusexp", &Hit_Bonus::radiusexp)
        .Field("smokeEffect", &Hit_Bonus::smokeEffect)
        .Field("effectPos", &Hit_Bonus::effectPos)
        .Field("isBonus", &Hit_Bonus::isBonus)
        .Field("destroyTime", &Hit_Bonus::destroyTime)
        .Field("health", &Hit_Bonus::health);
}

void Hit_Bonus::Start() {
    AsBulletHiter::Start();
    if (!damageManage && RootObject) damageManage = RootObject->GetComponent<DamageManager>();
    // Taken before any damage, because the outline colours are judged as fractions of it.
    Statichealth = health;
    if (auto* outline = GetComponent<engine::OutlineHighlight>()) outline->set_color(kIntactColour);
    effectState = false;
}

void Hit_Bonus::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    health -= static_cast<float>(bullet.Damage);
    auto* outline = GetComponent<engine::OutlineHighlight>();
    if (outline && outline->enabled()) {
        const float h = health;
        const float s = Statichealth;
        // Yellow lasts until a third of the starting health is left. With 90 at the start, 50 left
        // is yellow and 30 left is red.
        const bool yellow = h > s / 1.5f || (s / 3.0f < h && h < s / 1.5f);
        outline->set_color(yellow ? kYellow : kRed);
    }
    // Reaching exactly zero is enough: 30 health goes with a single hit of 30.
    if (health <= 0.0f) BreakUp(hit);
    AsBulletHiter::OnHit(hit, bullet);
}

void Hit_Bonus::BreakUp(const engine::RaycastHit& hit) {
    // A zero vector counts as unset. The position is written into the field, so the centre stays
    // there even if the object moves afterwards.
    if (explosionPos == engine::Vector3::zero) explosionPos = transform().position();
    Colliders = engine::Physics::OverlapSphere(explosionPos, radius);
    for (auto& collider : Colliders) {
        if (!collider) continue;
        // Pieces that were triggers have to become solid, or they would pass through the scene as
        // they fly.
        collider->set_isTrigger(false);
        engine::Rigidbody* body = collider->attachedRigidbody();
        if (!body || body->gameObject().CompareTag("Player")) continue;
        // An enemy standing by stays whole: its bones belong to it and it leaves by its own death.
        if (auto* enemy = body->gameObject().GetComponentInParent<DamageManager>(); enemy && !enemy->IsPlayer) continue;
        // Detached first, keeping its world pose, so that the piece no longer follows its parent.
        // It must also stop being kinematic before the force is applied, since a kinematic body
        // ignores forces.
        body->transform().SetParent(nullptr, true);
        body->set_isKinematic(false);
        body->AddExplosionForce(explosionPower, explosionPos, radiusexp, kUpwardsModifier);
        engine::Destroy(body->gameObject(), static_cast<float>(destroyTime));
    }
    if (hit.collider) hit.collider->gameObject().set_tag("Unhittable");
    AddAudio(hit.point, 0);
    if (isBonus) {
        if (auto* player = Controller::PlayerController::player.get()) {
            // The routine belongs to the player but is started on this object.
            StartCoroutine(player->bonusShowTps(kBonusViewDelay));
        }
    }
    OutlineOff(gameObject());
}

void Hit_Bonus::OnCollisionEnter(const engine::Collision& collision) {
    engine::Collider& other = collision.collider();
    if (other.gameObject().CompareTag("SmashSide")) Smash(other);
}

void Hit_Bonus::Smash(engine::Collider& other) {
    if (!smokeEffect.empty() && !effectState) {
        // Spawned as a child so that effectPos can be applied as a local offset, then detached so
        // that the smoke stays behind when the object moves.
        if (engine::GameObject* smoke = engine::Instantiate(smokeEffect, &transform())) {
            smoke->transform().set_localPosition(effectPos);
            smoke->transform().SetParent(nullptr, true);
            engine::Destroy(*smoke, kSmokeSeconds);
        }
        // Only the smoke is limited to one time; the crush below runs on every call.
        effectState = true;
    }
    // A radius of 3 gives a reach of 6 m. Unlike explosionPos, enemyPos is used as it stands, even
    // at zero.
    humanObjList = engine::Physics::OverlapSphere(enemyPos, radius * 2.0f);
    for (auto& collider : humanObjList) {
        if (!collider) continue;
        // Looked up on the collider's own object, not on its parents, so a collider on a child
        // object does not lead to the enemy above it.
        auto* damage = collider->gameObject().GetComponent<DamageManager>();
        if (!damage || damage->IsPlayer) continue;
        damage->ApplyDamage(kCrushDamage, engine::Vector3::down, &gameObject(), 0.0f, false);
    }
    for (auto* body : other.gameObject().GetComponentsInChildren<engine::Rigidbody>(true)) body->set_isKinematic(false);
}
