#pragma once
// The game scene's registry of screens: filled by the screen manager when the game scene's
// screens are initialized, and looked up by exact type (UIModule::Instance()->Get<T>()).
// See ViewModelRegistry.h.

#include <string_view>

#include "core/ui/ViewModelRegistry.h"

namespace Kalmora::Core {

class UIModule final : public ViewModelRegistry<UIModule> {
public:
    static constexpr std::string_view SimpleName = "UIModule";
};

}  // namespace Kalmora::Core
