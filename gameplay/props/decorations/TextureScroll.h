#pragma once
// Scrolls the main texture of its renderer's material along x with game time (water, conveyor
// belts): offset = (game time in seconds × scrollSpeed, 0). It follows game time, so it stands
// still while the game is paused.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Registry;
class Renderer;
}  // namespace engine

class TextureScroll : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    // Texture units per second of game time.
    float scrollSpeed = 0.5f;
    // The object's renderer, taken on the first frame.
    engine::Ref<engine::Renderer> rend;

    void Start() override;
    void Update() override;
};
