#pragma once
// The rank-up popup's model: the close callback stored by the opener.

#include <functional>

#include "engine/core/Object.h"

namespace ViewModels {
class RankUpViewModel;
}

namespace Models {

class RankUpModel {
public:
    RankUpModel();

    // The registered rank-up view-model; looked up at construction.
    engine::Ref<ViewModels::RankUpViewModel> _viewModel;
    std::function<void()> CloseAction;

    // Framework close with CloseAction. Asked while the popup is still opening, the close is
    // carried out as soon as the opening ends, so the game is never left paused behind a popup
    // that closed itself.
    void Close();
};

}  // namespace Models
