/*
 * Holds the list of packs the popup shows and passes on the request to close it. The list is read
 * from the shop at construction, and Refresh tries again while it is empty.
 */
#include "economy/offers/BundleModel.h"

#include "core/ui/UIModule.h"
#include "economy/offers/BundleItemModel.h"
#include "economy/offers/BundleViewModel.h"
#include "economy/shop/ShopManager.h"

namespace Models {

namespace {

// Entries without a record are left out. With no shop yet, the list is empty but not null, which
// Refresh treats as unread.
BundleModel::BundlePageState AllPacks() {
    std::vector<const BundleItemModel*> packs;
    if (auto shop = Managers::ShopManager::Instance())
        packs = shop->BundleSearch([](const BundleItemModel& pack) { return pack.bundle != nullptr; });
    // A text that names no product: the page state's own id plays no part.
    return {std::make_shared<const std::vector<const BundleItemModel*>>(std::move(packs)), "bundle"};
}

}  // namespace

BundleModel::BundleModel() { CurrentState.set_Value(AllPacks()); }

bool BundleModel::IsUnlocked() const { return false; }

bool BundleModel::CanUnlock() const { return false; }

void BundleModel::Refresh() {
    const auto& packs = CurrentState.Value().Bundles;
    if (!packs || packs->empty()) CurrentState.set_Value(AllPacks());
}

void BundleModel::Close() {
    auto module = Kalmora::Core::UIModule::Instance();
    auto vm = module ? module->Get<ViewModels::BundleViewModel>() : engine::Ref<ViewModels::BundleViewModel>{};
    if (!vm) return;
    vm->Close([this] {
        // The action is moved out and the member cleared before the call, so an action that sets a
        // new CustomCloseAction does not have it wiped afterwards.
        auto action = std::move(CustomCloseAction);
        CustomCloseAction = nullptr;
        if (action) action();
    });
}

}  // namespace Models
