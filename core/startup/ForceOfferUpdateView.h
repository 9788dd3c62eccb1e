#pragma once
// The update popup's view: an animated popup with an update button (opens the game's store
// page) and a close button (hidden when the update is forced).

#include "core/ui/AnimatedView.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Registry;
}

namespace Views {

class ForceOfferUpdateView : public Kalmora::Views::AnimatedView {
public:
    static void Reflect(engine::Registry& registry);

    engine::Ref<engine::ui::Button> updateButton;
    engine::Ref<engine::ui::Button> closeButton;

    const engine::Ref<engine::ui::Button>& UpdateButton() const { return updateButton; }
    const engine::Ref<engine::ui::Button>& CloseButton() const { return closeButton; }
};

}  // namespace Views
