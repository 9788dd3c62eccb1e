/*
 * Draws the shop popup from ShopModel's subjects and passes the player's taps and swipes back to
 * it. A tab tap sets SelectedPage, the model answers with a new CurrentState, and OnCurrentState
 * rebuilds the cards before it updates the selection, the price area and the stats. A swipe takes
 * the other way: OnSelectionChangeEnd writes the entry reached into CurrentState. Cards, page
 * dots, carousel pages and the state's entries share one index. An item's consumable flag serves
 * as its "revealed" mark; FillCard sets it and the other methods read it.
 */
#include "economy/shop/ShopViewModel.h"

#include <charconv>
#include <cmath>

#include "core/data/ArmorItem.h"
#include "core/data/PlayerData.h"
#include "core/media/LocalizationManager.h"
#include "core/ui/CustomButtonElement.h"
#include "core/ui/PageIndicatorElement.h"
#include "economy/purchases/IApController.h"
#include "economy/shop/ShopCategoryButton.h"
#include "economy/shop/ShopItemElement.h"
#include "economy/shop/RegisteredScreen.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/StoreScene.h"
#include "economy/showroom/ShowAnimViewModel.h"
#include "engine/core/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "gameplay/levels/LevelBehaviour.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/player/PlayerController.h"
#include "progression/results/TopBar.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/PageCarousel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace ViewModels {

namespace {

using Datas::PlayerData;
using Enumerations::ShopItemCategory;
using Models::ShopItemModel;

// Shortest decimal text that reads back as the same value ("2", "0.5", "20").
std::string Shortest(float value) {
    // to_chars writes no terminating zero, so the string is built from the range up to result.ptr.
    // Fixed notation keeps exponents out of the labels.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

// Like the two helpers after it, this skips an unset reference, so a view that lacks some widgets
// still shows the rest.
void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->set_text(text);
}

void SetSlider(const engine::Ref<engine::ui::Slider>& slider, float value) {
    if (slider) slider->set_value(value);
}

void Show(const engine::Ref<engine::GameObject>& object, bool state) {
    if (object) object->SetActive(state);
}

// The base item a weapon of the category is compared with.
const char* BaseWeaponOf(ShopItemCategory category) {
    // These ids repeat the default weapon ids declared in ShopManager as literals; changing a
    // default there does not change the base used here. Assault weapons take the last case.
    switch (category) {
        case ShopItemCategory::SniperGun: return "100";
        case ShopItemCategory::GrenadeGun: return "200";
        case ShopItemCategory::MachineGun: return "400";
        default: return "0";
    }
}

// The showroom registered with this scene, whose stat rows follow the shop's panel.
ViewModels::ShowAnimViewModel* Showroom() { return Economy::RegisteredScreen<ViewModels::ShowAnimViewModel>(); }

std::string Localized(std::string_view key) {
    auto localization = Managers::LocalizationManager::Instance();
    // Without a localization manager the key itself is shown, so the label is not left blank.
    return localization ? localization->GetLocalizationString(key) : std::string(key);
}

}  // namespace

void ShopViewModel::Reflect(engine::Registry& registry) {
    ReflectFields(registry.Component<ShopViewModel>("ViewModels.ShopViewModel"))
        .Field("shopEntryElementPrefab", &ShopViewModel::shopEntryElementPrefab)
        .Field("pageIndicatorElementPrefab", &ShopViewModel::pageIndicatorElementPrefab)
        .Field("positiveFeedbackColor", &ShopViewModel::positiveFeedbackColor)
        .Field("negativeFeedbackColor", &ShopViewModel::negativeFeedbackColor)
        .Field("inGameMoneyTexture", &ShopViewModel::inGameMoneyTexture)
        .Field("inGameDiamondTexture", &ShopViewModel::inGameDiamondTexture)
        .Field("playerCameras", &ShopViewModel::playerCameras)
        .Field("dummyModel", &ShopViewModel::dummyModel);
}

// The sign of the difference is dropped: 10 and 25 give "+15" in either order. Equal values give a
// single space instead of "+0".
std::string ShopViewModel::DeltaText(double a, double b) {
    // Stats are single-precision values: the difference prints as the player reads the stats.
    const std::string text = Shortest(std::fabs(static_cast<float>(a) - static_cast<float>(b)));
    return text == "0" ? " " : "+" + text;
}

