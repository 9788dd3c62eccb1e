#pragma once
// A prop that turns physical when anything touches it: its body is dynamic from the first contact.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Registry;
class Rigidbody;
}  // namespace engine

class TriggerEnter : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    // The object's own body, taken at creation.
    engine::Ref<engine::Rigidbody> _rigidBody;

    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void GoDynamic();
};
