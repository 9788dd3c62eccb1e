#pragma once
// A button's click sound and haptic tick. On a click: the success pattern (when the player
// allows vibration), then the interface source's current clip for a vision button or a random
// click clip for any other.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Registry;
namespace ui {
class Button;
}
}  // namespace engine

namespace Utilities {

class ButtonAudio : public engine::Component {
public:
    // Utilities.ButtonAudio, fields _button and visionButton.
    static void Reflect(engine::Registry& registry);

    // The button; when not set at design time, the one on the same object.
    engine::Ref<engine::ui::Button> _button;
    // The button switches vision modes: it plays the vision sound instead of a click.
    bool visionButton = false;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
    // The button this component listens to, so it can stop listening to that one.
    engine::Ref<engine::ui::Button> bound_;
};

}  // namespace Utilities
