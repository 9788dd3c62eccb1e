/*
 * The view-model plays the loot-box popup: Bind resets the view to a closed box at the old fill
 * and subscribes to the model, and each later fill change animates the bar and the percentage. A
 * fill of about 1 starts OpenBox, which swaps the percentage for the reward's name and opens the
 * box; OnBoxOpened then flies the picture out and frees the screen. Button clicks are passed to
 * the model, which decides what happens next. Waits and tweens overlap, so their durations depend
 * on each other.
 */
#include "economy/lootbox/LootBoxViewModel.h"

#include <cctype>
#include <cmath>

#include "core/data/ItemData.h"
#include "core/media/LocalizationManager.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/lootbox/LootBoxBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenHelpers.h"
#include "engine/data/Registry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTweens.h"

namespace ViewModels {

namespace {

// The claim button's pulse starts at this grey and swings to white and back.
constexpr engine::Color kPulseGrey{0.75f, 0.75f, 0.75f, 1.0f};

std::string Localized(std::string_view key) {
    // Without a localization manager the key itself is shown as the text.
    auto localization = Managers::LocalizationManager::Instance();
    return localization ? localization->GetLocalizationString(key) : std::string(key);
}

void Show(const engine::Ref<engine::GameObject>& object, bool state) {
    if (object) object->SetActive(state);
}

}  // namespace

void LootBoxViewModel::Reflect(engine::Registry& registry) {
    ReflectFields(registry.Component<LootBoxViewModel>("ViewModels.LootBoxViewModel"))
        .Field("noThanksButtonDelay", &LootBoxViewModel::noThanksButtonDelay);
}

// Rounds to the nearest whole percent instead of cutting off: 2/7 gives 29, where a plain cast
// would give 28.
int LootBoxViewModel::Percent(float fill) { return static_cast<int>(std::lrint(static_cast<double>(fill) * 100.0)); }

void LootBoxViewModel::Bind() {
    Views::LootBoxView* v = View();
    Models::LootBoxModel* m = Model();
    if (!v || !m) return;
    // Built at the first Bind that has a label and then kept, together with the localized word
    // captured at that moment.
    if (!progressAnimator && v->topTextView) {
        const std::string loot = Localized("Loot");
        progressAnimator.emplace(*v->topTextView, 0.5f,
                                 [loot](int percent) { return loot + "\n" + Utilities::ZelNumberAnimator::DefaultFormatter(percent) + "%"; });
    }
    if (v->uiFillMask) v->uiFillMask->gameObject().SetActive(true);
    Show(v->shineEffect, false);
    if (v->thumbnail) v->thumbnail->gameObject().SetActive(false);
    if (v->lootBox) v->lootBox->gameObject().SetActive(true);
    if (v->topTextView) {
        // An earlier opening may have left the reward's name here, or a scale of zero from
        // OpenBox, so both are reset.
        v->topTextView->set_text("");
        v->topTextView->transform().set_localScale({1.0f, 1.0f, 1.0f});
    }
    if (v->lootBoxImage && v->lootBoxClosed) v->lootBoxImage->set_position(v->lootBoxClosed->position());
    // Text and bar start from the same fill; OnFill later uses the animator's value as the bar's
    // starting point.
    if (progressAnimator) progressAnimator->InitializeValue(Percent(m->FillPercentage.Value()));
    if (v->uiFillMask) v->uiFillMask->set_fillAmount(m->FillPercentage.Value());

    const bool full = m->ShowAdContainer.Value();
    Show(v->adButtonsContainer, full);
    Show(v->defaultButtonsContainer, !full);
    if (full) SetUpNoThanks();

    if (v->continueButton) v->continueButton->onClick += engine::Delegate<>(this, &LootBoxViewModel::OnContinueClicked);
    if (v->simpleClaimButton) v->simpleClaimButton->onClick += engine::Delegate<>(this, &LootBoxViewModel::OnContinueClicked);
    if (v->claimWithAdButton) v->claimWithAdButton->onClick += engine::Delegate<>(this, &LootBoxViewModel::OnClaimClicked);
    if (v->shopButton) v->shopButton->onClick += engine::Delegate<>(this, &LootBoxViewModel::OnShopClicked);
    // Subscribed after the layout above is done, so the handlers work on a view that is already
    // reset.
    m->FillPercentage.Subscribe(Utilities::Subject<float>::SubscriptionCallback(this, &LootBoxViewModel::OnFill));
    m->CanWatchAd.Subscribe(Utilities::Subject<bool>::SubscriptionCallback(this, &LootBoxViewModel::OnCanWatchAd));
    m->Locked.Subscribe(Utilities::Subject<bool>::SubscriptionCallback(this, &LootBoxViewModel::OnLocked));
}

void LootBoxViewModel::Unbind() {
    Views::LootBoxView* v = View();
    Models::LootBoxModel* m = Model();
    if (!v || !m) return;
    // Each removal names the same object and method as its counterpart in Bind; a handler added
    // there needs a matching line here.
    m->FillPercentage.Unsubscribe(Utilities::Subject<float>::SubscriptionCallback(this, &LootBoxViewModel::OnFill));
    m->CanWatchAd.Unsubscribe(Utilities::Subject<bool>::SubscriptionCallback(this, &LootBoxViewModel::OnCanWatchAd));
    m->Locked.Unsubscribe(Utilities::Subject<bool>::SubscriptionCallback(this, &LootBoxViewModel::OnLocked));
    if (v->continueButton) v->continueButton->onClick -= engine::Delegate<>(this, &LootBoxViewModel::OnContinueClicked);
    if (v->simpleClaimButton) v->simpleClaimButton->onClick -= engine::Delegate<>(this, &LootBoxViewModel::OnContinueClicked);
    if (v->claimWithAdButton) v->claimWithAdButton->onClick -= engine::Delegate<>(this, &LootBoxViewModel::OnClaimClicked);
    if (v->shopButton) v->shopButton->onClick -= engine::Delegate<>(this, &LootBoxViewModel::OnShopClicked);
    if (v->lootBox) v->lootBox->gameObject().SetActive(false);
}

// Decides when the button for declining the video appears: at once for a delay below 0.1 seconds,
// otherwise after the delay. If the reward is already unlocked no delay is started, and
// OnBoxOpened shows the button instead, with a continue text.
void LootBoxViewModel::SetUpNoThanks() {
    Views::LootBoxView* v = View();
    engine::ui::Button* button = v ? v->simpleClaimButton.get() : nullptr;
    if (!button) return;
    // A scale tween left from an earlier showing would otherwise keep changing the button.
    engine::tween::Kill(button->transform());
    if (noThanksButtonDelay < 0.1f) {
        button->gameObject().SetActive(true);
        return;
    }
    button->gameObject().SetActive(false);
    if (!Model()->rewardIsAlreadyUnlocked) StartCoroutine(ShowNoThanksLater(noThanksButtonDelay));
}

engine::Routine LootBoxViewModel::ShowNoThanksLater(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    // The view is fetched only after the wait, since it may have gone in the meantime.
    Views::LootBoxView* v = View();
    engine::ui::Button* button = v ? v->simpleClaimButton.get() : nullptr;
    if (!button) co_return;
    button->gameObject().SetActive(true);
    button->transform().set_localScale({0.0f, 0.0f, 0.0f});
    if (v->simpleClaimButtonText) {
        const std::string text = Localized("No Thanks");
        // A translation of a single space stands for no text.
        v->simpleClaimButtonText->set_text(text == " " ? "" : text);
    }
    engine::tween::Scale(button->transform(), 1.0f, 0.1f).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

// Stops the endless pulse and puts the button back to white and normal size, because a killed
// tween would leave it at whatever grey and scale it had reached. A button that is not pulsing is
// left alone.
void LootBoxViewModel::ResetClaimPulse() {
    Views::LootBoxView* v = View();
    engine::ui::Button* claim = v ? v->claimWithAdButton.get() : nullptr;
    auto* graphic = claim ? claim->GetComponent<engine::ui::Image>() : nullptr;
    if (!graphic) return;
    if (engine::tween::IsTweening(*graphic) || engine::tween::IsTweening(claim->transform())) {
        engine::tween::Kill(*graphic);
        engine::tween::Kill(claim->transform());
        graphic->color = engine::Color::white;
        claim->transform().set_localScale({1.0f, 1.0f, 1.0f});
    }
}

void LootBoxViewModel::OnCanWatchAd(bool /*init*/, bool canWatch) {
    Views::LootBoxView* v = View();
    engine::ui::Button* claim = v ? v->claimWithAdButton.get() : nullptr;
    if (!claim) return;
    // Runs on each report, so two "ready" reports in a row do not stack two pulses, and "not
    // ready" ends the running one.
    ResetClaimPulse();
    if (canWatch)
        if (auto* graphic = claim->GetComponent<engine::ui::Image>()) {
            // The tweens run from the present values, so colour and scale are set first: grey to
            // white, and 1 to 1.2, half a second each way without end.
            graphic->color = kPulseGrey;
            claim->transform().set_localScale({1.0f, 1.0f, 1.0f});
            engine::tween::ColorTo(*graphic, engine::Color::white, 0.5f)
                .SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo).SetUpdate(true);
            engine::tween::Scale(claim->transform(), 1.2f, 0.5f)
                .SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo).SetUpdate(true);
        }
    claim->set_interactable(canWatch);
}

