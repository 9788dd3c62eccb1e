/*
 * Carries an enemy rocket from launch to its return to the pool. Start looks up the player and
 * copies the damage from a rocket enemy, while OnEnable registers the sound source and makes the
 * collider solid for the flight. A strike on the player spends the rocket in OnCollisionEnter: it
 * switches the collider off, hurts the player once and starts Dispose, which recycles the object
 * after a delay. OnEnable and OnCollisionEnter therefore work as a pair around the collider's
 * enabled state.
 */
#include "gameplay/enemies/EnemyBullet.h"

#include "core/media/AudioManager.h"
#include "core/media/VibrationManager.h"
#include "core/util/ObjectPoolExtensions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenHelpers.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/enemies/BattleLinks.h"
#include "gameplay/enemies/EnemyAdvanced.h"
#include "gameplay/player/PlayerController.h"

void EnemyBullet::Reflect(engine::Registry& registry) {
    registry.Component<EnemyBullet>("EnemyBullet")
        .Field("Raysize", &EnemyBullet::Raysize)
        .Field("GroundHitFX", &EnemyBullet::GroundHitFX)
        .Field("BodyHitFX", &EnemyBullet::BodyHitFX)
        .Field("rocketEnemyDamage", &EnemyBullet::rocketEnemyDamage);
}

void EnemyBullet::Start() {
    positionTmp = transform().position();
    rigidBody = GetComponent<engine::Rigidbody>();
    for (engine::GameObject* go : world().FindGameObjectsWithTag("Player")) {
        // The tag alone is not enough: a tagged object without a PlayerController is passed over.
        if (go->GetComponent<Controller::PlayerController>()) {
            mainPlayer = go;
            break;
        }
    }
    // The first rocket enemy sets the damage; without one the template's value stays.
    for (engine::GameObject* go : world().FindGameObjectsWithTag("Human")) {
        auto* enemy = go->GetComponent<EnemyAdvanced>();
        if (enemy && enemy->enemyType == EnemyType::RocketEnemy) {
            rocketEnemyDamage = enemy->shootDamage;
            break;
        }
    }
}

void EnemyBullet::OnEnable() {
    if (auto* source = GetComponent<engine::AudioSource>()) {
        audio_ = Managers::AudioManager::Instance();
        if (audio_) audio_->Register(source);
    }
    if (auto* collider = GetComponent<engine::Collider>()) {
        // Undoes the switch-off made by a strike, so a reused rocket can collide again.
        collider->set_enabled(true);
        collider->set_isTrigger(false);
    }
}

void EnemyBullet::OnDisable() {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) return;
    // Only a source that exists is cleaned up; audio_ is the manager remembered by OnEnable, so
    // both calls go to the same one.
    source->set_clip(nullptr);
    if (audio_) audio_->Unregister(source);
}

void EnemyBullet::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject& struck = collision.gameObject();
    // With no BodyHitFX set, even a strike on the player ends here, before damage and recycling.
    if (!struck.CompareTag("Player") || BodyHitFX.empty()) return;
    // Switched off first, because the rocket stays out for another 1.5 s and a second contact
    // would take the damage again.
    if (auto* collider = GetComponent<engine::Collider>()) collider->set_enabled(false);
    if (engine::GameObject* fx = engine::Instantiate(BodyHitFX, collision.GetContact(0).point, engine::Quaternion::identity)) {
        engine::Destroy(*fx, 1.0f);
    }
    auto* source = GetComponent<engine::AudioSource>();
    if (source && audio_ && !audio_->_explosionAudios.empty()) source->PlayOneShot(audio_->_explosionAudios[0]);
    engine::Ref<engine::GameObject> target(&struck);
    engine::tween::PunchPosition(struck.transform(), {0.5f, 0.5f, 0.5f}, 1.0f, 10, 1.0f)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([target] {
            // The callback holds a Ref and tests it, since the struck object may be gone when the
            // punch ends.
            if (target) engine::tween::Kill(*target);
        });
    BattleLinks::HurtPlayer(rocketEnemyDamage);
    engine::log::Info("EnemyBullet: the helicopter took " + std::to_string(rocketEnemyDamage) + " damage");
    Managers::VibrationManager::Vibrate(engine::HapticPattern::Warning);
    StartCoroutine(Dispose(&gameObject(), kReturnSeconds));
}

engine::Routine EnemyBullet::Dispose(engine::Ref<engine::GameObject> go, float time) {
    co_await engine::WaitForSeconds{time};
    // Tested after the wait, as the rocket can be destroyed during it.
    if (go) Utilities::ObjectPoolExtensions::Recycle(*go);
}
