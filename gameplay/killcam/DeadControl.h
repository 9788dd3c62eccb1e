#pragma once
// The death camera: follows a crash or death scene from one of several offsets, chosen at random
// on the first frame when offsetState is set. Everything it uses is set on the object that
// carries it; nothing calls it.
//
// thisCam is moved every frame by a critically damped spring in game time toward Target's
// position plus Offset, and always turned to look at LookAt.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Registry;
class Transform;
}  // namespace engine

namespace Miscellaneous::Camera {

class DeadControl : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    engine::Ref<engine::Transform> Target;
    engine::Ref<engine::Transform> LookAt;
    engine::Vector3 Offset;
    float SmoothTime = 0.3f;
    engine::Vector3 velocity;
    // The player's third-person camera when there is one.
    engine::Ref<engine::GameObject> mainCam;
    // The camera object that is moved.
    engine::Ref<engine::GameObject> thisCam;
    // Candidate offsets for offsetState.
    std::vector<engine::Vector3> camPos;
    // Index of the chosen offset.
    int rnd = 0;
    bool offsetState = false;

    // An empty camPos with offsetState set keeps Offset as designed and logs one line, instead of
    // reading past the end of the list.
    void Start() override;
    void Update() override;
};

}  // namespace Miscellaneous::Camera
