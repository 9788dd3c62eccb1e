#pragma once
// The rating popup: stars light up to the one pressed (never dimmed by a lower second press); a
// four or a five closes the popup, and a five also asks the store for its in-app review, which
// the review controller carries on after the popup has closed. One to three leave the popup open.

#include "core/ui/ViewModel.h"
#include "services/rating/RateUsModel.h"
#include "services/rating/RateUsView.h"

namespace engine {
class Registry;
}

namespace ViewModels {

class RateUsViewModel : public Kalmora::Core::ViewModel<Views::RateUsView, Models::RateUsModel> {
public:
    // VALUE is the star's number, 1 to the number of stars.
    void Rate(int value);

    static void Reflect(engine::Registry& registry);

protected:
    void Bind() override;
    void Unbind() override;
};

}  // namespace ViewModels
