#pragma once
// Registers the physics components, records and enums with the type registry, so templates and
// scenes in content can carry them: "Rigidbody", "BoxCollider", "SphereCollider",
// "CapsuleCollider", "MeshCollider", "CharacterController", "FixedJoint", "HingeJoint",
// "CharacterJoint"; records "JointLimits", "SoftJointLimit"; enums "ForceMode",
// "RigidbodyConstraints" (a member name or the integer of combined flags),
// "QueryTriggerInteraction". Call once at start-up, before content loads.

namespace engine {

class Registry;

void RegisterPhysicsTypes(Registry& registry);

}  // namespace engine
