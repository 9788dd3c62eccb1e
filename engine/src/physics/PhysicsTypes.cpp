/*
 * Describes the physics components to the registry, so that they can be reached by name. Each
 * property pairs a string with a getter and a setter, which means a value set through the registry
 * passes the same clamping and scene updates as one set from code. Shared properties sit on a base
 * component that the concrete types name, and enums and records are registered ahead of the
 * components whose properties use them. The strings are the outward names and are independent of
 * the C++ identifiers: renaming a member leaves them as they are, while changing a string changes
 * what users of the registry must ask for.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/data/Registry.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace {

void RegisterColliders(Registry& r) {
    // Registered before the components that name it as Base. isTrigger is declared here once and
    // not repeated on the concrete colliders.
    r.Component<Collider>("Collider").Property("isTrigger", &Collider::isTrigger, &Collider::set_isTrigger);
    r.Component<BoxCollider>("BoxCollider")
        .Base<Collider>()
        .Property("center", &BoxCollider::center, &BoxCollider::set_center)
        .Property("size", &BoxCollider::size, &BoxCollider::set_size);
    r.Component<SphereCollider>("SphereCollider")
        .Base<Collider>()
        .Property("center", &SphereCollider::center, &SphereCollider::set_center)
        .Property("radius", &SphereCollider::radius, &SphereCollider::set_radius);
    // The direction property selects the capsule's axis; the CharacterController below has centre,
    // radius and height too but no such choice.
    r.Component<CapsuleCollider>("CapsuleCollider")
        .Base<Collider>()
        .Property("center", &CapsuleCollider::center, &CapsuleCollider::set_center)
        .Property("radius", &CapsuleCollider::radius, &CapsuleCollider::set_radius)
        .Property("height", &CapsuleCollider::height, &CapsuleCollider::set_height)
        .Property("direction", &CapsuleCollider::direction, &CapsuleCollider::set_direction);
    // Only the two flags are exposed; the mesh itself is not among the registered properties.
    r.Component<MeshCollider>("MeshCollider")
        .Base<Collider>()
        .Property("convex", &MeshCollider::convex, &MeshCollider::set_convex)
        .Property("primitive", &MeshCollider::primitive, &MeshCollider::set_primitive);
    // A character controller is registered as a kind of Collider, so it carries isTrigger as well
    // as its movement settings.
    r.Component<CharacterController>("CharacterController")
        .Base<Collider>()
        .Property("center", &CharacterController::center, &CharacterController::set_center)
        .Property("radius", &CharacterController::radius, &CharacterController::set_radius)
        .Property("height", &CharacterController::height, &CharacterController::set_height)
        .Property("slopeLimit", &CharacterController::slopeLimit, &CharacterController::set_slopeLimit)
        .Property("stepOffset", &CharacterController::stepOffset, &CharacterController::set_stepOffset)
        .Property("skinWidth", &CharacterController::skinWidth, &CharacterController::set_skinWidth)
        .Property("minMoveDistance", &CharacterController::minMoveDistance, &CharacterController::set_minMoveDistance);
}

// Registers the enums first, then Rigidbody, whose constraints property has one of them as its
// type. ForceMode and QueryTriggerInteraction are argument types of force and query calls and back
// no property here.
void RegisterBodies(Registry& r) {
    r.Enum<ForceMode>("ForceMode", {{"Force", ForceMode::Force},
                                    {"Impulse", ForceMode::Impulse},
                                    {"VelocityChange", ForceMode::VelocityChange},
                                    {"Acceleration", ForceMode::Acceleration}});
    // The values are bit flags that Rigidbody combines with | and masks with &. The group names at
    // the end stand beside the single axes, so a whole group can be given by one name.
    r.Enum<RigidbodyConstraints>("RigidbodyConstraints", {{"None", RigidbodyConstraints::None},
                                                          {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
                                                          {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
                                                          {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
                                                          {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
                                                          {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
                                                          {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
                                                          {"FreezePosition", RigidbodyConstraints::FreezePosition},
                                                          {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
                                                          {"FreezeAll", RigidbodyConstraints::FreezeAll}});
    r.Enum<QueryTriggerInteraction>("QueryTriggerInteraction", {{"UseGlobal", QueryTriggerInteraction::UseGlobal},
                                                                {"Ignore", QueryTriggerInteraction::Ignore},
                                                                {"Collide", QueryTriggerInteraction::Collide}});
    // Setting a property by name runs the Rigidbody setter: a mass of 0 ends up as 1e-7 and a
    // negative drag as 0. Velocities and pose are not registered, and freezeRotation is reachable
    // only as part of constraints.
    r.Component<Rigidbody>("Rigidbody")
        .Property("mass", &Rigidbody::mass, &Rigidbody::set_mass)
        .Property("drag", &Rigidbody::drag, &Rigidbody::set_drag)
        .Property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::set_angularDrag)
        .Property("useGravity", &Rigidbody::useGravity, &Rigidbody::set_useGravity)
        .Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::set_isKinematic)
        .Property("constraints", &Rigidbody::constraints, &Rigidbody::set_constraints)
        .Property("detectCollisions", &Rigidbody::detectCollisions, &Rigidbody::set_detectCollisions)
        .Property("collisionResponse", &Rigidbody::collisionResponse, &Rigidbody::set_collisionResponse)
        .Property("maxAngularVelocity", &Rigidbody::maxAngularVelocity, &Rigidbody::set_maxAngularVelocity)
        .Method("WakeUp", &Rigidbody::WakeUp)
        .Method("Sleep", &Rigidbody::Sleep);
}

void RegisterJoints(Registry& r) {
    // The record fields are bare members without setters, so writing one notifies nobody. A joint
    // learns of new limits when the whole record is handed to its setter, which stores it and
    // calls Changed.
    r.Record<JointLimits>("JointLimits").Field("min", &JointLimits::min).Field("max", &JointLimits::max);
    r.Record<SoftJointLimit>("SoftJointLimit").Field("limit", &SoftJointLimit::limit);
    // Each of these setters stands alone, storing its value and, except for breakForce, notifying
    // the scene. Setting several in a row therefore notifies once per property.
    r.Component<Joint>("Joint")
        .Property("connectedBody", &Joint::connectedBody, &Joint::set_connectedBody)
        .Property("anchor", &Joint::anchor, &Joint::set_anchor)
        .Property("connectedAnchor", &Joint::connectedAnchor, &Joint::set_connectedAnchor)
        .Property("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor,
                  &Joint::set_autoConfigureConnectedAnchor)
        .Property("axis", &Joint::axis, &Joint::set_axis)
        .Property("breakForce", &Joint::breakForce, &Joint::set_breakForce)
        .Property("enableCollision", &Joint::enableCollision, &Joint::set_enableCollision);
    // Adds nothing of its own; its settings are the ones it has from Joint.
    r.Component<FixedJoint>("FixedJoint").Base<Joint>();
    r.Component<HingeJoint>("HingeJoint")
        .Base<Joint>()
        .Property("useLimits", &HingeJoint::useLimits, &HingeJoint::set_useLimits)
        .Property("limits", &HingeJoint::limits, &HingeJoint::set_limits);
    // The limits are four separate SoftJointLimit records, low and high for twist and one for each
    // swing. The main axis comes from Joint, and only swingAxis is added here.
    r.Component<CharacterJoint>("CharacterJoint")
        .Base<Joint>()
        .Property("swingAxis", &CharacterJoint::swingAxis, &CharacterJoint::set_swingAxis)
        .Property("lowTwistLimit", &CharacterJoint::lowTwistLimit, &CharacterJoint::set_lowTwistLimit)
        .Property("highTwistLimit", &CharacterJoint::highTwistLimit, &CharacterJoint::set_highTwistLimit)
        .Property("swing1Limit", &CharacterJoint::swing1Limit, &CharacterJoint::set_swing1Limit)
        .Property("swing2Limit", &CharacterJoint::swing2Limit, &CharacterJoint::set_swing2Limit);
}

}  // namespace

// The way in from outside, as the three helpers are local to this namespace. A new physics type
// has to be added to one of them to become known to the registry.
void RegisterPhysicsTypes(Registry& registry) {
    RegisterColliders(registry);
    RegisterBodies(registry);
    RegisterJoints(registry);
}

}  // namespace engine
