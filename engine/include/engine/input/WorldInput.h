#pragma once
// The world's own input system. AttachInput makes it on first call (owned by the world), latches it
// at the start of every frame as a world system, and makes it the active one whenever the world
// becomes current. Attach it before other systems that read the pointer in their frame-begin hook
// (the UI event system): systems run in the order they were added, so a later one sees this
// frame's presses.

#include "engine/input/Input.h"

namespace engine {

class World;

InputSystem& AttachInput(World& world);
// The attached input system, or nullptr.
InputSystem* InputOf(const World& world);

}  // namespace engine
