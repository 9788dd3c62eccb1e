/*
 * Shows one hint at a time by turning the overlay's objects on and off. Awake finds the player and
 * the look transform, Initialize subscribes the private steps to the overlay's own events, and
 * Update raises those events from touch input and a ray test. OnStartAction is not raised here, so
 * the first hint waits for an outside call. Dispose ends the overlay and also the manager's
 * level-loaded subscription.
 */
#include "gameplay/tutorial/SniperTutorialBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Registry.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "gameplay/weapons/FPSController.h"

namespace Behaviours::Tutorial {

void SniperTutorialBehaviour::Reflect(engine::Registry& registry) {
    registry.Component<SniperTutorialBehaviour>("Behaviours.Tutorial.SniperTutorialBehaviour")
        .Field("background", &SniperTutorialBehaviour::background)
        .Field("holdAnimation", &SniperTutorialBehaviour::holdAnimation)
        .Field("lookAroundAnimation", &SniperTutorialBehaviour::lookAroundAnimation)
        .Field("releaseAnimation", &SniperTutorialBehaviour::releaseAnimation)
        .Field("tapAnimation", &SniperTutorialBehaviour::tapAnimation)
        .Field("healthInfo", &SniperTutorialBehaviour::healthInfo)
        .Field("tutorialCompleted", &SniperTutorialBehaviour::tutorialCompleted);
}

void SniperTutorialBehaviour::Show(engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void SniperTutorialBehaviour::Awake() {
    sniperTutorial = this;
    engine::GameObject* player = world().FindWithTag("Player");
    playerController = player ? player->GetComponent<Controller::PlayerController>() : nullptr;
    // The overlay still runs after this return: the touch hints work, but AimTest has no look
    // transform and does nothing. If only the rig is missing, the health warning works too.
    if (!playerController || !playerController->fpsModGameObject) {
        engine::log::Warning("SniperTutorialBehaviour: no player rig to follow");
        return;
    }
    fpsController = playerController->fpsModGameObject->GetComponentInChildren<FPSController>(true);
    if (fpsController && fpsController->FPSmain) fpsModeObj = &fpsController->FPSmain->transform();
}

void SniperTutorialBehaviour::Initialize() {
    Show(lookAroundAnimation, false);
    Show(releaseAnimation, false);
    Show(holdAnimation, false);
    Show(tapAnimation, false);
    // The handlers are bound here and not in Awake, so an overlay that was never initialized shows
    // no steps.
    OnClickAction.Add(engine::Delegate<>(this, &SniperTutorialBehaviour::OnHold));
    OnAimAction.Add(engine::Delegate<>(this, &SniperTutorialBehaviour::OnAim));
    OnReleaseAction.Add(engine::Delegate<>(this, &SniperTutorialBehaviour::OnRelease));
    OnStartAction.Add(engine::Delegate<>(this, &SniperTutorialBehaviour::onStart));
}

void SniperTutorialBehaviour::onStart() {
    // The start step unsubscribes itself, so raising OnStartAction again cannot bring the hold
    // hint back over a later step.
    OnStartAction.Remove(engine::Delegate<>(this, &SniperTutorialBehaviour::onStart));
    Show(lookAroundAnimation, false);
    Show(tapAnimation, false);
    Show(releaseAnimation, false);
    Show(holdAnimation, true);
    Show(healthInfo, false);
}

void SniperTutorialBehaviour::OnHold() {
    Show(holdAnimation, false);
    Show(tapAnimation, false);
    Show(releaseAnimation, false);
    Show(lookAroundAnimation, true);
}

void SniperTutorialBehaviour::OnAim() {
    Show(holdAnimation, false);
    Show(lookAroundAnimation, false);
    // The assault rifle fires while the finger is held: there is nothing to release for.
    const bool assault = playerController && playerController->currentWeapon == WeaponType::AssaultRifle;
    // Exactly one of these two hints ends up shown: look around for the assault rifle, release for
    // any other weapon or when no player was found.
    Show(releaseAnimation, !assault);
    Show(lookAroundAnimation, assault);
}

void SniperTutorialBehaviour::OnRelease() {
    // Once the lesson is over, a lifted finger must not bring a hint back.
    if (tutorialCompleted) return;
    StartCoroutine(ReleasePause());
    // Goes through the click step so that OnHold hides the release hint and shows the look-around
    // hint.
    OnClickAction.Invoke();
}

engine::Routine SniperTutorialBehaviour::ReleasePause() { co_await engine::WaitForSeconds{kReleasePause}; }

void SniperTutorialBehaviour::AimTest(bool log) {
    if (!fpsModeObj) return;
    const auto hits = engine::Physics::RaycastAllSorted(fpsModeObj->position(), fpsModeObj->forward(),
                                                        engine::Mathf::Infinity, kAimLayerMask);
    for (const auto& hit : hits) {
        if (!hit.collider) continue;
        engine::GameObject& struck = hit.collider->gameObject();
        if (log) engine::log::Info(struck.name() + " : " + struck.tag());
        // The loop goes through every hit, so an enemy behind another collider counts as well.
        // Several enemies raise the event several times, which is harmless to OnAim because it
        // only sets which hints are visible.
        if (struck.CompareTag("Human")) OnAimAction.Invoke();
    }
}

void SniperTutorialBehaviour::Update() {
    _touchBegin = static_cast<float>(engine::Input::touchCount());
    _touchLast = 0.0f;
    if (engine::Input::touchCount() >= 2) {
        // The click step must come before the ray test: it resets to the look-around hint, and
        // AimTest then replaces that if an enemy is in line. In the reverse order the release hint
        // would be hidden again at once.
        OnClickAction.Invoke();
        AimTest(true);
    }
    if (healthInfo && playerController) {
        // First person is taken to mean that the third-person character is absent or inactive. At
        // health 140 the warning shows, at 141 it does not.
        const bool firstPerson = !playerController->tpsCharacter || !playerController->tpsCharacter->activeSelf();
        healthInfo->SetActive(playerController->health <= kLowHealth && firstPerson);
    }
    if (engine::Input::GetMouseButton(0)) {
        OnClickAction.Invoke();
        AimTest(false);
    }
    if (engine::Input::GetMouseButtonUp(0)) OnReleaseAction.Invoke();
    // Comes last because Dispose destroys the object this method runs on.
    if (tutorialCompleted) Dispose();
}

void SniperTutorialBehaviour::Dispose() {
    if (auto manager = Managers::TutorialManager::Instance()) manager->NotInitialize();
    // A newer overlay may already have put itself here in its Awake; clearing the reference
    // without this test would lose track of that one.
    if (sniperTutorial.get() == this) sniperTutorial.reset();
    engine::Destroy(gameObject());
}

}  // namespace Behaviours::Tutorial
