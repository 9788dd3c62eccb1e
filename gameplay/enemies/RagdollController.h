#pragma once
// Switches a living character between its animated set-up (kinematic trigger bones under a
// dynamic solid root, the animator on) and a ragdoll (dynamic solid bones, the listed behaviours
// off), and blends it back to animation over about a second once it lies still.
//
// States, every frame: Animated (a hit velocity above 15 throws the character into the ragdoll)
// -> HitReaction (the struck part's bodies get the reaction force) -> DamageRecover -> Ragdoll
// (free bodies until the hips rest for waitTime) -> WaitStable (the pose is stored, animation
// back on) -> Ragdoll2Anim (after the frame the bones ease from the stored pose to the animated
// one) -> Animated.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "gameplay/enemies/BodyParts.h"
#include "gameplay/enemies/EnemyState.h"
#include "gameplay/enemies/MuscleComponent.h"

namespace engine {
class Animator;
class Registry;
class Transform;
}  // namespace engine

namespace Controller {

class RagdollController : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    // A hit velocity above this throws the character into the ragdoll.
    static constexpr float kRagdollHitSpeed = 15.0f;
    // The hips count as resting below this speed.
    static constexpr float kRestSpeed = 0.1f;

    std::vector<MuscleComponent> muscles;
    engine::Ref<engine::Animator> anim;
    engine::Vector3 hitvelocity{};
    EnemyState enemyState = EnemyState::Animated;
    BodyParts ragdollHitPart = BodyParts::None;
    // Not read.
    engine::Quaternion storedRotation{};
    engine::Vector3 storedPosition{};
    engine::Vector3 ragdollForce{};
    bool isRagdoll = false;
    bool isDamage = false;
    bool hit = false;
    float blend = 0.0f;
    float timer = 0.0f;
    float waitTime = 2.0f;
    engine::Ref<engine::Transform> enemyHips;
    engine::Ref<engine::Transform> enemyHipsParent;
    // Behaviours switched with the animated set-up (set by code).
    std::vector<engine::Ref<engine::Component>> disableScripts;

    // The animated set-up (ISACTIVE) or the ragdoll, with gravity on the bodies or not.
    void SetRagdollPart(bool IsActive, bool gravity);
    // A hit reaction of HITPART with FORCE.
    void Damage(BodyParts hitPart, const engine::Vector3& force);

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void RagdollStep();
    void StoreAndReanimate();
};

}  // namespace Controller
