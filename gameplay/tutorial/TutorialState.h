#pragma once
// The steps of a tutorial as a type of its own; the overlay runs its steps through its events.

namespace Behaviours::Tutorial {

enum class TutorialState : int {
    _isClick = 0,
    _isHold = 1,
    _isRelease = 2,
    defaultState = 3,
};

}  // namespace Behaviours::Tutorial
