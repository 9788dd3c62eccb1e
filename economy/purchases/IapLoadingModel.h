#pragma once
// The purchase overlay's model: how long it stays and what runs when it has closed.

#include <functional>

#include "engine/core/Object.h"

namespace ViewModels {
class IapLoadingViewModel;
}

namespace Models {

class IapLoadingModel {
public:
    IapLoadingModel();

    // Run once after the overlay closed itself.
    std::function<void()> CloseAction;
    engine::Ref<ViewModels::IapLoadingViewModel> _iapLoadingViewModel;
    // Seconds of wall-clock time the overlay stays, whatever the purchase does.
    float duration = 10.0f;

    // Closes the overlay; CloseAction runs once when it has closed.
    void Close();
};

}  // namespace Models
