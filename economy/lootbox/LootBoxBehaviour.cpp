/*
 * Open stores a callback and fires the animator's trigger, and the animation event later takes the
 * callback out and runs it.
 */
#include "economy/lootbox/LootBoxBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/data/Registry.h"

namespace Behaviours {

void LootBoxBehaviour::Reflect(engine::Registry& registry) {
    registry.Component<LootBoxBehaviour>("Behaviours.LootBoxBehaviour")
        .Field("lootBoxAnimator", &LootBoxBehaviour::lootBoxAnimator)
        .Method("OnLootBoxAnimationOpen", &LootBoxBehaviour::OnLootBoxAnimationOpen);
}

void LootBoxBehaviour::Open(std::function<void()> opened) {
    onOpened = std::move(opened);
    if (lootBoxAnimator) lootBoxAnimator->SetTrigger(OpenTrigger);
    else OnLootBoxAnimationOpen();  // no animation to wait for
}

void LootBoxBehaviour::OnLootBoxAnimationOpen() {
    // Emptying onOpened before the call means a repeated event does nothing, and the callback may
    // itself call Open again.
    auto opened = std::move(onOpened);
    onOpened = nullptr;
    if (opened) opened();
}

}  // namespace Behaviours
