#pragma once
// A simple patrolling character on legacy clips: it runs to a random point of the area or idles,
// changing its mind every few seconds, and falls when off the ground.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Animation;
class AudioClip;
class CharacterController;
class Registry;
}  // namespace engine

class Enemy : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    float GravityMult = 1.0f;
    float Slip = 10.0f;
    float fallvelocity = 0.0f;
    engine::Vector3 moveDirection{};
    engine::Ref<engine::Animation> AnimationObject;
    float Speed = 3.0f;
    // Half-size of the square the target points are drawn from (world x and z).
    float PatolDistance = 200.0f;
    float AiDelayMax = 10.0f;
    float AiDelayMin = 1.0f;
    // Not read.
    std::vector<const engine::AudioClip*> footstepSound;
    engine::Vector3 targetPosition{};
    std::string RunPose = "Run";
    std::string IdlePose = "Idle";
    // 0 run, 1 idle.
    int state = 0;
    float timethink = 0.0f;
    engine::Ref<engine::CharacterController> characterController;
    float DistanceToGround = 0.1f;
    bool isGrounded = false;

    void Start() override;
    void Update() override;

private:
    bool TestGround();
};
