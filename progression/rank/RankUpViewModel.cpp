/*
 * Compares the ranks around the last played level when the popup binds, then either slides the
 * badges or closes straight away. Closing makes a round trip: the model's Close takes its stored
 * callback and calls back into CloseWhenPossible, which closes, waits or just runs the callback.
 * Bind records the badge positions that the slide changes, and Unbind puts them back for the next
 * opening.
 */
#include "progression/rank/RankUpViewModel.h"

#include <utility>

#include "core/data/PlayerData.h"
#include "core/util/EngineExtensions.h"
#include "engine/core/TweenHelpers.h"
#include "engine/data/Registry.h"
#include "progression/rank/RankManager.h"

namespace ViewModels {

void RankUpViewModel::Reflect(engine::Registry& registry) {
    ReflectFields(registry.Component<RankUpViewModel>("ViewModels.RankUpViewModel").Base<Kalmora::Core::ViewModel<>>())
        .Method("MoveRanks", &RankUpViewModel::MoveRanks);
}

void RankUpViewModel::MoveRanks() {
    if (slide_) StopCoroutine(slide_);
    slide_ = StartCoroutine(Slide(SlideDelay));
}

void RankUpViewModel::CloseWhenPossible(std::function<void()> callback) {
    Views::RankUpView* v = View();
    if (!v) return;
    if (v->IsOpeningOrClosing()) {
        // Bind runs while the popup is still opening, when a close would be dropped: wait for the
        // transition to end, so the popup does not stay open (and the game paused) behind it.
        if (pendingClose_) StopCoroutine(pendingClose_);
        pendingClose_ = StartCoroutine(CloseAfterOpening(std::move(callback)));
        return;
    }
    // Outside a transition an open popup closes with the callback; one that is already closed only
    // runs it, so the opener still gets its answer.
    if (v->IsOpened()) {
        Close(std::move(callback));
    } else if (callback) {
        callback();
    }
}

engine::Routine RankUpViewModel::CloseAfterOpening(std::function<void()> callback) {
    // The wait holds its own reference, so it also ends if the view goes away; the state is then
    // judged afresh.
    engine::Ref<Views::RankUpView> view = this->view;
    // A named awaiter: a temporary holding a capturing lambda in the co_await expression is
    // destroyed twice by GCC 12.
    engine::WaitWhile opening{[view] { return view && view->IsOpeningOrClosing(); }};
    co_await opening;
    CloseWhenPossible(std::move(callback));
}

void RankUpViewModel::Bind() {
    Views::RankUpView* v = View();
    if (v->OldRankContainer()) _oldRankPosition = v->OldRankContainer()->transform().localPosition();
    if (v->NewRankContainer()) _newRankPosition = v->NewRankContainer()->transform().localPosition();
    if (v->_closeButton) {
        v->_closeButton->onClick.Add({this, &RankUpViewModel::OnCloseClicked});
        // Stays hidden until the new badge has arrived, when Slide shows it.
        v->_closeButton->gameObject().SetActive(false);
    }
    const Items::RankItem* previous = nullptr;
    const Items::RankItem* next = nullptr;
    auto ranks = Managers::RankManager::Instance();
    // With ranks beginning at 0 and 5, level 5 compares the ranks of 4 and 5 and slides; level 6
    // finds the same rank twice and closes.
    if (ranks && ranks->TryGetRankProgress(Datas::PlayerData::LastPlayedLevel(), previous, next)) {
        Extensions::EngineExtensions::Log(*this, previous->itemName + " to " + next->itemName);
        if (v->OldRankContainer()) v->OldRankContainer()->set_Rank(previous);
        if (v->NewRankContainer()) v->NewRankContainer()->set_Rank(next);
        MoveRanks();
        return;
    }
    Model()->Close();
}

engine::Routine RankUpViewModel::Slide(float delay) {
    co_await engine::WaitForSecondsRealtime{delay};
    Views::RankUpView* v = View();
    if (!v) co_return;
    if (Views::RankView* old = v->OldRankContainer()) {
        engine::tween::LocalMoveX(old->transform(), OldRankExitX, SlideDuration).SetUpdate(true);
    }
    if (Views::RankView* fresh = v->NewRankContainer()) {
        engine::Ref<engine::ui::Button> close = v->_closeButton;
        engine::tween::LocalMoveX(fresh->transform(), 0.0f, SlideDuration).SetUpdate(true).OnComplete([close] {
            if (close) close->gameObject().SetActive(true);
        });
    }
}

void RankUpViewModel::Unbind() {
    Views::RankUpView* v = View();
    // The waiting slide stops first, or it could start new tweens after the reset; each tween is
    // killed before its badge is moved back, or it could overwrite the restored position.
    if (slide_) StopCoroutine(slide_);
    if (v->_closeButton) v->_closeButton->onClick.Remove({this, &RankUpViewModel::OnCloseClicked});
    if (v->OldRankContainer()) {
        engine::tween::Kill(v->OldRankContainer()->transform());
        v->OldRankContainer()->transform().set_localPosition(_oldRankPosition);
    }
    if (v->NewRankContainer()) {
        engine::tween::Kill(v->NewRankContainer()->transform());
        v->NewRankContainer()->transform().set_localPosition(_newRankPosition);
    }
}

void RankUpViewModel::OnCloseClicked() { Model()->Close(); }

}  // namespace ViewModels
