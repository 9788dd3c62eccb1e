#pragma once
// The small animation player of the helicopter, the weapon rigs and the enemies: it plays
// animator states by name and skips a request for the state it played last, so that a state
// asked for every frame starts only once. Asking for the empty name clears that memory, so the
// next request of any state plays again.

#include <any>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Registry;
}  // namespace engine

namespace Controller {

class AnimationController final : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    // The states an animation player knows by number; the names are animator state names too.
    enum class AnimState : int {
        Idle = 0,
        RifleSprintStart = 1,
        RifleSprintLoop = 2,
        RifleWalkStop = 3,
        FiretoCrouch = 4,
        CrouchtoFire = 5,
        RifleCrouchLoop = 6,
        Crawl_Start = 7,
        Crawl_Stop = 8,
        Jump = 9,
        Dead = 10,
        SprintStopPB = 11,
        VaultPB = 12,
        PaintballDead = 13,
    };
    static const char* NameOf(AnimState state);

    // The instance created last.
    inline static engine::Ref<AnimationController> animationController;
    float speed = 1.0f;
    engine::Ref<engine::Animator> animAll;
    AnimState currAnimState = AnimState::Idle;
    // The state name played last.
    std::string currentState;
    float currSpeed = 1.0f;
    // Which of two states the last random choice took (0 or 1).
    int randomAnimInt = 0;

    // Plays NEWSTATE unless it is the state played last.
    void ChangeAnimStateString(const std::string& newState);
    // Plays the state named like STATE, always.
    void ChangeAnimState(AnimState state);
    // One of two states at random, unless the current state is either of them.
    void ChangeAnimStateStringRandom(const std::string& newState, const std::string& newState2);
    // One of several states at random: T[0] is a flag (true to play), the others state names.
    void ChangeAnimStateStringRandom(const std::vector<std::any>& t);
    void AnimeStart();

    void Awake() override;
    void Start() override;
};

}  // namespace Controller
