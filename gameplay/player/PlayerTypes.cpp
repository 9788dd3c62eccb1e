#include "gameplay/player/PlayerTypes.h"

#include "engine/data/Registry.h"
#include "gameplay/player/PlayerController.h"

namespace Registration {

void RegisterPlayerTypes(engine::Registry& registry) {
    Controller::PlayerController::Reflect(registry);
}

}  // namespace Registration
