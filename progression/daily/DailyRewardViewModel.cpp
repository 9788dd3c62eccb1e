/*
 * Styles the daily-reward popup and pays today's slot, either plainly or doubled after a video.
 * Clicks arrive through handlers added in Bind, which fetch today's slot from the model and pass
 * it to the take methods. Both routes first ask RefuseWithoutToday, then check the taken flag in
 * PlayerData, pay, and set that flag in MarkTodayTaken. The flag is the shared guard against a
 * second payment, since the video's answers arrive later through callbacks. DailyRewardModel does
 * the closing.
 */
#include "progression/daily/DailyRewardViewModel.h"

#include <exception>
#include <optional>
#include <string>

#include "core/data/ItemData.h"
#include "core/data/PlayerData.h"
#include "core/data/ShopItemCategory.h"
#include "core/util/EngineExtensions.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/shop/ShopManager.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenHelpers.h"
#include "engine/data/Registry.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/levels/LevelBehaviour.h"
#include "gameplay/levels/LevelManager.h"
#include "progression/daily/DailyRewardItemData.h"
#include "progression/results/FlyingIcons.h"
#include "progression/results/RewardedVideo.h"
#include "progression/results/TopBar.h"

namespace ViewModels {

using Datas::DailyRewardItemData;
using Datas::PlayerData;

namespace {

const engine::Color kPastGrey{0.5f, 0.5f, 0.5f, 1.0f};
const engine::Color kPulseGrey{0.75f, 0.75f, 0.75f, 1.0f};

// Accepts null, so callers can pass a widget that is not set on the view.
void SetShown(engine::Component* c, bool shown) {
    if (c) c->gameObject().SetActive(shown);
}

}  // namespace

void DailyRewardViewModel::Reflect(engine::Registry& registry) {
    ReflectFields(
        registry.Component<DailyRewardViewModel>("ViewModels.DailyRewardViewModel").Base<Kalmora::Core::ViewModel<>>())
        .Method("AdjustDailyRewards", &DailyRewardViewModel::AdjustDailyRewards);
}

// A null slot, a slot without a record and an empty record all become Nothing, so callers need
// just one test.
DailyRewardItemData::Kind DailyRewardViewModel::KindOf(const Models::DailyRewardItemModel* slot) {
    const DailyRewardItemData* data = slot ? slot->DailyRewardItemData() : nullptr;
    return data ? data->RewardKind() : DailyRewardItemData::Kind::Nothing;
}

// Buttons come first and slots second, because StyleSlot has the last word on a taken day: it
// makes the buttons inert and hides the video button.
void DailyRewardViewModel::AdjustDailyRewards() {
    Views::DailyRewardView* v = View();
    Models::DailyRewardModel* m = Model();
    if (!v || !m) return;
    Models::DailyRewardItemModel* today = m->GetTodaysReward();
    if (m->playedDay() <= 0 || !today) {
        // The device clock lies before the week's start, or the calendar has no slot for today.
        SetButtonsInteractable(false);
        // The slots keep the look they had, as there is no day to style them against.
        return;
    }
    const bool taken = PlayerData::IsTodayRewardTaken();
    if (v->takeRewardButton) v->takeRewardButton->set_interactable(!taken);
    if (!taken) {
        const auto kind = KindOf(today);
        const bool currency = kind == DailyRewardItemData::Kind::Coins || kind == DailyRewardItemData::Kind::Diamonds;
        // Only coins and diamonds can be doubled, so an item slot offers the plain take alone.
        SetShown(v->adRewardButton.get(), currency);
        if (currency) {
            // The take button stays as a plain tap target under the video button.
            if (v->takeRewardButton && v->takeRewardButton->targetGraphic) {
                // Only the picture is turned off; the button still receives clicks. Unbind turns
                // the picture on again.
                v->takeRewardButton->targetGraphic->set_enabled(false);
            }
            if (v->adRewardButton) Pulse(*v->adRewardButton);
        } else if (v->takeRewardButton) {
            Pulse(*v->takeRewardButton);
        }
    }
    for (std::size_t k = 0; k < v->dailyRewardItemsDataList.size(); ++k) StyleSlot(static_cast<int>(k));
}

// Needs a valid index, a view and a model; AdjustDailyRewards has checked them before it loops.
void DailyRewardViewModel::StyleSlot(int index) {
    Views::DailyRewardView* v = View();
    Models::DailyRewardItemModel* slot = v->dailyRewardItemsDataList[static_cast<std::size_t>(index)].get();
    if (!slot) return;
    // The model counts days from 1 and the list from 0. On day 3 this is 2, so slots 0 and 1 are
    // past, slot 2 is today and the rest are still to come.
    const int today = Model()->playedDay() - 1;
    engine::ui::Image* background = slot->Background();
    // Past slots are greyed and ticked by position alone; no record of each day's take is
    // consulted.
    if (index < today) {
        if (background) background->color = kPastGrey;
        SetShown(slot->OkImage(), true);
    } else {
        // The plain look of a coming day, given to today's slot as well. The branch below then
        // adds the tick or the effect.
        if (background) background->color = engine::Color::white;
        SetShown(slot->OkImage(), false);
        if (slot->FxObject()) slot->FxObject()->SetActive(false);
    }
    if (index == today) {
        if (PlayerData::IsTodayRewardTaken()) {
            SetButtonsInteractable(false);
            SetShown(v->adRewardButton.get(), false);
            SetShown(slot->OkImage(), true);
            if (background) background->color = kPastGrey;
            // The pulses loop without end, so one started while the reward was still open would
            // run on after the take.
            engine::tween::KillAll();
        } else {
            // The pictures are a separate list matched by index, and it may be shorter than the
            // slot list.
            if (static_cast<std::size_t>(index) < v->dailyRewardImages.size() && v->dailyRewardImages[index]) {
                engine::tween::Scale(v->dailyRewardImages[index]->transform(), 0.85f, 0.5f)
                    .SetLoops(-1, engine::LoopType::Yoyo)
                    .SetEase(engine::Ease::InOutSine)
                    .SetUpdate(true);
            }
            if (slot->FxObject()) slot->FxObject()->SetActive(true);
        }
    }
    LabelSlot(*slot);
}

// Follows the same priority as RewardKind: an item shows its picture and name, otherwise 100 coins
// show as "+100". With no amount above 0 the label keeps its text.
void DailyRewardViewModel::LabelSlot(Models::DailyRewardItemModel& slot) {
    const DailyRewardItemData* data = slot.DailyRewardItemData();
    if (!data) return;
    if (data->rewardedItem) {
        if (slot.Thumbail()) slot.Thumbail()->sprite = data->rewardedItem->thumbnail;
        if (slot.InfoText()) slot.InfoText()->set_text(data->rewardedItem->itemName);
    } else if (slot.InfoText()) {
        const int amount = data->coinReward > 0 ? data->coinReward : data->diamondReward;
        if (amount > 0) slot.InfoText()->set_text("+" + std::to_string(amount));
    }
}

// Colour and size both take half a second each way, so they stay in step. Neither ends by itself:
// KillAll stops them when a reward is taken or the model closes.
void DailyRewardViewModel::Pulse(engine::ui::Button& button) {
    if (engine::ui::Graphic* graphic = button.targetGraphic.get()) {
        // Set first to give the colour tween a range to run over, from 0.75 grey up to white.
        graphic->color = kPulseGrey;
        engine::tween::ColorTo(*graphic, engine::Color::white, 0.5f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine)
            .SetUpdate(true);
    }
    engine::tween::Scale(button.transform(), 0.8f, 0.5f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine)
        .SetUpdate(true);
}

void DailyRewardViewModel::SetButtonsInteractable(bool value) {
    Views::DailyRewardView* v = View();
    if (!v) return;
    if (v->takeRewardButton) v->takeRewardButton->set_interactable(value);
    if (v->adRewardButton) v->adRewardButton->set_interactable(value);
}

// Returns true when the take must stop, after making both buttons inert. Callers test it first:
// once it returns false, the slot and its record are not null and hold a reward.
bool DailyRewardViewModel::RefuseWithoutToday(const Models::DailyRewardItemModel* slot) {
    if (slot && Model()->playedDay() >= 1 && KindOf(slot) != DailyRewardItemData::Kind::Nothing) return false;
    Extensions::EngineExtensions::LogWarning(
        *this, "There is no reward for today (day " + std::to_string(Model()->playedDay()) + "); the take is refused.");
    SetButtonsInteractable(false);
    return true;
}

// The close at the end runs on every path, so a refused or repeated take pays nothing and just
// closes the popup.
void DailyRewardViewModel::TakeRewardButtonClick(Models::DailyRewardItemModel* slot) {
    if (!RefuseWithoutToday(slot) && !PlayerData::IsTodayRewardTaken()) {
        if (slot->Background()) slot->Background()->color = kPastGrey;
        engine::tween::KillAll();
        if (KindOf(slot) == DailyRewardItemData::Kind::Item) {
            // Kind Item is given only when rewardedItem is set, so both dereferences hold here.
            GrantItem(*slot->DailyRewardItemData()->rewardedItem);
        } else {
            PayCurrency(*slot, 1);
        }
        SetButtonsInteractable(false);
        MarkTodayTaken(*slot);
    }
    Model()->Close();
}

// Nothing is paid or marked here and the popup stays open; the video's answer decides. The buttons
// go inert first, so a second click cannot ask for another video meanwhile.
void DailyRewardViewModel::AdRewardButtonClick(Models::DailyRewardItemModel* slot) {
    if (RefuseWithoutToday(slot) || PlayerData::IsTodayRewardTaken()) return;
    SetButtonsInteractable(false);
    engine::tween::KillAll();
    engine::Ref<DailyRewardViewModel> self(this);
    engine::Ref<Models::DailyRewardItemModel> today(slot);
    // The callbacks may run after the popup is gone, so they hold references and test the
    // view-model before using it. The slot is fixed at the click; if it no longer exists,
    // VideoSucceeded receives null and refuses.
    Progression::RewardedVideo::Show("DailyRewardVideo", [self, today] {
        if (self) self->VideoSucceeded(today.get());
    }, [self] {
        if (self) self->VideoFailed();
    });
}

void DailyRewardViewModel::VideoSucceeded(Models::DailyRewardItemModel* slot) {
    // Paid at most once a day, also when the video reports success twice.
    if (RefuseWithoutToday(slot) || PlayerData::IsTodayRewardTaken()) return;
    PayCurrency(*slot, 2);
    SetButtonsInteractable(false);
    Views::DailyRewardView* v = View();
    if (v && v->adRewardButton) {
        v->adRewardButton->set_interactable(false);
        v->adRewardButton->gameObject().SetActive(false);
    }
    // The flag is set before closing, so a failure reported afterwards finds the reward taken and
    // leaves the buttons inert.
    MarkTodayTaken(*slot);
    Model()->Close();
}

void DailyRewardViewModel::VideoFailed() {
    // A watched video reports its failure at the ad's close, after the success: the reward is
    // taken then, and the buttons must stay inert so it cannot be taken again.
    if (PlayerData::IsTodayRewardTaken()) return;
    SetButtonsInteractable(true);
    SetShown(View() ? View()->adRewardButton.get() : nullptr, true);
}

// Pays by RewardKind, so a record with both currencies pays its coins only. With 1000 coins, a
// reward of 150 and multiplier 2, the new balance is 1300.
void DailyRewardViewModel::PayCurrency(Models::DailyRewardItemModel& slot, int multiplier) {
    const DailyRewardItemData* data = slot.DailyRewardItemData();
    if (!data) return;
    // Ten icons for a plain take, five for a doubled one, from the take button.
    const int icons = multiplier > 1 ? 5 : 10;
    const engine::Component* from = View() ? View()->takeRewardButton.get() : nullptr;
    switch (data->RewardKind()) {
        case DailyRewardItemData::Kind::Coins:
            Progression::FlyingIcons::Add(from, icons, Progression::FlyingIcons::Kind::coin);
            PlayerData::SetCoin(PlayerData::Coin() + multiplier * data->coinReward);
            // The bar is given the balance read back from PlayerData, so it shows what was stored.
            Progression::TopBar::SetMoney(PlayerData::Coin());
            Progression::TopBar::ShowMoney();
            break;
        case DailyRewardItemData::Kind::Diamonds:
            Progression::FlyingIcons::Add(from, icons, Progression::FlyingIcons::Kind::diamond);
            PlayerData::SetDiamond(PlayerData::Diamond() + multiplier * data->diamondReward);
            Progression::TopBar::SetDiamond(PlayerData::Diamond());
            Progression::TopBar::ShowMoney();
            break;
        case DailyRewardItemData::Kind::Item:
        case DailyRewardItemData::Kind::Nothing:
            break;
    }
}

void DailyRewardViewModel::GrantItem(const Datas::ItemData& item) {
    auto inventory = Managers::InventoryManager::Instance();
    // An item the player already owns is only marked taken.
    if (!inventory || inventory->GetQuantity(item.id) > 0) return;
    auto shop = Managers::ShopManager::Instance();
    if (!shop) return;
    // Unlocking comes before the id is parsed, so an item with an id that is not a number is still
    // granted and only the selection is skipped.
    shop->UnlockItem(item.id);
    int id = -1;
    try {
        // std::stoi throws for text without a leading number and for a value too large for int;
        // the handler below covers both.
        id = std::stoi(item.id);
    } catch (const std::exception&) {
        Extensions::EngineExtensions::LogWarning(*this, "The reward item id '" + item.id + "' is not a number; it is not selected.");
        return;
    }
    // The hundreds of an id give its kind; ids from 380 on are unlocked but not selected.
    using Enumerations::ShopItemCategory;
    std::optional<ShopItemCategory> category;
    // Each test relies on the ones before it: 150 gives SniperGun, 250 gives GrenadeGun, 379 gives
    // Armor, and 380 leaves the category empty.
    if (id >= 0 && id < 100) category = ShopItemCategory::AssaultGun;
    else if (id < 200) category = ShopItemCategory::SniperGun;
    else if (id < 300) category = ShopItemCategory::GrenadeGun;
    else if (id < 380) category = ShopItemCategory::Armor;
    if (!category) return;
    shop->SetSelected(*category, item.id);
    // Runs after the selection is stored. Without a current level, the item simply stays selected.
    if (auto levels = Managers::LevelManager::Instance(); levels && levels->CurrentLevel) {
        levels->CurrentLevel->InitializePlayer();
    }
}

// This stored flag is what blocks another take; the model clears it when a new day or a new week
// begins.
void DailyRewardViewModel::MarkTodayTaken(Models::DailyRewardItemModel& slot) {
    PlayerData::SetIsTodayRewardTaken(true);
    SetShown(slot.OkImage(), true);
    if (slot.FxObject()) slot.FxObject()->SetActive(false);
}

// Applies only the taken flag to the buttons. Whether today has a slot, and which button to offer,
// is settled in AdjustDailyRewards.
void DailyRewardViewModel::Bind() {
    Views::DailyRewardView* v = View();
    const bool taken = PlayerData::IsTodayRewardTaken();
    if (v->closeButton) v->closeButton->onClick.Add({this, &DailyRewardViewModel::OnCloseClicked});
    if (v->takeRewardButton) {
        v->takeRewardButton->onClick.Add({this, &DailyRewardViewModel::OnTakeClicked});
        v->takeRewardButton->set_interactable(!taken);
    }
    if (v->adRewardButton) {
        v->adRewardButton->onClick.Add({this, &DailyRewardViewModel::OnAdClicked});
        if (taken) v->adRewardButton->gameObject().SetActive(false);
    }
}

// Each Remove names the same object and method pair as its Add in Bind; a handler added there
// needs its match here.
void DailyRewardViewModel::Unbind() {
    Views::DailyRewardView* v = View();
    if (v->closeButton) v->closeButton->onClick.Remove({this, &DailyRewardViewModel::OnCloseClicked});
    if (v->takeRewardButton) {
        v->takeRewardButton->onClick.Remove({this, &DailyRewardViewModel::OnTakeClicked});
        // Undoes the hiding done in AdjustDailyRewards for a coin or diamond day.
        if (v->takeRewardButton->targetGraphic) v->takeRewardButton->targetGraphic->set_enabled(true);
    }
    if (v->adRewardButton) v->adRewardButton->onClick.Remove({this, &DailyRewardViewModel::OnAdClicked});
}

// Today's slot is fetched at the click and may be null; the take methods handle that.
void DailyRewardViewModel::OnTakeClicked() { TakeRewardButtonClick(Model()->GetTodaysReward()); }
void DailyRewardViewModel::OnAdClicked() { AdRewardButtonClick(Model()->GetTodaysReward()); }
void DailyRewardViewModel::OnCloseClicked() { Model()->Close(); }

}  // namespace ViewModels
