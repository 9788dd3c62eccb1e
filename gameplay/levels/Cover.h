#pragma once
// The cover the cover templates carry.

#include "gameplay/levels/CoverBehaviour.h"

namespace engine {
class Registry;
}

namespace Controller {

class Cover final : public Behaviours::CoverBehaviour {
public:
    static void Reflect(engine::Registry& registry);
};

}  // namespace Controller
