/*
 * Turns the next level's index into a page of pins and runs the sequence that leads the player to
 * the next one. Initialize stores the page numbers, builds the pins, marks the one just won and
 * ends in AnimateToNextLevel, whose coroutine lights the dots, highlights the next pin, brings the
 * buttons back and refreshes the missions badge. The animation reads playedLevel and
 * levelRangeFactor, so Initialize must set them first. OnEnable and OnDisable run apart from this
 * and look after listeners, hints and badges. The reward button and the video's callbacks share
 * rewardTaken_.
 */
#include "progression/map/MapView.h"

#include <string>
#include <utility>

#include "core/data/PlayerData.h"
#include "core/flow/UIManager.h"
#include "core/startup/AppManager.h"
#include "core/util/EngineExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenHelpers.h"
#include "engine/ui/UiTweens.h"
#include "core/ui/UIModule.h"
#include "economy/lootbox/LootBoxManager.h"
#include "economy/shop/ShopModel.h"
#include "economy/shop/ShopViewModel.h"
#include "gameplay/levels/LevelManager.h"
#include "progression/map/MissionBoxManager.h"
#include "progression/results/FlyingIcons.h"
#include "progression/results/RewardedVideo.h"
#include "progression/results/TopBar.h"
#include "engine/data/Registry.h"

