/*
 * Runs the game scene's cycle of attempts. Set-up loads a level, the level manager's static events
 * report it loaded or finished, and the result leads through popups and fades back to loading. A
 * win passes AfterVictory, the loot-box check and the map, a defeat its popup and RetryGame; both
 * meet in LoadNextAttempt. Beside that, Paused drives sound and time scale, and video ads are
 * gated. Callbacks may run late, so they hold engine::Ref handles and test them.
 */
#include "core/flow/GameManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "core/data/PlayerData.h"
#include "core/flow/InterstitialPacing.h"
#include "core/flow/UIManager.h"
#include "core/media/AudioManager.h"
#include "core/media/SettingsViewModel.h"
#include "core/ui/UIModule.h"
#include "core/util/Utilities.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/lootbox/LootBoxData.h"
#include "economy/lootbox/LootBoxManager.h"
#include "economy/lootbox/LootBoxModel.h"
#include "economy/lootbox/LootBoxViewModel.h"
#include "economy/offers/OfferWallManager.h"
#include "economy/offers/OfferWallViewModel.h"
#include "economy/shop/ShopManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "engine/data/Registry.h"
#include "engine/platform/Preferences.h"
#include "gameplay/enemies/DeadReplace.h"
#include "gameplay/hud/TopBarViewModel.h"
#include "gameplay/killcam/AsActionCamera.h"
#include "gameplay/levels/LevelFinishedArgs.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/player/PlayerController.h"
#include "progression/results/DefeatViewModel.h"
#include "progression/results/VictoryViewModel.h"
#include "services/ads/AdControls.h"
#include "services/analytics/AnalyticsZel.h"
#include "services/analytics/AttribZelControl.h"
#include "services/rating/RateUsViewModel.h"