// Without a view or carousel the answer is page 0, the same as for the first page.
int ShopViewModel::CurrentPage() const {
    const Views::ShopView* v = View();
    return v && v->scrollSnap ? v->scrollSnap->currentPage() : 0;
}

// Nothing is attached unless both view and model exist, and Unbind has the same condition. Every
// subscription made here needs its counterpart there, or a second binding would handle each tap
// twice.
void ShopViewModel::Bind() {
    Views::ShopView* v = View();
    Models::ShopModel* m = Model();
    if (!v || !m) return;
    m->Locked.Subscribe(Utilities::Subject<bool>::SubscriptionCallback(this, &ShopViewModel::OnLocked));
    m->CanBuyNoAds.Subscribe(Utilities::Subject<bool>::SubscriptionCallback(this, &ShopViewModel::OnCanBuyNoAds));
    m->SelectedPage.Subscribe(
        Utilities::Subject<ShopItemCategory>::SubscriptionCallback(this, &ShopViewModel::OnSelectedPage));
    m->CurrentState.Subscribe(
        Utilities::Subject<Models::ShopModel::ShopPageState>::SubscriptionCallback(this, &ShopViewModel::OnCurrentState));
    if (v->noAdsButton) v->noAdsButton->onClick += engine::Delegate<>(this, &ShopViewModel::OnNoAdsClicked);
    if (v->bundleButton) v->bundleButton->onClick += engine::Delegate<>(this, &ShopViewModel::OnBundleClicked);
    if (v->envarterButton) v->envarterButton->onClick += engine::Delegate<>(this, &ShopViewModel::OnInventoryClicked);
    if (v->reviewWeaponButton) v->reviewWeaponButton->onClick += engine::Delegate<>(this, &ShopViewModel::OnReviewClicked);
    if (v->scrollSnap) v->scrollSnap->selectionChangeEnded += engine::Delegate<int>(this, &ShopViewModel::OnSelectionChangeEnd);
    if (v->buyButton) v->buyButton->onClick += engine::Delegate<>(this, &ShopViewModel::OnBuyClicked);
    if (v->unlockRewardButton)
        v->unlockRewardButton->onClick += engine::Delegate<>(this, &ShopViewModel::OnUnlockWithAdClicked);
    if (v->topCloseButton) v->topCloseButton->onClick += engine::Delegate<>(this, &ShopViewModel::OnCloseClicked);
    // TabSelected belongs to the tab class, not to one tab, so this single subscription hears all
    // of them.
    Views::ShopCategoryButton::TabSelected += engine::Delegate<ShopItemCategory>(this, &ShopViewModel::OnTabSelected);
    m->ItemUnlockedAndSelected += engine::Delegate<>(this, &ShopViewModel::OnItemUnlockedAndSelected);
    // The player's cameras stay off while the shop is bound; ShopModel::Close switches them on
    // again, not Unbind.
    for (const auto& camera : playerCameras)
        if (camera) camera->SetActive(false);
    ShowPreview(true);
    if (Views::StoreScene* store = Views::StoreScene::Current()) store->DeviceCamInitialize();
}

// Prefers the rig set in the view and falls back to the store scene's own object. The result is
// borrowed and may be null.
engine::GameObject* ShopViewModel::PreviewRig() const {
    const Views::ShopView* v = View();
    if (v && v->storePlayerObject) return v->storePlayerObject.get();
    Views::StoreScene* store = Views::StoreScene::Current();
    return store ? &store->gameObject() : nullptr;
}

// The image is put back to its home position on hiding as well as on showing, so a shift made in
// between does not carry over to the next opening.
void ShopViewModel::ShowPreview(bool show) {
    Views::ShopView* v = View();
    // Home is where the layout put the image's marker (a sibling rectangle).
    engine::ui::RectTransform* image = v && v->storePlayerImage ? engine::ui::RectOf(v->storePlayerImage->gameObject()) : nullptr;
    engine::ui::RectTransform* home = v && v->storePlayerImagePos ? engine::ui::RectOf(v->storePlayerImagePos->gameObject()) : nullptr;
    if (image && home) image->set_anchoredPosition(home->anchoredPosition());
    if (engine::GameObject* rig = PreviewRig()) rig->SetActive(show);
}

