#pragma once
// The gun holder of a first-person weapon rig: its guns, the active one, and the shot entry the
// rig's input calls. A shot request is refused while the player may not aim or the rig is not the
// active one; an accepted one kicks the cockpit rigs, raises ShootAction and fires the current
// gun.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {
class Camera;
class Registry;
}  // namespace engine

class Gun;

class GunHanddle final : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    // Raised on every accepted shot request, before the gun fires; enemies listen while the
    // player aims.
    inline static engine::Event<> ShootAction;

    engine::Ref<engine::Camera> FPScamera;
    // The guns of this rig; filled from the rig's children when empty.
    std::vector<engine::Ref<Gun>> Guns;
    int GunIndex = 0;
    engine::Ref<Gun> CurrentGun;

    // The shot entry.
    void Shoot();
    // Makes gun INDEX the active one (only while the rig's camera is enabled).
    void SwitchGun(int index);
    // The current gun's breath noise weight.
    void HoldBreath(int noiseMult);

    void Start() override;

private:
    // A linear real-time punch of TARGET that clears the transform's tweens when done.
    static void Punch(engine::Transform& target, const engine::Vector3& punch, float seconds);
};
