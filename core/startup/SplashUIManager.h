#pragma once
// The splash scene's screen manager: builds the splash registry of screens (the consent popup
// and the update popup) and opens either popup with a close callback.

#include <functional>
#include <string_view>

#include "core/util/SingletonBehaviour.h"

namespace engine {
class Registry;
}

namespace Managers {

class SplashUIManager : public Utilities::SingletonBehaviour<SplashUIManager> {
public:
    static constexpr std::string_view SimpleName = "SplashUIManager";
    static void Reflect(engine::Registry& registry);

    // Builds the splash registry (SplashUIModule::InitializeModule).
    void Initialize();
    // Stores ONPOPUPCLOSED as the consent popup's close callback and opens it. Opening a popup
    // that is open already changes nothing but the stored callback.
    void ShowGDPRPopup(std::function<void()> onPopupClosed);
    // The same for the update popup.
    void OpenUpdatePopup(std::function<void()> onPopupClosed);
};

}  // namespace Managers
