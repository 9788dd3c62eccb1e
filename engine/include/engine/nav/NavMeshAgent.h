#pragma once
// A navigation agent: moves its object along paths on a navigation mesh (NavMeshSurface.h).
//
// SetDestination plans at once (there is no background planning, so pathPending is always
// false) on the serving surface nearest to the agent, and the agent then walks the path's
// corners in Update, in game time: it speeds up by `acceleration` towards `speed`, brakes so that
// it comes to rest `stoppingDistance` short of the end (with autoBraking; without, it stops
// there at full speed), turns about the world up axis by at most `angularSpeed` degrees per
// second to face where it goes, and keeps its feet on the path (baseOffset above it).
//
// Arrival: once the rest of the path is at most stoppingDistance, the agent stops, its velocity
// is zero and the path is cleared (hasPath false, remainingDistance 0); the destination keeps
// its value. isStopped keeps the path but holds the agent still. When the surface under a path
// is rebuilt or loses its data, the agent plans again to the same destination in its next
// Update (and loses the path when that fails). Agents do not avoid each other.
//
// Turning the component off (enabled = false) or deactivating its object stops all movement and
// drops the path; SetDestination and Warp on such an agent log a warning and return false. Main
// thread only.

#include <cstddef>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {

class NavMeshAgent : public Component {
public:
    // Metres per second, degrees per second, metres per second squared, metres.
    float speed = 3.5f;
    float angularSpeed = 120.0f;
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    bool autoBraking = true;
    // Height of the object's origin above the mesh.
    float baseOffset = 0.0f;
    // Size used to find the mesh around the agent (the surface decides the clearance).
    float radius = 0.5f;
    float height = 2.0f;
    // Turn towards the direction of travel.
    bool updateRotation = true;

    // Plans a path from the agent to TARGET (snapped onto the mesh). True when a path, complete
    // or partial, was found; false, with a warning, when the agent is not near a serving mesh or
    // is switched off, and false when TARGET is off every mesh (the old path is then dropped).
    bool SetDestination(const Vector3& target);
    // The last target given to SetDestination (the agent's position before any).
    Vector3 destination() const;

    bool isStopped() const { return isStopped_; }
    // Holding still keeps the path; the velocity becomes zero at once.
    void set_isStopped(bool value);

    bool hasPath() const { return !path_.corners.empty(); }
    bool pathPending() const { return false; }
    NavPathStatus pathStatus() const { return path_.status; }
    const NavMeshPath& path() const { return path_; }
    // Distance left along the path; 0 without one.
    float remainingDistance() const;
    // The corner the agent is heading for; its own position without a path.
    Vector3 steeringTarget() const;
    // World velocity of the last Update (zero while still).
    Vector3 velocity() const { return velocity_; }

    // Moves the agent onto the mesh point nearest POSITION (within 2 m) and drops its path.
    // False when no serving mesh is that near; the agent then stays where it is.
    bool Warp(const Vector3& position);
    void ResetPath();
    // True when a serving mesh lies within reach of the agent's position.
    bool isOnNavMesh() const;

    void Update() override;
    void OnDisable() override;

private:
    bool Plan(const Vector3& target);
    void Advance(float dt);
    void Turn(const Vector3& direction, float dt);

    NavMeshPath path_;
    // Index of the corner being walked to.
    std::size_t corner_ = 1;
    Vector3 destination_{};
    bool hasDestination_ = false;
    Vector3 velocity_{};
    float currentSpeed_ = 0.0f;
    bool isStopped_ = false;
    Ref<NavMeshSurface> surface_;
    std::uint64_t surfaceVersion_ = 0;
};

}  // namespace engine
