#pragma once
// The update popup's model: its view-model (found in the splash registry when the model is
// made) and the one-shot callback run after the popup has closed.

#include <functional>

#include "engine/core/Object.h"

namespace ViewModels {
class ForceOfferUpdateViewModel;
}

namespace Models {

class ForceOfferUpdateModel {
public:
    ForceOfferUpdateModel();

    engine::Ref<ViewModels::ForceOfferUpdateViewModel> _viewModel;
    // Stored by the splash screens manager; run once the closing animation has ended.
    std::function<void()> CloseAction;

    // Closes the popup through its view-model with CloseAction as the close callback.
    void Close();
};

}  // namespace Models
