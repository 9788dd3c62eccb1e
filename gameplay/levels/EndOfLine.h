#pragma once
// A trigger at the end of the level's path: when the player's helicopter reaches it, the level is
// lost ("endoflinetrigger"). Only the player counts: bullets, shells and debris that fly into the
// trigger are ignored, so a stray object can never end a level.

#include "engine/core/Component.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace Controller {

class EndOfLine final : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Controller
