#include "gameplay/player/PlayerTypes.h"

#include "core/flow/GameManager.h"
#include "engine/core/World.h"
#include "engine/data/Registry.h"
#include "gameplay/enemies/BattleLinks.h"
#include "gameplay/player/AnimationController.h"
#include "gameplay/player/PlayerController.h"

namespace Registration {

namespace {
// The enemy manager sends the player on after a cleared group, and reads the game manager's clip
// rule, as the guns do.
void LinkPlayer() {
    using Controller::PlayerController;
    BattleLinks::clipRule = [] {
        const engine::World* world = engine::World::CurrentOrNull();
        const Managers::GameManager* game = world ? world->FindObjectOfType<Managers::GameManager>() : nullptr;
        return game && Managers::HasFlag(game->EndControl, Managers::EndControl::Clip);
    };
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