// Mirrors Bind line by line. Dropping the static TabSelected delegate matters most: that event
// outlives the popup and would go on calling this object.
void ShopViewModel::Unbind() {
    Views::ShopView* v = View();
    Models::ShopModel* m = Model();
    if (!v || !m) return;
    m->Locked.Unsubscribe(Utilities::Subject<bool>::SubscriptionCallback(this, &ShopViewModel::OnLocked));
    m->CanBuyNoAds.Unsubscribe(Utilities::Subject<bool>::SubscriptionCallback(this, &ShopViewModel::OnCanBuyNoAds));
    m->SelectedPage.Unsubscribe(
        Utilities::Subject<ShopItemCategory>::SubscriptionCallback(this, &ShopViewModel::OnSelectedPage));
    m->CurrentState.Unsubscribe(
        Utilities::Subject<Models::ShopModel::ShopPageState>::SubscriptionCallback(this, &ShopViewModel::OnCurrentState));
    if (v->noAdsButton) v->noAdsButton->onClick -= engine::Delegate<>(this, &ShopViewModel::OnNoAdsClicked);
    if (v->bundleButton) v->bundleButton->onClick -= engine::Delegate<>(this, &ShopViewModel::OnBundleClicked);
    if (v->envarterButton) v->envarterButton->onClick -= engine::Delegate<>(this, &ShopViewModel::OnInventoryClicked);
    if (v->reviewWeaponButton) v->reviewWeaponButton->onClick -= engine::Delegate<>(this, &ShopViewModel::OnReviewClicked);
    if (v->scrollSnap) v->scrollSnap->selectionChangeEnded -= engine::Delegate<int>(this, &ShopViewModel::OnSelectionChangeEnd);
    if (v->buyButton) v->buyButton->onClick -= engine::Delegate<>(this, &ShopViewModel::OnBuyClicked);
    if (v->unlockRewardButton)
        v->unlockRewardButton->onClick -= engine::Delegate<>(this, &ShopViewModel::OnUnlockWithAdClicked);
    if (v->topCloseButton) v->topCloseButton->onClick -= engine::Delegate<>(this, &ShopViewModel::OnCloseClicked);
    Views::ShopCategoryButton::TabSelected -= engine::Delegate<ShopItemCategory>(this, &ShopViewModel::OnTabSelected);
    m->ItemUnlockedAndSelected -= engine::Delegate<>(this, &ShopViewModel::OnItemUnlockedAndSelected);
    ShowPreview(false);
}

void ShopViewModel::OnLocked(bool /*init*/, bool locked) {
    if (Views::ShopView* v = View()) v->ToggleScreenBlocker(locked);
}

void ShopViewModel::OnCanBuyNoAds(bool /*init*/, bool canBuy) {
    if (Views::ShopView* v = View(); v && v->noAdsButton) v->noAdsButton->gameObject().SetActive(canBuy);
}

// The tabs are marked without notification, because a TabSelected raised here would lead through
// OnTabSelected back to SelectedPage.
void ShopViewModel::OnSelectedPage(bool /*init*/, ShopItemCategory page) {
    if (Views::ShopView* v = View())
        for (Views::ShopCategoryButton* tab : v->Tabs()) tab->SetSelectedWithoutNotify(tab->Page() == page);
    // The store camera follows the page however it was chosen, so the preview always shows the
    // page's model (also at an opening on the page left last time).
    if (Views::StoreScene* store = Views::StoreScene::Current()) store->ShopCamera(page);
}

// The cards must come first: UpdateSelectedItem marks dots and turns to carousel pages by index,
// and it reads the revealed mark that FillCard sets.
void ShopViewModel::OnCurrentState(bool init, Models::ShopModel::ShopPageState state) {
    if (state.items) UpdateItemList(false, *state.items);
    UpdateSelectedItem(init, state.selectedItemId);
}

// Only the page is set here. ShopModel::OnSelectedPageChanged then builds the new state, which
// reaches this class through OnCurrentState.
void ShopViewModel::OnTabSelected(ShopItemCategory category) {
    if (Models::ShopModel* m = Model()) m->SelectedPage.set_Value(category);
}

// Buying leaves the selected id unchanged, so no state notification comes and the selection is
// redrawn directly.
void ShopViewModel::OnItemUnlockedAndSelected() {
    if (Models::ShopModel* m = Model()) UpdateSelectedItem(true, m->CurrentState.Value().selectedItemId);
}

