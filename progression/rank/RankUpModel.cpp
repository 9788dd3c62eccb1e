/*
 * Finds the view-model through the UI module and hands it the close.
 */
#include "progression/rank/RankUpModel.h"

#include <utility>

#include "core/ui/UIModule.h"
#include "progression/rank/RankUpViewModel.h"

namespace Models {

RankUpModel::RankUpModel() {
    if (auto module = Kalmora::Core::UIModule::Instance()) _viewModel = module->Get<ViewModels::RankUpViewModel>();
}

void RankUpModel::Close() {
    ViewModels::RankUpViewModel* vm = _viewModel.get();
    if (!vm) return;
    // The exchange empties CloseAction, so one callback is handed over at most once.
    vm->CloseWhenPossible(std::exchange(CloseAction, nullptr));
}

}  // namespace Models
