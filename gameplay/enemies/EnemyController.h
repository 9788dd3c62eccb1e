#pragma once
// One per level: the level's enemy groups in the order they open. At its creation it resets the
// enemy manager, hands it the groups and opens the first one. Its transform is the parent of the
// dead bodies.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Registry;
class Transform;
}  // namespace engine

namespace Controller {

class EnemyController : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    static inline engine::Ref<EnemyController> enemy;
    // The groups (design-time data).
    std::vector<engine::Ref<engine::GameObject>> enemyPosList;
    // Optional look target for the helicopter.
    engine::Ref<engine::Transform> lookObje;

    void Awake() override;
};

}  // namespace Controller
