/*
 * Keeps one recoil offset, CurrentRecoil, that shots push away and physics steps bring back. Fire
 * adds a kick to it, and FixedUpdate eases it toward CurrentRecoil1 before moving the target
 * transform. Shots that come before the offset has settled therefore add up.
 */
#include "gameplay/weapons/GunRecoil.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Registry.h"

namespace Miscellaneous::Gun {

void GunRecoil::Reflect(engine::Registry& registry) {
    registry.Component<GunRecoil>("Miscellaneous.Gun.GunRecoil")
        .Field("RecoilPositionTranform", &GunRecoil::RecoilPositionTranform)
        .Field("RecoilRotationTranform", &GunRecoil::RecoilRotationTranform)
        .Field("PositionDampTime", &GunRecoil::PositionDampTime)
        .Field("RotationDampTime", &GunRecoil::RotationDampTime)
        .Field("Recoil", &GunRecoil::Recoil)
        .Field("RecoilRotation", &GunRecoil::RecoilRotation)
        .Field("RecoilKickBack", &GunRecoil::RecoilKickBack)
        .Field("CurrentRecoil1", &GunRecoil::CurrentRecoil1)
        .Field("CurrentRecoil", &GunRecoil::CurrentRecoil)
        .Method("Fire", &GunRecoil::Fire);
}

void GunRecoil::Awake() { recoil = this; }

void GunRecoil::Fire() {
    // With RecoilKickBack (0.1, 0.2, -0.3), x changes by -0.1 to 0.1, y by -0.2 to 0.2 and z by
    // exactly -0.3.
    CurrentRecoil += engine::Vector3(engine::Random::Range(-RecoilKickBack.x, RecoilKickBack.x),
                                     engine::Random::Range(-RecoilKickBack.y, RecoilKickBack.y), RecoilKickBack.z);
}

void GunRecoil::FixedUpdate() {
    // The clamp keeps a high rate or a long step from overshooting the rest offset. Recoil 10 with
    // 0.02 s gives 0.2, a fifth of the remaining distance.
    const float t = engine::Mathf::Clamp01(Recoil * engine::Time::deltaTime());
    CurrentRecoil = engine::Vector3::Lerp(CurrentRecoil, CurrentRecoil1, t);
    if (engine::Transform* target = RecoilPositionTranform.get()) {
        target->set_localPosition(engine::Vector3::Slerp(transform().localPosition(), CurrentRecoil,
                                                         PositionDampTime * engine::Time::fixedDeltaTime()));
    }
}

}  // namespace Miscellaneous::Gun
