/*
 * Builds the board's rows and connects the popup's buttons to the model. OrderBoard is the centre:
 * it creates simulated opponents when there are none, swaps one for the player's row, sorts and
 * positions the rows, and shifts their root according to the player's place. It relies on
 * playerOrder and fakePointStart, which the model sets beforehand, and on DestroyBoard having
 * emptied the row list if a fresh board is wanted. Clicks go to the model, whose isRankReward and
 * Locked subjects come back as button states and a screen blocker.
 */
#include "progression/leaderboard/LeaderBoardViewModel.h"

#include <algorithm>
#include <string>

#include "core/flow/UIManager.h"
#include "core/media/LocalizationManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenHelpers.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiTweens.h"
#include "progression/leaderboard/LeaderBoardNames.h"

namespace ViewModels {

void LeaderBoardViewModel::Reflect(engine::Registry& registry) {
    ReflectFields(
        registry.Component<LeaderBoardViewModel>("ViewModels.LeaderBoardViewModel").Base<Kalmora::Core::ViewModel<>>())
        .Field("playerXpUpDown", &LeaderBoardViewModel::playerXpUpDown)
        .Field("maxFakePlayer", &LeaderBoardViewModel::maxFakePlayer)
        .Field("leaderBoardItemElementPrefab", &LeaderBoardViewModel::leaderBoardItemElementPrefab)
        .Field("leaderBoardItemPlayerPrefab", &LeaderBoardViewModel::leaderBoardItemPlayerPrefab)
        .Field("allLeagues", &LeaderBoardViewModel::allLeagues)
        .Field("LeagueMapInd", &LeaderBoardViewModel::LeagueMapInd)
        .Method("OrderBoard", &LeaderBoardViewModel::OrderBoard)
        .Method("DestroyBoard", &LeaderBoardViewModel::DestroyBoard)
        .Method("ShowWithAnim", &LeaderBoardViewModel::ShowWithAnim)
        .Method("OpenLeaderBoard", &LeaderBoardViewModel::OpenLeaderBoard);
}

void LeaderBoardViewModel::Awake() { LoadNames(); }

// The list is cleared first, so a failed load leaves it empty rather than stale. Rows are still
// created without names and keep the text of their template.
void LeaderBoardViewModel::LoadNames() {
    randNames_.clear();
    if (const auto* names = engine::Assets::Load<Datas::LeaderBoardNames>(Datas::LeaderBoardNames::AssetPath)) {
        randNames_ = names->names;
    }
    if (randNames_.empty()) {
        Extensions::EngineExtensions::LogError(*this, "The opponents' name list is missing or empty.");
    }
}

// The model's leagueKey decides; a key that is not in the table gives null, which makes OrderBoard
// leave out the player's row.
const Items::LeagueItem* LeaderBoardViewModel::CurrentLeague() const {
    Models::LeaderBoardModel* m = Model();
    if (!m) return nullptr;
    auto it = allLeagues.find(m->leagueKey);
    return it == allLeagues.end() ? nullptr : it->second;
}

void LeaderBoardViewModel::OrderBoard() {
    Models::LeaderBoardModel* m = Model();
    if (!m) return;
    m->currentLeague = CurrentLeague();
    // Existing rows are kept, so new opponents appear only after DestroyBoard.
    if (elements.empty()) CreateOpponents();
    // InsertPlayer reads currentLeague without a check of its own, so this condition has to hold
    // before it is called.
    if (m->currentLeague && !elements.empty()) InsertPlayer();
    ArrangeRows();
    PlaceElementsRoot();
    if (Views::LeaderBoardView* v = View(); v && v->leaguesButton) {
        m->SetAnimState(v->leaguesButton->transform(), true, true, 1.05f);
    }
}

void LeaderBoardViewModel::CreateOpponents() {
    Models::LeaderBoardModel* m = Model();
    Views::LeaderBoardView* v = View();
    const engine::Template* opponent = leaderBoardItemElementPrefab.get();
    if (!v || !opponent) {
        Extensions::EngineExtensions::LogError(*this, "The board has no row template or no view.");
        return;
    }
    int xp = m->fakePointStart;
    // Rows are made from the last place upwards while the XP grows by 2 to 6 a row, so better
    // places have more XP. With 50 rows the first gets place 50 and fakePointStart, the next place
    // 49 and a little more.
    for (int i = 0; i < maxFakePlayer; ++i) {
        engine::GameObject* go = engine::Instantiate(*opponent, v->elementsRoot.get());
        auto* row = go ? go->GetComponent<Elements::LeaderBoardItemElement>() : nullptr;
        if (!row) {
            Extensions::EngineExtensions::LogError(*this, "The row template has no board row.");
            // The object is not in elements yet, so DestroyBoard could not remove it later.
            if (go) engine::Destroy(*go);
            return;
        }
        if (!randNames_.empty()) {
            // Each pick is independent of the others, so a name can occur more than once on a
            // board.
            const int pick = engine::Random::Range(0, static_cast<int>(randNames_.size()));
            row->set_LeaderBoardItemName(randNames_[static_cast<std::size_t>(pick)]);
        }
        row->leagueItem = m->currentLeague;
        row->set_LeaderBoardPosId(maxFakePlayer - i);
        row->set_XpPoint(std::to_string(xp));
        if (auto* order = row->LeaderBoardOrder()) order->set_text(std::to_string(row->LeaderBoardPosId()) + ".");
        // Opponents get an up or a down arrow with equal chance; it does not depend on their XP.
        row->ShowArrow(engine::Random::Range(0, 2) == 0);
        elements.emplace_back(row);
        xp += engine::Random::Range(2, 7);
    }
    // Ascending order puts place n at index n - 1, which InsertPlayer relies on to find the
    // opponent to replace.
    SortRows(true);
}

void LeaderBoardViewModel::InsertPlayer() {
    Models::LeaderBoardModel* m = Model();
    Views::LeaderBoardView* v = View();
    const int place = m->playerOrder;
    // The player's place can lie beyond the board's rows (places go down to 50): then there is no
    // opponent to replace and the player's row is left out rather than read past the rows.
    if (place < 1 || place > static_cast<int>(elements.size())) return;
    // Place 12, for example, is the row at index 11.
    Elements::LeaderBoardItemElement* replaced = elements[static_cast<std::size_t>(place - 1)].get();
    const engine::Template* player = leaderBoardItemPlayerPrefab.get();
    if (!replaced || !player || !v) return;
    engine::GameObject* go = engine::Instantiate(*player, v->elementsRoot.get());
    auto* row = go ? go->GetComponent<Elements::LeaderBoardItemElement>() : nullptr;
    if (!row) {
        Extensions::EngineExtensions::LogError(*this, "The player's row template has no board row.");
        if (go) engine::Destroy(*go);
        return;
    }
    row->leagueItem = m->currentLeague;
    row->set_LeaderBoardPosId(place);
    if (auto* order = row->LeaderBoardOrder()) order->set_text(std::to_string(place) + ".");
    if (v->leagueImage) v->leagueImage->sprite = m->currentLeague->leagueImage;
    if (v->leagueText) {
        auto localization = Managers::LocalizationManager::Instance();
        v->leagueText->set_text(localization ? localization->GetLocalizationString(m->currentLeague->leagueName)
                                             : m->currentLeague->leagueName);
    }
    row->ShowArrow(playerXpUpDown);
    // The player's row takes over the replaced opponent's XP text, which keeps the column in
    // order. It has to be read before that row is destroyed.
    row->set_XpPoint(replaced->XpPoint());
    elements.erase(elements.begin() + (place - 1));
    engine::Destroy(replaced->gameObject());
    // The new row goes to the end, out of place order, until ArrangeRows sorts the list again.
    elements.emplace_back(row);
    playerRow_ = engine::Ref<Elements::LeaderBoardItemElement>(row);
}

void LeaderBoardViewModel::SortRows(bool ascending) {
    // Empty references have to go before sorting, because the comparison dereferences both rows.
    std::erase_if(elements, [](const auto& row) { return !row; });
    std::stable_sort(elements.begin(), elements.end(), [ascending](const auto& a, const auto& b) {
        return ascending ? a->LeaderBoardPosId() < b->LeaderBoardPosId() : a->LeaderBoardPosId() > b->LeaderBoardPosId();
    });
}

void LeaderBoardViewModel::ArrangeRows() {
    // Last place first, so the layout lists the board from the bottom up.
    SortRows(false);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        engine::Transform& t = elements[i]->transform();
        // Moving each row to the end in turn makes the sibling order match the order of elements.
        t.SetAsLastSibling();
        engine::Vector3 p = t.localPosition();
        // The offset is added to the row's current position instead of replacing it: index 0 stays
        // and index 3 moves by three times RowStep.
        p.y += RowStep * static_cast<float>(i);
        t.set_localPosition(p);
    }
}

