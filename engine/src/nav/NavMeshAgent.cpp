/*
 * Walks an object along paths over a navigation mesh. SetDestination stores the goal and calls
 * Plan, which finds the surface near the agent's feet and fills the path, the next corner and the
 * data version. Update plans again when that surface has changed or no longer serves, then Advance
 * sets the speed, walks the corners and turns the object. The transform sits baseOffset above the
 * feet, so positions are converted on the way in and out. ResetPath ends the movement but keeps
 * the stored destination.
 */
#include "engine/nav/NavMeshAgent.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// How far from the agent's feet a mesh still counts as under it, in metres.
constexpr float kMeshReach = 2.0f;
// Distances below this count as arrived.
constexpr float kArriveEpsilon = 1e-4f;

void Warn(const NavMeshAgent& agent, const char* what) {
    log::Warning("[NavMeshAgent]: " + agent.gameObject().name() + ": " + what);
}

}  // namespace

Vector3 NavMeshAgent::destination() const { return hasDestination_ ? destination_ : transform().position(); }

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!isActiveAndEnabled()) {
        Warn(*this, "SetDestination on an agent that is switched off");
        return false;
    }
    destination_ = target;
    // Set before the mesh is checked, so destination() reports the new target even when this call
    // returns false.
    hasDestination_ = true;
    if (!isOnNavMesh()) {
        Warn(*this, "SetDestination on an agent that is not on a navigation mesh");
        path_.Clear();
        return false;
    }
    if (!Plan(target)) {
        path_.Clear();
        return false;
    }
    return true;
}

bool NavMeshAgent::Plan(const Vector3& target) {
    const Vector3 feet = transform().position() - Vector3::up * baseOffset;
    Vector3 onMesh;
    // A tall agent searches further: height 3 gives a reach of 3 instead of 2. The path then
    // begins at the mesh point found, not at the feet.
    NavMeshSurface* surface = NavMeshSurface::FindNearest(world(), feet, Mathf::Max(kMeshReach, height), &onMesh);
    if (!surface) return false;
    // The search fills a local path, so a failed plan leaves path_ as it was and the caller
    // decides whether to drop it.
    NavMeshPath found;
    if (!surface->CalculatePath(onMesh, target, found)) return false;
    path_ = std::move(found);
    // Corner 0 is the start of the path, so the first corner to walk to is 1.
    corner_ = 1;
    surface_ = surface;
    surfaceVersion_ = surface->dataVersion();
    // A path that ends within the stopping distance is walked already.
    if (path_.Length() <= stoppingDistance + kArriveEpsilon) path_.corners.clear();
    return true;
}

// The path is kept, so an agent that is released goes on along it and accelerates from rest.
void NavMeshAgent::set_isStopped(bool value) {
    isStopped_ = value;
    if (value) {
        velocity_ = Vector3::zero;
        currentSpeed_ = 0.0f;
    }
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath()) return 0.0f;
    const Vector3 feet = transform().position() - Vector3::up * baseOffset;
    // The straight way to the next corner comes first, then the legs behind it. Feet at 0 with
    // corners left at 4 and 10 on one line give 4 + 6 = 10.
    float sum = Vector3::Distance(feet, path_.corners[corner_]);
    for (std::size_t i = corner_ + 1; i < path_.corners.size(); ++i)
        sum += Vector3::Distance(path_.corners[i - 1], path_.corners[i]);
    return sum;
}

Vector3 NavMeshAgent::steeringTarget() const {
    return hasPath() ? path_.corners[corner_] : transform().position();
}

bool NavMeshAgent::Warp(const Vector3& position) {
    if (!isActiveAndEnabled()) {
        Warn(*this, "Warp on an agent that is switched off");
        return false;
    }
    Vector3 onMesh;
    // When no mesh is within reach, the object keeps both its place and its path.
    if (!NavMeshSurface::FindNearest(world(), position, kMeshReach, &onMesh)) return false;
    transform().set_position(onMesh + Vector3::up * baseOffset);
    ResetPath();
    return true;
}

