#pragma once
// The rank-up popup's widgets: the old and the new badge and the close button.

#include "core/ui/AnimatedView.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "progression/rank/RankView.h"

namespace engine {
class Registry;
}

namespace Views {

class RankUpView : public Kalmora::Views::AnimatedView {
public:
    static void Reflect(engine::Registry& registry);

    engine::Ref<engine::ui::Button> _closeButton;
    engine::Ref<RankView> _oldRankContainer;
    engine::Ref<RankView> _newRankContainer;

    engine::ui::Button* CloseButton() const { return _closeButton.get(); }
    RankView* OldRankContainer() const { return _oldRankContainer.get(); }
    RankView* NewRankContainer() const { return _newRankContainer.get(); }
};

}  // namespace Views
