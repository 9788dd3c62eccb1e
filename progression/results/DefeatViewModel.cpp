/*
 * Runs the defeat popup's countdown, which drains the heart and ends in a retry unless a continue
 * video was requested or watched. Bind resets the state, subscribes to the model and enables the
 * component; Unbind undoes this, so Update works only while the popup is bound. Button clicks go
 * to the model, whose Locked and CanWatchAd values come back as the screen blocker and the
 * continue button's state. A missing video or a paused or unfocused application holds the
 * countdown.
 */
#include "progression/results/DefeatViewModel.h"

#include "core/flow/GameManager.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenHelpers.h"
#include "engine/data/Registry.h"
#include "engine/ui/UiTweens.h"

namespace ViewModels {

namespace {

const engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const engine::Color kPulseGrey{0.75f, 0.75f, 0.75f, 1.0f};
const engine::Color kIdleGrey{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

void DefeatViewModel::Reflect(engine::Registry& registry) {
    ReflectFields(registry.Component<DefeatViewModel>("ViewModels.DefeatViewModel").Base<Kalmora::Core::ViewModel<>>());
}

void DefeatViewModel::Awake() { set_enabled(false); }

void DefeatViewModel::Bind() {
    Views::DefeatView* v = View();
    Models::DefeatModel* m = Model();
    // Made before the subscriptions, because OnCanWatchAd reads both the countdown and
    // blockedByAdState.
    countdown.emplace(m->duration);
    blockedByAdState = false;
    pauseHold_ = false;
    focusHold_ = false;
    // Left set from an earlier opening, it would keep the expired countdown from retrying.
    m->rewardShow = false;
    if (v->HeartIndicator()) v->HeartIndicator()->set_fillAmount(1.0f);
    if (v->RetryButton()) {
        v->RetryButton()->set_interactable(true);
        v->RetryButton()->onClick.Add({this, &DefeatViewModel::OnRetryClicked});
    }
    if (v->ContinueAdButton()) v->ContinueAdButton()->onClick.Add({this, &DefeatViewModel::OnContinueClicked});
    m->Locked.Subscribe({this, &DefeatViewModel::OnLocked});
    // The opener may not have asked for the ad state: the popup follows the ad facade while it
    // is up either way, so a video that becomes ready releases the held countdown.
    m->FollowAdState();
    m->CanWatchAd.Subscribe({this, &DefeatViewModel::OnCanWatchAd});
    if (v->BulletText()) {
        auto game = Managers::GameManager::Instance();
        v->BulletText()->SetActive(game && Managers::HasFlag(game->EndControl, Managers::EndControl::Clip));
    }
    set_enabled(true);
    PrepareRetryButton();
}

void DefeatViewModel::Unbind() {
    Views::DefeatView* v = View();
    Models::DefeatModel* m = Model();
    set_enabled(false);
    if (v->RetryButton()) v->RetryButton()->onClick.Remove({this, &DefeatViewModel::OnRetryClicked});
    if (v->ContinueAdButton()) v->ContinueAdButton()->onClick.Remove({this, &DefeatViewModel::OnContinueClicked});
    m->Locked.Unsubscribe({this, &DefeatViewModel::OnLocked});
    m->CanWatchAd.Unsubscribe({this, &DefeatViewModel::OnCanWatchAd});
    // Keeps a retry button still waiting to appear from showing after the popup has gone.
    if (retryRoutine_) StopCoroutine(retryRoutine_);
}

void DefeatViewModel::Update() {
    Views::DefeatView* v = View();
    Models::DefeatModel* m = Model();
    if (!v || !m || !countdown) return;
    if (v->HeartIndicator()) {
        // With 4 of 10 seconds left the heart is filled to 0.4.
        v->HeartIndicator()->set_fillAmount(static_cast<float>(countdown->RemainingSeconds() / m->duration));
    }
    engine::ui::Button* next = v->ContinueAdButton();
    // The retry closes only after a delay, so switching the button off makes this condition fail
    // in the next frames and Retry runs once. Without a ready video the button is already off.
    if (countdown->Finished() && next && next->interactable() && !m->AdSuccess && !m->rewardShow) {
        next->set_interactable(false);
        m->Retry();
    }
}

void DefeatViewModel::OnApplicationPause(bool paused) {
    if (paused != pauseHold_) HoldForApplication(pauseHold_ = paused);
}

void DefeatViewModel::OnApplicationFocus(bool focused) {
    // focusHold_ is the opposite of the focus, so equal values mean a change: losing focus brings
    // false against false and holds, gaining it brings true against true and releases; a repeat
    // differs and is ignored.
    if (focused == focusHold_) HoldForApplication(focusHold_ = !focused);
}

void DefeatViewModel::HoldForApplication(bool hold) {
    Views::DefeatView* v = View();
    if (!countdown || !v || !v->IsActive()) return;
    countdown->SetBlockState(hold);
}

void DefeatViewModel::OnLocked(bool /*init*/, bool value) {
    if (Views::DefeatView* v = View()) v->ToggleScreenBlocker(value);
}

// Judged by the button's scale tween alone; the colour tween starts and stops with it.
bool DefeatViewModel::Pulsing() const {
    Views::DefeatView* v = View();
    return v && v->ContinueAdButton() && engine::tween::IsTweening(v->ContinueAdButton()->transform());
}

// The caller must have checked that the continue button exists.
void DefeatViewModel::StopPulse(const engine::Color& colour) {
    engine::ui::Button* button = View()->ContinueAdButton();
    if (engine::ui::Graphic* graphic = button->targetGraphic.get()) {
        graphic->color = colour;
        engine::tween::Kill(*graphic);
    }
    button->transform().set_localScale(engine::Vector3{1.0f, 1.0f, 1.0f});
    engine::tween::Kill(button->transform());
}

void DefeatViewModel::StartPulse() {
    engine::ui::Button* button = View()->ContinueAdButton();
    if (engine::ui::Graphic* graphic = button->targetGraphic.get()) {
        graphic->color = kPulseGrey;
        // Half a second each way, repeated until killed: grey to green and back, with the scale
        // going between 1 and 1.1 in step.
        engine::tween::ColorTo(*graphic, kGreen, 0.5f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine)
            .SetUpdate(true);
    }
    button->transform().set_localScale(engine::Vector3{1.0f, 1.0f, 1.0f});
    engine::tween::Scale(button->transform(), 1.1f, 0.5f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine)
        .SetUpdate(true);
}

void DefeatViewModel::OnCanWatchAd(bool /*init*/, bool value) {
    engine::ui::Button* button = View()->ContinueAdButton();
    if (button) button->set_interactable(value);
    if (!countdown) return;
    // blockedByAdState pairs each block with one release: of the values false, false, true the
    // second has no effect on the countdown.
    if (!value && !blockedByAdState) {
        // No video to offer: the countdown stands still until one is ready.
        countdown->SetBlockState(true);
        blockedByAdState = true;
        if (button && Pulsing()) StopPulse(kIdleGrey);
    } else if (value && blockedByAdState) {
        countdown->SetBlockState(false);
        blockedByAdState = false;
        if (!button) return;
        // Any pulse still running is ended first, so tweens do not pile up on the button.
        if (Pulsing()) StopPulse(kGreen);
        StartPulse();
    }
}

void DefeatViewModel::PrepareRetryButton() {
    engine::ui::Button* retry = View()->RetryButton();
    if (!retry) return;
    engine::tween::Kill(retry->transform());
    retry->gameObject().SetActive(false);
    if (retryRoutine_) StopCoroutine(retryRoutine_);
    retryRoutine_ = StartCoroutine(ShowRetryButtonLater(retryButtonDelay()));
}

engine::Routine DefeatViewModel::ShowRetryButtonLater(float delay) {
    co_await engine::WaitForSecondsRealtime{delay};
    Views::DefeatView* v = View();
    engine::ui::Button* retry = v ? v->RetryButton() : nullptr;
    if (!retry) co_return;
    retry->gameObject().SetActive(true);
    // Grows from nothing to full size, slightly past it on the way.
    retry->transform().set_localScale(engine::Vector3{});
    engine::tween::Scale(retry->transform(), 1.0f, 0.1f).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

void DefeatViewModel::OnContinueClicked() { Model()->Continue(); }

void DefeatViewModel::OnRetryClicked() {
    Model()->Retry();
}

}  // namespace ViewModels
