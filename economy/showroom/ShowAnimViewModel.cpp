/*
 * Fills the showroom view and makes it trade places with the shop. Bind moves the shop's
 * customCloseAction into the model and closes the shop; Unbind hands the callback back as the shop
 * reopens. BuyShowRoom sets up the 3D scene and ShowStats fills the rows, and neither calls the
 * other, so a caller that wants both has to call both.
 */
#include "economy/showroom/ShowAnimViewModel.h"

#include "core/data/ArmorItem.h"
#include "core/data/ItemData.h"
#include "core/data/WeaponItem.h"
#include "core/flow/UIManager.h"
#include "economy/inventory/InvertoryViewModel.h"
#include "economy/shop/RegisteredScreen.h"
#include "economy/shop/ShopItemModel.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/ShopModel.h"
#include "economy/shop/ShopView.h"
#include "economy/shop/ShopViewModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Registry.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace ViewModels {

namespace {

using Views::ShowAnimView;

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->set_text(text);
}

void SetSlider(const engine::Ref<engine::ui::Slider>& slider, float value) {
    if (slider) slider->set_value(value);
}

void SetAmmoMax(ShowAnimView& v) {
    if (v.gunShowRoomAmmoValue) v.gunShowRoomAmmoValue->set_maxValue(ShowAnimViewModel::kAmmoSliderMax);
}

// The two kinds are exclusive: showing one kind's rows hides the other's, which clears the rows
// left by an item of the other kind. The name row is not touched.
void ShowWeaponRows(ShowAnimView& v, bool weapon) {
    ShowAnimView::ShowRow(v.gunShowRoomStability, weapon);
    ShowAnimView::ShowRow(v.gunShowRoomDamage, weapon);
    ShowAnimView::ShowRow(v.gunShowRoomAmmo, weapon);
    ShowAnimView::ShowRow(v.heliShowRoomHealth, !weapon);
    ShowAnimView::ShowRow(v.heliShowRoomSpeed, !weapon);
}

// The shop screen of this scene, if it is registered.
ShopViewModel* Shop() { return Economy::RegisteredScreen<ShopViewModel>(); }

// Asked without making one: a scene without a screen manager opens and closes screens itself.
Managers::UIManager* ScreenManager() { return engine::World::Current().FindObjectOfType<Managers::UIManager>(); }

}  // namespace

void ShowAnimViewModel::Reflect(engine::Registry& registry) {
    ReflectFields(registry.Component<ShowAnimViewModel>("ViewModels.ShowAnimViewModel"));
}

void ShowAnimViewModel::BuyShowRoom(Enumerations::ShopItemCategory category, bool equip) {
    ShowAnimView* v = View();
    if (!v) return;
    SetAmmoMax(*v);
    if (v->equipObj) v->equipObj->SetActive(equip);
    if (v->featuresUIObj) v->featuresUIObj->SetActive(!equip);
    if (ShopViewModel* shop = Shop())
        if (engine::GameObject* rig = shop->PreviewRig()) rig->SetActive(false);
    if (v->buyShowRoom) v->buyShowRoom->SetActive(true);
    // Looked up with find, since operator[] would add an empty entry for a page that has no model.
    auto it = v->showRoomItem.find(category);
    if (it != v->showRoomItem.end() && it->second) it->second->SetActive(true);
}

void ShowAnimViewModel::ShowRoomItemStats(const Datas::ItemData& item) {
    if (auto* items = Economy::RegisteredScreen<InvertoryViewModel>(); items && items->Model()) items->Model()->Close();
    auto shop = Managers::ShopManager::Instance();
    // Whatever is not armour is compared with entry "100". Without a shop manager or that entry
    // the base is null, and ShowStats then leaves out the deltas.
    const bool armour = dynamic_cast<const Items::ArmorItem*>(&item) != nullptr;
    const Models::ShopItemModel* base = shop ? shop->Find(armour ? "300" : "100") : nullptr;
    ShowStats(item, base ? base->item : nullptr);
}