void ShopViewModel::OnBuyClicked() {
    if (Models::ShopModel* m = Model()) m->BuyButton();
}

void ShopViewModel::OnUnlockWithAdClicked() {
    if (Models::ShopModel* m = Model()) m->UnlockItemWithAd();
}

void ShopViewModel::OnNoAdsClicked() {
    if (Models::ShopModel* m = Model()) m->BuyNoAds(std::string(Controller::IApController::kRemoveAds));
}

void ShopViewModel::OnReviewClicked() {
    if (Models::ShopModel* m = Model()) m->ReviewWeaponOpen();
}

void ShopViewModel::OnInventoryClicked() {
    if (Models::ShopModel* m = Model()) m->EnvarterOpen();
}

void ShopViewModel::OnBundleClicked() {
    if (Models::ShopModel* m = Model()) m->OpenBundleButton();
}

void ShopViewModel::OnCloseClicked() {
    if (Models::ShopModel* m = Model()) m->Close();
}

void ShopViewModel::FillCard(Elements::ShopItemElement& card, ShopItemModel& entry) {
    // An entry the player has not reached yet shows the stand-in card; a shown one is revealed.
    if (PlayerData::LastPlayedLevel() < entry.showLevelId) {
        card.Set(dummyModel);
    } else {
        card.Set(entry);
        if (entry.item) entry.item->consumable = true;
    }
}

// Reuses the cards already made and changes only the difference in number. With 3 cards and 5
// entries, cards 0 to 2 are refilled and 3 and 4 are created; going on to a page of 2 entries
// refills two and removes the last three.
void ShopViewModel::UpdateItemList(bool /*init*/, const std::vector<ShopItemModel*>& entries) {
    Views::ShopView* v = View();
    if (!v || !v->scrollSnap) return;
    std::size_t index = 0;
    for (; index < entries.size() && index < elements.size(); ++index) {
        if (Elements::ShopItemElement* card = elements[index].get()) {
            FillCard(*card, *entries[index]);
            card->gameObject().SetActive(true);
        }
        // There may be fewer dots than cards, since a dot is made only when its prefab is set;
        // hence the separate bounds check.
        if (Elements::PageIndicatorElement* dot = index < indicators.size() ? indicators[index].get() : nullptr)
            dot->gameObject().SetActive(true);
    }
    for (; index < entries.size(); ++index) {
        Elements::ShopItemElement* prefab = shopEntryElementPrefab.get();
        engine::GameObject* made = prefab ? engine::Instantiate(prefab->gameObject(), v->elementsRoot.get()) : nullptr;
        // Without a prefab or an instance, later entries could not be made either, and going on
        // would break the match between card index and entry index.
        if (!made) break;
        made->SetActive(true);
        v->scrollSnap->AddPage(*made);
        auto* card = made->GetComponent<Elements::ShopItemElement>();
        FillCard(*card, *entries[index]);
        elements.emplace_back(card);
        Elements::PageIndicatorElement* dotPrefab = pageIndicatorElementPrefab.get();
        if (engine::GameObject* dot = dotPrefab ? engine::Instantiate(dotPrefab->gameObject(), v->indicatorRoot.get()) : nullptr) {
            dot->SetActive(true);
            indicators.emplace_back(dot->GetComponent<Elements::PageIndicatorElement>());
        }
    }
    engine::World& world = engine::World::Current();
    // Removing from the back keeps the remaining indices valid. The card is dropped from the list
    // even when the carousel returns no page, so the loop always ends.
    while (elements.size() > entries.size()) {
        if (engine::GameObject* page = v->scrollSnap->RemovePage(static_cast<int>(elements.size()) - 1))
            world.Destroy(*page);
        elements.pop_back();
    }
    // Dots are trimmed by their own count, because the two lists can differ in length.
    while (indicators.size() > entries.size()) {
        if (Elements::PageIndicatorElement* dot = indicators.back().get()) world.Destroy(dot->gameObject());
        indicators.pop_back();
    }
}

