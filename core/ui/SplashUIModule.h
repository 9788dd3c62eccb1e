#pragma once
// The splash scene's registry of screens (the consent and update popups), filled by the
// splash-screen manager. See ViewModelRegistry.h.

#include <string_view>

#include "core/ui/ViewModelRegistry.h"

namespace Kalmora::Core {

class SplashUIModule final : public ViewModelRegistry<SplashUIModule> {
public:
    static constexpr std::string_view SimpleName = "SplashUIModule";
};

}  // namespace Kalmora::Core
