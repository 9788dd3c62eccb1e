#pragma once
// The target list's model: the close callback stored by the opener.

#include <functional>

#include "engine/core/Object.h"

namespace ViewModels {
class TargetViewModel;
}

namespace Models {

class TargetModel {
public:
    TargetModel();

    std::function<void()> CloseAction;
    // The registered target-list view-model; looked up at construction.
    engine::Ref<ViewModels::TargetViewModel> _targetViewModel;

    // Framework close; when it has closed, CloseAction runs once and is cleared.
    void Close();
};

}  // namespace Models
