#pragma once
// The owned-items popup's model: the close callback its opener stores, and the closing sequence.

#include <functional>

#include "engine/core/Object.h"

namespace ViewModels {
class InvertoryViewModel;
}

namespace Models {

class InvertoryModel {
public:
    // Takes its view-model from the game scene's screen registry.
    InvertoryModel();

    // Run once when the popup has closed, then cleared.
    std::function<void()> CloseAction;
    engine::Ref<ViewModels::InvertoryViewModel> _invertoryViewModel;

    // Tells the shop that its carousel settled on page 0 (which shows, and when owned selects, the
    // page's first entry), then closes the popup; CloseAction runs when it has closed.
    void Close();
};

}  // namespace Models
