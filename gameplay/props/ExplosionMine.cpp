/*
 * Carries out a mine's blast in a single call, whether it comes from a bullet hit, the key check
 * in Update or the reflected Explode method. The bodies to throw are gathered into the same list
 * that can be filled at design time, then pushed together at the end.
 */
#include "gameplay/props/ExplosionMine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

namespace Miscellaneous {

void ExplosionMine::Reflect(engine::Registry& registry) {
    registry.Component<ExplosionMine>("Miscellaneous.ExplosionMine")
        .Base<AsBulletHiter>()
        .Field("explosionEffects", &ExplosionMine::explosionEffects)
        .Field("explosionPos", &ExplosionMine::explosionPos)
        .Field("ragdollObjects", &ExplosionMine::ragdollObjects)
        .Field("closingObjects", &ExplosionMine::closingObjects)
        .Field("truck", &ExplosionMine::truck)
        .Field("rigidbodys", &ExplosionMine::rigidbodys)
        .Method("Explode", &ExplosionMine::Explode);
}

// A desk test key: phones have no keyboard.
void ExplosionMine::Update() {
    if (engine::Input::GetKeyDown(engine::Key::C)) Explode();
}

void ExplosionMine::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    Explode();
    AsBulletHiter::OnHit(hit, bullet);
}

void ExplosionMine::Explode() {
    if (exploded_) return;
    exploded_ = true;
    for (const auto& effect : explosionEffects) {
        engine::GameObject* fx = engine::Instantiate(effect, explosionPos.get());
        if (fx) fx->transform().set_localPosition(engine::Vector3::zero);
    }
    for (auto& shown : truck) {
        if (shown) shown->SetActive(true);
    }
    for (auto& hidden : closingObjects) {
        if (hidden) hidden->SetActive(false);
    }
    // Runs before the push because physics ignores forces on inactive or kinematic bodies. Bodies
    // found in the children, inactive ones included, join the list with their kinematic flag
    // unchanged.
    for (auto& ragdoll : ragdollObjects) {
        if (!ragdoll) continue;
        ragdoll->SetActive(true);
        if (auto* body = ragdoll->GetComponent<engine::Rigidbody>()) body->set_isKinematic(false);
        for (auto* part : ragdoll->GetComponentsInChildren<engine::Rigidbody>(true)) rigidbodys.emplace_back(part);
    }
    for (auto& body : rigidbodys) {
        if (!body) continue;
        // Forward x lies between -1 and 1, so the sideways part stays within 30 either way: 0.5
        // gives (15, 15, 0), while a body facing along z goes straight up.
        const engine::Vector3 impulse{kSideImpulse * body->transform().forward().x, kUpImpulse, 0.0f};
        body->AddForce(impulse, engine::ForceMode::Impulse);
    }
}

}  // namespace Miscellaneous
