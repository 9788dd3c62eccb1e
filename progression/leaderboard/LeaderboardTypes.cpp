/*
 * Registers the leaderboard's types with the registry passed in, one Reflect call per type, going
 * from the names and the row's model and element to the popup's view and the view-model that holds
 * rows.
 */
#include "progression/leaderboard/LeaderboardTypes.h"

#include "engine/data/Registry.h"
#include "progression/leaderboard/LeaderBoardItemModel.h"
#include "progression/leaderboard/LeaderBoardNames.h"
#include "progression/leaderboard/LeaderBoardView.h"
#include "progression/leaderboard/LeaderBoardViewModel.h"

namespace Registration {

void RegisterLeaderboardTypes(engine::Registry& registry) {
    Datas::LeaderBoardNames::Reflect(registry);
    Models::LeaderBoardItemModel::Reflect(registry);
    Elements::LeaderBoardItemElement::Reflect(registry);
    Views::LeaderBoardView::Reflect(registry);
    ViewModels::LeaderBoardViewModel::Reflect(registry);
}

}  // namespace Registration
