#pragma once
// The aiming lesson's overlay: animated hints that follow the player's finger at a cover.
//
//   start (once the player may aim)  -> hold the finger down
//   finger down                      -> look around
//   an enemy under the crosshair     -> release to fire (look around again with the assault
//                                       rifle, which fires while held)
//   finger up                        -> look around again
//
// Every frame, in this order: two fingers or a held finger raise the click step and test the
// crosshair ray for enemies (objects tagged "Human"); the low-health warning shows in first person
// at health 140 or less; a released finger raises the release step; and once tutorialCompleted is
// set (the group is cleared, or the level retried) the overlay disposes of itself.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "gameplay/tutorial/TutorialBaseBehaviour.h"

namespace engine {
class GameObject;
class Registry;
class Transform;
}  // namespace engine

class FPSController;
namespace Controller {
class PlayerController;
}

namespace Behaviours::Tutorial {

class SniperTutorialBehaviour final : public TutorialBaseBehaviour {
public:
    static void Reflect(engine::Registry& registry);

    // Every layer but Ignore Raycast, Water, the player's helicopter, projectiles and effects.
    static constexpr int kAimLayerMask = ~((1 << 2) | (1 << 4) | (1 << 26) | (1 << 27) | (1 << 29));
    static constexpr float kLowHealth = 140.0f;
    static constexpr float kReleasePause = 3.5f;

    // The overlay created last.
    static inline engine::Ref<SniperTutorialBehaviour> sniperTutorial;

    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::GameObject> holdAnimation;
    engine::Ref<engine::GameObject> lookAroundAnimation;
    engine::Ref<engine::GameObject> releaseAnimation;
    // Only ever hidden.
    engine::Ref<engine::GameObject> tapAnimation;
    engine::Ref<engine::GameObject> healthInfo;
    // Taken at creation from the player's active rig.
    engine::Ref<FPSController> fpsController;
    engine::Ref<Controller::PlayerController> playerController;
    // The rig's look transform: origin and direction of the crosshair test.
    engine::Ref<engine::Transform> fpsModeObj;
    // Set from outside; the overlay disposes of itself on the next frame.
    bool tutorialCompleted = false;

    engine::Event<> OnStartAction;
    engine::Event<> OnClickAction;
    engine::Event<> OnAimAction;
    engine::Event<> OnReleaseAction;

    // Not read.
    float _touchBegin = 0.0f;
    float _touchLast = 0.0f;

    void Initialize() override;
    void Dispose() override;

    void Awake() override;
    void Update() override;

private:
    void onStart();
    void OnHold();
    void OnAim();
    void OnRelease();
    // Raises OnAimAction for every enemy along the crosshair; LOG writes each hit to the log.
    void AimTest(bool log);
    engine::Routine ReleasePause();
    static void Show(engine::Ref<engine::GameObject>& go, bool shown);
};

}  // namespace Behaviours::Tutorial
