#pragma once
// An obstacle held up by an enemy: its body stays kinematic until TakeDamage lets it fall (the
// holder's damage component calls it when struck after its death).

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Registry;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Miscellaneous {

class FallingObstacles : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    engine::Ref<engine::Rigidbody> fallingBody;
    // Not read.
    engine::Ref<engine::Transform> fallTransform;

    // The obstacle falls.
    void TakeDamage();

    void Start() override;
};

}  // namespace Miscellaneous
