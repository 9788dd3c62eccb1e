// Pose curves and the writer that blends sampled values into transforms.

#include "engine/anim/Pose.h"

#include "anim/PoseWriter.h"
#include "engine/core/Transform.h"

namespace engine {

// Samples keyed curves and blends the results into transforms. A curve yields a vector for a time,
// holding its first and last values outside the keyed range, and relies on keys being in ascending
// time order. ResolvePosePath turns a path into a target, and Add accepts a null target by
// ignoring it. Add gathers everything in slots_ and leaves the transforms alone until Write, so
// every Add of a pass belongs before its Write.
Vector3 PoseCurve::Evaluate(float seconds) const {
    if (keys.empty()) return Vector3{};
    if (seconds <= keys.front().time) return keys.front().value;
    if (seconds >= keys.back().time) return keys.back().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const PoseKey& b = keys[i];
        if (seconds > b.time) continue;
        const PoseKey& a = keys[i - 1];
        const float span = b.time - a.time;
        const float t = span > 0.0f ? (seconds - a.time) / span : 1.0f;
        return Vector3::LerpUnclamped(a.value, b.value, t);
    }
    return keys.back().value;
}

namespace detail {

Transform* ResolvePosePath(Transform& root, const std::string& path) {
    if (path.empty() || path == ".") return &root;
    return root.Find(path);
}

// Order matters: from 0, adding 10 and then 20 at weight 0.5 each gives 5 and then 12.5.
void PoseWriter::Add(Transform* target, PoseProperty property, const Vector3& value, float weight) {
    if (!target || weight <= 0.0f) return;
    Slot* slot = nullptr;
    for (Slot& s : slots_)
        if (s.target == target && s.property == property) slot = &s;
    if (!slot) {
        Slot s;
        s.target = target;
        s.property = property;
        // Seeding from the current pose lets a weight below 1 leave part of it in place.
        switch (property) {
            case PoseProperty::Position: s.vector = target->localPosition(); break;
            case PoseProperty::Scale: s.vector = target->localScale(); break;
            case PoseProperty::Rotation: s.rotation = target->localRotation(); break;
        }
        slots_.push_back(s);
        slot = &slots_.back();
    }
    const float w = weight > 1.0f ? 1.0f : weight;
    // Rotation values are Euler angles, slerped as quaternions.
    if (property == PoseProperty::Rotation) slot->rotation = Quaternion::Slerp(slot->rotation, Quaternion::Euler(value), w);
    else slot->vector = Vector3::Lerp(slot->vector, value, w);
}

void PoseWriter::Write() {
    for (const Slot& s : slots_) {
        switch (s.property) {
            case PoseProperty::Position: s.target->set_localPosition(s.vector); break;
            case PoseProperty::Scale: s.target->set_localScale(s.vector); break;
            case PoseProperty::Rotation: s.target->set_localRotation(s.rotation); break;
        }
    }
    slots_.clear();
}

}  // namespace detail
}  // namespace engine
