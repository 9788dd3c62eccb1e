#pragma once
// The purchase overlay: opened when a purchase starts, it closes itself 10 s later whether the
// purchase completed, failed or is still running.

#include <optional>

#include "core/ui/ViewModel.h"
#include "core/util/Countdown.h"
#include "economy/purchases/IapLoadingModel.h"
#include "economy/purchases/IapLoadingView.h"

namespace engine {
class Registry;
}

namespace ViewModels {

class IapLoadingViewModel : public Kalmora::Core::ViewModel<Views::IapLoadingView, Models::IapLoadingModel> {
public:
    // Registers "ViewModels.IapLoadingViewModel".
    static void Reflect(engine::Registry& registry);

    // Started at every opening.
    std::optional<Utilities::Countdown> _countdown;

    // While the content is shown and the countdown has finished: the model closes the overlay.
    void Update() override;

protected:
    void Bind() override;
    void Unbind() override;
};

}  // namespace ViewModels
