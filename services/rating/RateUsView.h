#pragma once
// The rating popup's view: a close button, a text shown until a star is pressed and one shown
// after, and the stars in order (normally five).

#include <vector>

#include "core/ui/AnimatedView.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Registry;
}

namespace Views {

class RateUsView : public Kalmora::Views::AnimatedView {
public:
    engine::Ref<engine::ui::Button> _closeButton;
    engine::Ref<engine::ui::Label> _beforeEvaluationText;
    engine::Ref<engine::ui::Label> _afterEvaluationText;
    std::vector<engine::Ref<engine::ui::Button>> _stars;

    engine::ui::Button* CloseButton() const { return _closeButton.get(); }
    engine::ui::Label* BeforeEvaluationText() const { return _beforeEvaluationText.get(); }
    engine::ui::Label* AfterEvaluationText() const { return _afterEvaluationText.get(); }
    const std::vector<engine::Ref<engine::ui::Button>>& Stars() const { return _stars; }

    static void Reflect(engine::Registry& registry);
};

}  // namespace Views
