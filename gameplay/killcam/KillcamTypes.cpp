/*
 * Gathers the type registration of the kill-cam components into one call, which hands the same
 * registry to the static Reflect of the preset base, the presets, the action camera and the two
 * remaining camera components in turn.
 */
#include "gameplay/killcam/KillcamTypes.h"

#include "engine/data/Registry.h"
#include "gameplay/killcam/AP_BulletFollowFix.h"
#include "gameplay/killcam/AP_SniperFollow.h"
#include "gameplay/killcam/AP_SniperFollowv2.h"
#include "gameplay/killcam/ApBulletFollow.h"
#include "gameplay/killcam/ApBulletFollowFix.h"
#include "gameplay/killcam/AsActionCamera.h"
#include "gameplay/killcam/AsActionPreset.h"
#include "gameplay/killcam/CameraFollow.h"
#include "gameplay/killcam/DeadControl.h"
#include "gameplay/killcam/GrenadeFollow.h"

namespace Registration {

void RegisterKillcamTypes(engine::Registry& registry) {
    // The preset base before the kill cam, whose lists name it.
    AsActionPreset::Reflect(registry);
    ApBulletFollow::Reflect(registry);
    AP_BulletFollowFix::Reflect(registry);
    AP_SniperFollow::Reflect(registry);
    AP_SniperFollowv2::Reflect(registry);
    GrenadeFollow::Reflect(registry);
    // A different class from the global AP_BulletFollowFix above: only the namespace and the
    // spelling separate them, so neither call replaces the other.
    Miscellaneous::Camera::ApBulletFollowFix::Reflect(registry);
    AsActionCamera::Reflect(registry);
    Miscellaneous::Camera::CameraFollow::Reflect(registry);
    Miscellaneous::Camera::DeadControl::Reflect(registry);
}

}  // namespace Registration