namespace Managers {

void GameManager::Reflect(engine::Registry& registry) {
    registry.Enum<Managers::EndControl>(
        "Managers.EndControl",
        {{"None", Managers::EndControl::None}, {"Health", Managers::EndControl::Health}, {"Clip", Managers::EndControl::Clip}});
    registry.Component<GameManager>("Managers.GameManager")
        .Field("EndControl", &GameManager::EndControl)
        .Field("debugMode", &GameManager::debugMode)
        .Field("levelGoToInput", &GameManager::levelGoToInput)
        .Field("saveLevelButton", &GameManager::saveLevelButton)
        .Method("DebugSetLevel", &GameManager::DebugSetLevel);
}

void GameManager::Awake() {
    engine::Time::set_targetFrameRate(kTargetFrameRate);
    InitializeGame();
}

void GameManager::OnDestroy() { DisposeGame(); }

// The order counts: inventory, shop and screens are initialised and both level events connected
// before LoadLevel runs, so a load that reports at once finds its listeners.
void GameManager::InitializeGame() {
    if (auto* input = levelGoToInput.get()) input->gameObject().SetActive(debugMode);
    if (auto* button = saveLevelButton.get()) button->gameObject().SetActive(debugMode);
    if (auto ads = Controls::AdControls::Instance()) ads->Initialize();
    engine::log::Info("SHOWBANNER");
    // Subscribing calls the handler at once with false: the scene starts with a resume.
    Paused.Subscribe(Utilities::Subject<bool>::SubscriptionCallback(this, &GameManager::OnPauseStateChanged));
    subscribed_ = true;
    if (auto inventory = InventoryManager::Instance()) inventory->Initialize();
    if (auto shop = ShopManager::Instance()) shop->Initialize();
    if (auto ui = UIManager::Instance()) ui->InitializeUi();
    LevelManager::LevelCompleted.Add(engine::Delegate<Models::LevelFinishedArgs>(this, &GameManager::OnLevelCompleted));
    LevelManager::LevelLoaded.Add(engine::Delegate<>(this, &GameManager::OnLevelLoaded));
    // The level manager is the gameplay section's; a scene without one has no level to play.
    if (auto* levels = world().FindObjectOfType<LevelManager>()) levels->LoadLevel();
    else engine::log::Warning("[GameManager]: the game scene has no level manager; no level is loaded.");
    RecoverFromFalsePauseAtLevelStart();
    if (!Datas::PlayerData::NextShowIntersDate())
        Datas::PlayerData::SetNextShowIntersDate(
            engine::DateTime::Now().Add(engine::TimeSpan::FromSeconds(kFirstInterstitialDateSeconds)));
}

// The level events are static and can outlive this object, so its delegates must come off. Without
// an earlier set-up, or on a second call, subscribed_ is false and nothing happens.
void GameManager::DisposeGame() {
    if (!subscribed_) return;
    Paused.Unsubscribe(Utilities::Subject<bool>::SubscriptionCallback(this, &GameManager::OnPauseStateChanged));
    LevelManager::LevelCompleted.Remove(engine::Delegate<Models::LevelFinishedArgs>(this, &GameManager::OnLevelCompleted));
    LevelManager::LevelLoaded.Remove(engine::Delegate<>(this, &GameManager::OnLevelLoaded));
    subscribed_ = false;
}

namespace {
Models::TopBarModel* TopBar() {
    auto module = Kalmora::Core::UIModule::Instance();
    auto topBar = module ? module->Get<ViewModels::TopBarViewModel>() : engine::Ref<ViewModels::TopBarViewModel>();
    return topBar ? topBar->Model() : nullptr;
}
}  // namespace

// Reopens the result latch of OnLevelCompleted. A retry, marked by RetryBehindTheCover, uses up
// _restart here and sends no "start" event, because "restart" was already sent for it.
void GameManager::OnLevelLoaded() {
    _levelResultTaken = false;
    const int level = Datas::PlayerData::LastPlayedLevel();
    // Also when the first level is restarted.
    if (level == 0) TrackEvent("Level_1_Start");
    if (!_restart) {
        Controls::AttribZelControl::TriggerLevelEvent("start", level);
        if (Models::TopBarModel* bar = TopBar()) bar->ShowNoads.set_Value(true);
    } else {
        _restart = false;
    }
}

// Takes only the first result of an attempt: a failure reported just after a win changes nothing,
// since _levelResultTaken stays true until the next level has loaded.
void GameManager::OnLevelCompleted(Models::LevelFinishedArgs args) {
    if (_levelResultTaken) return;
    _levelResultTaken = true;
    if (auto& player = Controller::PlayerController::player) player->isGunControl = false;
    engine::Time::set_fixedDeltaTime(kResultFixedStep);
    const int level = Datas::PlayerData::LastPlayedLevel();
    if (!args.success) {
        Controls::AttribZelControl::TriggerLevelEvent("fail", level);
        if (auto ui = UIManager::Instance(); ui && ui->crossHair) ui->crossHair->SetActive(false);
        ++_defeatCount;
        DefeatGame();
        return;
    }
    if (level == 20 || level == 30 || level == 50) TrackEvent("level_complete_" + std::to_string(level));
    Controls::AttribZelControl::TriggerLevelEvent("complete", level);
    // Stored before WinGame, so the later steps read the next index, while the events above carry
    // the finished one. Finishing index 19 stores 20, and AfterVictory then decides with 20.
    Datas::PlayerData::SetLastPlayedLevel(level + 1);
    if (auto loot = LootBoxManager::Instance()) {
        const auto [before, after, box] = loot->GetLootBoxProgress(level + 1);
        // The tolerance allows for float rounding: a fill of 0.995 collects the box, 0.9 does not.
        // This does not wait for the loot-box popup, which comes after the victory screens.
        if (box && std::abs(after - 1.0f) <= 0.01f) box->Collect();
    }
    WinGame();
}

void GameManager::WinGame() {
    auto* killCam = world().FindObjectOfType<AsActionCamera>();
    engine::Ref<GameManager> self(this);
    if (auto ui = UIManager::Instance())
        ui->ShowVictoryPopup([self] {
            if (self) self->AfterVictory();
        }, killCam && killCam->showVictory);
    if (killCam) killCam->ClearTarget();
}

namespace {
template <class T>
engine::Ref<T> Screen() {
    auto module = Kalmora::Core::UIModule::Instance();
    return module ? module->Get<T>() : engine::Ref<T>();
}
}  // namespace

// Picks the prompts that follow a win and chains them, the offer before the rating and the
// loot-box check last. LastPlayedLevel is already the next index, so 3 means index 2 was just won.
void GameManager::AfterVictory() {
    OnLevel = false;
    const int level = Datas::PlayerData::LastPlayedLevel();
    auto victory = Screen<ViewModels::VictoryViewModel>();
    const int current = victory && victory->Model() ? victory->Model()->CurrentMoneyBox.Value() : 0;
    const int target = victory && victory->Model() ? victory->Model()->TargetMoneyBox.Value() : 0;
    // Due at 3, 20, 40, 60 and so on, until RatedUs is set.
    const bool ratingDue = (level == 3 || level % 20 == 0) && !Datas::PlayerData::RatedUs();
    // Below a target of 3000 a full money box decides: 500 of 500 is due, 499 is not. From 3000 on
    // the fill no longer matters, and the index must divide by ten.
    const bool offerDue = (current >= target && target < 3000) || (target >= 3000 && level % 10 == 0);
    auto ui = UIManager::Instance();
    if (!ui) return;
    engine::Ref<GameManager> self(this);
    auto afterRating = [self] {
        if (self) self->CheckAndShowLootBoxPopup(Screen<ViewModels::RateUsViewModel>());
    };
    if (offerDue && ratingDue) {
        engine::Ref<UIManager> screens = ui;
        ui->MoneyOfferShow(std::to_string(target), [screens, afterRating] {
            if (screens) screens->ShowRateUsPopup(afterRating);
        });
    } else if (offerDue) {
        ui->MoneyOfferShow(std::to_string(target), [self] {
            if (self) self->CheckAndShowLootBoxPopup(Screen<ViewModels::OfferWallViewModel>());
        });
    } else if (ratingDue) {
        ui->ShowRateUsPopup(afterRating);
    } else {
        CheckAndShowLootBoxPopup(victory);
    }
}

// Either opens the loot-box popup or starts the move to the next level. vm names the popup
// expected in front; if it is empty or inactive, the current one is closed instead.
void GameManager::CheckAndShowLootBoxPopup(engine::Ref<Kalmora::Core::ViewModel<>> vm) {
    auto ui = UIManager::Instance();
    if (!ui) return;
    engine::Ref<GameManager> self(this);
    engine::Ref<UIManager> screens = ui;
    // A box to show: the popup in front closes, then the loot-box popup opens with the fill before
    // and after this level; its continue leads to the next level.
    auto loot = LootBoxManager::Instance();
    const auto [before, after, box] =
        loot ? loot->GetLootBoxProgress(Datas::PlayerData::LastPlayedLevel())
             : std::tuple<float, float, Datas::LootBoxData*>{0.0f, 0.0f, nullptr};
    // The view model is required too: returning here without a popup would leave nothing to lead
    // on to the next level.
    if (box && Screen<ViewModels::LootBoxViewModel>()) {
        auto showMoney = [] {
            auto bar = Screen<ViewModels::TopBarViewModel>();
            if (bar && bar->Model()) bar->Model()->ShowMoney.set_Value(true);
        };
        auto open = [showMoney, before = before, after = after, box = box] {
            showMoney();
            Models::LootBoxModel::LootBox(before, after, box);
        };
        engine::Ref<Kalmora::Core::ViewModel<>> front = vm && ui->IsActive(*vm) ? vm : ui->currentViewModel;
        if (front) ui->CloseWhenAble(*front, open);
        else open();
        showMoney();
        return;
    }
    ui->FadeIn({}, [self, screens, vm] {
        if (!screens) return;
        // The popup named, or, when a skipped step never opened it, the one still in front.
        engine::Ref<Kalmora::Core::ViewModel<>> front = vm && screens->IsActive(*vm) ? vm : screens->currentViewModel;
        // Closed through the screen manager, so a popup still opening is closed once it has opened.
        if (front) screens->CloseWhenAble(*front);
        if (self) self->TransitionToNextLevel();
    }, 1.0f);
}

// Shows the map and waits for its continue; then one fade covers the screen, and the next hides
// the map and loads the level. Starting each stage from a callback keeps this order.
void GameManager::TransitionToNextLevel() {
    auto ui = UIManager::Instance();
    if (!ui) return;
    engine::Ref<GameManager> self(this);
    engine::Ref<UIManager> screens = ui;
    auto onMapContinue = [self, screens] {
        if (!screens) return;
        screens->FadeIn({}, [self, screens] {
            if (!screens) return;
            screens->FadeOut([self, screens] {
                if (screens) screens->HideMap();
                if (self) self->LoadNextAttempt();
            }, {}, 1.0f);
        }, 0.5f);
    };
    // Two frames of real time, about 0.033 s at 60 frames per second. The unscaled delta is used
    // because the scaled one is 0 while the game is paused.
    ui->FadeOut([screens, onMapContinue] {
        if (screens) screens->ShowMap(onMapContinue);
    }, {}, 2.0f * engine::Time::unscaledDeltaTime());
}

// Common end of the win and retry paths. It takes no level number: a win has already advanced
// LastPlayedLevel, and a retry leaves it alone. AdSuccess is cleared so that it does not carry
// over into the next attempt.
void GameManager::LoadNextAttempt() {
    if (auto* levels = world().FindObjectOfType<LevelManager>()) levels->LoadLevel();
    if (auto& player = Controller::PlayerController::player) player->PlayerReset();
    if (auto defeat = Screen<ViewModels::DefeatViewModel>(); defeat && defeat->Model()) defeat->Model()->AdSuccess = false;
}

void GameManager::DefeatGame() {
    auto ui = UIManager::Instance();
    if (!ui) return;
    // The popup's retry, countdown and continue video end in its close callback: the restart.
    engine::Ref<GameManager> self(this);
    engine::Ref<UIManager> screens = ui;
    auto openDefeat = [self, screens] {
        if (screens)
            screens->ShowDefeatPopup([self] {
                if (self) self->RetryGame();
            }, false);
    };
    // The defeat offer comes on exactly the second defeat since the start or since it last showed.
    const Items::OfferItem* offer = nullptr;
    auto offers = OfferWallManager::Instance();
    auto inventory = InventoryManager::Instance();
    const bool found = offers && offers->TryGetOfferProgress(Datas::PlayerData::LastPlayedLevel(), offer) && offer;
    // Quantity 0 means the offer is not owned. Wins leave _defeatCount as it is, so the two
    // defeats may fall on different levels.
    if (found && offer->offerType == Items::OfferType::defeatOffer && inventory && inventory->GetQuantity(offer->id) == 0 &&
        _defeatCount == 2) {
        _defeatCount = 0;
        ui->ShowOfferPopup(openDefeat);
        return;
    }
    openDefeat();
}

void GameManager::TrackEvent(const std::string& name) {
    if (auto& analytics = Controls::AnalyticsZel::Instance) analytics->Analytics_TrackEvent(name);
}

// Tweens are stopped first, so that none can write to the victory figures after they are zeroed.
// Pending popups are cancelled before the fade, or one could open over the new attempt.
void GameManager::RetryGame() {
    engine::tween::KillAll();
    if (auto victory = Screen<ViewModels::VictoryViewModel>(); victory && victory->Model()) {
        Models::VictoryModel& m = *victory->Model();
        m.EarnedMoney.set_Value(0);
        m.ExMoney.set_Value(0);
        m.HeadMoney.set_Value(0);
        m.LevelComplete.set_Value(0);
    }
    if (auto ui = UIManager::Instance()) {
        ui->CancelPendingOpens();
        engine::Ref<GameManager> self(this);
        ui->FadeIn({}, [self] {
            if (self) self->RetryBehindTheCover();
        }, 1.0f);
    }
}

void GameManager::RetryBehindTheCover() {
    auto* levels = world().FindObjectOfType<LevelManager>();
    if (levels) levels->DisposeLevel();
    if (auto defeat = Screen<ViewModels::DefeatViewModel>()) defeat->CloseImmediate();
    Controls::AttribZelControl::TriggerLevelEvent("restart", Datas::PlayerData::LastPlayedLevel());
    // Must be set before LoadNextAttempt, whose load makes OnLevelLoaded read and clear it;
    // otherwise the retry would be reported as a fresh start.
    _restart = true;
    auto ui = UIManager::Instance();
    if (!ui) return;
    engine::Ref<GameManager> self(this);
    ui->FadeOut([self] {
        if (self) self->LoadNextAttempt();
    }, {}, engine::Time::unscaledDeltaTime());
}

// Turns the typed 1-based number into the stored 0-based index: 5 becomes 4, while 0 becomes 0.
void GameManager::DebugSetLevel() {
    int typed = 0;
    // A text that is not a number jumps to the first level, like an empty one.
    if (auto* input = levelGoToInput.get()) engine::text::ParseInt(input->text(), typed);
    const int level = std::max(typed - 1, 0);
    Datas::PlayerData::SetLastPlayedLevel(level);
    // Going to the first level also wipes the whole preference store, currencies and inventory
    // included. The index just written goes with it, but its default is 0 too.
    if (level == 0) engine::PlayerPrefs::DeleteAll();
    auto module = Kalmora::Core::UIModule::Instance();
    auto settings = module ? module->Get<ViewModels::SettingsViewModel>() : engine::Ref<ViewModels::SettingsViewModel>();
    if (settings && settings->Model()) settings->Model()->Restart();
}

// Does nothing while the kill camera is on preset 1 with touch disabled. Otherwise the camera
// drops its target and time before the retry disposes of the level.
void GameManager::SettingsRestart() {
    auto* killCam = world().FindObjectOfType<AsActionCamera>();
    if (killCam && killCam->PresetIndex == 1 && killCam->disableTouch) return;
    if (killCam) {
        killCam->ClearTarget();
        killCam->ClearTime();
    }
    RetryGame();
}

// The latest change wins: a routine still waiting for its frame is stopped, so a pause and resume
// in one frame end at time scale 1. On an inactive object no routine starts.
void GameManager::OnPauseStateChanged(bool /*init*/, bool value) {
    StopCoroutine(_pauseRoutine);
    _pauseRoutine = {};
    if (gameObject().activeInHierarchy()) _pauseRoutine = StartCoroutine(PauseRoutine(value));
}

// Pausing mutes whatever the setting; resuming passes on AudioManager::Muted() rather than false,
// so a game that was muted before stays silent.
engine::Routine GameManager::PauseRoutine(bool value) {
    // Sound first, in the frame of the change; time one frame later, so the frame that opened a
    // popup still finishes its animation step. "Wait one frame" passes also at time scale 0.
    if (auto audio = AudioManager::Instance()) audio->SetMuteStatus(value ? true : AudioManager::Muted());
    co_await engine::NextFrame{};
    engine::Time::set_timeScale(value ? 0.0f : 1.0f);
    // Dead bodies keep their own physics running; they freeze with the game and thaw with it.
    const auto bodies = world().FindObjectsOfType<Controls::DeadReplace>();
    if (!bodies.empty()) {
        // The list is rebuilt for each change and emptied afterwards, so it keeps no pointer to a
        // body destroyed in between. The bodies get !value: true means their physics run.
        timeScaleAction.Clear();
        for (Controls::DeadReplace* body : bodies)
            timeScaleAction.Add(engine::Delegate<bool>(body, &Controls::DeadReplace::TimeScalePhysics));
        timeScaleAction.Invoke(!value);
        timeScaleAction.Clear();
    }
    _pauseRoutine = {};
}

void GameManager::ShowRewardedVideo(std::function<void()> onSuccess, std::function<void()> onFailure, std::string tag) {
    auto ads = Controls::AdControls::Instance();
    if (!ads || !ads->RewardedVideoReady() || _requestedRewardedVideo) {
        if (onFailure) onFailure();
        return;
    }
    // Set before the call below, which might report back at once; set afterwards, it would stay
    // true and refuse later requests.
    _requestedRewardedVideo = true;
    engine::Ref<GameManager> self(this);
    // Common end of both outcomes. The flag is cleared before the action, so that the action may
    // ask for another video; self is tested again because the action may have destroyed the
    // manager.
    auto report = [self](const std::function<void()>& action) {
        if (!self) return;
        self->_requestedRewardedVideo = false;
        if (action) action();
        if (self) self->_lastRewardedWatchedDate = engine::DateTime::Now();
    };
    ads->ShowRewardedVideo([report, onSuccess] { report(onSuccess); }, [report, onFailure] { report(onFailure); }, tag);
}

// Gives both platforms the same delays. A text that does not parse leaves the present ones
// untouched.
void GameManager::setCapDelay() {
    engine::log::Info("INTERSCAPDELAY : " + std::string(InterstitialPacing::kCapDelayText));
    auto ads = Controls::AdControls::Instance();
    const auto delays = InterstitialPacing::ParseCapDelay(InterstitialPacing::kCapDelayText);
    if (!delays) {
        engine::log::Error("<INTERSCAPDELAY> <ERROR MESSAGE> : the pacing text is not two numbers");
        return;
    }
    if (!ads) return;
    ads->InterstitialCapAndroidDelay = ads->InterstitialCapIOSDelay = delays->capDelay;
    ads->InterstitialFirstInstallDelay = ads->InterstitialFirstInstallIOSDelay = delays->firstInstallDelay;
}

// setCapDelay has to come first, since the delays are read back from the ads object below. Until
// the game scene has been opened once, no ad is shown.
void GameManager::ShowInterstitial(std::string tag) {
    setCapDelay();
    if (Datas::PlayerData::IsFirstInit()) return;
    auto ads = Controls::AdControls::Instance();
    if (!ads) return;
    const engine::DateTime now = engine::DateTime::Now();
    // A missing first-start date counts as now: the quiet time after a first start applies.
    const engine::DateTime firstStart = Datas::PlayerData::FirstInitDate().value_or(now);
    const InterstitialPacing::Elapsed elapsed{ads->InterstitialReady(), (now - _lastRewardedWatchedDate).TotalSeconds(),
                                              (now - _lastIntersWatchedDate).TotalSeconds(),
                                              (now - firstStart).TotalSeconds()};
    const InterstitialPacing::Delays delays{ads->InterstitialAfterRewardedDelay, ads->InterstitialCapAndroidDelay,
                                            ads->InterstitialFirstInstallDelay};
    if (const auto refusal = InterstitialPacing::Refusal(elapsed, delays)) {
        Utilities::Utilities::Print(this, *refusal);
        return;
    }
    ads->ShowInterstitial(tag);
    // The cap counts from the request, not from the ad's closing. A refused call leaves the date
    // alone, so it does not lengthen the wait.
    _lastIntersWatchedDate = now;
}

void GameManager::RecoverFromFalsePauseAtLevelStart() {
    StopCoroutine(_recoverFromFalsePauseRoutine);
    _recoverFromFalsePauseRoutine = StartCoroutine(RecoverFromFalsePause());
}

// After the next fixed step Paused is made to match the screens: with no popup active, or no UI
// manager, a leftover pause is lifted; with a popup active the game is paused.
engine::Routine GameManager::RecoverFromFalsePause() {
    co_await engine::WaitForFixedUpdate{};
    auto ui = UIManager::Instance();
    Paused.set_Value(ui && ui->AnyPopupActive());
    _recoverFromFalsePauseRoutine = {};
}

}  // namespace Managers
