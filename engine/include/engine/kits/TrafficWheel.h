#pragma once
// A traffic vehicle's wheels: the traction its driver (TrafficAIDriver.h) needs to move, and the
// wheel models it turns as it rolls. While this component is off the vehicle has no traction
// and stands still. Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class TrafficWheel : public Component {
public:
    // Wheel models, turned about their local X axis.
    std::vector<Ref<Transform>> wheels;
    // Metres; values below 0.01 count as 0.01.
    float radius = 0.35f;

    // Turns every wheel as for rolling DISTANCE metres forward.
    void Roll(float distance);
    float distanceRolled() const { return rolled_; }

private:
    float rolled_ = 0.0f;
};

}  // namespace engine