void LootBoxViewModel::OnLocked(bool /*init*/, bool locked) {
    if (Views::LootBoxView* v = View()) v->ToggleScreenBlocker(locked);
}

void LootBoxViewModel::OnFill(bool init, float fill) {
    // The initial report needs no animation, as Bind has already set bar and text to that fill.
    if (init) return;
    Views::LootBoxView* v = View();
    if (!v) return;
    if (v->uiFillMask) {
        engine::Ref<engine::ui::Image> mask = v->uiFillMask;
        // Read before UpdateValue below gets the new target. The start is a whole percent: an old
        // fill of 1/7 shows as 14, so the bar starts at 0.14.
        const float from = progressAnimator ? progressAnimator->Value() / 100.0f : 0.0f;
        engine::tween::Float([from] { return from; }, [mask](float f) { if (mask) mask->set_fillAmount(f); }, fill, 0.5f)
            .SetEase(engine::Ease::Linear).SetUpdate(true)
            .OnComplete([mask, fill] { if (mask) mask->set_fillAmount(fill); });
    }
    if (progressAnimator) progressAnimator->UpdateValue(Percent(fill));
    // A tolerance replaces an exact float comparison; a partly filled box such as 6/7 stays
    // closed.
    if (std::fabs(fill - 1.0f) < 0.01f) StartCoroutine(OpenBox());
}

