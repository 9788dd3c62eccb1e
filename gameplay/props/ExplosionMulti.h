#pragma once
// A group of explosive props that goes off only once every member has been hit (one hit each,
// whatever its health). Each hit takes its member off expList; the hit that empties the list sets
// the group off, once: further hits on its members change nothing.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Registry;
}  // namespace engine

namespace Miscellaneous {

class ExplosionMulti : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    // The group's explosive props (design-time); members leave it as they are hit.
    std::vector<engine::Ref<engine::GameObject>> expList;

    // Takes MEMBER off the list; true when this emptied the list and the group had not yet gone off
    // (the group counts as gone off from then on).
    bool TakeHit(const engine::GameObject& member);
    bool wentOff() const { return wentOff_; }

private:
    bool wentOff_ = false;
};

}  // namespace Miscellaneous
