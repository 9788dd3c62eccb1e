#pragma once
// What the paying hit zones share: the flying currency from a point of the level to the top bar,
// the player's top bar model, and the opening of a chest (its animation, its collider going off
// so that later bullets pass through, and its outline).

#include "economy/inventory/CoinsManager.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Models {
class TopBarModel;
}

class ChestReward {
public:
    ChestReward() = delete;

    // Icons launched per payment.
    static constexpr int kIcons = 10;

    // Launches the icons of KIND from the screen point of WORLD (nothing without a main camera
    // or a coins manager).
    static void FlyIcons(const engine::Vector3& world, Managers::CoinsManager::MoneyImage kind);
    // The player's top bar model, or none.
    static Models::TopBarModel* TopBar();
    // Plays "ChestOpen" on ANIM, switches off CHEST's box collider and the outline highlights of
    // its children.
    static void Open(engine::GameObject& chest, engine::Animator* anim);
};
