/*
 * Opens the game scene's screens on request and tracks which are open, so that the pause flag
 * follows the popups. Each show method looks its screen up in the UI module, stores the caller's
 * callback in the model and opens it, at once or after a delay. Opening and closing come back
 * through the static Activated and Deactivated events, which update activeScreens_, activePopups
 * and currentViewModel and set GameManager's Paused. InitializeUi has to run before the show
 * methods can rely on the module's screens. The fade cover and the level map are separate scene
 * objects that bypass this tracking.
 */
#include "core/flow/UIManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/data/PlayerData.h"
#include "core/flow/GameManager.h"
#include "core/media/AudioManager.h"
#include "core/media/SettingsViewModel.h"
#include "core/ui/UIModule.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/lootbox/LootBoxViewModel.h"
#include "economy/offers/OfferView.h"
#include "economy/offers/OfferWallManager.h"
#include "economy/offers/OfferWallViewModel.h"
#include "economy/shop/ShopViewModel.h"
#include "economy/showroom/ShowAnimViewModel.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/data/Registry.h"
#include "gameplay/hud/TopBarViewModel.h"
#include "progression/daily/DailyRewardViewModel.h"
#include "progression/leaderboard/LeaderBoardViewModel.h"
#include "progression/map/MapView.h"
#include "progression/missions/MissionViewModel.h"
#include "progression/rank/RankUpViewModel.h"
#include "progression/results/DefeatViewModel.h"
#include "progression/results/VictoryViewModel.h"
#include "progression/targets/TargetViewModel.h"
#include "services/ads/AdControls.h"
#include "services/ads/AdManager.h"
#include "services/rating/RateUsViewModel.h"

