#pragma once
// The sky preview's buttons: SetSky(i) puts sky i on the scene, LightUp(i) and LightOff(i) show
// button i lit or dimmed. The buttons are the images of the first ten children, taken on the first
// frame. Called only from design-time button bindings.
//
// An index outside 0..9, or one the design lists do not hold (fewer skies or children than ten),
// changes nothing.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Material;
class Registry;
namespace ui {
class Image;
}
}  // namespace engine

class Click : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    static constexpr int kButtons = 10;
    static inline const engine::Color kLit{1.0f, 1.0f, 1.0f, 1.0f};
    static inline const engine::Color kDimmed{1.0f, 1.0f, 1.0f, 0.5f};

    std::vector<engine::Material*> skies;
    std::vector<engine::Ref<engine::ui::Image>> images;

    void SetSky(int i);
    void LightUp(int i);
    void LightOff(int i);

    void Start() override;

private:
    void Colour(int i, const engine::Color& colour);
};
