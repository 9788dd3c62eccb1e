/*
 * Takes a dropped crate from its fall to its reward. Start places the marker and launches Fall, a
 * coroutine that polls the ground below and switches the box collider between trigger and solid.
 * OnHit counts health down without regard to the fall, so the crate can be opened in mid-air. The
 * player reference taken in Start serves the marker's height, the healing and the clean-up in
 * OnDestroy, and each of these copes with it being empty.
 */
#include "gameplay/hits/Hit_Chest.h"

#include "core/data/PlayerData.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "gameplay/hits/ChestReward.h"
#include "gameplay/hud/TopBarModel.h"
#include "gameplay/player/PlayerController.h"

void Hit_Chest::Reflect(engine::Registry& registry) {
    registry.Component<Hit_Chest>("Hit_Chest")
        .Base<AsBulletHiter>()
        .Field("health", &Hit_Chest::health)
        .Field("ragdollHealth", &Hit_Chest::ragdollHealth)
        .Field("healthSmoke", &Hit_Chest::healthSmoke)
        .Field("_animator", &Hit_Chest::_animator);
}

void Hit_Chest::Start() {
    AsBulletHiter::Start();
    isonGround = false;
    _player = Controller::PlayerController::player;
    if (!_animator) _animator = GetComponent<engine::Animator>();
    if (!healthSmoke.empty()) {
        const engine::Vector3 crate = transform().position();
        const Controller::PlayerController* player = _player.get();
        // Without the player's third-person model the marker goes by the crate's own height.
        const float height = player && player->tpsCharacter ? player->tpsCharacter->transform().position().y : crate.y;
        // With the crate at (10, 50, 20) and the player's model at height 3, the marker appears at
        // (9, 1, 21), near the player's level instead of up at the crate.
        const engine::Vector3 at{crate.x - 1.0f, height - 2.0f, crate.z + 1.0f};
        if (engine::GameObject* smoke = engine::Instantiate(healthSmoke, at, engine::Quaternion::identity)) {
            engine::Destroy(*smoke, kLeftoverSeconds);
        }
    }
    StartCoroutine(Fall());
}

// Each round waits first and then looks down from the box centre; a miss leaves the collider as it
// was and tries again. isonGround means that a surface lies within kFallCheckDistance below, not
// that the crate already touches it.
engine::Routine Hit_Chest::Fall() {
    auto* box = GetComponent<engine::BoxCollider>();
    while (!isonGround) {
        co_await engine::WaitForSeconds{kFallCheckSeconds};
        const engine::Vector3 from = box ? box->bounds().center : transform().position();
        engine::RaycastHit ground;
        if (!engine::Physics::Raycast(from, engine::Vector3::down, ground, kFallCheckDistance,
                                      engine::Physics::DefaultRaycastLayers, engine::QueryTriggerInteraction::UseGlobal,
                                      &gameObject())) {
            continue;
        }
        if (ground.collider && ground.collider->gameObject().CompareTag("PlayerNavMesh")) {
            // The surface the player's path is laid on: the crate falls through it.
            if (box) box->set_isTrigger(true);
            continue;
        }
        // Undoes the trigger state set over a "PlayerNavMesh" surface; otherwise the crate would
        // sink through the real ground too.
        if (box) box->set_isTrigger(false);
        isonGround = true;
        if (_animator) _animator->Play("AirDrop");
    }
}

void Hit_Chest::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    // With 50 health and a gun damage of 20 the crate opens on the third hit: 30, 10, -10.
    health -= static_cast<float>(Datas::PlayerData::GunDamage());
    // Heals once: the crate goes at the end of the frame, and a second collider struck by the
    // same shot must not heal again.
    if (health <= 0.0f && !opened_) {
        opened_ = true;
        if (Controller::PlayerController* player = _player.get()) {
            player->health += kHeal;
            if (auto* bar = ChestReward::TopBar()) bar->Health.set_Value(player->health);
        }
        ChestReward::FlyIcons(transform().position(), Managers::CoinsManager::MoneyImage::health);
        OutlineOff(gameObject());
        if (!ragdollHealth.empty()) {
            if (engine::GameObject* broken =
                    engine::Instantiate(ragdollHealth, transform().position(), engine::Quaternion::identity)) {
                engine::Destroy(*broken, kLeftoverSeconds);
            }
        }
        engine::Destroy(gameObject());
    }
    AsBulletHiter::OnHit(hit, bullet);
}

// Runs whether the crate was shot open or removed in another way. The delegate is built from the
// player and the method to name the handler to take off.
void Hit_Chest::OnDestroy() {
    if (Controller::PlayerController* player = _player.get()) {
        player->HealthCrateAction.Remove(engine::Delegate<>(player, &Controller::PlayerController::SpawnHealthCrate));
    }
}