namespace Managers {

using Kalmora::Core::ViewModel;

void UIManager::Reflect(engine::Registry& registry) {
    registry.Component<UIManager>("Managers.UIManager")
        .Field("_fade", &UIManager::_fade)
        .Field("_mapView", &UIManager::_mapView)
        .Field("InGamePanel", &UIManager::InGamePanel)
        .Field("crossHair", &UIManager::crossHair)
        .Field("tapToPlay", &UIManager::tapToPlay)
        .Field("crossHairTarget", &UIManager::crossHairTarget)
        .Field("zoomCrossHairUI", &UIManager::zoomCrossHairUI)
        .Field("skipButton", &UIManager::skipButton)
        .Field("bloodDisplay", &UIManager::bloodDisplay);
}

// The two events are static and outlive this object, so each delegate added here has its matching
// removal in OnDestroy.
void UIManager::Awake() {
    if (auto* fade = _fade.get()) fade->gameObject().SetActive(false);
    if (auto* tap = tapToPlay.get()) tap->SetActive(false);
    if (auto* blood = bloodDisplay.get()) blood->gameObject().SetActive(false);
    ViewModel<>::Activated.Add(engine::Delegate<ViewModel<>&>(this, &UIManager::OnViewModelActivated));
    ViewModel<>::Deactivated.Add(engine::Delegate<ViewModel<>&>(this, &UIManager::OnViewModelDeactivated));
    // The music fade keeps the music down while a popup is open.
    if (auto audio = AudioManager::Instance()) {
        // The audio manager holds this function beyond the call, so it captures a reference and
        // tests it before use instead of capturing a bare this.
        engine::Ref<UIManager> self(this);
        audio->anyPopupActive = [self] { return self && self->AnyPopupActive(); };
    }
}

void UIManager::OnDestroy() {
    ViewModel<>::Activated.Remove(engine::Delegate<ViewModel<>&>(this, &UIManager::OnViewModelActivated));
    ViewModel<>::Deactivated.Remove(engine::Delegate<ViewModel<>&>(this, &UIManager::OnViewModelDeactivated));
    if (auto audio = AudioManager::Instance()) audio->anyPopupActive = nullptr;
}

// The module is initialized before any screen is fetched from it, and the top bar's values are set
// before it opens. The stored level index starts at 0 while the label starts at 1, so index 4 is
// shown as level 5.
void UIManager::InitializeUi() {
    auto module = Kalmora::Core::UIModule::Instance();
    if (!module) return;
    module->InitializeModule();
    if (auto daily = module->Get<ViewModels::DailyRewardViewModel>()) daily->AdjustDailyRewards();
    if (auto topBar = module->Get<ViewModels::TopBarViewModel>(); topBar && topBar->Model()) {
        Models::TopBarModel& bar = *topBar->Model();
        bar.Money.set_Value(Datas::PlayerData::Coin());
        bar.Diamond.set_Value(Datas::PlayerData::Diamond());
        bar.Level.set_Value(Datas::PlayerData::LastPlayedLevel() + 1);
        bar.LevelIndicatorVisible.set_Value(true);
        topBar->Open();
    }
}

// A screen that matches none of these kinds is tracked in activeScreens_ only: it does not add to
// the pause and does not push out the popup in front. A new popup kind that must stop the game has
// to be added here.
bool UIManager::IsPopup(const ViewModel<>& vm) {
    // By kind, so a screen derived from one of them counts too.
    return dynamic_cast<const ViewModels::SettingsViewModel*>(&vm) || dynamic_cast<const ViewModels::RankUpViewModel*>(&vm) ||
           dynamic_cast<const ViewModels::ShopViewModel*>(&vm) ||
           dynamic_cast<const ViewModels::OfferWallViewModel*>(&vm) ||
           dynamic_cast<const ViewModels::LootBoxViewModel*>(&vm) ||
           dynamic_cast<const ViewModels::VictoryViewModel*>(&vm) ||
           dynamic_cast<const ViewModels::DefeatViewModel*>(&vm) ||
           dynamic_cast<const ViewModels::RateUsViewModel*>(&vm) ||
           dynamic_cast<const ViewModels::DailyRewardViewModel*>(&vm) ||
           dynamic_cast<const ViewModels::ShowAnimViewModel*>(&vm);
}

void UIManager::OnViewModelActivated(ViewModel<>& vm) {
    // A repeated activation must not add a second entry.
    if (!IsActive(vm)) activeScreens_.emplace_back(&vm);
    if (IsPopup(vm)) {
        const std::type_index type(typeid(vm));
        // Popups are recorded by their exact type, so two instances of one type share a single
        // entry.
        if (std::find(activePopups.begin(), activePopups.end(), type) == activePopups.end())
            activePopups.push_back(type);
        if (!openOnTop) {
            ViewModel<>* front = currentViewModel.get();
            // The new popup's type is already in activePopups here, so when the old one of another
            // type deactivates, the list does not become empty and the game stays paused through
            // the swap. CloseWhenAble is used because the old popup may still be opening and would
            // drop a plain Close.
            if (front && front != &vm) CloseWhenAble(*front);
            currentViewModel = engine::Ref<ViewModel<>>(&vm);
        }
    }
    // This runs for every activation, popup or not, and sets the flag from the whole list rather
    // than from the screen that has just opened.
    if (!activePopups.empty())
        if (auto gm = GameManager::Instance()) gm->Paused.set_Value(true);
}

// Entries whose screen no longer exists are dropped along with the one closing. The pause lifts
// only when the last popup type has gone, so closing the shop over a victory popup leaves the game
// paused. currentViewModel is left as it is, so readers must pair it with IsActive.
void UIManager::OnViewModelDeactivated(ViewModel<>& vm) {
    std::erase_if(activeScreens_, [&](const engine::Ref<ViewModel<>>& r) { return !r || r.get() == &vm; });
    const std::type_index type(typeid(vm));
    std::erase(activePopups, type);
    if (activePopups.empty())
        if (auto gm = GameManager::Instance()) gm->Paused.set_Value(false);
}

bool UIManager::IsActive(const ViewModel<>& vm) const {
    return std::any_of(activeScreens_.begin(), activeScreens_.end(),
                       [&](const engine::Ref<ViewModel<>>& r) { return r.get() == &vm; });
}

// With no cover, or one already fully opaque, nothing starts and neither callback runs. The cover
// object is off while unused, so it is switched on before its alpha begins to rise.
void UIManager::FadeIn(Callback onStart, Callback onComplete, float duration, float delay) {
    engine::ui::CanvasGroup* fade = _fade.get();
    if (!fade || fade->alpha() >= 1.0f) return;
    fade->gameObject().SetActive(true);
    Fade(1.0f, std::move(onStart), std::move(onComplete), duration, delay);
}

// Mirrors FadeIn: a cover that is already fully transparent starts no fade and runs neither
// callback.
void UIManager::FadeOut(Callback onStart, Callback onComplete, float duration, float delay) {
    engine::ui::CanvasGroup* fade = _fade.get();
    if (!fade || fade->alpha() <= 0.0f) return;
    engine::Ref<engine::ui::CanvasGroup> cover(fade);
    Fade(0.0f, std::move(onStart),
         [cover, done = std::move(onComplete)] {
             // The cover goes off before the caller's callback runs. In the other order, a
             // callback that starts a new FadeIn would have its cover switched off again.
             if (auto* c = cover.get()) c->gameObject().SetActive(false);
             if (done) done();
         },
         duration, delay);
}

// Callers must have checked that _fade exists, because SetTarget dereferences it. The tween's own
// functions hold a reference instead, so if the cover disappears during the fade they read 0 and
// write nothing.
void UIManager::Fade(float target, Callback onStart, Callback onComplete, float duration, float delay) {
    engine::Ref<engine::ui::CanvasGroup> cover(_fade.get());
    engine::TweenHandle fade = engine::tween::To([cover] { return cover ? cover->alpha() : 0.0f; },
                                                 [cover](float a) {
                                                     if (auto* c = cover.get()) c->set_alpha(a);
                                                 },
                                                 target, duration)
                                   .SetEase(engine::Ease::Linear)
                                   .SetDelay(delay)
                                   .SetUpdate(true)
                                   .SetKind(engine::TweenKind::Transition)
                                   .SetTarget(*_fade.get());
    if (onStart) fade.OnStart(std::move(onStart));
    if (onComplete) fade.OnComplete(std::move(onComplete));
}

namespace {
// Gives a null reference both when there is no UI module and when the module has no such screen,
// so callers need a single test.
template <class T>
engine::Ref<T> Screen() {
    auto module = Kalmora::Core::UIModule::Instance();
    return module ? module->Get<T>() : engine::Ref<T>();
}

Models::TopBarModel* TopBar() {
    auto bar = Screen<ViewModels::TopBarViewModel>();
    return bar ? bar->Model() : nullptr;
}

// A popup the chain asked for is not in this scene: the chain goes on without it.
void Missing(std::string_view popup, const std::function<void()>& callback) {
    engine::log::Warning("[UIManager]: the game scene has no " + std::string(popup) + "; going on without it.");
    // The callback runs inside the caller's own call, without the popup's usual delay. Callers
    // must therefore reach this before they move the callback into a model.
    if (callback) callback();
}
}  // namespace

// The level is paid when the popup is requested, not when it opens, so cancelling the delayed open
// does not take the payment back. Despite its name, immediate does not open the popup at once: it
// selects kDelayedVictoryDelay instead of kVictoryDelay.
void UIManager::ShowVictoryPopup(Callback onPopupClosed, bool immediate) {
    auto victory = Screen<ViewModels::VictoryViewModel>();
    if (!victory || !victory->Model()) return Missing("victory popup", onPopupClosed);
    victory->Model()->PayLevel();
    victory->Model()->closeAction = std::move(onPopupClosed);
    engine::Ref<ViewModels::VictoryViewModel> popup = victory;
    // Seconds pass before this runs, so the top bar is looked up afresh and the popup is held by a
    // reference that is tested before opening.
    DelayedOpen(immediate ? kDelayedVictoryDelay : kVictoryDelay, [popup] {
        if (Models::TopBarModel* bar = TopBar()) bar->ShowMoney.set_Value(true);
        // The money indicator with its shop button replays, and the head-shot distance goes.
        if (auto topBar = Screen<ViewModels::TopBarViewModel>()) {
            if (Views::TopBarView* view = topBar->View()) {
                if (auto* shop = view->MoneyIndicatorShopButton()) shop->gameObject().SetActive(true);
                if (auto* distance = view->headdistanceIndicator.get()) distance->gameObject().SetActive(false);
            }
            topBar->OnShowMoneyChanged(true, true);
        }
        if (auto game = GameManager::Instance()) game->ShowInterstitial("Win - Show Interstitial");
        if (popup) popup->Open();
    });
}

void UIManager::ShowDefeatPopup(Callback onPopupClosed, bool /*immediate*/) {
    auto defeat = Screen<ViewModels::DefeatViewModel>();
    if (!defeat || !defeat->Model()) return Missing("defeat popup", onPopupClosed);
    // The league figures are saved with the XP already reduced by DefeatXpLoss. This happens at
    // the loss, so it stands even if the popup's delayed open is cancelled.
    if (auto board = Screen<ViewModels::LeaderBoardViewModel>(); board && board->Model())
        board->Model()->SaveLeagueData(Datas::PlayerData::CurrentXp() - Models::LeaderBoardModel::DefeatXpLoss);
    auto ads = Controls::AdControls::Instance();
    defeat->Model()->CanWatchAd.set_Value(ads && ads->RewardedVideoReady());
    defeat->Model()->closeAction = std::move(onPopupClosed);
    // Unlike the victory popup, which asks for its interstitial just before opening, a defeat asks
    // at once, ahead of the delay. The request is skipped when AdSuccess is set.
    if (!defeat->Model()->AdSuccess)
        if (auto game = GameManager::Instance()) game->ShowInterstitial("Defeat Show Interstitial");
    engine::Ref<ViewModels::DefeatViewModel> popup = defeat;
    DelayedOpen(kDefeatDelay, [popup] {
        if (popup) popup->Open();
        if (auto topBar = Screen<ViewModels::TopBarViewModel>())
            if (Views::TopBarView* view = topBar->View())
                if (auto* distance = view->headdistanceIndicator.get()) distance->gameObject().SetActive(false);
    });
}

// The map belongs to the scene and is not a view model, so showing it does not set the pause flag.
// Its continue callback is handed to Initialize along with the level index.
void UIManager::ShowMap(Callback onContinueClicked) {
    Views::MapView* map = _mapView.get();
    if (!map) return Missing("level map", onContinueClicked);
    map->gameObject().SetActive(true);
    map->Initialize(Datas::PlayerData::LastPlayedLevel(), std::move(onContinueClicked));
    if (Models::TopBarModel* bar = TopBar()) bar->LevelIndicatorVisible.set_Value(false);
    if (auto banner = AdManager::Instance()) banner->ShowBanner();
    // The offer bound to this level, when its item is not owned yet (or no-ads is not bought).
    const Items::OfferItem* offer = nullptr;
    auto offers = OfferWallManager::Instance();
    if (!offers || !offers->TryGetOfferProgress(Datas::PlayerData::LastPlayedLevel(), offer) || !offer) return;
    // Offers of other types bound to this level do not open a popup here.
    if (offer->offerType != Items::OfferType::victoryOffer && offer->offerType != Items::OfferType::adOffer) return;
    auto inventory = InventoryManager::Instance();
    // A victory offer is looked up under its own id, an ad offer under "0". Without an inventory
    // the quantity counts as 0, which means not owned.
    const int owned = inventory ? inventory->GetQuantity(offer->offerType == Items::OfferType::victoryOffer ? offer->id : "0") : 0;
    // With a quantity of 1, a victory offer stays closed, but an ad offer still opens while no-ads
    // has not been bought.
    if (owned == 0 || (offer->offerType == Items::OfferType::adOffer && !Datas::PlayerData::NoAdsPurchased()))
        ShowOfferPopup({});
}

// The level label is read again because the stored index may have moved on since the bar was last
// filled: index 7 now shows 8. Without a map the top bar is still restored.
void UIManager::HideMap() {
    if (Views::MapView* map = _mapView.get()) map->gameObject().SetActive(false);
    auto topBar = Screen<ViewModels::TopBarViewModel>();
    if (!topBar || !topBar->Model()) return;
    topBar->Model()->LevelIndicatorVisible.set_Value(true);
    topBar->Model()->Level.set_Value(Datas::PlayerData::LastPlayedLevel() + 1);
    topBar->Open();
}

void UIManager::ShowShopPopup(Callback onClosed) {
    auto shop = Screen<ViewModels::ShopViewModel>();
    if (!shop || !shop->Model()) return Missing("shop", onClosed);
    // Set only after the shop was found, so a scene without one does not record it as opened.
    Datas::PlayerData::SetDidShopOpen(true);
    if (auto audio = AudioManager::Instance(); audio && audio->shopContentSource)
        audio->shopContentSource->mute = AudioManager::Muted();
    for (const auto& camera : shop->playerCameras)
        if (camera) camera->SetActive(false);
    Models::ShopModel& model = *shop->Model();
    // The close action, the ad state and the model's own setup are all in place before Open, which
    // raises the activation.
    model.customCloseAction = std::move(onClosed);
    auto ads = Controls::AdControls::Instance();
    model.CanWatchAds.set_Value(ads && ads->RewardedVideoReady());
    model.Initialize();
    if (Models::TopBarModel* bar = TopBar()) bar->ShowMoney.set_Value(true);
    if (auto* panel = InGamePanel.get()) panel->gameObject().SetActive(false);
    shop->Open();
    if (auto banner = AdManager::Instance()) banner->HideBanner();
}

// The shop still enters activePopups, so the pause lasts until both popups have closed. This
// relies on Open raising Activated before it returns, since the flag is cleared straight after the
// call.
void UIManager::ShowShopOnTop() {
    // The flag covers only the shop's own activation: the popup in front stays current.
    openOnTop = true;
    engine::Ref<UIManager> self(this);
    ShowShopPopup([self] {
        if (!self) return;
        const auto& active = self->activePopups;
        // When the shop closes over a victory popup, the money display is asked for again. Over
        // any other popup it is left as it is.
        const bool overResult = std::find(active.begin(), active.end(), std::type_index(typeid(ViewModels::VictoryViewModel))) !=
                                active.end();
        if (overResult)
            if (Models::TopBarModel* bar = TopBar()) bar->ShowMoney.set_Value(true);
    });
    openOnTop = false;
}

// Chooses no offer itself: the popup opens with what it already holds, unlike MoneyOfferShow,
// which sets the offer first.
void UIManager::ShowOfferPopup(Callback onPopupClosed) {
    auto offer = Screen<ViewModels::OfferWallViewModel>();
    if (!offer || !offer->Model()) return Missing("offer popup", onPopupClosed);
    offer->Model()->CloseAction = std::move(onPopupClosed);
    offer->Open();
}

// The offer is looked up by a built name, so a value of "small" asks for "small_money_box". The
// popup's offerID is taken from the offer's discountOfferID, and the card is filled before the
// popup opens.
void UIManager::MoneyOfferShow(const std::string& value, Callback onPopupClosed) {
    auto popup = Screen<ViewModels::OfferWallViewModel>();
    auto offers = OfferWallManager::Instance();
    const Items::OfferItem* offer = offers ? offers->GetOffer(value + "_money_box") : nullptr;
    if (!offer) return Missing("piggy-bank offer " + value + "_money_box", onPopupClosed);
    if (!popup || !popup->Model()) return Missing("offer popup", onPopupClosed);
    popup->Model()->CloseAction = std::move(onPopupClosed);
    popup->offerID = offer->discountOfferID;
    popup->offerType = Items::OfferType::moneyBoxOffer;
    engine::log::Info("Offer: moneybox" + value);
    if (Views::OfferWallView* view = popup->View())
        if (auto* card = view->OfferContainer().get()) card->set_Offer(*offer);
    popup->Open();
    popup->ShowOffer();
}

void UIManager::ShowRateUsPopup(Callback onPopupClosed) {
    auto rateUs = Screen<ViewModels::RateUsViewModel>();
    if (!rateUs || !rateUs->Model()) return Missing("rating prompt", onPopupClosed);
    rateUs->Model()->CloseAction = std::move(onPopupClosed);
    rateUs->Open();
}

void UIManager::ShowLeaderBoard(Callback onPopupClosed) {
    auto board = Screen<ViewModels::LeaderBoardViewModel>();
    if (!board || !board->Model()) return Missing("leaderboard", onPopupClosed);
    board->Model()->CloseAction = std::move(onPopupClosed);
    // The model is filled before the board opens, and the animated display starts only once it has
    // been opened.
    board->Model()->Initialize();
    board->Open();
    board->ShowWithAnim();
}

void UIManager::ShowTargetPopup(Callback onPopupClosed) {
    auto targets = Screen<ViewModels::TargetViewModel>();
    if (!targets || !targets->Model()) return Missing("target list", onPopupClosed);
    targets->Model()->CloseAction = std::move(onPopupClosed);
    targets->Open();
}

// The callback is ignored, so no chain of steps may wait on this popup's closing.
void UIManager::MissionPopupOpen(Callback /*onPopupClosed*/) {
    auto missions = Screen<ViewModels::MissionViewModel>();
    if (!missions || !missions->Model()) return;
    Datas::PlayerData::SetDidMissionOpen(true);
    auto ads = Controls::AdControls::Instance();
    missions->Model()->CanWatchAds.set_Value(ads && ads->RewardedVideoReady());
    missions->Open();
    if (Views::MapView* map = _mapView.get())
        if (auto* tutorial = map->missionTutorialPanel.get(); tutorial && tutorial->activeSelf()) tutorial->SetActive(false);
}

void UIManager::DailyRewardPopupOpen(Callback /*onPopupClosed*/) {
    // The map's badge goes off first, whether or not a reward popup exists or opens.
    if (Views::MapView* map = _mapView.get())
        if (auto* badge = map->DailyNotificationObje.get()) badge->SetActive(false);
    auto daily = Screen<ViewModels::DailyRewardViewModel>();
    if (!daily || !daily->Model()) return;
    // The limit is inclusive: if kDailyRewardDays were 7, day 7 would still open the popup and day
    // 8 would take the Close path.
    if (daily->Model()->playedDay() < kDailyRewardDays + 1) daily->Open();
    else daily->Model()->Close();
}

engine::RoutineHandle UIManager::DelayedInvoke(float delay, Callback callback) {
    return StartCoroutine(DelayedRoutine(delay, std::move(callback)));
}

engine::Routine UIManager::DelayedRoutine(float delay, Callback callback) {
    // Real time is used because the time scale is 0 while the game is paused, and a scaled wait
    // would then not end.
    co_await engine::WaitForSecondsRealtime{delay};
    if (callback) callback();
}

// Finished handles are removed first so the list does not grow from level to level. Only delays
// started through here can be called off by CancelPendingOpens; a direct DelayedInvoke is not
// recorded.
void UIManager::DelayedOpen(float delay, Callback open) {
    std::erase_if(pendingOpens_, [](const engine::RoutineHandle& h) { return !h.running(); });
    pendingOpens_.push_back(DelayedInvoke(delay, std::move(open)));
}

// A stopped routine does not reach its callback, so the popup stays closed and its close action is
// not triggered by this.
void UIManager::CancelPendingOpens() {
    for (const auto& handle : pendingOpens_) StopCoroutine(handle);
    pendingOpens_.clear();
}

bool UIManager::HasPendingOpen() const {
    // The list can still hold finished handles until the next DelayedOpen, so being non-empty is
    // not enough to mean that an open is pending.
    return std::any_of(pendingOpens_.begin(), pendingOpens_.end(),
                       [](const engine::RoutineHandle& h) { return h.running(); });
}

// A screen that is not active has nothing to close, so its callback runs at once. Otherwise the
// routine gets its own reference, as it may outlast this call by several frames.
void UIManager::CloseWhenAble(ViewModel<>& vm, Callback callback) {
    if (!IsActive(vm)) {
        if (callback) callback();
        return;
    }
    StartCoroutine(CloseWhenAbleRoutine(engine::Ref<ViewModel<>>(&vm), std::move(callback)));
}

engine::Routine UIManager::CloseWhenAbleRoutine(engine::Ref<ViewModel<>> vm, Callback callback) {
    // The framework takes a close only from an open screen and drops it otherwise; asking again
    // every frame until the screen has deactivated is harmless, since a screen already closing
    // drops the repeats (and keeps the callback of the close it took).
    auto once = std::make_shared<Callback>(std::move(callback));
    // Both the accepted close and the end of the routine call this. The callback is moved out and
    // cleared before it runs, so the second call, even one made from inside the callback, does
    // nothing.
    auto runOnce = [once] {
        Callback run = std::move(*once);
        *once = nullptr;
        if (run) run();
    };
    while (vm && IsActive(*vm)) {
        vm->Close(runOnce);
        // Close may deactivate or remove the screen within the call, so this is tested again
        // before a frame is spent waiting.
        if (!vm || !IsActive(*vm)) break;
        co_await engine::NextFrame{};
    }
    // Covers a screen that went away without running the callback, for example because it was
    // destroyed or closed by someone else.
    runOnce();
}

}  // namespace Managers
