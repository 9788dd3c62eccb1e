#pragma once
// A trajectory preview on a separate, hand-stepped physics scene. It takes the world's physics
// into its own hands: the automatic simulation is off while it exists, and only its own main
// scene is stepped, once per physics step. Each tap fires a ball in the main scene and flies a
// twin of it through the prediction scene ahead of time, leaving a marker at every step.
//
// First frame: automatic physics off; two scenes made, "MainScene" and "ScenePredicitonPhysics",
// each an object tree whose bodies live in a physics scene of its own (sceneMain and
// scenePrediction are the roots, sceneMainPhysics and scenePredictionPhysics their physics).
// Every physics step: the main scene steps once (the physics step of the world's time).
// A touch that goes down: ShootBall.
//
// ShootBall (only while both physics scenes are valid): a ball with a rigid body in the main
// scene and a twin in the prediction scene, both pushed by applyForce as an impulse; then 500
// times: the prediction scene steps once and a marker (a red sphere of scale 0.8 with a trigger
// collider) is left where the twin is; then the twin is destroyed. Markers are never removed, so
// every tap adds a ball and 500 markers for as long as the predictor lives: this is a test bench
// for the prediction, not something the game's own scene carries (the grenade launcher's preview,
// ProjectilePredictorLine, reuses one line instead).
//
// When the predictor is destroyed the automatic physics comes back on and its two scenes go with
// it, so the world's physics is never left stopped.
//
// Main thread only.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"

namespace engine {
class GameObject;
class Material;
class Registry;
}  // namespace engine

namespace Miscellaneous::Gun {

class ProjectilePredictor : public engine::Component {
public:
    static constexpr int kMarkersPerShot = 500;
    static constexpr float kMarkerScale = 0.8f;
    static constexpr const char* kMainSceneName = "MainScene";
    static constexpr const char* kPredictionSceneName = "ScenePredicitonPhysics";

    // Registers "Miscellaneous.Gun.ProjectilePredictor".
    static void Reflect(engine::Registry& registry);

    // Impulse given to each ball (newton seconds; the balls weigh 1 kg).
    engine::Vector3 applyForce{0.0f, 20.0f, 15.0f};
    // The two scenes' roots and their physics scenes (made on the first frame).
    engine::Ref<engine::GameObject> sceneMain;
    engine::Ref<engine::GameObject> scenePrediction;
    engine::PhysicsScene scenePredictionPhysics;
    engine::PhysicsScene sceneMainPhysics;

    void ShootBall();

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::GameObject& MakeBall(engine::GameObject& sceneRoot, const char* name);
    engine::GameObject& MakeMarker(const engine::Vector3& position);

    std::shared_ptr<engine::Material> markerMaterial_;
    // Set once this predictor has turned the automatic physics off (its first frame).
    bool stoppedPhysics_ = false;
};

}  // namespace Miscellaneous::Gun