// The record's dynamic type picks the branch. A record that is neither armour nor weapon gets its
// name shown and leaves the stat rows as they were.
void ShowAnimViewModel::ShowStats(const Datas::ItemData& record, const Datas::ItemData* base) {
    ShowAnimView* v = View();
    if (!v) return;
    ShowAnimView::ShowRow(v->itemShowRoomName, true);
    SetText(v->itemShowRoomName, record.itemName);
    if (const auto* armour = dynamic_cast<const Items::ArmorItem*>(&record)) {
        ShowWeaponRows(*v, false);
        // The cast gives null for a missing base and for one of the other kind, so deltas are
        // written between two items of the same kind or not at all. The bars below need no base.
        if (const auto* b = dynamic_cast<const Items::ArmorItem*>(base)) {
            SetText(v->heliShowRoomHealth, ShopViewModel::DeltaText(b->helicopterHealth, armour->helicopterHealth));
            // Speed is scaled by 4 in both text and bar, so the two agree: a base of 2 and an item
            // of 2.5 are passed as 8 and 10, and the bar is set to 10.
            SetText(v->heliShowRoomSpeed, ShopViewModel::DeltaText(4.0 * b->heliSpeed, 4.0 * armour->heliSpeed));
        }
        SetSlider(v->heliShowRoomHealthSlider, armour->helicopterHealth);
        SetSlider(v->heliShowRoomSpeedSlider, 4.0f * armour->heliSpeed);
        return;
    }
    const auto* weapon = dynamic_cast<const Items::WeaponItem*>(&record);
    if (!weapon) return;
    ShowWeaponRows(*v, true);
    // Set here as well because ShowRoomItemStats gets here without going through BuyShowRoom. On a
    // bar starting at 0, a clip of 10 rounds fills 10 / 25, or 40 percent.
    SetAmmoMax(*v);
    if (const auto* b = dynamic_cast<const Items::WeaponItem*>(base)) {
        SetText(v->gunShowRoomStability, ShopViewModel::DeltaText(b->gunStability, weapon->gunStability));
        SetText(v->gunShowRoomDamage, ShopViewModel::DeltaText(b->gunDamage, weapon->gunDamage));
        SetText(v->gunShowRoomAmmo, ShopViewModel::DeltaText(b->gunAmmo, weapon->gunAmmo));
    }
    SetSlider(v->gunShowRoomAmmoValue, static_cast<float>(weapon->gunAmmo));
    SetSlider(v->damageShowRoomValue, static_cast<float>(weapon->gunDamage));
    SetSlider(v->gunShowRoomStabilityValue, weapon->gunStability);
}

void ShowAnimViewModel::HideStats() {
    ShowAnimView* v = View();
    if (!v) return;
    ShowAnimView::ShowRow(v->itemShowRoomName, false);
    ShowAnimView::ShowRow(v->gunShowRoomStability, false);
    ShowAnimView::ShowRow(v->gunShowRoomDamage, false);
    ShowAnimView::ShowRow(v->gunShowRoomAmmo, false);
    ShowAnimView::ShowRow(v->heliShowRoomHealth, false);
    ShowAnimView::ShowRow(v->heliShowRoomSpeed, false);
}

void ShowAnimViewModel::Bind() {
    ShowAnimView* v = View();
    Models::ShowAnimModel* m = Model();
    if (!v || !m) return;
    if (v->closeButton) {
        // Unbind removes this handler with the same object and method; left in place, it would be
        // added a second time at the next Bind.
        v->closeButton->onClick += engine::Delegate<>(this, &ShowAnimViewModel::OnCloseClicked);
        v->closeButton->gameObject().SetActive(true);
    }
    ShopViewModel* shop = Shop();
    Views::ShopView* shopView = shop ? shop->View() : nullptr;
    // With no active shop there is nothing to replace, and shopCloseAction stays as it is. Unbind
    // reopens the shop in that case too.
    if (!shopView || !shopView->IsActive() || !shop->Model()) return;
    // The shop goes without its own closing steps, so its opener's way back is kept here until
    // the shop comes back.
    m->shopCloseAction = std::move(shop->Model()->customCloseAction);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly. This comes
    // before either way of closing, so the shop no longer holds the callback when it closes.
    shop->Model()->customCloseAction = nullptr;
    if (Managers::UIManager* ui = ScreenManager()) ui->CloseWhenAble(*shop);
    else shop->Close();
}

// Reached through the view model's Close, which ShowAnimModel::Close calls before it hides the 3D
// scene, so the shop is asked to reopen first.
void ShowAnimViewModel::Unbind() {
    ShowAnimView* v = View();
    Models::ShowAnimModel* m = Model();
    if (!v || !m) return;
    if (v->closeButton) v->closeButton->onClick -= engine::Delegate<>(this, &ShowAnimViewModel::OnCloseClicked);
    // Taken into a local and cleared in the model, so a later visit cannot hand back a callback
    // from this one.
    auto back = std::move(m->shopCloseAction);
    m->shopCloseAction = nullptr;
    // A screen manager takes over the whole reopening, callback included, and the steps below are
    // skipped.
    if (Managers::UIManager* ui = ScreenManager()) return ui->ShowShopPopup(std::move(back));
    ShopViewModel* shop = Shop();
    if (!shop || !shop->Model()) return;
    // Without a manager the callback is put back before Initialize and Open, so the shop already
    // has its way out when it appears.
    shop->Model()->customCloseAction = std::move(back);
    shop->Model()->Initialize();
    shop->Open();
}

// Goes through the model instead of closing the view model directly, because the model also hides
// the 3D root and models and brings the preview rig back.
void ShowAnimViewModel::OnCloseClicked() {
    if (Models::ShowAnimModel* m = Model()) m->Close();
}

}  // namespace ViewModels
