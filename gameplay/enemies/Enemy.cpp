/*
 * Each frame picks a new target point and state once the think timer is used up, tests the ground,
 * turns toward the point and moves. Start fetches the controller and animation; the frame code
 * skips whichever is missing. The fall speed changes after the move, so losing the ground reaches
 * the movement one frame later.
 */
#include "gameplay/enemies/Enemy.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

void Enemy::Reflect(engine::Registry& registry) {
    registry.Component<Enemy>("Enemy")
        .Field("GravityMult", &Enemy::GravityMult)
        .Field("Slip", &Enemy::Slip)
        .Field("AnimationObject", &Enemy::AnimationObject)
        .Field("Speed", &Enemy::Speed)
        .Field("PatolDistance", &Enemy::PatolDistance)
        .Field("AiDelayMax", &Enemy::AiDelayMax)
        .Field("AiDelayMin", &Enemy::AiDelayMin)
        .Field("footstepSound", &Enemy::footstepSound)
        .Field("RunPose", &Enemy::RunPose)
        .Field("IdlePose", &Enemy::IdlePose)
        .Field("DistanceToGround", &Enemy::DistanceToGround);
}

void Enemy::Start() {
    if (!AnimationObject) AnimationObject = GetComponent<engine::Animation>();
    characterController = GetComponent<engine::CharacterController>();
    if (AnimationObject) AnimationObject->PlayQueued(IdlePose);
}

// The controller's own flag settles it first, and the downward ray from its centre is the second
// try. Without a controller the answer is false.
bool Enemy::TestGround() {
    if (!characterController) return false;
    if (characterController->isGrounded()) return true;
    const engine::Vector3 centre = transform().TransformPoint(characterController->center());
    return engine::Physics::Raycast(centre, engine::Vector3::down, DistanceToGround + 0.1f);
}

void Enemy::Update() {
    const float dt = engine::Time::deltaTime();
    if (timethink <= 0.0f) {
        targetPosition = {engine::Random::Range(-PatolDistance, PatolDistance), 0.0f,
                          engine::Random::Range(-PatolDistance, PatolDistance)};
        timethink = engine::Random::Range(AiDelayMin, AiDelayMax);
        state = engine::Random::Range(0, 2);
    } else {
        timethink -= dt;
    }
    isGrounded = TestGround();

    engine::Vector3 toTarget = targetPosition - transform().position();
    toTarget.y = 0.0f;
    if (toTarget.magnitude() > 1e-5f) {
        const engine::Quaternion look = engine::Quaternion::LookRotation(toTarget.normalized());
        transform().set_rotation(engine::Quaternion::Lerp(transform().rotation(), look, dt * 5.0f));
    }
    if (state == 0) {
        if (AnimationObject) AnimationObject->CrossFade(RunPose, 0.3f);
        // With Slip 10 and a 0.02 s frame the direction closes a fifth of the gap to the wanted
        // heading; the clamp keeps frames longer than 0.1 s from overshooting it.
        moveDirection = engine::Vector3::Lerp(moveDirection, toTarget.normalized(), engine::Mathf::Clamp01(dt * Slip));
    } else {
        if (AnimationObject) AnimationObject->CrossFade(IdlePose, 0.3f);
        moveDirection = engine::Vector3{};
    }
    if (characterController) {
        characterController->Move(engine::Vector3{moveDirection.x * Speed, Speed * fallvelocity, moveDirection.z * Speed} * dt);
    }
    // Adds up over the frames off the ground: with GravityMult 1 a 0.02 s frame adds -1.8, which
    // the move multiplies by Speed, so Speed 3 makes it -5.4 units per second.
    if (!isGrounded) fallvelocity += GravityMult * -90.0f * dt;
}
