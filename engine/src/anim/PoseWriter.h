#pragma once
// Blends sampled pose values per transform and property, then writes them in one go, so that
// layers and cross-fades combine before any transform changes.

#include <string>
#include <vector>

#include "engine/anim/Pose.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
namespace detail {

// The transform at PATH below ROOT ("" or "." is ROOT); nullptr when it does not exist.
Transform* ResolvePosePath(Transform& root, const std::string& path);

class PoseWriter {
public:
    // The slot (started from the transform's current value) moves toward VALUE by WEIGHT.
    void Add(Transform* target, PoseProperty property, const Vector3& value, float weight);
    // Sets every slot's value on its transform and forgets the slots. Targets must still live.
    void Write();

private:
    struct Slot {
        Transform* target = nullptr;
        PoseProperty property = PoseProperty::Position;
        Vector3 vector{};
        Quaternion rotation{};
    };
    std::vector<Slot> slots_;
};

}  // namespace detail
}  // namespace engine
