/*
 * Registers the concrete cover component on top of CoverBehaviour, whose registration supplies the
 * fields.
 */
#include "gameplay/levels/Cover.h"

#include "engine/data/Registry.h"

namespace Controller {

void Cover::Reflect(engine::Registry& registry) {
    registry.Component<Cover>("Controller.Cover").Base<Behaviours::CoverBehaviour>();
}

}  // namespace Controller
