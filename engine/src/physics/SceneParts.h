#pragma once
// Pieces shared by the scene's source files: pair rules, mass properties and the event pairs.

#include <vector>

#include "physics/Internal.h"

namespace engine::detail {

// What the pair rules need to know about one Bullet object.
struct ObjectInfo {
    bool valid = false;
    int layer = 0;
    bool trigger = false;
    // A rigid body or a character controller stands behind it.
    bool hasBody = false;
    // A non-kinematic rigid body.
    bool dynamic = false;
    bool detect = true;
    const BodyNode* body = nullptr;
};
ObjectInfo DescribeObject(const btCollisionObject* o);

// Whether two objects may touch: the layer matrix, detectCollisions, never a body with its own
// triggers; trigger pairs need a body or controller on one side, solid pairs a dynamic body.
bool PairAllowed(const PhysicsWorld& owner, const btCollisionObject* a, const btCollisionObject* b);

struct MassProperties {
    // Centre of mass and principal axes in the body's transform frame.
    btTransform frame = btTransform::getIdentity();
    Vector3 inertiaPerKg{0.1f, 0.1f, 0.1f};
};
// From the members' shapes (geom dimensions) and poses in the transform frame (rel), with the
// mass spread by volume (evenly when every volume is 0).
MassProperties ComputeMass(const std::vector<ColliderNode*>& members, float totalVolume);

// A pair of colliders that touch (a collision) or overlap (a trigger), A with the lower id.
struct SceneImpl::Pair {
    Ref<Collider> a, b;
    PairKey key{};
    std::uint64_t seenStep = 0;
    bool fresh = true;
    // Contacts of the last step, normals pointing toward A; the impulse applied toward A.
    std::vector<ContactPoint> contacts;
    Vector3 impulse;
};

}  // namespace engine::detail
