#pragma once
// The ragdoll controller's states.

namespace Controller {

enum class EnemyState : int {
    Animated = 0,
    HitReaction = 1,
    DamageRecover = 2,
    Ragdoll = 3,
    WaitStable = 4,
    Ragdoll2Anim = 5,
};

}  // namespace Controller
