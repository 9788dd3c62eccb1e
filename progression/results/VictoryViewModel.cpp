/*
 * Connects the victory popup's widgets to its model. Bind re-arms the payout choice, creates the
 * number animators, hooks up the buttons and subscribes to the counters; from then on a change in
 * the model reaches a label through its handler, and a click goes back to the model. Unbind undoes
 * the hooks and subscriptions. The animators have to exist before the subscriptions are made,
 * since the handlers draw through them. The continue button is shown separately, either at once or
 * after a delay.
 */
#include "progression/results/VictoryViewModel.h"

#include <string>

#include "core/data/PlayerData.h"
#include "core/media/LocalizationManager.h"
#include "engine/core/Text.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenHelpers.h"
#include "engine/data/Registry.h"
#include "engine/ui/UiTweens.h"

namespace ViewModels {

namespace {

// The multiply button's colours: the pulse runs from kPulseGrey to kGreen and back, and kIdleGrey
// is left on the button when the offer is withdrawn during a pulse.
const engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const engine::Color kPulseGrey{0.75f, 0.75f, 0.75f, 1.0f};
const engine::Color kIdleGrey{0.5f, 0.5f, 0.5f, 1.0f};

// A missing label yields a null animator, which Show ignores. The formatter keeps its own copy of
// the prefix because it outlives this call; "+ " with 1500 reads "+ 1500".
std::unique_ptr<Utilities::ZelNumberAnimator> MakeAnimator(engine::ui::Label* label, float duration,
                                                           std::string prefix) {
    if (!label) return nullptr;
    return std::make_unique<Utilities::ZelNumberAnimator>(
        *label, duration, [prefix](int value) { return prefix + std::to_string(value); });
}

// The first value of a subscription sets the animator's starting point, and later ones go through
// its update.
void Show(Utilities::ZelNumberAnimator* animator, bool init, int value) {
    if (!animator) return;
    if (init) {
        animator->InitializeValue(value);
    } else {
        animator->UpdateValue(value);
    }
}

}  // namespace

void VictoryViewModel::Reflect(engine::Registry& registry) {
    ReflectFields(registry.Component<VictoryViewModel>("ViewModels.VictoryViewModel").Base<Kalmora::Core::ViewModel<>>())
        .Method("MoneyBoxController", &VictoryViewModel::MoneyBoxController)
        .Method("PiggyTutorialClose", &VictoryViewModel::PiggyTutorialClose);
}

// Gives the next multiple of 500 above the bank, up to 3000: 0 gives 500, 500 gives 1000, 2499
// gives 2500, and 2500 or more gives 3000. A negative amount gives 0, which UpdatePiggyFill draws
// as empty.
int VictoryViewModel::NextMoneyBoxTarget(int current) {
    constexpr int step = 500;
    constexpr int last = 3000;
    if (current >= last - step) return last;
    return (current < 0 ? 0 : current / step + 1) * step;
}

// The target is worked out from the bank at the time of the call and does not follow later
// changes. After Bind sets it for a bank of 100, a payout to 137 is still measured against 500.
void VictoryViewModel::MoneyBoxController() {
    Models::VictoryModel* m = Model();
    if (!m) return;
    m->TargetMoneyBox.set_Value(NextMoneyBoxTarget(m->CurrentMoneyBox.Value()));
}

void VictoryViewModel::PiggyTutorialClose() {
    if (Views::VictoryView* v = View(); v && v->PiggyTutorial()) v->PiggyTutorial()->SetActive(false);
}

void VictoryViewModel::UpdataLocalizationString(const Localization::StringTable& table) {
    Views::VictoryView* v = View();
    if (!v || !v->BestDistance()) return;
    auto localization = Managers::LocalizationManager::Instance();
    // The text doubles as the lookup key, so changing it also changes which translation is found.
    std::string label = "Best Distance : m";
    if (localization) {
        if (auto text = localization->GetLocalizationString(table, label)) label = *text;
    }
    // The best distance is saved to player data whenever a kill beats it, so the stored value is
    // the one the distance line shows.
    v->BestDistance()->set_text(engine::text::Trim(label) + " : " +
                                engine::text::FormatFixed(Datas::PlayerData::BestDistance(), 2) + " m");
}

void VictoryViewModel::OnLanguageChanged(const Localization::StringTable& table) { UpdataLocalizationString(table); }

void VictoryViewModel::ShowBestDistance() {
    auto localization = Managers::LocalizationManager::Instance();
    const Localization::StringTable* table = localization ? localization->CurrentTable() : nullptr;
    if (table) {
        UpdataLocalizationString(*table);
    } else if (Views::VictoryView* v = View(); v && v->BestDistance()) {
        v->BestDistance()->set_text("Best Distance : " + engine::text::FormatFixed(Datas::PlayerData::BestDistance(), 2) +
                                    " m");
    }
    // Added whether or not a table exists yet, so the English fallback above is replaced when a
    // table change is announced.
    if (localization) localization->TableChanged.Add({this, &VictoryViewModel::OnLanguageChanged});
}

// Needs a live view. Run on each Bind, so the animators of the previous opening are replaced by
// ones tied to the current labels.
void VictoryViewModel::CreateAnimators() {
    Views::VictoryView* v = View();
    moneyAnimator = MakeAnimator(v->EarnedMoneyIndicator(), 1.5f, "+ ");
    moneyBoxAnimator = MakeAnimator(v->MoneyBoxIndicator(), 0.1f, "+ ");
    CurrentMoneyBoxAnimator = MakeAnimator(v->CurrentMoneyBoxIndicator(), 1.0f, " ");
    TargetMoneyBoxAnimator = MakeAnimator(v->TargetMoneyBoxIndicator(), 0.0f, " ");
    headAnimator = MakeAnimator(v->HeadMoneyIndicator(), 0.5f, "+ ");
    exAnimator = MakeAnimator(v->ExMoneyIndicator(), 0.5f, "+ ");
    levelComAnimator = MakeAnimator(v->CompleteIndicator(), 0.5f, "+");
    totalDeadAnimator = MakeAnimator(v->TotalDeadCount(), 0.0f, "+");
}

void VictoryViewModel::Bind() {
    Views::VictoryView* v = View();
    Models::VictoryModel* m = Model();
    m->BeginInteraction();
    CreateAnimators();
    if (v->ContinueButton()) {
        // The previous opening's payout switched this button off, so it has to be enabled again
        // here.
        v->ContinueButton()->set_interactable(true);
        v->ContinueButton()->onClick.Add({this, &VictoryViewModel::OnContinueClicked});
    }
    if (v->MultiplyRewardAdButton()) {
        v->MultiplyRewardAdButton()->set_interactable(true);
        v->MultiplyRewardAdButton()->onClick.Add({this, &VictoryViewModel::OnMultiplyClicked});
    }
    ShowBestDistance();
    // Set in both directions, so a hint left open in an earlier opening is hidden again after
    // other levels.
    if (v->PiggyTutorial()) v->PiggyTutorial()->SetActive(Datas::PlayerData::LastPlayedLevel() == 5);
    if (v->TutorialGotItButton()) v->TutorialGotItButton()->onClick.Add({this, &VictoryViewModel::PiggyTutorialClose});
    // Comes before the subscriptions because the piggy fill divides by this target, and a change
    // of the target alone does not redraw the fill.
    MoneyBoxController();
    SubscribeCounters(true);
    m->CanWatchAd.Subscribe({this, &VictoryViewModel::OnCanWatchAd});
    PrepareContinueButton();
}

// Mirrors Bind and still needs the view and model. Each removal names the same object and method
// pair that was added; a handler added in Bind needs its counterpart here, or it would stay
// attached and be added again at the next opening.
void VictoryViewModel::Unbind() {
    Views::VictoryView* v = View();
    Models::VictoryModel* m = Model();
    if (v->ContinueButton()) v->ContinueButton()->onClick.Remove({this, &VictoryViewModel::OnContinueClicked});
    if (v->MultiplyRewardAdButton()) {
        v->MultiplyRewardAdButton()->onClick.Remove({this, &VictoryViewModel::OnMultiplyClicked});
    }
    if (v->TutorialGotItButton()) {
        v->TutorialGotItButton()->onClick.Remove({this, &VictoryViewModel::PiggyTutorialClose});
    }
    if (auto localization = Managers::LocalizationManager::Instance()) {
        localization->TableChanged.Remove({this, &VictoryViewModel::OnLanguageChanged});
    }
    SubscribeCounters(false);
    m->CanWatchAd.Unsubscribe({this, &VictoryViewModel::OnCanWatchAd});
    // A reveal still waiting would otherwise show the button after the popup was unbound.
    if (continueRoutine_) StopCoroutine(continueRoutine_);
}

// One table serves both directions, so a counter added to it is subscribed and unsubscribed alike.
// The callback is rebuilt from the same object and handler, which is what lets Unsubscribe find
// the earlier one.
void VictoryViewModel::SubscribeCounters(bool on) {
    Models::VictoryModel* m = Model();
    struct Binding {
        Utilities::Subject<int>& value;
        void (VictoryViewModel::*handler)(bool, int);
    };
    const Binding bindings[] = {
        {m->EarnedMoney, &VictoryViewModel::OnEarnedMoney},
        {m->MoneyBox, &VictoryViewModel::OnMoneyBox},
        {m->CurrentMoneyBox, &VictoryViewModel::OnCurrentMoneyBox},
        {m->TargetMoneyBox, &VictoryViewModel::OnTargetMoneyBox},
        {m->HeadMoney, &VictoryViewModel::OnHeadMoney},
        {m->ExMoney, &VictoryViewModel::OnExMoney},
        {m->LevelComplete, &VictoryViewModel::OnLevelComplete},
        {m->TotalDeadCount, &VictoryViewModel::OnTotalDeadCount},
    };
    for (const Binding& b : bindings) {
        Utilities::Subject<int>::SubscriptionCallback callback(this, b.handler);
        if (on) {
            b.value.Subscribe(callback);
        } else {
            b.value.Unsubscribe(callback);
        }
    }
}

void VictoryViewModel::OnEarnedMoney(bool init, int value) { Show(moneyAnimator.get(), init, value); }
void VictoryViewModel::OnMoneyBox(bool init, int value) { Show(moneyBoxAnimator.get(), init, value); }
void VictoryViewModel::OnTargetMoneyBox(bool init, int value) { Show(TargetMoneyBoxAnimator.get(), init, value); }
void VictoryViewModel::OnHeadMoney(bool init, int value) { Show(headAnimator.get(), init, value); }
void VictoryViewModel::OnExMoney(bool init, int value) { Show(exAnimator.get(), init, value); }
void VictoryViewModel::OnLevelComplete(bool init, int value) { Show(levelComAnimator.get(), init, value); }
void VictoryViewModel::OnTotalDeadCount(bool init, int value) { Show(totalDeadAnimator.get(), init, value); }

// The bank is the one counter that also drives the piggy image, so its handler redraws the fill as
// well as the number.
void VictoryViewModel::OnCurrentMoneyBox(bool init, int value) {
    Show(CurrentMoneyBoxAnimator.get(), init, value);
    UpdatePiggyFill();
}

void VictoryViewModel::UpdatePiggyFill() {
    Views::VictoryView* v = View();
    Models::VictoryModel* m = Model();
    if (!v || !v->PiggyLoading()) return;
    const int target = m->TargetMoneyBox.Value();
    // Before the first step is set the target is 0: an empty bank rather than a division by 0.
    v->PiggyLoading()->set_fillAmount(target > 0 ? static_cast<float>(m->CurrentMoneyBox.Value()) /
                                                       static_cast<float>(target)
                                                 : 0.0f);
}

void VictoryViewModel::OnCanWatchAd(bool /*init*/, bool value) {
    Views::VictoryView* v = View();
    engine::ui::Button* button = v->MultiplyRewardAdButton();
    engine::Transform* container = v->MultiplyRewardAdButtonContainer();
    engine::ui::Graphic* graphic = button ? button->targetGraphic.get() : nullptr;
    // Read before anything below starts or kills a tween, so it tells whether the pulse was
    // already running when the value arrived.
    const bool pulsing = container && engine::tween::IsTweening(*container);
    auto stopPulse = [&](const engine::Color& colour) {
        if (graphic) {
            graphic->color = colour;
            engine::tween::Kill(*graphic);
        }
        if (container) {
            container->set_localScale(engine::Vector3{1.0f, 1.0f, 1.0f});
            engine::tween::Kill(*container);
        }
    };
    if (value) {
        // A second true while pulsing ends the running tweens first, so that two endless loops do
        // not pile up on one target.
        if (pulsing) stopPulse(kGreen);
        if (graphic) {
            // The tween starts from the current colour, so the grey end of the loop has to be set
            // before it begins; the scale is set back to 1 below for the same reason.
            graphic->color = kPulseGrey;
            engine::tween::ColorTo(*graphic, kGreen, 0.5f)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetEase(engine::Ease::InOutSine)
                .SetUpdate(true);
        }
        if (container) {
            container->set_localScale(engine::Vector3{1.0f, 1.0f, 1.0f});
            engine::tween::Scale(*container, 1.2f, 0.5f)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetEase(engine::Ease::InOutSine)
                .SetUpdate(true);
        }
    } else if (pulsing) {
        stopPulse(kIdleGrey);
    }
    // Runs last for both values and overrides the enabling done in Bind, so the button can be
    // pressed only while the offer stands.
    if (button) button->set_interactable(value);
}

void VictoryViewModel::PrepareContinueButton() {
    Views::VictoryView* v = View();
    // Ends a scale animation left from an earlier reveal, which could otherwise keep changing the
    // button's size.
    if (v->ContinueButton()) engine::tween::Kill(v->ContinueButton()->transform());
    // Delays under 0.1 s skip the coroutine and the pop-in, and the button is simply shown.
    if (continueButtonDelay_ < 0.1f) {
        ShowContinueButton(false);
        return;
    }
    if (v->ContinueButton()) v->ContinueButton()->gameObject().SetActive(false);
    if (v->TutorialGotItButton()) v->TutorialGotItButton()->gameObject().SetActive(false);
    // Only one reveal may be pending; an earlier one would show the button before this delay is
    // over.
    if (continueRoutine_) StopCoroutine(continueRoutine_);
    continueRoutine_ = StartCoroutine(ShowContinueButtonLater(continueButtonDelay_));
}

engine::Routine VictoryViewModel::ShowContinueButtonLater(float delay) {
    co_await engine::WaitForSecondsRealtime{delay};
    ShowContinueButton(true);
}

// Can run after a wait, so the view is tested again. The got-it button is activated first, which
// lets it appear even when there is no continue button.
void VictoryViewModel::ShowContinueButton(bool animate) {
    Views::VictoryView* v = View();
    if (!v) return;
    if (v->TutorialGotItButton()) v->TutorialGotItButton()->gameObject().SetActive(true);
    engine::ui::Button* button = v->ContinueButton();
    if (!button) return;
    button->gameObject().SetActive(true);
    if (!animate) return;
    // The scale is reset before the tween, which then grows the button to full size in 0.1 s;
    // OutBack carries it slightly past 1 before it settles.
    button->transform().set_localScale(engine::Vector3{});
    engine::tween::Scale(button->transform(), 1.0f, 0.1f).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

// Clicks go straight to the model, which refuses them once a payout has started, so no second
// guard is kept here.
void VictoryViewModel::OnContinueClicked() { Model()->Continue(); }
void VictoryViewModel::OnMultiplyClicked() { Model()->RewardedContinue(); }

}  // namespace ViewModels
