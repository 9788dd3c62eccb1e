#pragma once
// One entry of the ad test-user list: a device advertising id and whether it is enabled.

#include <string>

namespace engine {
class Registry;
}

namespace Managers {

struct MedTestSuite {
    std::string Id;
    bool Enabled = false;

    static void Reflect(engine::Registry& registry);
};

}  // namespace Managers
