#include "gameplay/killcam/KillcamTypes.h"

#include "engine/data/Registry.h"
#include "gameplay/killcam/AsActionCamera.h"
#include "gameplay/killcam/AsActionPreset.h"
#include "gameplay/killcam/CameraFollow.h"
#include "gameplay/killcam/DeadControl.h"

namespace Registration {

void RegisterKillcamTypes(engine::Registry& registry) {
    // The preset base before the kill cam, whose lists name it.
    AsActionPreset::Reflect(registry);
    AsActionCamera::Reflect(registry);
    Miscellaneous::Camera::CameraFollow::Reflect(registry);
    Miscellaneous::Camera::DeadControl::Reflect(registry);
}

}  // namespace Registration
