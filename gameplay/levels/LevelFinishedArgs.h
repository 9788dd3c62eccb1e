#pragma once
// The payload of the level manager's level-completed event: how the level ended.

namespace Models {

struct LevelFinishedArgs {
    // True for a won level, false for a lost one.
    bool success = false;
};

}  // namespace Models
