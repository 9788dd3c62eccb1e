/*
 * Runs two physics scenes by hand: FixedUpdate advances the main one by one step at a time, while
 * ShootBall runs the prediction one far ahead within a single call. Start has to build both scenes
 * and their roots first, and the validity checks turn earlier calls into no-ops. MakeBall and
 * MakeMarker hang their objects below a root, which decides the physics scene they belong to.
 */
#include "gameplay/weapons/ProjectilePredictor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Registry.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Miscellaneous::Gun {

void ProjectilePredictor::Reflect(engine::Registry& registry) {
    registry.Component<ProjectilePredictor>("Miscellaneous.Gun.ProjectilePredictor")
        .Field("applyForce", &ProjectilePredictor::applyForce)
        .Field("sceneMain", &ProjectilePredictor::sceneMain)
        .Field("scenePrediction", &ProjectilePredictor::scenePrediction);
}

void ProjectilePredictor::Start() {
    engine::Physics::set_autoSimulation(false);
    // Remembered so that a predictor destroyed before its first frame does not turn on physics
    // that it never turned off.
    stoppedPhysics_ = true;
    engine::World& w = world();
    engine::GameObject& main = w.CreateGameObject(kMainSceneName);
    engine::GameObject& prediction = w.CreateGameObject(kPredictionSceneName);
    sceneMainPhysics = engine::Physics::CreateScene(kMainSceneName);
    scenePredictionPhysics = engine::Physics::CreateScene(kPredictionSceneName);
    // Objects made later below a root join its physics scene.
    engine::Physics::MoveGameObjectToScene(main, sceneMainPhysics);
    engine::Physics::MoveGameObjectToScene(prediction, scenePredictionPhysics);
    sceneMain = main;
    scenePrediction = prediction;
}

void ProjectilePredictor::FixedUpdate() {
    if (sceneMainPhysics.IsValid()) sceneMainPhysics.Simulate(engine::Time::fixedDeltaTime());
}

void ProjectilePredictor::Update() {
    if (engine::Input::GetMouseButtonDown(0)) ShootBall();
}

void ProjectilePredictor::ShootBall() {
    if (!sceneMainPhysics.IsValid() || !scenePredictionPhysics.IsValid() || !sceneMain || !scenePrediction) return;
    engine::GameObject& ball = MakeBall(*sceneMain, "Ball");
    ball.GetComponent<engine::Rigidbody>()->AddForce(applyForce, engine::ForceMode::Impulse);
    // The twin has the same start, mass and impulse as the ball, so its path foretells the ball's,
    // except where the main scene holds something to hit that the prediction scene lacks.
    engine::GameObject& twin = MakeBall(*scenePrediction, "PredictionBall");
    twin.GetComponent<engine::Rigidbody>()->AddForce(applyForce, engine::ForceMode::Impulse);

    // Made on the first shot and shared by all later markers, so 500 markers do not need 500
    // materials.
    if (!markerMaterial_) {
        markerMaterial_ = engine::Material::Create("Diffuse", "PredictionMarker");
        markerMaterial_->set_color(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    }
    const float step = engine::Time::fixedDeltaTime();
    // With a physics step of 0.02 s, 500 steps preview 10 s of flight. Stepping comes before
    // marking, so the first marker sits one step along the path and not on the start.
    for (int i = 0; i < kMarkersPerShot; ++i) {
        scenePredictionPhysics.Simulate(step);
        MakeMarker(twin.transform().position());
    }
    // Removed at once, because a twin left in the prediction scene would be stepped again by the
    // next shot and could collide with the new twin.
    world().DestroyImmediate(twin);
}

engine::GameObject& ProjectilePredictor::MakeBall(engine::GameObject& sceneRoot, const char* name) {
    engine::GameObject& ball = world().CreateGameObject(name);
    ball.transform().SetParent(&sceneRoot.transform(), false);
    // The world position is set after parenting, since attaching to a root could otherwise shift
    // it.
    ball.transform().set_position(transform().position());
    ball.AddComponent<engine::MeshFilter>().SetPrimitive(engine::PrimitiveType::Sphere);
    ball.AddComponent<engine::MeshRenderer>();
    ball.AddComponent<engine::SphereCollider>();
    ball.AddComponent<engine::Rigidbody>().set_mass(1.0f);
    return ball;
}

engine::GameObject& ProjectilePredictor::MakeMarker(const engine::Vector3& position) {
    engine::GameObject& marker = world().CreateGameObject("PredictionMarker");
    marker.transform().SetParent(&scenePrediction->transform(), false);
    marker.transform().set_position(position);
    marker.transform().set_localScale(engine::Vector3(kMarkerScale, kMarkerScale, kMarkerScale));
    marker.AddComponent<engine::MeshFilter>().SetPrimitive(engine::PrimitiveType::Sphere);
    // ShootBall makes the material before its first marker; a call from elsewhere would have to do
    // the same.
    marker.AddComponent<engine::MeshRenderer>().set_sharedMaterial(markerMaterial_.get());
    // A trigger does not push bodies, so the markers of this shot and of earlier ones leave the
    // twin's path alone.
    marker.AddComponent<engine::SphereCollider>().set_isTrigger(true);
    return marker;
}

void ProjectilePredictor::OnDestroy() {
    // The objects first: destroying a scene hands its objects back to the default scene.
    if (sceneMain) world().Destroy(*sceneMain);
    if (scenePrediction) world().Destroy(*scenePrediction);
    engine::Physics::DestroyScene(sceneMainPhysics);
    engine::Physics::DestroyScene(scenePredictionPhysics);
    if (stoppedPhysics_) engine::Physics::set_autoSimulation(true);
}

}  // namespace Miscellaneous::Gun
