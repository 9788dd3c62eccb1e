/*
 * Carries out the top bar's button actions: each one writes shared state, then passes the work to
 * a screen, the UI manager or the shop. Those objects are looked up at the moment of the call, and
 * one that is missing ends or skips its step without an error.
 */
#include "gameplay/hud/TopBarModel.h"

#include "core/flow/UIManager.h"
#include "core/media/SettingsViewModel.h"
#include "core/ui/UIModule.h"
#include "economy/purchases/ShopControls.h"
#include "engine/core/GameObject.h"
#include "gameplay/hud/TopBarViewModel.h"
#include "gameplay/player/PlayerController.h"
#include "progression/map/MapView.h"
#include "progression/missions/MissionViewModel.h"
#include "progression/results/VictoryViewModel.h"

namespace Models {

namespace {

// Gives an empty reference when there is no UI module, so callers test the result before using it.
template <class VM>
engine::Ref<VM> Screen() {
    auto module = Kalmora::Core::UIModule::Instance();
    return module ? module->Get<VM>() : engine::Ref<VM>{};
}

// A screen that takes the whole picture, over which the shop must not open.
template <class VM>
bool Shown(const Managers::UIManager& ui) {
    auto vm = Screen<VM>();
    return vm && ui.IsActive(*vm);
}

}  // namespace

void TopBarModel::OpenSettingsPopup() {
    ShowNoads.set_Value(false);
    if (auto settings = Screen<ViewModels::SettingsViewModel>()) settings->Open();
}

void TopBarModel::OpenShop() {
    // The toggle comes before every check, so the money indicator flips even when the shop does
    // not open.
    ShowMoney.set_Value(!ShowMoney.Value());
    Managers::UIManager* ui = Controller::PlayerController::Ui();
    if (!ui) return;
    const Views::MapView* map = ui->_mapView.get();
    if (map && map->gameObject().activeInHierarchy()) return;
    if (Shown<ViewModels::SettingsViewModel>(*ui) || Shown<ViewModels::MissionViewModel>(*ui) ||
        Shown<ViewModels::VictoryViewModel>(*ui))
        return;
    ui->ShowShopOnTop();
}

void TopBarModel::SceneNoAds() {
    // The flag is set before the purchase starts, so it already holds while BuyNoAds runs.
    if (auto bar = Screen<ViewModels::TopBarViewModel>()) bar->sceneNoAds = true;
    if (auto shop = Controls::ShopControls::Instance()) shop->BuyNoAds();
}

}  // namespace Models
