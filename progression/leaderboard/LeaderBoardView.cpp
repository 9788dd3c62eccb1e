/*
 * Registers the leaderboard popup's widget references under string names, on top of what its
 * animated base view registers. There is no behaviour here: the view-model and the model reach the
 * widgets through these members and act on them.
 */
#include "progression/leaderboard/LeaderBoardView.h"

#include "engine/data/Registry.h"

namespace Views {

// A string is the registered name and does not depend on the member's name, so renaming the member
// alone leaves it unchanged.
void LeaderBoardView::Reflect(engine::Registry& registry) {
    registry.Component<LeaderBoardView>("Views.LeaderBoardView")
        .Base<Kalmora::Views::AnimatedView>()
        .Field("leaderBoardList", &LeaderBoardView::leaderBoardList)
        .Field("closeButton", &LeaderBoardView::closeButton)
        .Field("elementsRoot", &LeaderBoardView::elementsRoot)
        .Field("leagueText", &LeaderBoardView::leagueText)
        .Field("rankRewardText", &LeaderBoardView::rankRewardText)
        .Field("rankAdsRewardText", &LeaderBoardView::rankAdsRewardText)
        .Field("leagueImage", &LeaderBoardView::leagueImage)
        .Field("leagueMapInd", &LeaderBoardView::leagueMapInd)
        .Field("leaguesButton", &LeaderBoardView::leaguesButton)
        .Field("rankRewardButton", &LeaderBoardView::rankRewardButton)
        .Field("rankAdRewardButton", &LeaderBoardView::rankAdRewardButton)
        .Field("rankImagesPlayer", &LeaderBoardView::rankImagesPlayer)
        .Field("rankImagesUI", &LeaderBoardView::rankImagesUI)
        .Field("rankIndAnimator", &LeaderBoardView::rankIndAnimator)
        .Field("notification", &LeaderBoardView::notification);
}

}  // namespace Views
