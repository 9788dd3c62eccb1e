#pragma once
// The defeat popup's widgets: the heart that drains with the countdown, the continue (rewarded
// video) and retry buttons, and the two cause-of-defeat lines.

#include "core/ui/AnimatedView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Registry;
}

namespace Views {

class DefeatView : public Kalmora::Views::AnimatedView {
public:
    static void Reflect(engine::Registry& registry);

    // A filled image: the countdown's remaining share.
    engine::Ref<engine::ui::Image> heartIndicator;
    engine::Ref<engine::ui::Button> continueAdButton;
    engine::Ref<engine::ui::Button> retryButton;
    // Cause-of-defeat lines: health (as authored) and ammunition (shown under the clip rule).
    engine::Ref<engine::GameObject> healthText;
    engine::Ref<engine::GameObject> bulletText;

    engine::GameObject* BulletText() const { return bulletText.get(); }
    engine::ui::Image* HeartIndicator() const { return heartIndicator.get(); }
    engine::ui::Button* ContinueAdButton() const { return continueAdButton.get(); }
    engine::ui::Button* RetryButton() const { return retryButton.get(); }
};

}  // namespace Views
