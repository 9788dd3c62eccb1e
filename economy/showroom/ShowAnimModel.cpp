/*
 * Closes the showroom by way of its registered view model, then undoes what BuyShowRoom switched
 * on and off in the 3D scene.
 */
#include "economy/showroom/ShowAnimModel.h"

#include "economy/shop/RegisteredScreen.h"
#include "economy/shop/ShopViewModel.h"
#include "economy/showroom/ShowAnimViewModel.h"
#include "engine/core/GameObject.h"

namespace Models {

void ShowAnimModel::Close() {
    auto* vm = Economy::RegisteredScreen<ViewModels::ShowAnimViewModel>();
    if (!vm) return;
    vm->Close();
    Views::ShowAnimView* v = vm->View();
    if (!v) return;
    if (v->buyShowRoom) v->buyShowRoom->SetActive(false);
    if (auto* shop = Economy::RegisteredScreen<ViewModels::ShopViewModel>())
        if (engine::GameObject* rig = shop->PreviewRig()) rig->SetActive(true);
    // Opening picks a model from showRoomItem, but this walks showItemList, so a model must be in
    // both to be hidden.
    for (const auto& model : v->showItemList)
        if (model) model->SetActive(false);
}

}  // namespace Models
