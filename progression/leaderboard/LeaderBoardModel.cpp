/*
 * Turns a new XP total into a league, a place on the board and a pending diamond reward, then has
 * the view-model rebuild the rows. SaveLeagueData is the main path: it chooses between promotion,
 * staying and demotion, stores the XP, and lets PlacePlayer derive playerOrder and fakePointStart,
 * which the view-model reads while building rows. Claims end in PayReward, directly or after a
 * rewarded video. isRankReward and Locked report state changes to the view-model, which the model
 * itself reaches through _leaderBoardViewModel, a reference that may be empty.
 */
#include "progression/leaderboard/LeaderBoardModel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/data/PlayerData.h"
#include "core/ui/UIModule.h"
#include "engine/core/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenHelpers.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "progression/leaderboard/LeaderBoardViewModel.h"
#include "progression/results/FlyingIcons.h"
#include "progression/results/RewardedVideo.h"
#include "progression/results/TopBar.h"

namespace Models {

using Datas::PlayerData;

// The order matters: League reads the table through the view-model reference, and Initialize has
// to load leagueKey before it is looked up.
LeaderBoardModel::LeaderBoardModel() {
    if (auto module = Kalmora::Core::UIModule::Instance()) {
        _leaderBoardViewModel = module->Get<ViewModels::LeaderBoardViewModel>();
    }
    Initialize();
    currentLeague = League(leagueKey);
}

// The tests run from low to high, so each needs only its upper bound: 0.45 fails the first two and
// gives 21. A negative share also gives 41.
int LeaderBoardModel::BandStart(float r) {
    if (r <= 0.2f) return 41;
    if (r <= 0.4f) return 31;
    if (r <= 0.6f) return 21;
    if (r <= 0.8f) return 11;
    if (r <= 1.0f) return 1;
    return 0;
}

// Null means either that the key is absent or that there is no view-model to ask.
const Items::LeagueItem* LeaderBoardModel::League(int key) const {
    ViewModels::LeaderBoardViewModel* vm = _leaderBoardViewModel.get();
    if (!vm) return nullptr;
    auto it = vm->allLeagues.find(key);
    return it == vm->allLeagues.end() ? nullptr : it->second;
}

// League keys are taken to be consecutive. Without a view-model the answer is true for any key.
bool LeaderBoardModel::IsLastLeague(int key) const { return League(key + 1) == nullptr; }

// The argument is the new total, not a gain, so the all-time figure moves by its difference from
// the stored value: stored 30, all-time 200 and a new total of 15 give 185.
void LeaderBoardModel::SaveLeagueData(int xp) {
    ViewModels::LeaderBoardViewModel* vm = _leaderBoardViewModel.get();
    playerCurrentXp = PlayerData::CurrentXp();
    // The stored all-time figure never goes below zero; the one shown here follows it.
    playerAllTimeXp = std::max(0, playerAllTimeXp + xp - playerCurrentXp);
    // The player's arrow follows this flag; an unchanged total gives false and so the down arrow.
    if (vm) vm->playerXpUpDown = xp > playerCurrentXp;

    currentLeague = League(leagueKey);
    if (!currentLeague) {
        // Without a league table there is no threshold to measure against: keep the XP and leave
        // the league as it is.
        engine::log::Warning("[LeaderBoardModel]: no league " + std::to_string(leagueKey) +
                             " in the league table; the XP is kept without a league change.");
        playerCurrentXp = xp < 0 ? 0 : xp;
        PlayerData::SetCurrentXp(playerCurrentXp);
        PlayerData::SetAllTimeXp(playerAllTimeXp);
        return;
    }
    const int threshold = currentLeague->leagueTresholdXp;
    if (xp >= threshold) {
        ApplyPromotion(xp, threshold);
    } else if (xp >= 0) {
        const std::string reward = std::to_string(PlayerData::RankRewardData());
        ShowRewardTexts(reward, reward);
        playerCurrentXp = xp;
    } else {
        ApplyDemotion(xp);
    }
    // leagueKey and playerCurrentXp are final from here on, so the map, the stored values and the
    // place agree.
    UpdateLeaguesMap();
    PlayerData::SetCurrentXp(playerCurrentXp);
    PlayerData::SetAllTimeXp(playerAllTimeXp);
    // Has to precede OrderBoard, which uses the place and the opponents' starting XP set here.
    PlacePlayer();
    if (vm) {
        // OrderBoard creates opponents only while the row list is empty, so the old board has to
        // go first.
        vm->DestroyBoard();
        vm->OrderBoard();
    }
}

// With threshold 100, league order 2 and 130 XP, the player moves up one league with 30 XP and the
// pending reward grows by 3. currentLeague keeps pointing to the league just left until
// PlacePlayer looks it up again.
void LeaderBoardModel::ApplyPromotion(int xp, int threshold) {
    if (IsLastLeague(leagueKey)) {
        // The last league has no league above it: the player stays, at the top of it.
        playerCurrentXp = threshold;
        const std::string reward = std::to_string(PlayerData::RankRewardData());
        ShowRewardTexts(reward, reward);
        return;
    }
    const int leftOrder = currentLeague->leagueOrder;
    PlayerData::SetLeagueData(PlayerData::LeagueData() + 1);
    leagueKey = PlayerData::LeagueData();
    playerCurrentXp = xp - threshold;
    ViewModels::LeaderBoardViewModel* vm = _leaderBoardViewModel.get();
    if (vm && vm->View() && vm->View()->notification) vm->View()->notification->SetActive(true);
    Progression::TopBar::SetDiamond(PlayerData::Diamond());
    PlayerData::SetRankRewardData(PlayerData::RankRewardData() + leftOrder + 1);
    const std::string reward = engine::text::Concat({"+", std::to_string(PlayerData::RankRewardData())});
    ShowRewardTexts(reward, reward);
    // Set after the pending reward and its texts, because OnRankReward reacts by enabling the
    // claim buttons.
    isRankReward.set_Value(true);
}

// Expects a negative XP, which is taken off the lower league's threshold: -10 against a threshold
// of 100 leaves 90.
void LeaderBoardModel::ApplyDemotion(int xp) {
    const int reward = PlayerData::RankRewardData();
    ShowRewardTexts(std::to_string(reward), std::to_string(2 * reward));
    if (leagueKey <= 0 || !League(leagueKey - 1)) {
        playerCurrentXp = 0;
        return;
    }
    PlayerData::SetLeagueData(PlayerData::LeagueData() - 1);
    leagueKey = PlayerData::LeagueData();
    // Looked up before the XP is computed, which needs the threshold of the league moved into.
    currentLeague = League(leagueKey);
    playerCurrentXp = xp + (currentLeague ? currentLeague->leagueTresholdXp : 0);
}

// leagueKey doubles as the index into the map's markers; a key outside the list leaves the map as
// it was.
void LeaderBoardModel::UpdateLeaguesMap() {
    ViewModels::LeaderBoardViewModel* vm = _leaderBoardViewModel.get();
    if (!vm || vm->LeagueMapInd.empty() || leagueKey < 0 ||
        leagueKey >= static_cast<int>(vm->LeagueMapInd.size())) {
        return;
    }
    for (const auto& marker : vm->LeagueMapInd) {
        if (!marker) continue;
        if (auto* button = marker->GetComponent<engine::ui::Button>()) button->set_interactable(false);
    }
    engine::GameObject* current = vm->LeagueMapInd[static_cast<std::size_t>(leagueKey)].get();
    if (!current) return;
    if (auto* button = current->GetComponent<engine::ui::Button>()) button->set_interactable(true);
    Views::LeaderBoardView* view = vm->View();
    if (!view || !view->leagueMapInd) return;
    view->leagueMapInd->SetParent(&current->transform(), false);
    // The marker keeps its local offset when it changes parent, so it is zeroed to sit on the
    // current league.
    view->leagueMapInd->set_localPosition(engine::Vector3{});
    SetAnimState(*view->leagueMapInd, true, true, 1.2f);
}

// 45 XP of a threshold of 100 give the band start 21 and a random place from 21 to 30. A share
// above 1 gives 0, which keeps the previous place.
void LeaderBoardModel::PlacePlayer() {
    currentLeague = League(leagueKey);
    const int threshold = currentLeague ? currentLeague->leagueTresholdXp : 0;
    // A league without a threshold counts as reached: the player stands in the first band.
    const float r = threshold > 0 ? static_cast<float>(playerCurrentXp) / static_cast<float>(threshold) : 1.0f;
    const int first = BandStart(r);
    if (first > 0) {
        playerOrder = engine::Random::Range(first, first + 10);
        orderStartPoint = first;
    }
    ViewModels::LeaderBoardViewModel* vm = _leaderBoardViewModel.get();
    const int rows = vm ? vm->maxFakePlayer : 0;
    // Multiplying before the integer division keeps the fraction: place 20 of 50 rows with 500
    // all-time XP gives 200, while 20 / 50 alone would be 0.
    fakePointStart = rows > 0 ? playerOrder * playerAllTimeXp / rows : 0;
}

void LeaderBoardModel::ShowRewardTexts(const std::string& plain, const std::string& video) {
    ViewModels::LeaderBoardViewModel* vm = _leaderBoardViewModel.get();
    Views::LeaderBoardView* view = vm ? vm->View() : nullptr;
    if (!view) return;
    if (view->rankRewardText) view->rankRewardText->set_text(plain);
    if (view->rankAdsRewardText) view->rankAdsRewardText->set_text(video);
}

void LeaderBoardModel::Initialize() {
    playerCurrentXp = PlayerData::CurrentXp();
    playerAllTimeXp = PlayerData::AllTimeXp();
    leagueKey = PlayerData::LeagueData();
}

void LeaderBoardModel::TakeRankReward() {
    PayReward(PlayerData::RankRewardData(), false);
}

void LeaderBoardModel::TakeRankRewardWithAd() {
    Locked.set_Value(true);
    // The callbacks hold the view-model and look the model up when they run, instead of capturing
    // this, so a late answer does nothing if either is no longer there.
    engine::Ref<ViewModels::LeaderBoardViewModel> owner = _leaderBoardViewModel;
    Progression::RewardedVideo::Show("LeaderBoardRewardVideo", [owner] {
        if (owner && owner->Model()) owner->Model()->RankRewardVideoSucceeded();
    }, [owner] {
        if (owner && owner->Model()) owner->Model()->RankRewardVideoFailed();
    });
}

// The amount is read when the video succeeds, not at the click: 3 pending diamonds pay 6.
void LeaderBoardModel::RankRewardVideoSucceeded() {
    Locked.set_Value(false);
    PayReward(2 * PlayerData::RankRewardData(), true);
}

void LeaderBoardModel::RankRewardVideoFailed() { Locked.set_Value(false); }

void LeaderBoardModel::PayReward(int diamonds, bool byVideo) {
    // The pending reward is zeroed with the payment, so a second report of the same claim (the
    // video's close after its success) finds nothing left to pay.
    PlayerData::SetDiamond(PlayerData::Diamond() + diamonds);
    PlayerData::SetRankRewardData(0);
    // Ends the endless pulse that OnRankReward started on the video button; setting isRankReward
    // to false only disables the buttons.
    engine::tween::KillAll();
    ShowRewardTexts("0", "0");
    isRankReward.set_Value(false);
    if (ViewModels::LeaderBoardViewModel* vm = _leaderBoardViewModel.get(); vm && vm->View()) {
        Views::LeaderBoardView* v = vm->View();
        Progression::FlyingIcons::Launch(byVideo ? v->rankAdRewardButton.get() : v->rankRewardButton.get(), 10,
                                         Progression::FlyingIcons::Kind::diamond);
    }
    // Read again after the payment, so the bar shows the new balance.
    Progression::TopBar::SetDiamond(PlayerData::Diamond());
    Progression::TopBar::SlideMoneyIn();
}

void LeaderBoardModel::Close() {
    ViewModels::LeaderBoardViewModel* vm = _leaderBoardViewModel.get();
    if (!vm) return;
    // CloseAction is emptied as it is handed over, so a second close passes on an empty action.
    vm->Close(std::exchange(CloseAction, nullptr));
}

void LeaderBoardModel::SetAnimState(engine::Transform& target, bool highlighted, bool animated, float targetScale) {
    engine::Ref<engine::Transform> ref(&target);
    if (highlighted) {
        target.gameObject().SetActive(true);
        // A target that is already tweening is only set back to scale 1, so repeated calls do not
        // stack pulses on it.
        if (!animated || engine::tween::IsTweening(target)) {
            target.set_localScale(engine::Vector3{1.0f, 1.0f, 1.0f});
            return;
        }
        // The endless pulse starts only once the scale-in has reached 1, so it swings between 1
        // and targetScale. The callback goes through the reference because the target may be gone
        // by then.
        engine::tween::Scale(target, 1.0f, 0.25f).SetEase(engine::Ease::OutBack).OnComplete([ref, targetScale] {
            if (engine::Transform* t = ref.get()) {
                engine::tween::Scale(*t, targetScale, 0.5f)
                    .SetLoops(-1, engine::LoopType::Yoyo)
                    .SetEase(engine::Ease::InOutSine);
            }
        });
        return;
    }
    // The object is deactivated on completion, since hiding it at once would cut the shrinking
    // short.
    engine::tween::Scale(target, 0.0f, 0.25f).SetEase(engine::Ease::InBack).OnComplete([ref] {
        if (engine::Transform* t = ref.get()) t->gameObject().SetActive(false);
    });
}

}  // namespace Models
