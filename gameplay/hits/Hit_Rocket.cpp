/*
 * Lets bullets wear down a rocket until it blows up, and makes the object reusable by a pool.
 * OnHit lowers health and calls Explode, which throws nearby bodies and lists them in explodedObj.
 * OnDisable puts those pieces back and returns the effect, and the next OnEnable empties the list
 * and restores health. Start must have run once before OnEnable restores anything, which started_
 * records.
 */
#include "gameplay/hits/Hit_Rocket.h"

#include "core/data/PlayerData.h"
#include "core/data/WeaponType.h"
#include "core/media/AudioManager.h"
#include "core/util/ObjectPoolExtensions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Outline.h"
#include "gameplay/bullets/AsBullet.h"
#include "gameplay/enemies/BattleLinks.h"
#include "gameplay/enemies/EnemyBullet.h"

using Behaviours::WeaponType;
using Datas::PlayerData;

void Hit_Rocket::Reflect(engine::Registry& registry) {
    registry.Component<Hit_Rocket>("Hit_Rocket")
        .Base<AsBulletHiter>()
        .Field("explosionEffects", &Hit_Rocket::explosionEffects)
        .Field("explosionPos", &Hit_Rocket::explosionPos)
        .Field("radius", &Hit_Rocket::radius)
        .Field("radiusexp", &Hit_Rocket::radiusexp)
        .Field("explosionPower", &Hit_Rocket::explosionPower)
        .Field("health", &Hit_Rocket::health)
        .Field("explodeObjDestroyTime", &Hit_Rocket::explodeObjDestroyTime)
        .Field("pieceParent", &Hit_Rocket::pieceParent)
        .Method("Explode", &Hit_Rocket::Explode);
}

void Hit_Rocket::Start() {
    AsBulletHiter::Start();
    Statichealth = health;
    audio_ = &gameObject().AddComponent<engine::AudioSource>();
    if (auto manager = Managers::AudioManager::Instance()) manager->Register(audio_);
    rb = GetComponent<engine::Rigidbody>();
    if (rb) rb->set_freezeRotation(true);
    // Set last, once Statichealth holds the real value. If OnEnable restored health before that,
    // it would copy 0 and the first hit would explode the rocket.
    started_ = true;
}

void Hit_Rocket::OnEnable() {
    explodedObj.clear();
    // A rocket taken from the pool again is a new rocket: whole, and able to explode.
    if (started_) {
        health = Statichealth;
        exploded_ = false;
        // OnDisable unregisters the audio source, so each later flight registers it again; the
        // first registration is made in Start, where the source is created.
        if (auto manager = Managers::AudioManager::Instance(); manager && audio_) manager->Register(audio_);
    }
}

void Hit_Rocket::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    health -= static_cast<float>(bullet.Damage);
    // With health 30 and 20 damage per bullet, the first hit leaves 10 and the second gives -10
    // and explodes. Further hits still lower health and call Explode, which returns at once.
    if (health <= 0.0f) Explode();
    AddAudio(hit.point, 0);
    AsBulletHiter::OnHit(hit, bullet);
}

void Hit_Rocket::Explode() {
    // Once per flight: a second blast would throw and count the same rocket again.
    if (exploded_) return;
    exploded_ = true;
    const engine::Vector3 at = transform().position();
    if (explosionPos == engine::Vector3::zero) explosionPos = at;
    if (!explosionEffects.empty() && !explosionEffects.front().empty()) {
        explosionFX = Utilities::ObjectPoolExtensions::Spawn(explosionEffects.front(), at, engine::Quaternion::identity,
                                                             &transform());
        if (explosionFX) {
            // Zero while still a child puts the effect exactly on the rocket. It is then detached
            // with its world pose kept, so it does not follow the rocket or get hidden along with
            // it.
            explosionFX->transform().set_localPosition(engine::Vector3::zero);
            explosionFX->transform().SetParent(nullptr, true);
        }
    } else {
        engine::log::Error("Hit_Rocket on '" + gameObject().name() + "': no explosion effect");
    }
    Colliders = engine::Physics::OverlapSphere(at, radius);
    for (auto& collider : Colliders) {
        if (!collider) continue;
        engine::Rigidbody* body = collider->attachedRigidbody();
        if (!body) continue;
        // This comes before the force, because a kinematic body would not react to it.
        body->set_isKinematic(false);
        body->AddExplosionForce(explosionPower, at, radiusexp, kUpwardsModifier);
        // A body with several colliders in reach is listed once for each; OnDisable then puts it
        // back more than once, with the same result.
        explodedObj.emplace_back(&body->gameObject());
        // As a trigger the collider no longer blocks other bodies, so a thrown piece passes
        // through them.
        collider->set_isTrigger(true);
    }
    auto manager = Managers::AudioManager::Instance();
    if (manager && !manager->_explosionAudios.empty() && audio_) {
        audio_->set_clip(manager->_explosionAudios.front());
        audio_->Play();
    }
    if (explosionFX) StartCoroutine(DestroyFX(explosionFX, kExplosionSeconds));
    BattleLinks::CountExplosion();
    if (auto* outline = GetComponent<engine::OutlineHighlight>()) outline->set_enabled(false);
}


void Hit_Rocket::OnDisable() {
    if (audio_) {
        if (auto manager = Managers::AudioManager::Instance()) manager->Unregister(audio_);
    }
    if (explosionFX) Utilities::ObjectPoolExtensions::Recycle(*explosionFX);
    // Dropping the reference keeps the next disable from recycling the same effect again when no
    // new explosion has happened.
    explosionFX.reset();
    OutlineOff(gameObject());
    // Without a parent to return to, the thrown pieces stay where they are.
    if (!pieceParent) return;
    for (auto& piece : explodedObj) {
        // The rocket itself (and any other enemy rocket caught in the blast) stays with its pool.
        if (!piece || piece.get() == &gameObject() || piece->GetComponent<EnemyBullet>()) continue;
        piece->transform().SetParent(&pieceParent->transform(), false);
        piece->transform().set_localPosition(engine::Vector3::zero);
        piece->transform().set_localRotation(engine::Quaternion::identity);
        if (auto* body = piece->GetComponent<engine::Rigidbody>()) {
            // The piece is held still at its parent, and its leftover motion is cleared so that it
            // does not carry over into a later release.
            body->set_isKinematic(true);
            body->set_velocity(engine::Vector3::zero);
            body->set_angularVelocity(engine::Vector3::zero);
        }
    }
}
