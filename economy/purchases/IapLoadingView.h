#pragma once
// The purchase overlay's view: covers the screen while a purchase runs.

#include "core/ui/AnimatedView.h"

namespace engine {
class Registry;
}

namespace Views {

class IapLoadingView : public Kalmora::Views::AnimatedView {
public:
    // Registers "Views.IapLoadingView".
    static void Reflect(engine::Registry& registry);
};

}  // namespace Views
