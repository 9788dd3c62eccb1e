#include "gameplay/player/PlayerTypes.h"

#include "engine/data/Registry.h"
#include "gameplay/enemies/BattleLinks.h"
#include "gameplay/player/AnimationController.h"
#include "gameplay/player/PlayerController.h"

namespace Registration {

namespace {
// What the shooting and enemy code asks of the player.
void LinkPlayer() {
    using Controller::PlayerController;
    BattleLinks::weaponMode = [] {
        const PlayerController* p = PlayerController::player.get();
        return p ? p->currentWeapon : Behaviours::WeaponType::Default;
    };
    BattleLinks::enemyBloodTemplate = [] {
        const PlayerController* p = PlayerController::player.get();
        return p ? p->enemyBlood : engine::TemplateRef{};
    };
    BattleLinks::coversAhead = [](Behaviours::WeaponType mode) {
        const PlayerController* p = PlayerController::player.get();
        return p ? p->CheckWeaponCoverCount(mode) : 0;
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
