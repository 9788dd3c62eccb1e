#pragma once
// The leaderboard popup's view-model: the league table, the board of simulated opponents around
// the player's row, and the reward buttons.
//
// The board has maxFakePlayer opponent rows whose XP rises from fakePointStart (last place) by 2
// to 6 per place; the player's row takes the place and the XP of the opponent it replaces, so the
// XP column stays ordered. A place beyond the board has no opponent to replace: the player's row
// is then not shown, and nothing reads past the rows or the name list.

#include <map>
#include <string>
#include <vector>

#include "core/data/LeagueItem.h"
#include "core/ui/ViewModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/Template.h"
#include "progression/leaderboard/LeaderBoardItemModel.h"
#include "progression/leaderboard/LeaderBoardModel.h"
#include "progression/leaderboard/LeaderBoardView.h"

namespace engine {
class Registry;
}

namespace ViewModels {

class LeaderBoardViewModel : public Kalmora::Core::ViewModel<Views::LeaderBoardView, Models::LeaderBoardModel> {
public:
    static void Reflect(engine::Registry& registry);

    // Pixels each row moves up per index after sorting.
    static constexpr float RowStep = 175.0f;

    bool playerXpUpDown = false;
    int maxFakePlayer = 10;
    engine::TemplateRef leaderBoardItemElementPrefab;
    engine::TemplateRef leaderBoardItemPlayerPrefab;
    std::map<int, const Items::LeagueItem*> allLeagues;
    std::vector<engine::Ref<Elements::LeaderBoardItemElement>> elements;
    std::vector<engine::Ref<engine::GameObject>> LeagueMapInd;

    // The opponents' first names (filled when the view-model is created).
    const std::vector<std::string>& randNames() const { return randNames_; }

    void Awake() override;

    void OrderBoard();
    void DestroyBoard();
    void ShowWithAnim();
    // After 1 s of game time, the screen manager's leaderboard opener without a callback.
    void OpenLeaderBoard();
    // The player's row on the board; nullptr when there is none.
    Elements::LeaderBoardItemElement* PlayerRow() const { return playerRow_.get(); }

protected:
    void Bind() override;
    void Unbind() override;

private:
    void LoadNames();
    const Items::LeagueItem* CurrentLeague() const;
    void CreateOpponents();
    void InsertPlayer();
    // Rows by place, first place first (ASCENDING) or last; destroyed rows are dropped.
    void SortRows(bool ascending);
    void ArrangeRows();
    void PlaceElementsRoot();
    void OnRankReward(bool init, bool value);
    void OnLocked(bool init, bool value);
    void OnCloseClicked();
    void OnRewardClicked();
    void OnAdRewardClicked();
    engine::Routine OpenLater();

    std::vector<std::string> randNames_;
    engine::Ref<Elements::LeaderBoardItemElement> playerRow_;
};

}  // namespace ViewModels
