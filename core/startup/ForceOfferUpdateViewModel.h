#pragma once
// The update popup: shown by start-up when a newer version is published. The update button opens
// the game's store page (any number of times); the close button, shown only when the update is
// not forced, closes the popup and start-up then opens the game at once.

#include <string>

#include "core/startup/ForceOfferUpdateModel.h"
#include "core/startup/ForceOfferUpdateView.h"
#include "core/ui/ViewModel.h"
#include "engine/core/Event.h"

namespace engine {
class Registry;
}

namespace ViewModels {

class ForceOfferUpdateViewModel
    : public Kalmora::Core::ViewModel<Views::ForceOfferUpdateView, Models::ForceOfferUpdateModel> {
public:
    static void Reflect(engine::Registry& registry);

    // The store listing of this application, opened by the update button.
    std::string storeUrl = "market://details?id=com.hoverfire.game";

    // The update button's action.
    void OpenStorePage();

protected:
    void Bind() override;
    void Unbind() override;

private:
    void OnCloseClicked();
    // Whether this opening bound the close button (ForceUpdate may not change meanwhile, but the
    // unbind must match what the bind did).
    bool closeBound_ = false;
};

}  // namespace ViewModels
