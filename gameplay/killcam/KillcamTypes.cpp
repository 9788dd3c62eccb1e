#include "gameplay/killcam/KillcamTypes.h"

#include "engine/data/Registry.h"
#include "gameplay/killcam/AsActionCamera.h"
#include "gameplay/killcam/AsActionPreset.h"

namespace Registration {

void RegisterKillcamTypes(engine::Registry& registry) {
    // The preset base before the kill cam, whose lists name it.
    AsActionPreset::Reflect(registry);
    AsActionCamera::Reflect(registry);
}

}  // namespace Registration
