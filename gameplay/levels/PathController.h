#pragma once
// The scene's path controller: design-time lists of path and spawn points that the player
// controller keeps a reference to; nothing reads the lists.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {
class Registry;
}

namespace Controller {

class PathController final : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    // The instance, set at creation.
    inline static engine::Ref<PathController> pathController;

    std::vector<engine::Ref<engine::Transform>> pathList;
    std::vector<engine::Ref<engine::Transform>> enemySpawn;

    void Awake() override;
};

}  // namespace Controller
