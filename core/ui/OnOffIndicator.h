#pragma once
// A two-state indicator of the level map (pins, box icons): one picture for "not passed" and one
// for "passed"; with an overlay set, the passed state also greys the picture out and shows the
// overlay. The level text is filled by the owner.

#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"

namespace Elements {

class OnOffIndicator : public engine::Component {
public:
    // true: passed (done).
    bool state = false;
    engine::Ref<engine::ui::Image> image;
    // Named sprites for state false / true.
    std::string notPassed;
    std::string passed;
    // Overlay shown in the passed state; optional.
    engine::Ref<engine::ui::Image> targetDeadState;
    engine::Ref<engine::ui::Label> levelInfo;

    bool State() const { return state; }
    // Stores the state and redraws.
    void set_State(bool value);
    const std::string& Passed() const { return passed; }
    void set_Passed(std::string sprite) { passed = std::move(sprite); }
    const std::string& NotPassed() const { return notPassed; }
    void set_NotPassed(std::string sprite) { notPassed = std::move(sprite); }

    // Redraws at creation.
    void Awake() override;

private:
    // The picture by state; only with the overlay set: the picture tinted grey at half opacity
    // when passed (opaque white otherwise) and the overlay active exactly when passed.
    void Redraw();
};

}  // namespace Elements
