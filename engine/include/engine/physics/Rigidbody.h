#pragma once
// A rigid body: makes its object (and the colliders on it and below it) move under forces,
// gravity and contacts. The simulation runs in the physics steps of the world (World.h, phase 3)
// and writes the resulting pose into the transform after each step.
//
// Units: metres, kilograms, seconds; angles in degrees where a name does not say radians;
// angular velocity in radians per second.
//
// Moving the transform of a body (by code, animation or reparenting) teleports it before the next
// query or step: a dynamic body keeps its velocity; a kinematic body gets no velocity from such a
// move (use MovePosition/MoveRotation for that). Every setter takes effect at once, including for
// queries in the same frame. A body takes part while its object is active in the hierarchy; the
// settings below are kept while it is not.
//
// Bullets and other projectiles that find their hits with their own ray sweeps set
// detectCollisions to false: such a body produces no contacts and no trigger events, and queries
// still see its colliders (so a sweep can recognise and skip the projectile's own collider).
// collisionResponse(false) is the lighter form: contacts and trigger events are still reported
// but nothing is pushed.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

namespace detail {
struct BodyNode;
struct PhysicsAccess;
}  // namespace detail

// How AddForce and AddTorque read their vector, with dt the physics step:
//   Force           velocity += F / mass * dt     (continuous, applied over the next step)
//   Acceleration    velocity += F * dt            (continuous, mass ignored)
//   Impulse         velocity += F / mass          (at once)
//   VelocityChange  velocity += F                 (at once, mass ignored)
// Torques the same way with the inertia tensor in place of the mass. Continuous modes add up until
// the next physics step and are then cleared.
enum class ForceMode : std::uint8_t { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// Bit flags; world axes.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<int>(a) & 126);
}

class Rigidbody final : public Component {
public:
    ~Rigidbody() override;

    // Kilograms, default 1; values below 1e-7 are raised to 1e-7. The mass is spread over the
    // attached colliders by volume to place the centre of mass and the inertia tensor.
    float mass() const { return mass_; }
    void set_mass(float value);
    // Linear damping per second, default 0: each step multiplies the velocity by
    // 1 / (1 + drag * dt). Negative values count as 0.
    float drag() const { return drag_; }
    void set_drag(float value);
    // Angular damping, the same rule; default 0.05.
    float angularDrag() const { return angularDrag_; }
    void set_angularDrag(float value);
    bool useGravity() const { return useGravity_; }
    void set_useGravity(bool value);
    // A kinematic body is moved only by its transform (or MovePosition/MoveRotation) and pushes
    // dynamic bodies without being pushed itself. Forces on it are ignored.
    bool isKinematic() const { return isKinematic_; }
    void set_isKinematic(bool value);
    RigidbodyConstraints constraints() const { return constraints_; }
    void set_constraints(RigidbodyConstraints value);
    // Reads true when all three rotation axes are frozen; setting it freezes or frees all three.
    bool freezeRotation() const;
    void set_freezeRotation(bool value);
    // False: no contacts and no trigger events for this body's colliders (queries still see them).
    bool detectCollisions() const { return detectCollisions_; }
    void set_detectCollisions(bool value);
    // False: contacts and trigger events are reported, but contacts never push either body.
    bool collisionResponse() const { return collisionResponse_; }
    void set_collisionResponse(bool value);
    // Radians per second, default 7; the angular speed is clamped to it after every step.
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void set_maxAngularVelocity(float value);

    // World velocity of the centre of mass (m/s). Setting it wakes the body; ignored while
    // kinematic.
    Vector3 velocity() const;
    void set_velocity(const Vector3& v);
    // Radians per second about world axes.
    Vector3 angularVelocity() const;
    void set_angularVelocity(const Vector3& w);
    // Velocity of the body at a world point.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    // The pose of the body's transform. Setting position or rotation teleports the body.
    Vector3 position() const;
    void set_position(const Vector3& p);
    Quaternion rotation() const;
    void set_rotation(const Quaternion& q);
    // Kinematic bodies: moves the transform now and lets the next step give the body the velocity
    // of that move (so it carries and pushes what it touches). Dynamic bodies: a teleport.
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& q);
    // The centre of mass in world space (the transform's position when no collider is attached).
    Vector3 worldCenterOfMass() const;

    // See ForceMode. All forces act at the centre of mass unless a position is given; none act
    // on a kinematic body or one that is not in a simulation (inactive object).
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForce(float x, float y, float z, ForceMode mode = ForceMode::Force) { AddForce({x, y, z}, mode); }
    // FORCE in the transform's local axes.
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddTorque(float x, float y, float z, ForceMode mode = ForceMode::Force) { AddTorque({x, y, z}, mode); }
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // FORCE applied at a world point: also turns the body.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // A blast at EXPLOSIONPOSITION. With d the distance from the blast to the nearest point of the
    // body's colliders (0 inside them; its centre of mass without colliders): nothing when
    // RADIUS > 0 and d > RADIUS; otherwise a force of EXPLOSIONFORCE * (1 - d / RADIUS) (no
    // fall-off for RADIUS <= 0) at the centre of mass, directed from the blast centre lowered by
    // UPWARDSMODIFIER (explosionPosition - up * upwardsModifier) to the centre of mass, in MODE.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    // A sleeping body does not move until something wakes it (a force, a velocity, a contact
    // with a moving body, a teleport).
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct detail::PhysicsAccess;

    detail::BodyNode* node_ = nullptr;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 7.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool detectCollisions_ = true;
    bool collisionResponse_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    // Kept while the body is not in a simulation.
    Vector3 velocity_{};
    Vector3 angularVelocity_{};
};

}  // namespace engine
