#pragma once
// An authoring aid: collects the object names of level roots into two name lists, which a
// designer copies into the level manager. Nothing at run time calls it.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Registry;
}

namespace Behaviours {
class LevelBehaviour;
}

namespace Miscellaneous {

class GenerateLevelList final : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    // The last instance created.
    inline static engine::Ref<GenerateLevelList> Instance;

    std::vector<std::string> _levelNameList;
    std::vector<std::string> _loopedLevelNameList;

    // Appends the object names of LEVELS and LOOPEDLEVELS to the two lists, in order, without
    // clearing them first; empty entries are skipped.
    void GenerateList(const std::vector<engine::Ref<Behaviours::LevelBehaviour>>& levels,
                      const std::vector<engine::Ref<Behaviours::LevelBehaviour>>& loopedLevels);

    void Awake() override;
};

}  // namespace Miscellaneous
