#pragma once
// The parts a vehicle sheds as it is shot up: one row per damage band (light, heavy, wrecked).
// Each row lists the parts that come off in its band and the speeds from which one is drawn per
// part. Saved with the vehicle.

#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Registry;
class Rigidbody;
}  // namespace engine

struct BodyPartArray {
    static void Reflect(engine::Registry& registry);

    static constexpr int kRows = 3;

    struct rowData {
        std::vector<engine::Ref<engine::Rigidbody>> rigidbody;
        std::vector<float> force;
    };

    std::vector<rowData> carParts = std::vector<rowData>(kRows);
};