// Runs beside the fill tween of OnFill. The two waits add up to 0.55 seconds, just over the fill's
// 0.5, so the bar has finished when its mask is hidden; shortening them would cut the fill off.
engine::Routine LootBoxViewModel::OpenBox() {
    co_await engine::WaitForSecondsRealtime{0.35f};
    Views::LootBoxView* v = View();
    if (!v) co_return;
    if (v->topTextView) engine::tween::Scale(v->topTextView->transform(), 0.0f, 0.2f).SetEase(engine::Ease::InBack).SetUpdate(true);
    // As long as the shrink above, so the text has shrunk away when the reward's name replaces the
    // percentage.
    co_await engine::WaitForSecondsRealtime{0.2f};
    v = View();
    Models::LootBoxModel* m = Model();
    if (!v || !m) co_return;
    if (v->uiFillMask) v->uiFillMask->gameObject().SetActive(false);
    // Blocks input for the opening; OnBoxOpened lifts it once the picture has landed, or at once
    // without a picture.
    v->ToggleScreenBlocker(true);
    auto inventory = Managers::InventoryManager::Instance();
    // An unknown reward id leaves picture and text as they are, and the box still opens.
    const Datas::ItemData* reward = inventory ? inventory->GetItemData(m->RewardId.Value()) : nullptr;
    if (reward && v->thumbnail) v->thumbnail->sprite = reward->thumbnail;
    if (reward && v->topTextView) {
        std::string name = reward->itemName;
        // The cast to unsigned char is required: toupper is undefined for negative char values,
        // which bytes of non-ASCII text can have.
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        v->topTextView->set_text(name);
    }
    if (v->lootBoxImage && v->lootBoxOpened)
        engine::tween::Move(*v->lootBoxImage, v->lootBoxOpened->position(), 0.2f).SetEase(engine::Ease::OutSine).SetUpdate(true);
    // The callback may come much later, from an animation event, so it holds a Ref and checks it
    // before use.
    if (v->lootBox) v->lootBox->Open([self = engine::Ref<LootBoxViewModel>(this)] {
        if (self) self->OnBoxOpened();
    });
    else OnBoxOpened();
}

