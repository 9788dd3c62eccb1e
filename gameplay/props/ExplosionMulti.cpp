#include "gameplay/props/ExplosionMulti.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"

namespace Miscellaneous {

void ExplosionMulti::Reflect(engine::Registry& registry) {
    registry.Component<ExplosionMulti>("Miscellaneous.ExplosionMulti").Field("expList", &ExplosionMulti::expList);
}

bool ExplosionMulti::TakeHit(const engine::GameObject& member) {
    // Members destroyed meanwhile leave the list too, or a group that lost one to another blast
    // could never go off.
    std::erase_if(expList, [&member](const engine::Ref<engine::GameObject>& m) { return !m || m.get() == &member; });
    if (!expList.empty() || wentOff_) return false;
    wentOff_ = true;
    return true;
}

}  // namespace Miscellaneous
