#pragma once
// The third-person camera that trails the helicopter between covers and flies to a finish view at
// the end of a level. The player controller points it (Target, LookAt, Offset), changes its
// smoothing and switches it to the finish view (FrontCamMove).
//
// Every frame camTransform is moved by a critically damped spring, in game time, from this
// component's own position toward the goal plus Offset, so the camera stands still while the game
// is paused and slows down in slow motion. camTransform is normally this component's transform.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Registry;
class Transform;
}  // namespace engine

namespace Miscellaneous::Camera {

class CameraFollow : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    // The single instance, set at creation.
    static engine::Ref<CameraFollow> cam;

    // The finish view is active.
    bool endCam = false;
    engine::Ref<engine::Transform> endTarget;
    engine::Ref<engine::Transform> Target;
    engine::Ref<engine::Transform> LookAt;
    engine::Ref<engine::Transform> finishTarget;
    engine::Ref<engine::Transform> finishLookAt;
    std::vector<engine::Vector3> finishTargetList;
    // The transform that is moved.
    engine::Ref<engine::Transform> camTransform;
    engine::Vector3 Offset;
    // Seconds the spring takes to settle, roughly.
    float SmoothTime = 0.3f;
    engine::Vector3 velocity;

    void FrontCamMove(bool front);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Follow(const engine::Transform& goal);
};

}  // namespace Miscellaneous::Camera
