#pragma once
// The missions popup's model: whether a rewarded video can be offered for the claims.

#include <functional>

#include "core/util/Subject.h"
#include "engine/core/Object.h"

namespace ViewModels {
class MissionViewModel;
}

namespace Models {

class MissionModel {
public:
    MissionModel();

    // The registered missions view-model; looked up at construction.
    engine::Ref<ViewModels::MissionViewModel> viewModel;
    // Not used by the close.
    std::function<void()> CloseAction;
    Utilities::Subject<bool> CanWatchAds{false};

    // CanWatchAds = whether a rewarded video is ready now; no subscription.
    void Initialize();
    // CanWatchAds = false, then the framework close without a callback.
    void Close();
    // CanWatchAds = false.
    void Dispose();
};

}  // namespace Models
