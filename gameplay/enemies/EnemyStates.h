#pragma once
// An enemy's action state. Only an enemy in OnFire plays hit reactions.

enum class EnemyStates : int {
    Idle = 0,
    Walk = 1,
    OnFire = 2,
    Sprint = 3,
};