// Both branches amount to spacing times (place - 25), less half a spacing. With spacing 10, place
// 12 gives -130 - 5 = -135 and place 30 gives 50 - 5 = 45. Without a layout group the spacing is 0
// and the root goes to the origin.
void LeaderBoardViewModel::PlaceElementsRoot() {
    Views::LeaderBoardView* v = View();
    if (!v || !v->elementsRoot) return;
    const auto* layout = v->elementsRoot->gameObject().GetComponent<engine::ui::VerticalLayoutGroup>();
    const float s = layout ? layout->spacing : 0.0f;
    const int p = Model()->playerOrder;
    float y = p < 25 ? -s * static_cast<float>(25 - p) : s * static_cast<float>(p - 25);
    y -= 0.5f * s;
    v->elementsRoot->set_localPosition(engine::Vector3{0.0f, y, 0.0f});
}

// Clearing the list is also what lets the next OrderBoard create new opponents.
void LeaderBoardViewModel::DestroyBoard() {
    for (const auto& row : elements) {
        if (row) engine::Destroy(row->gameObject());
    }
    elements.clear();
    playerRow_ = {};
}

// The fades start together but last longer row by row: 0.1, 0.6, 1.1 seconds and so on. After
// ArrangeRows the list begins with the last place, so the board appears from there towards the
// first.
void LeaderBoardViewModel::ShowWithAnim() {
    float duration = 0.1f;
    for (const auto& row : elements) {
        if (!row) continue;
        if (auto* group = row->gameObject().GetComponent<engine::ui::CanvasGroup>()) {
            engine::tween::Fade(*group, 1.0f, duration);
        }
        duration += 0.5f;
    }
}

