#include "gameplay/player/PlayerTypes.h"

#include "engine/data/Registry.h"
#include "gameplay/enemies/BattleLinks.h"
#include "gameplay/player/AnimationController.h"
#include "gameplay/player/PlayerController.h"

namespace Registration {

namespace {
// The enemy manager sends the player on after a cleared group.
void LinkPlayer() {
    using Controller::PlayerController;
    BattleLinks::openTps = [](float delay) {
        if (PlayerController* p = PlayerController::player.get()) p->StartCoroutine(p->OpenTps(delay));
    };
}
}  // namespace

void RegisterPlayerTypes(engine::Registry& registry) {
    Controller::AnimationController::Reflect(registry);
    Controller::PlayerController::Reflect(registry);
    LinkPlayer();
}

}  // namespace Registration
