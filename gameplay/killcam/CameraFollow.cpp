/*
 * Moves the camera toward one of two goals each frame, then turns it to the matching look-at
 * object. The endCam flag chooses the pair, and both share one spring velocity, so a switch of
 * view carries the current motion over.
 */
#include "gameplay/killcam/CameraFollow.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"

namespace Miscellaneous::Camera {

engine::Ref<CameraFollow> CameraFollow::cam;

void CameraFollow::Reflect(engine::Registry& registry) {
    registry.Component<CameraFollow>("Miscellaneous.Camera.CameraFollow")
        .Field("endCam", &CameraFollow::endCam)
        .Field("endTarget", &CameraFollow::endTarget)
        .Field("Target", &CameraFollow::Target)
        .Field("LookAt", &CameraFollow::LookAt)
        .Field("finishTarget", &CameraFollow::finishTarget)
        .Field("finishLookAt", &CameraFollow::finishLookAt)
        .Field("finishTargetList", &CameraFollow::finishTargetList)
        .Field("camTransform", &CameraFollow::camTransform)
        .Field("Offset", &CameraFollow::Offset)
        .Field("SmoothTime", &CameraFollow::SmoothTime)
        .Field("velocity", &CameraFollow::velocity)
        .Method("FrontCamMove", &CameraFollow::FrontCamMove);
}

void CameraFollow::FrontCamMove(bool front) { endCam = front; }

void CameraFollow::Awake() { cam = engine::Ref<CameraFollow>(this); }

void CameraFollow::OnDestroy() {
    // An older instance destroyed late must not clear the reference a newer one has set.
    if (cam.get() == this) cam.reset();
}

void CameraFollow::Follow(const engine::Transform& goal) {
    engine::Transform* moved = camTransform.get();
    if (!moved) return;
    // Offset is added along world axes and doesn't turn with the goal: a goal at (0, 0, 10) with
    // Offset (0, 5, -8) gives (0, 5, 2). SmoothDamp updates velocity in place for the next frame.
    moved->set_position(engine::Vector3::SmoothDamp(transform().position(), goal.position() + Offset, velocity,
                                                    SmoothTime, engine::Time::deltaTime()));
}

void CameraFollow::Update() {
    if (endCam) {
        if (const engine::Transform* goal = finishTarget.get()) Follow(*goal);
        if (const engine::Transform* look = finishLookAt.get()) transform().LookAt(*look);
        // The play goal must not pull on the camera during the finish view, even when finishTarget
        // is empty.
        return;
    }
    if (const engine::Transform* goal = Target.get()) Follow(*goal);
    // Turning after the move aims from the new position when camTransform is this transform.
    if (const engine::Transform* look = LookAt.get()) transform().LookAt(*look);
}

}  // namespace Miscellaneous::Camera
