/*
 * Wears a vehicle down in stages and then blows it up. OnHit takes a fixed amount of health, picks
 * a damage band from what is left of saveHealth, and lets that band set colours, start smoke and
 * shed a row of parts through CarParts. Below zero it calls ExplodeCar, where exploded_ blocks a
 * second run. Smoke and explosion come from the object pool and are handed to DestroyFX with a
 * lifetime, while shed parts are kept in a list that OnDisable empties.
 */
#include "gameplay/hits/Hit_Car.h"

#include "core/media/AudioManager.h"
#include "core/util/ObjectPoolExtensions.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/kits/CarAIDriver.h"
#include "engine/kits/CarController.h"
#include "engine/kits/TrafficAIDriver.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Outline.h"
#include "engine/render/Renderer.h"
#include "gameplay/bullets/AsSniperKit.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/hits/VehicleBlast.h"
#include "gameplay/killcam/AsActionCamera.h"
#include "gameplay/player/PlayerController.h"

namespace {

void SetMarkerColour(engine::GameObject& marker, const engine::Color& colour) {
    if (auto* renderer = marker.GetComponent<engine::Renderer>()) {
        if (engine::Material* material = renderer->material()) material->set_color(colour);
    }
}

}  // namespace

void Hit_Car::Reflect(engine::Registry& registry) {
    registry.Component<Hit_Car>("Hit_Car")
        .Base<AsBulletHiter>()
        .Field("health", &Hit_Car::health)
        .Field("saveHealth", &Hit_Car::saveHealth)
        .Field("arrow", &Hit_Car::arrow)
        .Field("explosionFX", &Hit_Car::explosionFX)
        .Field("bodyPart", &Hit_Car::bodyPart)
        .Field("smokeFX", &Hit_Car::smokeFX)
        .Method("ExplodeCar", &Hit_Car::ExplodeCar);
}

void Hit_Car::Start() {
    AsBulletHiter::Start();
    // The source is created here rather than expected on the object; ExplodeCar plays the blast
    // through it and stays silent without it.
    audio_ = &gameObject().AddComponent<engine::AudioSource>();
    if (auto manager = Managers::AudioManager::Instance()) manager->Register(audio_);
    // Replaces any saveHealth set through the registry, so the damage bands follow the health the
    // vehicle starts with.
    saveHealth = health;
    myRB = GetComponent<engine::Rigidbody>();
    carAI = GetComponent<engine::CarAIDriver>();
    carController = GetComponent<engine::CarController>();
    if (carAI) {
        // There is one lookTarget, so among several vehicles with an AI driver the last to start
        // holds it.
        if (auto* player = Controller::PlayerController::player.get()) player->lookTarget = &transform();
    }
    if (auto* outline = GetComponent<engine::OutlineHighlight>()) outline->set_color(kOrange);
}

// Lets smoke start again after the vehicle is re-enabled; exploded_ keeps its value.
void Hit_Car::OnEnable() { _isSmoke = false; }

void Hit_Car::OnDisable() {
    for (auto& part : bodyPartDestroyList) {
        if (part) engine::Destroy(*part);
    }
    bodyPartDestroyList.clear();
}

void Hit_Car::SetColours(const engine::Color& outline, const engine::Color& marker) {
    if (auto* highlight = GetComponent<engine::OutlineHighlight>()) highlight->set_color(outline);
    if (arrow) SetMarkerColour(*arrow, marker);
}

void Hit_Car::StartSmoke() {
    if (smokeFX.empty() || _isSmoke) return;
    // Parented to the vehicle so that the smoke travels with it.
    smokeInstance_ = Utilities::ObjectPoolExtensions::Spawn(
        smokeFX, transform().position(), engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f), &transform());
    if (smokeInstance_) StartCoroutine(DestroyFX(smokeInstance_, kSmokeSeconds));
    // Set even when the pool returned nothing, so the spawn is not tried again on each hit.
    _isSmoke = true;
}

