#pragma once
// Moves a recoil transform on each shot: a random sideways and upward kick plus a fixed kick
// back, eased back to rest every physics step.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {
class Registry;
}

namespace Miscellaneous::Gun {

class GunRecoil final : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    // The instance created last.
    inline static engine::Ref<GunRecoil> recoil;

    engine::Ref<engine::Transform> RecoilPositionTranform;
    engine::Ref<engine::Transform> RecoilRotationTranform;
    float PositionDampTime = 0.0f;
    float RotationDampTime = 0.0f;
    // Recovery rate.
    float Recoil = 0.0f;
    float RecoilRotation = 0.0f;
    // Kick range on x and y, fixed kick on z.
    engine::Vector3 RecoilKickBack{};
    // Rest offset and current offset.
    engine::Vector3 CurrentRecoil1{};
    engine::Vector3 CurrentRecoil{};

    void Fire();

    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace Miscellaneous::Gun