void LootBoxViewModel::OnBoxOpened() {
    Views::LootBoxView* v = View();
    Models::LootBoxModel* m = Model();
    if (!v || !m) return;
    // A new reward offers the video claim. One already unlocked has nothing to claim, so the
    // decline button, hidden since SetUpNoThanks unless the delay was very short, returns as the
    // way on.
    if (!m->rewardIsAlreadyUnlocked) {
        if (v->claimWithAdButton) v->claimWithAdButton->gameObject().SetActive(true);
    } else if (v->simpleClaimButton) {
        v->simpleClaimButton->gameObject().SetActive(true);
        v->simpleClaimButton->transform().set_localScale({1.0f, 1.0f, 1.0f});
        if (v->simpleClaimButtonText) v->simpleClaimButtonText->set_text(Localized("CONTINUE"));
    }
    if (v->topTextView) engine::tween::Scale(v->topTextView->transform(), 1.0f, 0.2f).SetEase(engine::Ease::OutBack).SetUpdate(true);
    if (!v->thumbnail) {
        // The blocker is normally lifted when the picture's flight ends; with no picture there is
        // no flight, so it has to happen here.
        v->ToggleScreenBlocker(false);
        return;
    }
    engine::Transform& picture = v->thumbnail->transform();
    v->thumbnail->gameObject().SetActive(true);
    // Placed at the start before the tweens below, since the move runs from the picture's current
    // position.
    if (v->thumbnailStart) picture.set_position(v->thumbnailStart->position());
    picture.set_localScale({0.0f, 0.0f, 0.0f});
    engine::tween::Scale(picture, 1.0f, 0.2f).SetEase(engine::Ease::OutBack).SetUpdate(true);
    // Without an end marker the picture moves to where it already is; the tween is still needed,
    // because its completion shows the shine and unblocks the screen.
    const engine::Vector3 end = v->thumbnailEnd ? v->thumbnailEnd->position() : picture.position();
    engine::Ref<LootBoxViewModel> self(this);
    engine::tween::Move(picture, end, 0.2f).SetEase(engine::Ease::OutSine).SetUpdate(true).OnComplete([self] {
        Views::LootBoxView* view = self ? self->View() : nullptr;
        if (!view) return;
        if (view->shineEffect) view->shineEffect->SetActive(true);
        view->ToggleScreenBlocker(false);
    });
}

// Serves both the plain continue button and the decline button, so turning the video down leaves
// the popup the same way.
void LootBoxViewModel::OnContinueClicked() {
    if (Models::LootBoxModel* m = Model()) m->Continue();
}

void LootBoxViewModel::OnClaimClicked() {
    if (Models::LootBoxModel* m = Model()) m->ClaimWithAd();
}

void LootBoxViewModel::OnShopClicked() {
    if (Models::LootBoxModel* m = Model()) m->OpenShop();
}

}  // namespace ViewModels