// Ownership and the ability to pay are read for the model's CurrentState, while the display
// follows itemId, so the caller has to pass the id that the state holds. The buttons get a first
// setting here, and the branches below refine it by kind of item.
void ShopViewModel::UpdateSelectedItem(bool init, std::string_view itemId) {
    Views::ShopView* v = View();
    Models::ShopModel* m = Model();
    auto shop = Managers::ShopManager::Instance();
    if (!v || !m || !shop) return;
    const bool owned = m->IsUnlocked();
    const bool canPay = m->CanUnlock();
    if (v->buyButton) {
        v->buyButton->SetInteractable(canPay);
        v->buyButton->gameObject().SetActive(!owned);
    }
    Elements::CustomButtonElement* video = v->unlockRewardButton.get();
    if (video) {
        video->gameObject().SetActive(!owned);
        video->SetInteractable(Models::ShopModel::RewardedVideoReady());
    }
    const auto& items = m->CurrentState.Value().items;
    if (items)
        for (std::size_t i = 0; i < items->size(); ++i) {
            const bool match = (*items)[i]->item && (*items)[i]->item->id == itemId;
            if (Elements::PageIndicatorElement* dot = i < indicators.size() ? indicators[i].get() : nullptr)
                dot->SetState(match);
            // Comparing with the current page avoids a second scroll after the player's own swipe,
            // which has already brought the carousel to this entry.
            if (match && v->scrollSnap && v->scrollSnap->currentPage() != static_cast<int>(i)) {
                // Tells OnSelectionChangeEnd that the coming page change was made by code. With
                // init true the flag stays off and the end of the scroll takes the normal path; it
                // then writes the same list and id, which equals the current state.
                internalPageChange = !init;
                v->scrollSnap->ChangePage(static_cast<int>(i));
            }
        }
    ShopItemModel* entry = shop->Find(itemId);
    // Runs before the price area is filled, since it switches the price label on for a revealed
    // entry and off for a locked one.
    if (entry) ItemStatsData(*entry);
    if (!entry || !entry->item) return;
    // An entry not reached yet is only a locked card with its reveal level: nothing to pay, so no
    // currency, no price and no way to buy it before the player gets there.
    if (!owned && !entry->item->consumable) {
        if (v->buyButton) v->buyButton->gameObject().SetActive(false);
        if (video) video->gameObject().SetActive(false);
        return;
    }
    // An owned entry is worn as soon as it is browsed to, so the price gives way to the word
    // "Selected" and the currency icon goes.
    if (owned) {
        if (v->moneyImageDisplay) v->moneyImageDisplay->gameObject().SetActive(false);
        if (v->moneyTextDisplay) {
            v->moneyTextDisplay->color = positiveFeedbackColor;
            v->moneyTextDisplay->set_text(Localized("Selected"));
        }
        return;
    }
    engine::ui::Image* icon = v->moneyImageDisplay.get();
    if (icon) icon->gameObject().SetActive(true);
    std::string price = std::to_string(entry->cost);
    // Only an entry earned with videos shows the video button, once it is revealed.
    if (video) video->gameObject().SetActive(entry->item->itemType == Datas::Type::adItem && entry->item->consumable);
    switch (entry->item->itemType) {
        case Datas::Type::gameItem:
        case Datas::Type::adItem:
            if (icon) icon->sprite = inGameMoneyTexture;
            break;
        case Datas::Type::diamondItem:
            if (icon) icon->sprite = inGameDiamondTexture;
            // A tap with too few diamonds offers the store packs.
            if (v->buyButton) v->buyButton->SetInteractable(true);
            break;
        // Not sold here, so neither currency nor price is shown. The buy button stays disabled
        // because CanCoverCost is false for this type.
        case Datas::Type::purchaseItem:
            if (icon) icon->gameObject().SetActive(false);
            price.clear();
            break;
    }
    if (v->moneyTextDisplay) {
        v->moneyTextDisplay->set_text(price);
        v->moneyTextDisplay->color = canPay ? positiveFeedbackColor : negativeFeedbackColor;
    }
}

