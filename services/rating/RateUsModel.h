#pragma once
// The rating popup's model: the opener's close callback and the lowest rating that hands over to
// the store's review. Close runs the callback once and forgets it, so a second press (the close
// button after a four-star rating already closed the popup) cannot run the opener's next step
// twice.

#include <functional>

#include "engine/core/Object.h"

namespace ViewModels {
class RateUsViewModel;
}

namespace Models {

class RateUsModel {
public:
    RateUsModel();

    engine::Ref<ViewModels::RateUsViewModel> _viewModel;
    std::function<void()> CloseAction;
    int PassThreshold = 5;

    void Close();
};

}  // namespace Models
