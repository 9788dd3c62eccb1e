/*
 * Builds the popup's cards and rows from the model's pack list and turns taps on them into store
 * purchases. The list flows from the model's state through OnState and AddBundleList to
 * AddElement, which appends to elements and to the view's buttons in step. Bind then pairs the two
 * lists by index to attach tap handlers, and Unbind detaches them but keeps the elements for the
 * next opening. A completed purchase comes back through OnPurchaseComplate, which finds the
 * element by product id.
 */
#include "economy/offers/BundleViewModel.h"

#include "core/data/PlayerData.h"
#include "economy/inventory/CoinsManager.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/offers/BundleGroupItem.h"
#include "economy/offers/BundleItemElement.h"
#include "economy/offers/BundleItemModel.h"
#include "economy/offers/BundleShopItemElement.h"
#include "economy/purchases/IApController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/ui/Selectable.h"

namespace ViewModels {

namespace {

// The buy button of a card or row: the card's buy object's button, or the row's own.
engine::ui::Button* ButtonOf(Elements::ItemElement& element) {
    // Falls through to the element's own button when the card has no buy object or that object
    // carries no button. The result may be null, so callers check it.
    if (auto* card = dynamic_cast<Elements::BundleItemElement*>(&element); card && card->bundleButton)
        if (auto* button = card->bundleButton->GetComponent<engine::ui::Button>()) return button;
    return element.GetComponent<engine::ui::Button>();
}

// The id sits in a separate Bundleid field on the card and on the row, so the concrete type has to
// be found first. An element of neither type gives an empty id.
std::string ProductOf(const Elements::ItemElement& element) {
    if (const auto* card = dynamic_cast<const Elements::BundleItemElement*>(&element)) return card->Bundleid;
    if (const auto* row = dynamic_cast<const Elements::BundleShopItemElement*>(&element)) return row->Bundleid;
    return {};
}

}  // namespace

void BundleViewModel::Reflect(engine::Registry& registry) {
    ReflectFields(registry.Component<BundleViewModel>("ViewModels.BundleViewModel"))
        .Field("_bundleGroupElementPrefab", &BundleViewModel::_bundleGroupElementPrefab)
        .Field("_singleShopEntryElementPrefab", &BundleViewModel::_singleShopEntryElementPrefab);
}

void BundleViewModel::Bind() {
    Views::BundleView* v = View();
    Models::BundleModel* m = Model();
    if (!v || !m) return;
    // Refreshing before subscribing means the subscription starts from the reread list if the
    // model was made before the shop was ready.
    m->Refresh();
    m->CurrentState.Subscribe(
        Utilities::Subject<Models::BundleModel::BundlePageState>::SubscriptionCallback(this, &BundleViewModel::OnState));
    if (v->closeButton) v->closeButton->onClick += engine::Delegate<>(this, &BundleViewModel::OnCloseClicked);
    // One handler per buy button, keyed by the button, so Unbind removes exactly these and a tap
    // always starts one purchase however often the popup opened.
    bound_.clear();
    // Only elements that exist by now get a handler, so the list has to be built before this loop.
    // The handler captures its own references to the button and element, not an index.
    for (std::size_t i = 0; i < v->buttons.size() && i < elements.size(); ++i) {
        engine::Ref<engine::ui::Button> button = v->buttons[i];
        engine::Ref<Elements::ItemElement> element = elements[i];
        if (!button) continue;
        button->onClick += engine::Delegate<>(static_cast<const void*>(button.get()),
                                              [this, button, element] { OnButton(button, element); });
        bound_.emplace_back(button, element);
    }
}

void BundleViewModel::Unbind() {
    Views::BundleView* v = View();
    Models::BundleModel* m = Model();
    if (!v || !m) return;
    m->CurrentState.Unsubscribe(
        Utilities::Subject<Models::BundleModel::BundlePageState>::SubscriptionCallback(this, &BundleViewModel::OnState));
    if (v->closeButton) v->closeButton->onClick -= engine::Delegate<>(this, &BundleViewModel::OnCloseClicked);
    // The empty lambda is never meant to run: removal goes by the key, the button's address, which
    // must be the same one Bind used.
    for (auto& [button, element] : bound_)
        if (button) button->onClick -= engine::Delegate<>(static_cast<const void*>(button.get()), [] {});
    bound_.clear();
}

void BundleViewModel::OnState(bool init, Models::BundleModel::BundlePageState state) {
    if (state.Bundles) AddBundleList(init, *state.Bundles);
}

void BundleViewModel::OnCloseClicked() {
    if (Models::BundleModel* m = Model()) m->Close();
}

void BundleViewModel::AddBundleList(bool /*init*/, const std::vector<const Models::BundleItemModel*>& packs) {
    Views::BundleView* v = View();
    if (!v || !v->elementsRoot) return;
    // The container is made once and reused. It has to exist before the loop below, because
    // AddElement puts currency rows straight under elementsRoot when there is none.
    if (!currencyContainer_ && v->otherElementsRoot) {
        // The currency rows' box comes first, ahead of the pack cards.
        if (engine::GameObject* box = engine::Instantiate(*v->otherElementsRoot.get(), v->elementsRoot.get())) {
            box->transform().SetSiblingIndex(0);
            currencyContainer_ = engine::Ref<engine::GameObject>(box);
        }
    }
    // The number of elements already made serves as the index of the next pack, so reopening does
    // not duplicate cards. With 3 elements and 5 packs, only packs[3] and packs[4] are added.
    for (std::size_t i = elements.size(); i < packs.size(); ++i) AddElement(*packs[i]);
    if (currencyContainer_) currencyContainer_->SetActive(true);
}

// Relies on AddBundleList having checked the view and its elementsRoot. A pack with no record, a
// missing prefab or a copy without the expected component adds nothing to either list.
void BundleViewModel::AddElement(const Models::BundleItemModel& pack) {
    Views::BundleView* v = View();
    if (!pack.bundle) return;
    const std::string& productId = pack.bundle->purchaseID;
    auto inventory = Managers::InventoryManager::Instance();
    Elements::ItemElement* element = nullptr;
    // The record's type picks the prefab: a BundleGroupItem gets a card, and any other kind
    // becomes a currency row.
    if (dynamic_cast<const Items::BundleGroupItem*>(pack.bundle)) {
        Elements::BundleItemElement* prefab = _bundleGroupElementPrefab.get();
        engine::GameObject* made = prefab ? engine::Instantiate(prefab->gameObject(), v->elementsRoot.get()) : nullptr;
        auto* card = made ? made->GetComponent<Elements::BundleItemElement>() : nullptr;
        if (!card) return;
        made->SetActive(true);
        card->Set(productId, pack);
        // A missing inventory counts as not bought, so the card stays buyable. Rows have no such
        // check, since a currency pack can be bought repeatedly.
        const bool bought = inventory && inventory->GetBundleData(productId);
        if (bought) card->BuyShow();
        else if (card->bundleButton) card->bundleButton->SetActive(true);
        if (engine::ui::Button* button = ButtonOf(*card)) button->set_interactable(!bought);
        element = card;
    } else {
        Elements::BundleShopItemElement* prefab = _singleShopEntryElementPrefab.get();
        engine::Transform* parent = currencyContainer_ ? &currencyContainer_->transform() : v->elementsRoot.get();
        engine::GameObject* made = prefab ? engine::Instantiate(prefab->gameObject(), parent) : nullptr;
        auto* row = made ? made->GetComponent<Elements::BundleShopItemElement>() : nullptr;
        if (!row) return;
        made->SetActive(true);
        row->Set(productId, pack);
        element = row;
    }
    // Both lists grow together, even when the button is null, so that elements[i] and buttons[i]
    // belong to the same pack. Bind depends on this and skips the null ones.
    elements.emplace_back(element);
    v->buttons.emplace_back(ButtonOf(*element));
}

void BundleViewModel::OnButton(const engine::Ref<engine::ui::Button>& button,
                               const engine::Ref<Elements::ItemElement>& element) {
    if (!element) return;
    // Remembered before the purchase starts, so both are already set should it complete within the
    // call. OnPurchaseComplate clears them.
    currentButton = button;
    currentElement = element;
    if (auto controller = Controller::IApController::instance) controller->BuyProductID(ProductOf(*element));
}

Elements::ItemElement* BundleViewModel::ElementOf(std::string_view productId) const {
    for (const auto& element : elements)
        if (element && ProductOf(*element) == productId) return element.get();
    return nullptr;
}

// Returns false when no element here shows the product, which tells the caller that this popup did
// nothing for it. The element is looked up by product id and not taken from currentElement, so a
// completion that follows no tap is handled too.
bool BundleViewModel::OnPurchaseComplate(std::string_view productId) {
    Elements::ItemElement* element = ElementOf(productId);
    if (!element) return false;
    auto* coins = engine::World::Current().FindObjectOfType<Managers::CoinsManager>();
    engine::ui::Button* button = ButtonOf(*element);
    // The starting point of the flying coins is read before BuyShow hides the buy object; without
    // a button it is the element's own position.
    const engine::Vector3 from = button ? button->transform().position() : element->transform().position();
    if (auto* card = dynamic_cast<Elements::BundleItemElement*>(element)) {
        if (button) button->set_interactable(false);
        card->BuyShow();
        // The count passed is a fixed 10, whatever the pack's inGameMoney. Cards send coins and
        // rows send diamonds, matching what each kind of pack gives.
        if (coins) coins->AddCoins(from, 10, Managers::CoinsManager::MoneyImage::coin);
    } else if (coins) {
        coins->AddCoins(from, 10, Managers::CoinsManager::MoneyImage::diamond);
    }
    // Owning no-ads makes the badge pointless on every pack, not just the bought one, so all
    // elements are visited. The player data must already record the purchase when this runs, or
    // the badges stay.
    if (Datas::PlayerData::NoAdsPurchased())
        for (const auto& e : elements) {
            if (auto* card = dynamic_cast<Elements::BundleItemElement*>(e.get())) card->NoAdsState();
            if (auto* row = dynamic_cast<Elements::BundleShopItemElement*>(e.get())) row->NoAdsState();
        }
    currentButton = {};
    currentElement = {};
    return true;
}

}  // namespace ViewModels
