#pragma once
// The objects of one tag, as the target finder last collected them.

#include <vector>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class TargetCollector {
public:
    std::vector<engine::Ref<engine::GameObject>> Targets;
    // Asked for since the last refresh.
    bool IsActive = false;
};
