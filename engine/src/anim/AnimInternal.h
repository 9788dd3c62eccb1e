#pragma once
// Shared inside the animation module.

#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"

namespace engine::detail {

// AnimatorController::Load without the log line: the error comes back in ERROR (for the asset
// loader, which reports it itself).
const AnimatorController* LoadController(std::string_view name, std::string& error);

}  // namespace engine::detail
