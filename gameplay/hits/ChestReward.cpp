/*
 * Offers stateless helpers that can be called in any order and do nothing, or return null, when
 * the scene lacks what they need. Callers of TopBar must therefore test its result.
 */
#include "gameplay/hits/ChestReward.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "gameplay/hud/TopBarModel.h"
#include "gameplay/hud/TopBarViewModel.h"
#include "gameplay/player/PlayerController.h"

void ChestReward::FlyIcons(const engine::Vector3& world, Managers::CoinsManager::MoneyImage kind) {
    auto coins = Managers::CoinsManager::Instance();
    engine::Camera* camera = engine::Camera::main();
    if (!coins || !camera) return;
    // The world point is projected first because the icons start from a place on the screen.
    coins->AddCoins(camera->WorldToScreenPoint(world), kIcons, kind);
}

Models::TopBarModel* ChestReward::TopBar() {
    auto* player = Controller::PlayerController::player.get();
    ViewModels::TopBarViewModel* bar = player ? player->topbar.get() : nullptr;
    return bar ? bar->Model() : nullptr;
}

void ChestReward::Open(engine::GameObject& chest, engine::Animator* anim) {
    if (anim) anim->Play("ChestOpen");
    // Only the collider goes off, not the object, so the chest stays in view while its opening
    // plays.
    if (auto* box = chest.GetComponent<engine::BoxCollider>()) box->set_enabled(false);
    for (auto* outline : chest.GetComponentsInChildren<engine::OutlineHighlight>(true)) outline->set_enabled(false);
}
