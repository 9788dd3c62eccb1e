#pragma once
// Keeps the pose an object had when it was enabled (unless it is tagged "Enemy"); Reset puts it
// back and makes its body kinematic.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Registry;
}

namespace Controller {

class PoliceController : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    engine::Vector3 selfPosIni{};
    engine::Quaternion selfRotIni{};

    void Reset();

    void OnEnable() override;
    void Start() override;
};

}  // namespace Controller