void LeaderBoardViewModel::OpenLeaderBoard() { StartCoroutine(OpenLater()); }

engine::Routine LeaderBoardViewModel::OpenLater() {
    co_await engine::WaitForSeconds{1.0f};
    // Looked up after the wait, so the manager is the one present when the popup opens.
    if (auto ui = Managers::UIManager::Instance()) ui->ShowLeaderBoard({});
}

void LeaderBoardViewModel::Bind() {
    Views::LeaderBoardView* v = View();
    Models::LeaderBoardModel* m = Model();
    if (v->closeButton) {
        v->closeButton->onClick.Add({this, &LeaderBoardViewModel::OnCloseClicked});
        v->closeButton->gameObject().SetActive(true);
    }
    m->isRankReward.Subscribe({this, &LeaderBoardViewModel::OnRankReward});
    if (v->rankRewardButton) v->rankRewardButton->onClick.Add({this, &LeaderBoardViewModel::OnRewardClicked});
    if (v->rankAdRewardButton) v->rankAdRewardButton->onClick.Add({this, &LeaderBoardViewModel::OnAdRewardClicked});
    m->Locked.Subscribe({this, &LeaderBoardViewModel::OnLocked});
}

// Mirrors Bind with the same pairs of object and method; a handler added there needs its removal
// here.
void LeaderBoardViewModel::Unbind() {
    Views::LeaderBoardView* v = View();
    Models::LeaderBoardModel* m = Model();
    if (v->closeButton) v->closeButton->onClick.Remove({this, &LeaderBoardViewModel::OnCloseClicked});
    m->isRankReward.Unsubscribe({this, &LeaderBoardViewModel::OnRankReward});
    if (v->rankRewardButton) v->rankRewardButton->onClick.Remove({this, &LeaderBoardViewModel::OnRewardClicked});
    if (v->rankAdRewardButton) v->rankAdRewardButton->onClick.Remove({this, &LeaderBoardViewModel::OnAdRewardClicked});
    m->Locked.Unsubscribe({this, &LeaderBoardViewModel::OnLocked});
}

void LeaderBoardViewModel::OnRankReward(bool /*init*/, bool value) {
    Views::LeaderBoardView* v = View();
    if (!v) return;
    if (v->rankRewardButton) v->rankRewardButton->set_interactable(value);
    engine::ui::Button* video = v->rankAdRewardButton.get();
    if (!video) return;
    video->set_interactable(value);
    // Only a pending reward starts the pulses below. They loop without end, so they run until a
    // KillAll, either in PayReward or on closing.
    if (!value) return;
    engine::ui::Graphic* graphic = video->targetGraphic.get();
    if (graphic) {
        // The tween runs from the current colour, so grey is set first to give the swing between
        // grey and white.
        graphic->color = engine::Color{0.75f, 0.75f, 0.75f, 1.0f};
        engine::tween::ColorTo(*graphic, engine::Color::white, 0.5f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine)
            .SetUpdate(true);
    }
    engine::tween::Scale(video->transform(), 0.9f, 0.5f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine)
        .SetUpdate(true);
}

// Blocks the screen while a rewarded video is pending, so no second claim can be clicked
// meanwhile.
void LeaderBoardViewModel::OnLocked(bool /*init*/, bool value) {
    if (Views::LeaderBoardView* v = View()) v->ToggleScreenBlocker(value);
}

void LeaderBoardViewModel::OnCloseClicked() {
    // Running fades are stopped first, as they would otherwise raise the alpha again after it is
    // set to 0 below.
    engine::tween::KillAll();
    for (const auto& row : elements) {
        if (!row) continue;
        // Leaves the rows transparent, so the next ShowWithAnim has something to fade in.
        if (auto* group = row->gameObject().GetComponent<engine::ui::CanvasGroup>()) group->set_alpha(0.0f);
    }
    if (Models::LeaderBoardModel* m = Model()) m->Close();
}

void LeaderBoardViewModel::OnAdRewardClicked() {
    if (Models::LeaderBoardModel* m = Model()) m->TakeRankRewardWithAd();
}

void LeaderBoardViewModel::OnRewardClicked() {
    if (Models::LeaderBoardModel* m = Model()) m->TakeRankReward();
}

}  // namespace ViewModels