void NavMeshAgent::ResetPath() {
    path_.Clear();
    velocity_ = Vector3::zero;
    currentSpeed_ = 0.0f;
}

bool NavMeshAgent::isOnNavMesh() const {
    const Vector3 feet = transform().position() - Vector3::up * baseOffset;
    return NavMeshSurface::FindNearest(world(), feet, Mathf::Max(kMeshReach, height)) != nullptr;
}

void NavMeshAgent::OnDisable() { ResetPath(); }

void NavMeshAgent::Update() {
    if (hasPath()) {
        // The null test must come first, since the other two read from the surface.
        const bool stale = !surface_ || !surface_->serving() || surface_->dataVersion() != surfaceVersion_;
        if (stale && !Plan(destination_)) ResetPath();
    }
    if (!hasPath() || isStopped_) {
        velocity_ = Vector3::zero;
        if (isStopped_) currentSpeed_ = 0.0f;
        return;
    }
    Advance(Time::deltaTime());
}

void NavMeshAgent::Advance(float dt) {
    const float left = remainingDistance() - stoppingDistance;
    if (left <= kArriveEpsilon) {
        ResetPath();
        return;
    }
    // Velocity is distance over dt, so a frame without time has to leave before that division.
    if (dt <= 0.0f) {
        velocity_ = Vector3::zero;
        return;
    }
    float desired = Mathf::Max(0.0f, speed);
    // Braking distance v^2 / (2a): slow down so as to stop where the path ends.
    if (autoBraking && acceleration > 0.0f) desired = Mathf::Min(desired, std::sqrt(2.0f * acceleration * left));
    // An acceleration of zero or less means that the desired speed is reached at once.
    currentSpeed_ = acceleration > 0.0f ? Mathf::MoveTowards(currentSpeed_, desired, acceleration * dt) : desired;
    // Capped at what is left, so a long frame does not carry the agent past the stopping distance.
    float step = Mathf::Min(currentSpeed_ * dt, left);

    const Vector3 start = transform().position() - Vector3::up * baseOffset;
    Vector3 p = start;
    while (step > 0.0f && corner_ < path_.corners.size()) {
        const Vector3 to = path_.corners[corner_] - p;
        const float len = to.magnitude();
        // A step of 3 with the corner 1 away uses 1 and carries 2 into the next leg. Equality
        // counts as reached, so a repeated corner of length 0 is passed here and does not reach
        // the division below.
        if (step >= len) {
            p = path_.corners[corner_];
            step -= len;
            ++corner_;
        } else {
            p += to * (step / len);
            step = 0.0f;
        }
    }
    transform().set_position(p + Vector3::up * baseOffset);
    velocity_ = (p - start) / dt;
    if (updateRotation) Turn(p - start, dt);
    // The bounds test comes first because remainingDistance reads the corner at corner_.
    if (corner_ >= path_.corners.size() || remainingDistance() - stoppingDistance <= kArriveEpsilon) {
        path_.corners.clear();
        currentSpeed_ = 0.0f;
        velocity_ = Vector3::zero;
    }
}

void NavMeshAgent::Turn(const Vector3& direction, float dt) {
    // Height is left out, so the agent stays upright on slopes, and a purely vertical move does
    // not turn it.
    const Vector3 flat{direction.x, 0.0f, direction.z};
    if (flat.sqrMagnitude() < 1e-10f) return;
    const Quaternion goal = Quaternion::LookRotation(flat, Vector3::up);
    // An angular speed of 120 over 0.05 s allows 6 degrees in this frame.
    const float maxDegrees = Mathf::Max(0.0f, angularSpeed) * dt;
    transform().set_rotation(Quaternion::RotateTowards(transform().rotation(), goal, maxDegrees));
}

}  // namespace engine