void ShopViewModel::OnSelectionChangeEnd(int index) {
    Models::ShopModel* m = Model();
    if (!m || !m->CurrentState.Value().items) return;
    // Copies the shared pointer, not a reference to the state, so the list stays alive while
    // set_Value below replaces the state that held it.
    const auto items = m->CurrentState.Value().items;
    if (items->empty()) return;
    // The state already names this entry, so only the preview and the stats are refreshed. The
    // flag covers one scroll and is cleared at once, or the player's next swipe would be taken for
    // an internal one.
    if (internalPageChange) {
        internalPageChange = false;
        if (index >= 0 && index < static_cast<int>(items->size())) {
            ShopItemModel& shown = *(*items)[static_cast<std::size_t>(index)];
            ShowLook(shown);
            ItemStatsData(shown);
        }
        return;
    }
    if (recoverScrollerOutOfRange) {
        m->Locked.set_Value(false);
        recoverScrollerOutOfRange = false;
    }
    // Brings the index into the list before it is used. With 5 entries last is 4, so index 6
    // becomes 4 and index -1 becomes 0; the empty list, which has no valid index, was turned away
    // above.
    const int last = static_cast<int>(items->size()) - 1;
    if (index > last || index < 0) {
        m->Locked.set_Value(true);
        recoverScrollerOutOfRange = true;
        index = index > last ? last : 0;
    }
    ShopItemModel& entry = *(*items)[static_cast<std::size_t>(index)];
    ShowLook(entry);
    ItemStatsData(entry);
    // Keeps the same list and changes only the id. A new id notifies ShopModel::OnStateChanged,
    // which wears or tries on the entry, and OnCurrentState here, which updates the buttons and
    // price. The same id again makes an equal state.
    if (entry.item) m->CurrentState.set_Value({items, entry.item->id});
}

// Hands the store scene the revealed mark with the category, so the preview can tell a locked
// entry from a revealed one.
void ShopViewModel::ShowLook(const ShopItemModel& entry) {
    Views::StoreScene* store = Views::StoreScene::Current();
    if (store && entry.item) store->ConsumableControl(entry.item->consumable, entry.category);
}

