#pragma once
// The consent popup's model: the opener's callback, run when the popup has closed.

#include <functional>

#include "engine/core/Object.h"

namespace ViewModels {
class GDPRPermissionViewModel;
}

namespace Models {

class GDPRPermissionModel {
public:
    // Looks the popup up in the splash scene's screen registry.
    GDPRPermissionModel();

    engine::Ref<ViewModels::GDPRPermissionViewModel> _viewModel;
    std::function<void()> CloseAction;

    // Closes the popup with CloseAction as its close callback.
    void Close();
};

}  // namespace Models
