/*
 * Switches the object's own body from kinematic to dynamic on a collision or trigger contact,
 * whichever comes first; later contacts repeat the same setting.
 */
#include "gameplay/props/TriggerEnter.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/Rigidbody.h"

void TriggerEnter::Reflect(engine::Registry& registry) {
    registry.Component<TriggerEnter>("TriggerEnter").Field("_rigidBody", &TriggerEnter::_rigidBody);
}

// Replaces whatever the registered field held; without a body on the object, contacts do nothing.
void TriggerEnter::Awake() { _rigidBody = GetComponent<engine::Rigidbody>(); }

void TriggerEnter::OnCollisionEnter(const engine::Collision& /*collision*/) { GoDynamic(); }

void TriggerEnter::OnTriggerEnter(engine::Collider& /*other*/) { GoDynamic(); }

void TriggerEnter::GoDynamic() {
    if (_rigidBody) _rigidBody->set_isKinematic(false);
}
