#pragma once
// One dot of a page indicator (the shop's carousel): the highlight object shows while the dot's
// page is the current one.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Elements {

class PageIndicatorElement : public engine::Component {
public:
    // The highlighted dot.
    engine::Ref<engine::GameObject> indicator;

    // indicator active = STATE (nothing without one).
    void SetState(bool state);
};

}  // namespace Elements
