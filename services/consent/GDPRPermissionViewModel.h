#pragma once
// The consent popup. Its close button is hidden, so the only way out is agreeing: the answer is
// stored, then the popup closes and runs its opener's callback.

#include "core/ui/ViewModel.h"
#include "services/consent/GDPRPermissionModel.h"
#include "services/consent/GDPRPermissionView.h"

namespace engine {
class Registry;
}

namespace ViewModels {

class GDPRPermissionViewModel : public Kalmora::Core::ViewModel<GDPRPermissionView, Models::GDPRPermissionModel> {
public:
    void OnAgreeButtonPressed();
    // Bound to nothing: the close button is hidden.
    void OnCloseButtonPressed();

    static void Reflect(engine::Registry& registry);

protected:
    void Bind() override;
    void Unbind() override;
};

}  // namespace ViewModels
