/*
 * Registers the close button and both badges by name on top of AnimatedView; each badge is a
 * RankView of its own.
 */
#include "progression/rank/RankUpView.h"

#include "engine/data/Registry.h"

namespace Views {

void RankUpView::Reflect(engine::Registry& registry) {
    registry.Component<RankUpView>("Views.RankUpView")
        .Base<Kalmora::Views::AnimatedView>()
        .Field("_closeButton", &RankUpView::_closeButton)
        .Field("_oldRankContainer", &RankUpView::_oldRankContainer)
        .Field("_newRankContainer", &RankUpView::_newRankContainer);
}

}  // namespace Views
