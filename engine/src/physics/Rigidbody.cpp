// Rigidbody: settings mirrored into its Bullet body at once, forces and velocities.

#include <algorithm>
#include <cmath>

#include "physics/Convert.h"
#include "physics/Internal.h"

namespace engine {

using detail::FromBt;
using detail::PhysicsWorld;
using detail::ToBt;

Rigidbody::~Rigidbody() {
    // node_ is set only while a scene holds the body, so a disabled one has nothing to remove.
    if (node_) node_->scene->RemoveBody(*this);
}

void Rigidbody::OnEnable() { PhysicsWorld::For(world()).SceneOf(gameObject()).AddBody(*this); }

void Rigidbody::OnDisable() {
    if (!node_) return;
    // Both velocities are read from the Bullet body before it is removed. Afterwards the getters
    // have no node and answer with these saved values.
    velocity_ = velocity();
    angularVelocity_ = angularVelocity();
    node_->scene->RemoveBody(*this);
}

namespace {

// Pushes the stored settings into the Bullet body; without a node they just stay stored.
void Apply(detail::BodyNode* n) {
    if (n) n->scene->ApplyBodySettings(*n);
}

}  // namespace

void Rigidbody::set_mass(float value) {
    // NaN and infinity become 1, while zero and negative values become 1e-7, so that dividing by
    // the mass stays possible.
    mass_ = std::max(1e-7f, std::isfinite(value) ? value : 1.0f);
    Apply(node_);
}
// The argument order matters: std::max(0.0f, NaN) returns its first argument, so NaN becomes 0.
void Rigidbody::set_drag(float value) { drag_ = std::max(0.0f, value); }
void Rigidbody::set_angularDrag(float value) { angularDrag_ = std::max(0.0f, value); }
void Rigidbody::set_useGravity(bool value) {
    useGravity_ = value;
    Apply(node_);
}
void Rigidbody::set_isKinematic(bool value) {
    // Setting the same value again returns early and spares the sync.
    if (isKinematic_ == value) return;
    isKinematic_ = value;
    if (node_) {
        // The switch counts from the pose the transform has now.
        node_->scene->Sync();
        Apply(node_);
    }
}
void Rigidbody::set_constraints(RigidbodyConstraints value) {
    constraints_ = value;
    Apply(node_);
}
bool Rigidbody::freezeRotation() const {
    // Compares with the full mask, so a body frozen about one axis only does not count as frozen.
    return (constraints_ & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation;
}
void Rigidbody::set_freezeRotation(bool value) {
    set_constraints(value ? (constraints_ | RigidbodyConstraints::FreezeRotation)
                          : (constraints_ & ~RigidbodyConstraints::FreezeRotation));
}
void Rigidbody::set_detectCollisions(bool value) {
    if (detectCollisions_ == value) return;
    detectCollisions_ = value;
    Apply(node_);
}
void Rigidbody::set_collisionResponse(bool value) {
    collisionResponse_ = value;
    Apply(node_);
}
void Rigidbody::set_maxAngularVelocity(float value) { maxAngularVelocity_ = std::max(0.0f, value); }

// While a scene holds the body, Bullet's value is the true one and velocity_ only the last value
// stored.
Vector3 Rigidbody::velocity() const { return node_ ? FromBt(node_->body->getLinearVelocity()) : velocity_; }
void Rigidbody::set_velocity(const Vector3& v) {
    velocity_ = v;
    // A kinematic body keeps the value in velocity_ but its Bullet body is not given it.
    if (!node_ || isKinematic_) return;
    node_->body->setLinearVelocity(ToBt(v));
    // A sleeping body is not integrated, so it must be woken for the new velocity to show.
    node_->body->activate(true);
}
Vector3 Rigidbody::angularVelocity() const { return node_ ? FromBt(node_->body->getAngularVelocity()) : angularVelocity_; }
void Rigidbody::set_angularVelocity(const Vector3& w) {
    angularVelocity_ = w;
    if (!node_ || isKinematic_) return;
    node_->body->setAngularVelocity(ToBt(w));
    node_->body->activate(true);
}
// Linear velocity plus angular velocity crossed with the offset: a spin of (0,0,2) at offset
// (1,0,0) adds (0,2,0). Without a node the offset is taken from the transform's position instead
// of the centre of mass.
Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    if (!node_) return velocity_ + Vector3::Cross(angularVelocity_, worldPoint - transform().position());
    node_->scene->Sync();
    const btRigidBody& b = *node_->body;
    // Despite its name, the Bullet call expects an offset from the centre of mass in world axes,
    // not a point in body space.
    return FromBt(b.getVelocityInLocalPoint(ToBt(worldPoint) - b.getCenterOfMassPosition()));
}

Vector3 Rigidbody::position() const { return transform().position(); }
void Rigidbody::set_position(const Vector3& p) { transform().set_position(p); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::set_rotation(const Quaternion& q) { transform().set_rotation(q); }
// Unlike set_position, this also tells the scene about the move at once. The transform is written
// first, so the scene finds the new pose.
void Rigidbody::MovePosition(const Vector3& p) {
    transform().set_position(p);
    if (node_) node_->scene->BodyMoved(*node_, true);
}
void Rigidbody::MoveRotation(const Quaternion& q) {
    transform().set_rotation(q);
    if (node_) node_->scene->BodyMoved(*node_, true);
}
Vector3 Rigidbody::worldCenterOfMass() const {
    if (!node_) return transform().position();
    // Brings pending transform changes into Bullet before the centre is read.
    node_->scene->Sync();
    return FromBt(node_->body->getCenterOfMassPosition());
}

namespace {

// The inertia tensor in world axes times V (torque modes that ignore the inertia).
btVector3 InertiaTimes(const detail::BodyNode& n, float mass, const Vector3& v) {
    // Rotates into the body's axes, where inertia is one number per axis, multiplies, and rotates
    // back. With mass 2, inertiaPerKg (0.1, 1.1, 1.1) and no rotation, (0,3,0) becomes (0,6.6,0).
    const btMatrix3x3& r = n.body->getWorldTransform().getBasis();
    const btVector3 local = r.transpose() * ToBt(v);
    const btVector3 inertia = ToBt(n.inertiaPerKg * mass);
    return r * (local * inertia);
}

}  // namespace

// Forces pile up in Bullet until the next step, while impulses change the velocity at once. The
// two modes that ignore mass multiply by it first, cancelling Bullet's division: a VelocityChange
// of 3 at mass 2 is an impulse of 6, which gives 3 again. Bodies that are kinematic or without a
// node ignore the call.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!node_ || isKinematic_) return;
    btRigidBody& b = *node_->body;
    switch (mode) {
        case ForceMode::Force: b.applyCentralForce(ToBt(force)); break;
        case ForceMode::Acceleration: b.applyCentralForce(ToBt(force * mass_)); break;
        case ForceMode::Impulse: b.applyCentralImpulse(ToBt(force)); break;
        case ForceMode::VelocityChange: b.applyCentralImpulse(ToBt(force * mass_)); break;
    }
    b.activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(transform().TransformDirection(force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!node_ || isKinematic_) return;
    // Needed because inertia depends on the body's orientation; AddForce acts through the centre
    // and does without it.
    node_->scene->Sync();
    btRigidBody& b = *node_->body;
    switch (mode) {
        case ForceMode::Force: b.applyTorque(ToBt(torque)); break;
        case ForceMode::Acceleration: b.applyTorque(InertiaTimes(*node_, mass_, torque)); break;
        case ForceMode::Impulse: b.applyTorqueImpulse(ToBt(torque)); break;
        case ForceMode::VelocityChange: b.applyTorqueImpulse(InertiaTimes(*node_, mass_, torque)); break;
    }
    b.activate(true);
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(transform().TransformDirection(torque), mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!node_ || isKinematic_) return;
    node_->scene->Sync();
    btRigidBody& b = *node_->body;
    // Bullet takes the point of attack as a world-axis offset from the centre of mass, so the sync
    // above must come first. A nonzero offset adds spin unless the force points along it.
    const btVector3 rel = ToBt(position) - b.getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: b.applyForce(ToBt(force), rel); break;
        case ForceMode::Acceleration: b.applyForce(ToBt(force * mass_), rel); break;
        case ForceMode::Impulse: b.applyImpulse(ToBt(force), rel); break;
        case ForceMode::VelocityChange: b.applyImpulse(ToBt(force * mass_), rel); break;
    }
    b.activate(true);
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    if (!node_ || isKinematic_) return;
    node_->scene->Sync();
    const Vector3 com = FromBt(node_->body->getCenterOfMassPosition());
    float distance = Vector3::Distance(com, explosionPosition);
    // Distance is measured to the nearest point of the body's shapes, so a large body is hit when
    // its edge is in range. Without shapes the centre of mass is used.
    if (!node_->children.empty()) {
        distance = Mathf::Infinity;
        for (const detail::ColliderNode* m : node_->children)
            distance = std::min(distance, Vector3::Distance(detail::ClosestPointOnShape(m->geom, explosionPosition),
                                                            explosionPosition));
    }
    if (explosionRadius > 0.0f && distance > explosionRadius) return;
    // Falls off linearly: radius 10 and distance 4 give 0.6, and the rim gives 0. A radius of 0 or
    // less means unlimited range at full strength.
    const float falloff = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    // Lowering the origin tilts the push upwards without changing the falloff. With the blast at
    // the origin, the centre of mass at (3,0,0) and a modifier of 4, the direction is (0.6, 0.8,
    // 0).
    const Vector3 from = explosionPosition - Vector3::up * upwardsModifier;
    Vector3 dir = (com - from).normalized();
    // When the lowered origin coincides with the centre of mass there is no direction, so the push
    // goes straight up.
    if (dir == Vector3::zero) dir = Vector3::up;
    // Applied through the centre of mass, so an explosion adds no spin.
    AddForce(dir * (explosionForce * falloff), mode);
}

bool Rigidbody::IsSleeping() const {
    return node_ && node_->body->getActivationState() == ISLAND_SLEEPING;
}
void Rigidbody::Sleep() {
    if (!node_ || isKinematic_) return;
    // Pending teleports would wake it again.
    node_->scene->Sync();
    btRigidBody& b = *node_->body;
    // Velocities are cleared so that the body does not resume its old motion when woken.
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    b.setActivationState(ISLAND_SLEEPING);
}
void Rigidbody::WakeUp() {
    // Passing true forces the activation, which Bullet would otherwise skip for static and
    // kinematic bodies.
    if (node_) node_->body->activate(true);
}

}  // namespace engine
