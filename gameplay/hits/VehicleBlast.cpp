/*
 * Applies a vehicle's blast to each collider in reach and returns the full list, including those
 * it did not throw. For each one it first settles the collider, outline and animator, then decides
 * whether the attached body is loose, an enemy's or a vehicle's, and finally deals damage to an
 * enemy health on that object.
 */
#include "gameplay/hits/VehicleBlast.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/kits/CarController.h"
#include "engine/kits/TrafficAIDriver.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Outline.h"
#include "gameplay/enemies/DamageManager.h"

namespace VehicleBlast {

std::vector<engine::Ref<engine::Collider>> Throw(const engine::Vector3& centre, const Push& push,
                                                 engine::GameObject& source, engine::Component* driver,
                                                 engine::Component* wheels) {
    std::vector<engine::Ref<engine::Collider>> colliders = engine::Physics::OverlapSphere(centre, push.radius);
    for (auto& collider : colliders) {
        if (!collider) continue;
        engine::GameObject& go = collider->gameObject();
        if (!go.CompareTag("RagdollHeli")) collider->set_isTrigger(false);
        if (auto* outline = go.GetComponent<engine::OutlineHighlight>()) outline->set_enabled(false);
        if (auto* animator = go.GetComponent<engine::Animator>()) animator->set_enabled(false);
        engine::Rigidbody* body = collider->attachedRigidbody();
        auto* enemy = go.GetComponentInParent<DamageManager>();
        // The player is not counted as an enemy, so a body under the player's health is treated
        // like a loose one.
        if (enemy && enemy->IsPlayer) enemy = nullptr;
        // An enemy's bones stay on the enemy (its dead body copies them by name), and a live
        // enemy is never cleaned away with the debris.
        if (body && !enemy) {
            engine::GameObject& owner = body->gameObject();
            if (owner.GetComponent<engine::CarController>() || owner.GetComponent<engine::TrafficAIDriver>()) {
                if (wheels) wheels->set_enabled(false);
                if (driver) driver->set_enabled(false);
                // The force below does not move a kinematic body, so the vehicle stops in place;
                // it is still detached and removed after thrownSeconds.
                body->set_isKinematic(true);
                if (auto* box = owner.GetComponent<engine::BoxCollider>()) box->set_enabled(false);
            } else {
                body->set_isKinematic(false);
            }
            // Detached with its world pose kept, so the piece flies on its own and no longer moves
            // with its former parent.
            body->transform().SetParent(nullptr, true);
            body->AddExplosionForce(push.force, centre, push.forceRadius, push.upwards);
            engine::Destroy(owner, push.thrownSeconds);
        }
        // Looked up on the struck object itself, not on its parents as above; otherwise each bone
        // collider of one enemy would deal the damage again.
        if (auto* damage = go.GetComponent<DamageManager>(); damage && !damage->IsPlayer) {
            damage->ApplyDamage(push.enemyDamage, engine::Vector3::forward, &source, 0.0f, true);
        }
    }
    return colliders;
}

}  // namespace VehicleBlast