// Fills the stats panel in one of three ways: locked, armour or weapon. The showroom's rows are
// changed along with it, so both show the same entry. For an owned weapon it also writes the
// values gameplay reads, so calling it is more than a redraw.
void ShopViewModel::ItemStatsData(ShopItemModel& entry) {
    Views::ShopView* v = View();
    auto shop = Managers::ShopManager::Instance();
    if (!v || !shop || !entry.item) return;
    // A locked entry shows its reveal level and nothing else. The level shown is one higher than
    // the stored number: a showLevelId of 5 is displayed as level 6. The early return also keeps
    // showLevelId from being cleared.
    if (!entry.item->consumable) {
        if (v->unlockLevelDisplay) {
            v->unlockLevelDisplay->gameObject().SetActive(true);
            v->unlockLevelDisplay->color = negativeFeedbackColor;
            // Revealed once the player has won that many levels, that is on the level after it.
            v->unlockLevelDisplay->set_text(Managers::LevelManager::GetlevelText(entry.showLevelId + 1));
        }
        if (v->itemName) v->itemName->gameObject().SetActive(false);
        if (v->moneyTextDisplay) v->moneyTextDisplay->gameObject().SetActive(false);
        if (v->moneyImageDisplay) v->moneyImageDisplay->gameObject().SetActive(false);
        if (v->reviewWeaponButton) v->reviewWeaponButton->gameObject().SetActive(false);
        Show(v->weaponStats, false);
        Show(v->armorStats, false);
        if (ShowAnimViewModel* showroom = Showroom()) showroom->HideStats();
        return;
    }
    // Revealed: it sorts first on its page from the next search on.
    entry.showLevelId = 0;
    if (v->moneyTextDisplay) v->moneyTextDisplay->gameObject().SetActive(true);
    if (v->unlockLevelDisplay) v->unlockLevelDisplay->gameObject().SetActive(false);
    if (v->reviewWeaponButton) v->reviewWeaponButton->gameObject().SetActive(true);
    if (v->itemName) v->itemName->gameObject().SetActive(true);
    SetText(v->itemName, entry.item->itemName);
    // The class of the item, not the entry's category, decides which rows are shown.
    if (const auto* armour = dynamic_cast<const Items::ArmorItem*>(entry.item)) {
        Show(v->weaponStats, false);
        Show(v->armorStats, true);
        // The base armour has the same id as ShopManager's default armour, again as a literal.
        // When it is missing, the difference labels keep their text and only the sliders are set.
        const ShopItemModel* baseEntry = shop->Find("300");
        const auto* base = baseEntry ? dynamic_cast<const Items::ArmorItem*>(baseEntry->item) : nullptr;
        if (ShowAnimViewModel* showroom = Showroom()) showroom->ShowStats(*armour, base);
        if (base) {
            SetText(v->heliHealth, DeltaText(base->helicopterHealth, armour->helicopterHealth));
            // Speed is shown at four times its stored value, here and on the slider alike. Speeds
            // of 5 and 6.5 are compared as 20 and 26, which prints "+6".
            SetText(v->heliSpeed, DeltaText(4.0 * base->heliSpeed, 4.0 * armour->heliSpeed));
        }
        SetSlider(v->heliHealthSlider, armour->helicopterHealth);
        SetSlider(v->heliSpeedSlider, 4.0f * armour->heliSpeed);
        return;
    }
    const auto* weapon = dynamic_cast<const Items::WeaponItem*>(entry.item);
    // An item that is neither armour nor weapon keeps the name and visibility set above but has no
    // stats to fill in.
    if (!weapon) return;
    Show(v->weaponStats, true);
    Show(v->armorStats, false);
    const ShopItemModel* baseEntry = shop->Find(BaseWeaponOf(entry.category));
    if (ShowAnimViewModel* showroom = Showroom()) showroom->ShowStats(*weapon, baseEntry ? baseEntry->item : nullptr);
    // The labels show the difference from the base weapon, while the sliders below show the
    // weapon's full values and are set even without a base.
    if (const auto* base = baseEntry ? dynamic_cast<const Items::WeaponItem*>(baseEntry->item) : nullptr) {
        SetText(v->gunStability, DeltaText(base->gunStability, weapon->gunStability));
        SetText(v->gunDamage, DeltaText(base->gunDamage, weapon->gunDamage));
        SetText(v->gunAmmo, DeltaText(base->gunAmmo, weapon->gunAmmo));
    }
    SetText(v->sniperZoomValue, engine::text::Concat({"x", Shortest(weapon->zoomValue)}));
    SetSlider(v->gunAmmoValue, static_cast<float>(weapon->gunAmmo));
    SetSlider(v->damageValue, static_cast<float>(weapon->gunDamage));
    SetSlider(v->gunStabilityValue, weapon->gunStability);
    // Trying on a weapon that is not owned ends here, so the values gameplay reads stay those of
    // an owned one.
    if (!shop->IsUnlocked(weapon->id)) return;
    // An owned weapon shown is the one worn: its stats go to player data by its kind.
    PlayerData::SetGunStability(weapon->gunStability);
    PlayerData::SetGunDamage(weapon->gunDamage);
    // Stability and damage have one slot for all weapons, so the weapon shown last sets them,
    // while the clip size is kept per kind. Going from an owned sniper rifle to an owned assault
    // weapon replaces the damage but leaves the sniper's ammo value alone.
    switch (weapon->dataType) {
        case Datas::dataType::Sniper: PlayerData::SetSniperAmmo(weapon->gunAmmo); break;
        case Datas::dataType::Grenade: PlayerData::SetGrenadeAmmo(weapon->gunAmmo); break;
        case Datas::dataType::Assault: PlayerData::SetAssaultAmmo(weapon->gunAmmo); break;
        case Datas::dataType::Machine: PlayerData::SetMachineGunAmmo(weapon->gunAmmo); break;
        default: break;
    }
}

// Sets the top bar's vision button and its text from the level's vision mode. It uses nothing of
// the popup, so it also works while the shop is closed.
void ShopViewModel::ItemVisionOnLevel(const Behaviours::LevelBehaviour& level) {
    // The bar through the screen registry, else the one the player holds (a level played without
    // the screens).
    Models::TopBarModel* bar = Progression::TopBar::Model();
    if (!bar)
        if (const auto* player = Controller::PlayerController::player.get())
            if (auto* view = player->topbar.get()) bar = view->Model();
    if (!bar) return;
    // The two default modes hide the button and leave its old text in place, since it is set again
    // whenever the button is shown. HighLightMode changes nothing, so the bar keeps what it had.
    switch (level.levelVision) {
        case Items::Visions::TrijiconThermal:
            bar->VisionButtonState.set_Value(true);
            bar->VisionText.set_Value("THERMAL VISION ACTIVE");
            break;
        case Items::Visions::VulcanMGNight:
            bar->VisionButtonState.set_Value(true);
            bar->VisionText.set_Value("NIGHT VISION ACTIVE");
            break;
        case Items::Visions::Default:
        case Items::Visions::NightDefaultMode: bar->VisionButtonState.set_Value(false); break;
        case Items::Visions::HighLightMode: break;
    }
}

}  // namespace ViewModels