void Hit_Car::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    health -= kDamagePerHit;
    // Without a marker the whole block is skipped: no colour change, no shed parts and no smoke.
    // The bands are tested from the worst upwards. With saveHealth 100, health 80 to 40 is orange
    // with a green marker, 30 and 20 are yellow, and 10 or less is red. A weak vehicle can jump a
    // band: from 20 it goes to 10 (orange) and then 0 (red), so row 1 stays on.
    if (arrow) {
        const float h = static_cast<float>(health);
        if (health < saveHealth / 5) {
            SetColours(kRed, kRed);
            CarParts(2);
        } else if (h < static_cast<float>(saveHealth) / 2.5f) {
            SetColours(kYellow, kYellow);
            CarParts(1);
        } else if (h < static_cast<float>(saveHealth) / 1.2f) {
            if (auto* highlight = GetComponent<engine::OutlineHighlight>()) highlight->set_color(kOrange);
            StartSmoke();
            CarParts(0);
            SetMarkerColour(*arrow, kGreen);
        }
    }
    // Zero still counts as alive: from 100, the tenth hit leaves 0 and the eleventh sets off the
    // explosion.
    if (health < 0) {
        if (arrow) arrow->SetActive(false);
        ExplodeCar();
    }
    ShowHitMarker(kHitMarkerSeconds);
    AsBulletHiter::OnHit(hit, bullet);
}

void Hit_Car::CarParts(int i) {
    if (i < 0 || i >= static_cast<int>(bodyPart.carParts.size())) return;
    BodyPartArray::rowData& row = bodyPart.carParts[static_cast<std::size_t>(i)];
    for (auto& part : row.rigidbody) {
        if (!part) continue;
        // Must come before AddForce, which has no effect on a kinematic body.
        part->set_isKinematic(false);
        float speed = 0.0f;
        if (!row.force.empty()) {
            // The upper bound is exclusive for whole numbers, so the pick is a valid index. With
            // an empty list the speed stays 0 and the part comes loose without a push.
            const int pick = engine::Random::Range(0, static_cast<int>(row.force.size()));
            speed = row.force[static_cast<std::size_t>(pick)];
        }
        // The random vector is at most 1 long, so the drawn speed is an upper limit: 8 with a
        // vector of length 0.5 gives 4 m/s, whatever the part's mass.
        part->AddForce(engine::Random::insideUnitSphere() * speed, engine::ForceMode::VelocityChange);
        if (auto* collider = part->gameObject().GetComponent<engine::Collider>()) collider->set_isTrigger(false);
        bodyPartDestroyList.emplace_back(&part->gameObject());
    }
    // OnHit calls this on each hit within a band; emptying the row keeps the same parts from being
    // pushed and listed again.
    row.rigidbody.clear();
}

void Hit_Car::ExplodeCar() {
    // The wreck blows up once: a later hit must not throw, kill or count anything again.
    if (exploded_) return;
    exploded_ = true;
    const engine::Vector3 centre = transform().position();
    // The driver and the controller are passed along with the vehicle itself; either may be empty,
    // as Start only looks them up.
    Colliders = VehicleBlast::Throw(centre,
                                    {kBlastRadius, kBlastForce, kBlastForceRadius, kUpwardsModifier, kThrownSeconds,
                                     kEnemyDamage},
                                    gameObject(), carAI.get(), carController.get());
    OutlineOff(gameObject());
    if (auto cam = AsSniperKit::ActionCam.get()) cam->showVictory = true;

    auto manager = Managers::AudioManager::Instance();
    if (manager && !manager->_explosionAudios.empty() && audio_) {
        audio_->set_clip(manager->_explosionAudios.front());
        audio_->Play();
    }
    if (!explosionFX.empty()) {
        explosionInstance_ = Utilities::ObjectPoolExtensions::Spawn(explosionFX, transform().position(),
                                                                    engine::Quaternion::identity, &transform());
        if (explosionInstance_) StartCoroutine(DestroyFX(explosionInstance_, kExplosionSeconds));
    }
}
