#pragma once
// Design-time records of the level lists that the game manager keeps beside the level manager's
// name lists. Nothing reads or writes them while the game runs; they exist so that the lists a
// designer keeps (name, switch, order) load and save with the scene.

#include <string>
#include <vector>

namespace engine {
class Registry;
}

namespace Managers {

struct Level {
    std::string Name;
    bool Enabled = false;
    int Order = 0;
};

struct LoopLevel {
    std::string Name;
    bool Enabled = false;
    int Order = 0;
};

struct LevelLists {
    std::vector<Level> LevelList;
};

struct LoopLevelLists {
    std::vector<LoopLevel> LoopLevelList;
};

// Registers the four records.
void ReflectLevelLists(engine::Registry& registry);

}  // namespace Managers
