/*
 * Keeps the flag that says whether claims may be doubled by video, and passes a close on to the
 * view-model.
 */
#include "progression/missions/MissionModel.h"

#include "core/ui/UIModule.h"
#include "progression/missions/MissionViewModel.h"
#include "progression/results/RewardedVideo.h"

namespace Models {

MissionModel::MissionModel() {
    // Without a UIModule instance viewModel stays empty, and Close then only clears the flag.
    if (auto module = Kalmora::Core::UIModule::Instance()) viewModel = module->Get<ViewModels::MissionViewModel>();
}

void MissionModel::Initialize() { CanWatchAds.set_Value(Progression::RewardedVideo::Ready()); }

void MissionModel::Close() {
    CanWatchAds.set_Value(false);
    if (ViewModels::MissionViewModel* vm = viewModel.get()) vm->Close();
}

void MissionModel::Dispose() { CanWatchAds.set_Value(false); }

}  // namespace Models
