/*
 * Gives a vehicle with a traffic driver a health count, two warning colours and a single
 * explosion. OnHit takes a fixed amount per hit, recolours the outline and marker by the share of
 * saveHealth left, and calls ExplodeCar below zero. ExplodeCar leaves the throwing and the enemy
 * damage to VehicleBlast, then plays the sound, sets the enemy manager's delay and spawns a pooled
 * effect. The components and the audio source it relies on are gathered in Start.
 */
#include "gameplay/hits/Hit_DifferentCar.h"

#include "core/media/AudioManager.h"
#include "core/util/ObjectPoolExtensions.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/kits/CarController.h"
#include "engine/kits/TrafficAIDriver.h"
#include "engine/kits/TrafficWheel.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Outline.h"
#include "engine/render/Renderer.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/hits/VehicleBlast.h"
#include "gameplay/enemies/EnemyManager.h"

namespace {

// A marker without a renderer or a material simply keeps its look.
void SetMarkerColour(engine::GameObject& marker, const engine::Color& colour) {
    if (auto* renderer = marker.GetComponent<engine::Renderer>()) {
        if (engine::Material* material = renderer->material()) material->set_color(colour);
    }
}

}  // namespace

void Hit_DifferentCar::Reflect(engine::Registry& registry) {
    registry.Component<Hit_DifferentCar>("Hit_DifferentCar")
        .Base<AsBulletHiter>()
        .Field("health", &Hit_DifferentCar::health)
        .Field("saveHealth", &Hit_DifferentCar::saveHealth)
        .Field("explosionFX", &Hit_DifferentCar::explosionFX)
        .Field("arrow", &Hit_DifferentCar::arrow)
        .Method("ExplodeCar", &Hit_DifferentCar::ExplodeCar);
}

void Hit_DifferentCar::Start() {
    AsBulletHiter::Start();
    audio_ = &gameObject().AddComponent<engine::AudioSource>();
    if (auto manager = Managers::AudioManager::Instance()) manager->Register(audio_);
    // Overrides a saveHealth set through the registry; the colour limits are shares of the health
    // at the start.
    saveHealth = health;
    myRB = GetComponent<engine::Rigidbody>();
    if (myRB) engine::log::Info("rigidbody");
    carAI = GetComponent<engine::TrafficAIDriver>();
    if (carAI) engine::log::Info("CarAIController");
    carController = GetComponent<engine::TrafficWheel>();
    if (carController) engine::log::Info("CarController");
}

void Hit_DifferentCar::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    health -= kDamagePerHit;
    if (arrow) {
        auto* outline = GetComponent<engine::OutlineHighlight>();
        // Between the two limits nothing is recoloured, so the previous colours stay. With
        // saveHealth 100, 50 or more is orange with a green marker, 49 to 25 changes nothing, and
        // 24 or less turns both red. The divisions are whole-number ones: 50 / 4 gives 12.
        if (health >= saveHealth / 2) {
            if (outline) outline->set_color(kOrange);
            SetMarkerColour(*arrow, kGreen);
        } else if (health < saveHealth / 4) {
            if (outline) outline->set_color(kRed);
            SetMarkerColour(*arrow, kRed);
        }
    }
    // A vehicle left with exactly 0 survives until the next hit.
    if (health < 0) {
        if (arrow) arrow->SetActive(false);
        ExplodeCar();
    }
    ShowHitMarker(kHitMarkerSeconds);
    AsBulletHiter::OnHit(hit, bullet);
}

void Hit_DifferentCar::ExplodeCar() {
    // The wreck blows up once: a later hit must not throw, kill or delay anything again.
    if (exploded_) return;
    // Set before the blast is thrown, so a repeated call during it returns at once.
    exploded_ = true;
    const engine::Vector3 centre = transform().position();
    auto manager = Managers::AudioManager::Instance();
    Colliders = VehicleBlast::Throw(centre,
                                    {kBlastRadius, kBlastForce, kBlastForceRadius, kUpwardsModifier, kThrownSeconds,
                                     kEnemyDamage},
                                    gameObject(), carAI.get(), carController.get());
    // The sound depends on the blast having found at least one collider, as well as on a manager
    // with a clip and the source made in Start.
    if (!Colliders.empty() && manager && !manager->_explosionAudios.empty() && audio_) {
        audio_->set_clip(manager->_explosionAudios.front());
        audio_->Play();
    }
    if (auto enemies = Managers::EnemyManager::Instance()) {
        // The flag and its counter are set together, and only after the blast has dealt its
        // damage.
        enemies->delayShow = true;
        enemies->delayCounter = kDelayedReturnCounter;
    }
    if (!explosionFX.empty()) {
        // Raised above the vehicle's origin and parented to it, so the effect follows a moving
        // wreck until DestroyFX ends it.
        explosionInstance_ = Utilities::ObjectPoolExtensions::Spawn(
            explosionFX, transform().position() + engine::Vector3{0.0f, kExplosionRise, 0.0f},
            engine::Quaternion::identity, &transform());
        if (explosionInstance_) StartCoroutine(DestroyFX(explosionInstance_, kExplosionSeconds));
    }
}
