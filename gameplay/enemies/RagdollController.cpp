/*
 * Runs a state machine that Update advances by at most one state a frame, with LateUpdate making
 * the last step back to Animated. The steps share the muscles list built in Start, and
 * SetRagdollPart switches those bodies between animation and physics. A high hitvelocity sets
 * isRagdoll, which detaches the hips and makes the root follow them; Damage sets isDamage and by
 * itself leaves the hips attached. Both ways meet in RagdollStep.
 */
#include "gameplay/enemies/RagdollController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Controller {

void RagdollController::Reflect(engine::Registry& registry) {
    registry.Component<RagdollController>("Controller.RagdollController")
        .Field("anim", &RagdollController::anim)
        .Field("waitTime", &RagdollController::waitTime);
}

void RagdollController::Start() {
    anim = GetComponent<engine::Animator>();
    if (anim) {
        enemyHips = anim->GetBoneTransform(engine::HumanBodyBones::Hips);
        if (enemyHips) enemyHipsParent = enemyHips->parent();
    }
    muscles.clear();
    for (auto* body : GetComponentsInChildren<engine::Rigidbody>(true)) muscles.emplace_back(body->transform());
    SetRagdollPart(true, true);
    hit = false;
}

void RagdollController::SetRagdollPart(bool IsActive, bool gravity) {
    if (anim) anim->set_enabled(IsActive);
    for (auto& muscle : muscles) {
        if (!muscle.Rigidbody) continue;
        muscle.Rigidbody->set_useGravity(gravity);
        // The root carries the character while animated; the bones carry it as a ragdoll.
        const bool root = muscle.Transform.get() == &transform();
        // True here means held, not free: the body becomes a kinematic trigger. With IsActive
        // false the root gets true and the bones false; with IsActive true it is the reverse.
        const bool loose = root ? !IsActive : IsActive;
        if (muscle.Collider) muscle.Collider->set_isTrigger(loose);
        muscle.Rigidbody->set_isKinematic(loose);
    }
    for (auto& script : disableScripts) {
        if (script) script->set_enabled(IsActive);
    }
}

// Only records the request for the next Update; a second call before then replaces the part and
// force of the first.
void RagdollController::Damage(BodyParts hitPart, const engine::Vector3& force) {
    ragdollForce = force;
    enemyState = EnemyState::HitReaction;
    ragdollHitPart = hitPart;
    isDamage = true;
}

void RagdollController::RagdollStep() {
    SetRagdollPart(false, true);
    if (isRagdoll) {
        for (auto& muscle : muscles) {
            if (muscle.Rigidbody) muscle.Rigidbody->AddForce(-hitvelocity, engine::ForceMode::Impulse);
        }
        // Cleared so that the push acts once, although this step runs every frame of the fall.
        hitvelocity = engine::Vector3{};
        if (enemyHips) {
            // The hips must leave the root first, or moving the root to them would drag them
            // along.
            enemyHips->SetParent(nullptr, true);
            transform().set_position(enemyHips->position());
        }
    }
    auto* hipsBody = enemyHips ? enemyHips->gameObject().GetComponent<engine::Rigidbody>() : nullptr;
    if (!hipsBody || hipsBody->velocity().magnitude() < kRestSpeed) {
        // Movement pauses the countdown but does not restart it: with waitTime 2, rests of 1.5 and
        // 0.5 seconds add up. Hips without a body count as resting.
        timer = engine::Mathf::MoveTowards(timer, 0.0f, engine::Time::deltaTime());
    }
    // The exact comparison works because MoveTowards stops on its target and never passes it.
    if ((isRagdoll || isDamage) && timer == 0.0f) enemyState = EnemyState::WaitStable;
}

void RagdollController::StoreAndReanimate() {
    blend = 1.0f;
    // The hips return to their old parent before the poses are read, so the stored local values
    // are in the same space that LateUpdate blends in.
    if (enemyHips) enemyHips->SetParent(enemyHipsParent.get(), true);
    for (auto& muscle : muscles) {
        if (!muscle.Transform) continue;
        muscle.StoredPosition = muscle.Transform->localPosition();
        muscle.StoredRotation = muscle.Transform->localRotation();
    }
    SetRagdollPart(true, true);
}

void RagdollController::Update() {
    switch (enemyState) {
        case EnemyState::Animated:
            if (hitvelocity.magnitude() > kRagdollHitSpeed) {
                timer = waitTime;
                isRagdoll = true;
                enemyState = EnemyState::Ragdoll;
            }
            break;
        case EnemyState::HitReaction:
            // The bones must stop being kinematic before the force below, which would otherwise
            // not move them.
            SetRagdollPart(false, false);
            for (auto& muscle : muscles) {
                if (muscle.BodyParts == ragdollHitPart && muscle.Rigidbody) {
                    muscle.Rigidbody->AddForce(ragdollForce, engine::ForceMode::VelocityChange);
                }
            }
            enemyState = EnemyState::DamageRecover;
            break;
        case EnemyState::DamageRecover:
            // Gravity stays off for this frame too; RagdollStep is what turns it on.
            enemyState = EnemyState::Ragdoll;
            break;
        case EnemyState::Ragdoll:
            RagdollStep();
            break;
        case EnemyState::WaitStable:
            StoreAndReanimate();
            enemyState = EnemyState::Ragdoll2Anim;
            break;
        case EnemyState::Ragdoll2Anim:
            break;
    }
}

// After the animation of the frame: the bones ease from the stored ragdoll pose into it.
void RagdollController::LateUpdate() {
    if (enemyState != EnemyState::Ragdoll2Anim) return;
    // Blend is the weight of the stored pose: 1 is the ragdoll pose, 0 the animated one. After a
    // quarter of a second it is 0.75, so the stored pose still dominates.
    blend = engine::Mathf::MoveTowards(blend, 0.0f, engine::Time::deltaTime());
    for (auto& muscle : muscles) {
        if (!muscle.Transform) continue;
        muscle.Transform->set_localPosition(
            engine::Vector3::Slerp(muscle.Transform->localPosition(), muscle.StoredPosition, blend));
        muscle.Transform->set_localRotation(
            engine::Quaternion::Slerp(muscle.Transform->localRotation(), muscle.StoredRotation, blend));
    }
    if (blend <= 0.0f) {
        enemyState = EnemyState::Animated;
        isRagdoll = isDamage = false;
        ragdollHitPart = BodyParts::None;
        ragdollForce = engine::Vector3{};
    }
}

}  // namespace Controller
