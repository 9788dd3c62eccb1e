/*
 * Holds a linked body still from Start and hands it to physics when TakeDamage is called. The body
 * comes from the registered field, as nothing here looks one up.
 */
#include "gameplay/props/FallingObstacles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Registry.h"
#include "engine/physics/Rigidbody.h"

namespace Miscellaneous {

void FallingObstacles::Reflect(engine::Registry& registry) {
    registry.Component<FallingObstacles>("Miscellaneous.FallingObstacles")
        .Field("fallingBody", &FallingObstacles::fallingBody)
        .Field("fallTransform", &FallingObstacles::fallTransform)
        .Method("TakeDamage", &FallingObstacles::TakeDamage);
}

void FallingObstacles::Start() {
    if (!fallingBody) {
        engine::log::Error("FallingObstacles on '" + gameObject().name() + "': no falling body");
        return;
    }
    fallingBody->set_isKinematic(true);
}

void FallingObstacles::TakeDamage() {
    // Repeated calls change nothing further, and without a body the call does nothing, so the
    // error logged by Start is the one sign of a missing link.
    if (fallingBody) fallingBody->set_isKinematic(false);
}

}  // namespace Miscellaneous
