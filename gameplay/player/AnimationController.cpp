/*
 * Plays animator states by name and remembers what was asked for. Two records exist side by side:
 * `currAnimState` for the enumeration calls and `currentState` for the string calls, and neither
 * updates the other. The string calls compare against `currentState` to avoid restarting an
 * animation, while the enumeration call plays unconditionally. The random variants pick one of
 * several names before playing.
 */
#include "gameplay/player/AnimationController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/data/Registry.h"

namespace Controller {

void AnimationController::Reflect(engine::Registry& registry) {
    registry.Enum<AnimState>("Controller.AnimationController.AnimState",
                             {{"Idle", AnimState::Idle},
                              {"RifleSprintStart", AnimState::RifleSprintStart},
                              {"RifleSprintLoop", AnimState::RifleSprintLoop},
                              {"RifleWalkStop", AnimState::RifleWalkStop},
                              {"FiretoCrouch", AnimState::FiretoCrouch},
                              {"CrouchtoFire", AnimState::CrouchtoFire},
                              {"RifleCrouchLoop", AnimState::RifleCrouchLoop},
                              {"Crawl_Start", AnimState::Crawl_Start},
                              {"Crawl_Stop", AnimState::Crawl_Stop},
                              {"Jump", AnimState::Jump},
                              {"Dead", AnimState::Dead},
                              {"SprintStopPB", AnimState::SprintStopPB},
                              {"VaultPB", AnimState::VaultPB},
                              {"PaintballDead", AnimState::PaintballDead}});
    registry.Component<AnimationController>("Controller.AnimationController")
        .Field("speed", &AnimationController::speed)
        .Field("animAll", &AnimationController::animAll)
        .Field("currAnimState", &AnimationController::currAnimState)
        .Field("currentState", &AnimationController::currentState)
        .Field("randomAnimInt", &AnimationController::randomAnimInt)
        .Method("ChangeAnimStateString", &AnimationController::ChangeAnimStateString)
        .Method("AnimeStart", &AnimationController::AnimeStart);
}

// The enumeration's integer value indexes the table, so the names must stand in the order of those
// values, and the literal 14 must match the table's length. A value outside 0 to 13 gives "Idle".
const char* AnimationController::NameOf(AnimState state) {
    static constexpr const char* kNames[] = {"Idle",         "RifleSprintStart", "RifleSprintLoop", "RifleWalkStop",
                                             "FiretoCrouch", "CrouchtoFire",     "RifleCrouchLoop", "Crawl_Start",
                                             "Crawl_Stop",   "Jump",             "Dead",            "SprintStopPB",
                                             "VaultPB",      "PaintballDead"};
    const int index = static_cast<int>(state);
    return index >= 0 && index < 14 ? kNames[index] : "Idle";
}

void AnimationController::Awake() {
    animAll = GetComponent<engine::Animator>();
    animationController = this;
}

void AnimationController::Start() {
    animAll = GetComponent<engine::Animator>();
    currAnimState = AnimState::Idle;
    // Taken once here; a later change to `speed` does not reach `currSpeed` through this class's
    // code shown in `Start`.
    currSpeed = speed;
}

// The empty name is remembered without being played: it only clears the memory.
void AnimationController::ChangeAnimStateString(const std::string& newState) {
    engine::Animator* animator = animAll.get();
    // A repeated name returns early, so calling this every frame does not restart the animation.
    // Passing "Jump", then an empty name, then "Jump" plays it twice.
    if (newState == currentState || !animator) return;
    if (!newState.empty()) animator->Play(newState);
    currentState = newState;
}

// Leaves `currentState` alone, so a string call that repeats the last remembered name is still
// ignored after this one.
void AnimationController::ChangeAnimState(AnimState state) {
    currAnimState = state;
    if (engine::Animator* animator = animAll.get()) animator->Play(NameOf(state));
}

void AnimationController::ChangeAnimStateStringRandom(const std::string& newState, const std::string& newState2) {
    engine::Animator* animator = animAll.get();
    // If either name is already current, nothing is drawn again, so repeated calls keep the first
    // choice.
    if (currentState == newState || currentState == newState2 || !animator) return;
    const int r = engine::Random::Range(0, 2);
    const std::string& chosen = r == 1 ? newState2 : newState;
    animator->Play(chosen);
    currentState = chosen;
    // Records which name won: 1 for the second, 0 for the first.
    randomAnimInt = r;
}

// A name that repeats the current state plays it again when the flag asks to play.
void AnimationController::ChangeAnimStateStringRandom(const std::vector<std::any>& t) {
    // Element 0 is the play flag and the names start at 1, so fewer than two elements leave
    // nothing to choose.
    if (t.size() < 2) return;
    // The pointer form of `any_cast` yields null on a type mismatch instead of throwing, so a flag
    // that is not a `bool` counts as false.
    const bool* play = std::any_cast<bool>(&t[0]);
    const bool shouldPlay = play && *play;
    // For four elements k must be 1, 2 or 3; it indexes the list directly, so it has to stay below
    // the size.
    const int k = engine::Random::Range(1, static_cast<int>(t.size()));
    animAll = GetComponent<engine::Animator>();
    const std::string* name = std::any_cast<std::string>(&t[static_cast<std::size_t>(k)]);
    // A name stored as a string literal rather than a `std::string` also ends here.
    if (!name) return;
    engine::Animator* animator = animAll.get();
    if (*name == currentState) {
        if (shouldPlay && animator) animator->Play(*name);
        return;
    }
    if (!shouldPlay) return;
    // Remembered even without an animator, unlike in the other string calls, which return before
    // changing anything.
    currentState = *name;
    if (animator) animator->Play(*name);
}

// Marks the state only; no animation is played.
void AnimationController::AnimeStart() { currAnimState = AnimState::RifleSprintStart; }

}  // namespace Controller