namespace Views {

void MapView::Reflect(engine::Registry& registry) {
    // The record is registered before the component whose trailPoints and loopBackPinTrail are
    // made of it. The page numbers, playedLevel and continueCallback are not registered, since
    // Initialize fills them at run time.
    registry.Record<PinTrail>("Views.MapView.PinTrail")
        .Field("scroll", &PinTrail::scroll)
        .Field("highlight", &PinTrail::highlight)
        .Field("pinView", &PinTrail::pinView)
        .Field("indicators", &PinTrail::indicators);
    registry.Component<MapView>("Views.MapView")
        .Field("shopButton", &MapView::shopButton)
        .Field("continueButton", &MapView::continueButton)
        .Field("noAdsButton", &MapView::noAdsButton)
        .Field("dailyRewardButton", &MapView::dailyRewardButton)
        .Field("MissionButton", &MapView::MissionButton)
        .Field("GetRewardButton", &MapView::GetRewardButton)
        .Field("leaderBoardButton", &MapView::leaderBoardButton)
        .Field("mapScrollRect", &MapView::mapScrollRect)
        .Field("trailPoints", &MapView::trailPoints)
        .Field("loopBackPinTrail", &MapView::loopBackPinTrail)
        .Field("defaultMissionImg", &MapView::defaultMissionImg)
        .Field("currentMission", &MapView::currentMission)
        .Field("currentMissionText", &MapView::currentMissionText)
        .Field("currentLevelText", &MapView::currentLevelText)
        .Field("leaderNotificationObje", &MapView::leaderNotificationObje)
        .Field("DailyNotificationObje", &MapView::DailyNotificationObje)
        .Field("MissionNotificationObje", &MapView::MissionNotificationObje)
        .Field("showShop", &MapView::showShop)
        .Field("missionTutorialPanel", &MapView::missionTutorialPanel)
        .Field("shopTutorialPanel", &MapView::shopTutorialPanel)
        .Method("IsMissionReward", &MapView::IsMissionReward)
        .Method("AnimateToNextLevel", &MapView::AnimateToNextLevel);
}

MapView::Page MapView::PageOf(int level, int slots) {
    if (slots <= 0) return {};
    // With 10 slots, level index 23 gives page 2 and the range 20 to 30, end excluded.
    const int page = level / slots;
    return {page, slots * page, slots * (page + 1)};
}

float MapView::Scroll() const { return mapScrollRect ? mapScrollRect->verticalNormalizedPosition() : 0.0f; }

void MapView::set_Scroll(float value) {
    if (mapScrollRect) mapScrollRect->set_verticalNormalizedPosition(value);
}

void MapView::Initialize(int lastPlayedLevel, std::function<void()> onContinueClicked) {
    const int slots = static_cast<int>(trailPoints.size());
    playedLevel = lastPlayedLevel;
    continueCallback = std::move(onContinueClicked);
    // Reset here and not in OnEnable, so closing the shop and coming back to the same map does not
    // offer the diamonds a second time.
    rewardTaken_ = false;
    const Page page = PageOf(lastPlayedLevel, slots);
    levelRangeFactor = page.index;
    minLevel = page.minLevel;
    maxLevel = page.maxLevel;
    // Comes before the slot check, so the hints are right even on a map without slots.
    ShowHints(lastPlayedLevel);
    if (slots == 0) {
        Extensions::EngineExtensions::LogError(*this, "The map has no pin slots.");
        return;
    }
    // Shared by the BuildPin calls below. Levels are visited in rising order, so the first mission
    // box not yet passed gives the current-mission picture and later ones leave it alone.
    bool missionPictureSet = false;
    for (int level = minLevel; level < maxLevel; ++level) {
        // Every page reuses the same keys: with 10 slots, level 23 is drawn on slot 3. A missing
        // key skips that level only.
        auto slot = trailPoints.find(level % slots);
        if (slot == trailPoints.end()) continue;
        BuildPin(level, lastPlayedLevel, slot->second, missionPictureSet);
    }
    const int nextSlot = lastPlayedLevel % slots;
    if (auto it = trailPoints.find(nextSlot); it != trailPoints.end()) set_Scroll(it->second.scroll);

    const PinTrail* justWon = nullptr;
    if (page.index == 0) {
        // With L = 0 there is no pin before the next one (the map follows a victory, so L > 0).
        if (auto it = trailPoints.find(lastPlayedLevel - 1); it != trailPoints.end()) justWon = &it->second;
    } else {
        PrepareLoopBackPin(lastPlayedLevel);
        // The next level opens the page, so the level just won is the last of the page before and
        // only the loop-back pin stands for it. With 10 slots, L = 20 takes this branch, while L =
        // 23 marks slot 2.
        if (nextSlot == 0) {
            justWon = &loopBackPinTrail;
        } else if (auto it = trailPoints.find(nextSlot - 1); it != trailPoints.end()) {
            justWon = &it->second;
        }
    }
    if (justWon) SetHighlightState(*justWon, true, false);
    if (currentMission && currentMission->sprite.empty()) currentMission->sprite = defaultMissionImg;
    // Must stay last: the coroutine lights dots and rings that the steps above have put into their
    // starting state.
    AnimateToNextLevel();
}

void MapView::BuildPin(int level, int lastPlayed, const PinTrail& slot, bool& missionPictureSet) {
    // Slots are reused, so the ring left by an earlier page is switched off before the pin takes
    // its new level.
    SetHighlightState(slot, false, false);
    LevelPinView* pin = slot.pinView.get();
    const bool passed = level < lastPlayed;
    auto boxes = Managers::MissionBoxManager::Instance();
    // The box managers and the captions count levels from 1, hence level + 1 here, while the
    // passed test compares 0-based indexes.
    const bool missionLevel = boxes && boxes->HasMissionBox(level + 1);
    if (pin) {
        pin->set_PinText(std::to_string(level + 1));
        pin->SetMissionLevel(missionLevel, passed, level + 1);
        auto loot = Managers::LootBoxManager::Instance();
        pin->SetLootBoxLevel(loot && loot->HasLootBox(level + 1), passed);
        pin->SetDifficultLevel(passed);
    }
    // A pin without dots keeps its own state; the dots and the pin show passed below L.
    if (!slot.indicators.empty()) {
        for (const auto& dot : slot.indicators) {
            if (dot) dot->set_State(passed);
        }
        if (pin) pin->set_State(passed);
    }
    if (!missionPictureSet && missionLevel && !passed && currentMission) {
        // missionLevel can be true only when the manager exists, so boxes needs no second check.
        currentMission->sprite = boxes->GetMissionIcon(level + 1);
        currentMission->gameObject().SetActive(true);
        missionPictureSet = true;
    }
}

// Called for pages after the first only. minLevel is the 0-based index of the page's first level
// and so also the shown number of the level before it: with 10 slots, page 2 starts at index 20
// and this pin reads 20.
void MapView::PrepareLoopBackPin(int lastPlayed) {
    LevelPinView* pin = loopBackPinTrail.pinView.get();
    if (!pin) return;
    pin->gameObject().SetActive(true);
    auto boxes = Managers::MissionBoxManager::Instance();
    pin->set_PinText(std::to_string(minLevel));
    pin->SetMissionLevel(boxes && boxes->HasMissionBox(minLevel), minLevel < lastPlayed, minLevel);
    auto loot = Managers::LootBoxManager::Instance();
    pin->SetLootBoxLevel(loot && loot->HasLootBox(minLevel), minLevel < lastPlayed);
    // The pin and its dots stand for a level already won, so they are switched on whatever the
    // played level is.
    pin->set_State(true);
    pin->SetDifficultLevel(false);
    for (const auto& dot : loopBackPinTrail.indicators) {
        if (!dot) continue;
        dot->gameObject().SetActive(true);
        dot->set_State(true);
    }
}

void MapView::ShowHints(int level) {
    // Matches 10 and the multiples of 20, which include 0: 20 and 40 show the hint, 30 does not.
    const bool shopLevel = level == 10 || level % 20 == 0;
    if (shopTutorialPanel) shopTutorialPanel->SetActive(shopLevel && !Datas::PlayerData::DidShopOpen());
    if (missionTutorialPanel) missionTutorialPanel->SetActive(level == 15 && !Datas::PlayerData::DidMissionOpen());
}

// Returns nothing in spite of its name; the result goes to the badge. Nine counters are compared,
// three for each of three weapons, and a single one at or above its target is enough. The badge is
// also switched off here when none qualifies.
void MapView::IsMissionReward() {
    using P = Datas::PlayerData;
    const bool any = P::SniperDeadCount() >= P::SniperDeadMax() || P::SniperHeadShotCount() >= P::SniperHeadShotCountMax() ||
                     P::SniperExplosionShotCount() >= P::SniperExplosionShotMax() ||
                     P::AssaultDeadCount() >= P::AssaultDeadMax() ||
                     P::AssaultHeadShotCount() >= P::AssaultHeadShotCountMax() ||
                     P::AssaultExplosionShotCount() >= P::AssaultExplosionShotMax() ||
                     P::GrenadeDeadCount() >= P::GrenadeDeadMax() || P::GrenadeHeadShotCount() >= P::GrenadeHeadShotMax() ||
                     P::GrenadeExplosionShotCount() >= P::GrenadeExplosionShotMax();
    if (MissionNotificationObje) MissionNotificationObje->SetActive(any);
}

void MapView::SetHighlightState(const PinTrail& pin, bool highlighted, bool animated) {
    engine::GameObject* ring = pin.highlight.get();
    if (ring) {
        engine::Transform& t = ring->transform();
        if (!highlighted) {
            // The tween ends after this call has returned, so the callback holds a reference and
            // tests it in case the ring is gone by then.
            engine::Ref<engine::GameObject> ref(ring);
            engine::tween::Scale(t, 0.0f, 0.25f).SetEase(engine::Ease::InBack).OnComplete([ref] {
                if (ref) ref->SetActive(false);
            });
            // One picture serves every pin, so switching off any ring also stops the picture's
            // pulse.
            if (currentMission) engine::tween::Kill(currentMission->transform());
        } else {
            ring->SetActive(true);
            // Without animation, or with a tween already running on the ring, it goes straight to
            // full size and no pulse is started.
            if (!animated || engine::tween::IsTweening(t)) {
                t.set_localScale(engine::Vector3{1.0f, 1.0f, 1.0f});
            } else {
                engine::Ref<engine::Transform> ref(&t);
                // Two stages: the ring first grows to full size, and only then does the endless
                // swing between 1 and 1.2 begin. Starting both together would have two tweens
                // writing the same scale.
                engine::tween::Scale(t, 1.0f, 0.25f).SetEase(engine::Ease::OutBack).OnComplete([ref] {
                    if (ref) {
                        engine::tween::Scale(*ref, 1.2f, 0.5f)
                            .SetLoops(-1, engine::LoopType::Yoyo)
                            .SetEase(engine::Ease::InOutSine);
                    }
                });
                PulseCurrentMission(pin);
            }
        }
    }
    if (currentMission && currentMission->sprite.empty()) currentMission->sprite = defaultMissionImg;
}

void MapView::PulseCurrentMission(const PinTrail& pin) {
    if (!currentMission) return;
    LevelPinView* view = pin.pinView.get();
    const bool pending = view && view->missionIndicator && view->missionIndicator->activeSelf() &&
                         !(view->missionBoxIcon && view->missionBoxIcon->State());
    // Comes before the pending test, so an old pulse ends even when this pin has nothing to
    // collect, and a new one never stacks on it.
    engine::tween::Kill(currentMission->transform());
    if (!pending) return;
    engine::tween::Scale(currentMission->transform(), 1.05f, 0.5f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine);
}

void MapView::AnimateToNextLevel() {
    for (engine::ui::Button* b : {continueButton.get(), shopButton.get(), GetRewardButton.get()}) {
        if (b) b->gameObject().SetActive(false);
    }
    const int slots = static_cast<int>(trailPoints.size());
    if (slots == 0) return;
    const int target = playedLevel % slots;
    // A second call replaces the running animation; otherwise two coroutines would light dots and
    // bring the buttons back at different times.
    if (animation_) StopCoroutine(animation_);
    // The loop-back ring needs switching off only where Initialize lit it: on the first slot of a
    // page after the first, such as L = 20 with 10 slots.
    animation_ = StartCoroutine(NextLevelRoutine(target, levelRangeFactor > 0 && target == 0));
}

// Takes the slot number and not a reference to the slot, because the table can change while the
// coroutine waits.
engine::Routine MapView::NextLevelRoutine(int targetSlot, bool loopBackOff) {
    co_await engine::WaitForSecondsRealtime{0.5f};
    if (loopBackOff) SetHighlightState(loopBackPinTrail, false, false);
    auto it = trailPoints.find(targetSlot);
    if (it != trailPoints.end()) {
        // A copy, so the loop's iterators stay valid across the waits.
        const std::vector<engine::Ref<Elements::OnOffIndicator>> dots = it->second.indicators;
        // The dots share one second: 4 dots wait 0.25 s each. An empty list gets 0, which avoids a
        // division by zero.
        const float step = dots.empty() ? 0.0f : 1.0f / static_cast<float>(dots.size());
        for (const auto& dot : dots) {
            // A missing dot still takes its share of the time, so the whole run keeps its length.
            if (dot) dot->set_State(true);
            co_await engine::WaitForSecondsRealtime{step};
        }
        // The table may have changed during the waits: look the slot up again.
        if (auto again = trailPoints.find(targetSlot); again != trailPoints.end()) {
            SetHighlightState(again->second, true, true);
        }
    }
    ShowButtonsAfterAnimation();
    // Gives the 0.2 s pop-ins time to end, so that FixButtons does not judge a button still
    // growing.
    co_await engine::WaitForSecondsRealtime{1.0f};
    IsMissionReward();
    FixButtons();
}

void MapView::ShowButtonsAfterAnimation() {
    auto popIn = [](engine::ui::Button* b) {
        if (!b) return;
        b->gameObject().SetActive(true);
        // Scale 0 first, so the button grows from nothing even if it was at full size when it was
        // hidden.
        b->transform().set_localScale(engine::Vector3{});
        engine::tween::Scale(b->transform(), 1.0f, 0.2f).SetEase(engine::Ease::OutBack).SetUpdate(true);
    };
    // Stays hidden once the diamonds are paid, even if the animation is started again in the same
    // showing.
    if (GetRewardButton && !rewardTaken_) GetRewardButton->gameObject().SetActive(true);
    if (leaderBoardButton) {
        engine::tween::Scale(leaderBoardButton->transform(), 1.0f, 0.2f).SetEase(engine::Ease::OutBack).SetUpdate(true);
    }
    popIn(shopButton.get());
    popIn(continueButton.get());
    const bool taken = Datas::PlayerData::IsTodayRewardTaken();
    // Only ever switches the badge on; hiding it is left to OnEnable and the button's own click.
    if (DailyNotificationObje && !taken) DailyNotificationObje->SetActive(true);
    // After the fourth level the daily reward opens by itself while today's is not taken.
    if (!taken && Datas::PlayerData::LastPlayedLevel() == 4) {
        if (auto ui = Managers::UIManager::Instance()) ui->DailyRewardPopupOpen();
    }
}

// Corrects both buttons as soon as one of them fails the test. A missing button counts as failing,
// so the other is then set to full size as well.
void MapView::FixButtons() {
    auto fine = [](engine::ui::Button* b) {
        if (!b || !b->gameObject().activeSelf()) return false;
        const engine::Vector3 s = b->transform().localScale();
        // Compares the squared length, which saves a root: the limit of 1e-10 stands for a scale
        // vector 0.00001 long, while full size gives 3.
        return s.x * s.x + s.y * s.y + s.z * s.z >= 1e-10f;
    };
    if (fine(continueButton.get()) && fine(shopButton.get())) return;
    engine::log::Info("MapShop&ContinueButtonBug&Fix");
    for (engine::ui::Button* b : {continueButton.get(), shopButton.get()}) {
        if (!b) continue;
        b->gameObject().SetActive(true);
        b->transform().set_localScale(engine::Vector3{1.0f, 1.0f, 1.0f});
    }
}

void MapView::OnEnable() {
    // Undoes the lock that OnContinueClicked puts on the button.
    if (continueButton) continueButton->set_interactable(true);
    if (noAdsButton) {
        noAdsButton->gameObject().SetActive(!Datas::PlayerData::NoAdsPurchased());
        if (!Datas::PlayerData::NoAdsPurchased()) StartNoAdsPulse();
    }
    ShowHints(Datas::PlayerData::LastPlayedLevel());
    AddListeners();
    if (MissionButton) MissionButton->gameObject().SetActive(true);
    // The stored value is the 0-based index of the next level, so the caption adds 1.
    if (currentLevelText) currentLevelText->set_text(Managers::LevelManager::GetlevelText(Datas::PlayerData::LastPlayedLevel() + 1));
    if (DailyNotificationObje) DailyNotificationObje->SetActive(!Datas::PlayerData::IsTodayRewardTaken());
    if (Managers::AppManager::Canscroll && mapScrollRect) mapScrollRect->vertical = true;
}

void MapView::OnDisable() { RemoveListeners(); }

// Uses noAdsButton without a check; the caller must have made sure it is set.
void MapView::StartNoAdsPulse() {
    static const engine::Color yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    engine::ui::Graphic* graphic = noAdsButton->targetGraphic.get();
    engine::Transform& t = noAdsButton->transform();
    // The pulse loops without end, so one left from an earlier enable is stopped before a new one
    // starts.
    if (engine::tween::IsTweening(t)) {
        engine::tween::Kill(t);
        if (graphic) {
            engine::tween::Kill(*graphic);
            graphic->color = yellow;
        }
    }
    if (graphic) {
        graphic->color = engine::Color{0.75f, 0.75f, 0.75f, 1.0f};
        engine::tween::ColorTo(*graphic, yellow, 0.5f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine)
            .SetUpdate(true);
    }
    engine::tween::Scale(t, 0.95f, 0.5f).SetLoops(-1, engine::LoopType::Restart).SetEase(engine::Ease::InOutSine).SetUpdate(true);
}

void MapView::AddListeners() {
    // Added once: an enable without a disable in between (or a second enable) adds nothing more,
    // so one tap is one action.
    if (listening_) return;
    listening_ = true;
    if (continueButton) continueButton->onClick.Add({this, &MapView::OnContinueClicked});
    if (leaderBoardButton) leaderBoardButton->onClick.Add({this, &MapView::OnLeaderBoardClicked});
    if (dailyRewardButton) dailyRewardButton->onClick.Add({this, &MapView::OnDailyRewardClicked});
    if (GetRewardButton) GetRewardButton->onClick.Add({this, &MapView::OnGetRewardClicked});
    if (MissionButton) MissionButton->onClick.Add({this, &MapView::OnMissionClicked});
    if (shopButton) shopButton->onClick.Add({this, &MapView::OnShopClicked});
    if (noAdsButton) noAdsButton->onClick.Add({this, &MapView::OnNoAdsClicked});
    if (currentMission) {
        // The picture is an image, not a button, so its button is looked up on the same object;
        // without one the picture does not react to taps.
        if (auto* button = currentMission->gameObject().GetComponent<engine::ui::Button>()) {
            button->onClick.Add({this, &MapView::OnCurrentMissionClicked});
        }
    }
}

// Mirrors AddListeners entry by entry. A listener added there must be removed here too, or it is
// added twice after the next enable and one tap acts twice.
void MapView::RemoveListeners() {
    if (!listening_) return;
    listening_ = false;
    if (continueButton) continueButton->onClick.Remove({this, &MapView::OnContinueClicked});
    if (leaderBoardButton) leaderBoardButton->onClick.Remove({this, &MapView::OnLeaderBoardClicked});
    if (dailyRewardButton) dailyRewardButton->onClick.Remove({this, &MapView::OnDailyRewardClicked});
    if (GetRewardButton) GetRewardButton->onClick.Remove({this, &MapView::OnGetRewardClicked});
    if (MissionButton) MissionButton->onClick.Remove({this, &MapView::OnMissionClicked});
    if (shopButton) shopButton->onClick.Remove({this, &MapView::OnShopClicked});
    if (noAdsButton) noAdsButton->onClick.Remove({this, &MapView::OnNoAdsClicked});
    if (currentMission) {
        if (auto* button = currentMission->gameObject().GetComponent<engine::ui::Button>()) {
            button->onClick.Remove({this, &MapView::OnCurrentMissionClicked});
        }
    }
}

void MapView::OnNoAdsClicked() {
    // Goes straight to the shop's model and opens no popup from here; if the module, the shop or
    // its model is missing, the tap does nothing.
    auto module = Kalmora::Core::UIModule::Instance();
    auto shop = module ? module->Get<ViewModels::ShopViewModel>() : engine::Ref<ViewModels::ShopViewModel>();
    if (shop && shop->Model()) shop->Model()->BuyNoAds("removeads");
}

void MapView::OnMissionClicked() {
    if (auto ui = Managers::UIManager::Instance()) ui->MissionPopupOpen();
    // Hidden as seen, not as collected: the next IsMissionReward call shows the badge again while
    // a counter is still at its target.
    if (MissionNotificationObje) MissionNotificationObje->SetActive(false);
}

void MapView::OnShopClicked() {
    auto ui = Managers::UIManager::Instance();
    // Leaves before the map is hidden, so the player is not left without either screen.
    if (!ui) return;
    ui->HideMap();
    // Set before the popup is opened, so the shop already finds the flag when it starts.
    showShop = true;
    ui->ShowShopPopup({});
}

void MapView::OnCurrentMissionClicked() {
    if (auto ui = Managers::UIManager::Instance()) ui->ShowTargetPopup({});
}

void MapView::OnGetRewardClicked() {
    if (rewardTaken_) return;
    // The video's answer can arrive after the map is gone, so both callbacks test this reference
    // first.
    engine::Ref<MapView> self(this);
    Progression::RewardedVideo::Show("MapGetReward-Diamond", [self] {
        if (self) self->GetRewardSucceeded();
    }, [self] {
        if (self) self->GetRewardFailed();
    });
}

void MapView::GetRewardSucceeded() {
    // Once per map showing: a second report of the same video pays nothing.
    if (rewardTaken_) return;
    // Set before the payment, so a repeated report stops at the check above: 40 diamonds become
    // 50, not 60.
    rewardTaken_ = true;
    if (GetRewardButton) GetRewardButton->gameObject().SetActive(false);
    Datas::PlayerData::SetDiamond(Datas::PlayerData::Diamond() + GetRewardDiamonds);
    Progression::FlyingIcons::Add(GetRewardButton.get(), 5, Progression::FlyingIcons::Kind::diamond);
    // Reads the balance back, so the bar shows what was really stored.
    Progression::TopBar::SetDiamond(Datas::PlayerData::Diamond());
}

void MapView::GetRewardFailed() {
    // The failure report that follows a watched video must not offer the reward again.
    if (rewardTaken_) return;
    if (GetRewardButton) GetRewardButton->gameObject().SetActive(true);
}

void MapView::OnLeaderBoardClicked() {
    if (auto ui = Managers::UIManager::Instance()) ui->ShowLeaderBoard({});
    if (leaderNotificationObje) leaderNotificationObje->SetActive(false);
}

void MapView::OnDailyRewardClicked() {
    if (auto ui = Managers::UIManager::Instance()) ui->DailyRewardPopupOpen();
    // Hidden even if the reward is not collected; the next OnEnable shows it again while today's
    // is still open.
    if (DailyNotificationObje) DailyNotificationObje->SetActive(false);
}

void MapView::OnContinueClicked() {
    if (continueCallback) continueCallback();
    // Locks the button after the first press, so a second tap cannot run the callback again until
    // OnEnable unlocks it.
    if (continueButton) continueButton->set_interactable(false);
}

}  // namespace Views
