#pragma once
// The loot box on the loot-box screen: its animator plays the idle wobble until Open fires the
// "open" trigger; the opening animation's event (OnLootBoxAnimationOpen, near its end) runs the
// callback given to Open, once.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Registry;
}  // namespace engine

namespace Behaviours {

class LootBoxBehaviour : public engine::Component {
public:
    static constexpr const char* OpenTrigger = "open";

    // Registers "Behaviours.LootBoxBehaviour" with the by-name method OnLootBoxAnimationOpen.
    static void Reflect(engine::Registry& registry);

    engine::Ref<engine::Animator> lootBoxAnimator;
    std::function<void()> onOpened;

    void Open(std::function<void()> opened);
    // The opening animation's event.
    void OnLootBoxAnimationOpen();
};

}  // namespace Behaviours
