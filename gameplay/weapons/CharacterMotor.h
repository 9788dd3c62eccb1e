#pragma once
// The weapon rig's character motor, as far as the look control uses it: the speed of the rig's
// character controller drives the camera sway, and a boost multiplier eases back to 1 while the
// player aims. The rig does not walk: the motor moves nothing by itself.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Registry;
}

class CharacterMotor final : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    // Eased toward 1 by the look control each frame.
    float boostMults = 1.0f;

    // The velocity of the character controller on the same object (zero without one).
    engine::Vector3 velocity() const;
};
