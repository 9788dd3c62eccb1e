#include "gameplay/weapons/ProjectilePredictorLine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "gameplay/bullets/AsBullet.h"
#include "gameplay/bullets/AsEnvironment.h"
#include "gameplay/bullets/AsSniperKit.h"
#include "gameplay/weapons/Gun.h"

namespace Miscellaneous::Gun {

namespace {

// The game's physics step. The prediction keeps it even while slow motion shortens the world's
// step, so the line always covers the same flight time.
constexpr float kPredictionStep = 0.02f;
constexpr const char* kSceneName = "GrenadePrediction";

}  // namespace

void ProjectilePredictorLine::Reflect(engine::Registry& registry) {
    registry.Component<ProjectilePredictorLine>("Miscellaneous.Gun.ProjectilePredictorLine")
        .Field("muzzleVelocity", &ProjectilePredictorLine::muzzleVelocity)
        .Field("steps", &ProjectilePredictorLine::steps);
}

void ProjectilePredictorLine::Start() {
    // The leading :: is needed: inside this namespace, plain Gun names the namespace
    // Miscellaneous::Gun and not the weapon class.
    gun_ = GetComponentInParent<::Gun>(true);
    line_ = GetComponent<engine::LineRenderer>();
    // Predict hands over world positions, so the line must not be drawn relative to its own moving
    // transform.
    if (engine::LineRenderer* line = line_.get()) line->set_useWorldSpace(true);
    physics_ = engine::Physics::CreateScene(kSceneName);
    engine::GameObject& scene = world().CreateGameObject(kSceneName);
    scene.transform().SetParent(&transform(), false);
    engine::Physics::MoveGameObjectToScene(scene, physics_);
    scene_ = scene;
    engine::GameObject& standIn = world().CreateGameObject("GrenadeStandIn");
    standIn.transform().SetParent(&scene.transform(), false);
    // The grenade's own collider size; it meets nothing in its empty scene.
    standIn.AddComponent<engine::SphereCollider>().set_radius(0.05f);
    auto& body = standIn.AddComponent<engine::Rigidbody>();
    body.set_mass(1.0f);
    body.set_drag(0.0f);
    body.set_angularDrag(0.0f);
    standIn_ = body;
    Hide();
}

// Runs after the frame's Update calls, so the line starts from the pose that aiming done there has
// given the shot point.
void ProjectilePredictorLine::LateUpdate() {
    if (AimingViewOn()) Predict();
    else Hide();
}

void ProjectilePredictorLine::OnDisable() { Hide(); }

void ProjectilePredictorLine::OnDestroy() {
    if (scene_) world().Destroy(*scene_);
    engine::Physics::DestroyScene(physics_);
}

bool ProjectilePredictorLine::showing() const {
    const engine::LineRenderer* line = line_.get();
    return line && line->enabled() && !points_.empty();
}

bool ProjectilePredictorLine::AimingViewOn() const {
    const ::Gun* gun = gun_.get();
    const engine::Camera* camera = gun ? gun->NormalCamera.get() : nullptr;
    // Both tests are needed, as a camera can be enabled while its object is inactive. A missing
    // gun or camera counts as not aiming.
    return camera && camera->enabled() && camera->gameObject().activeInHierarchy();
}

void ProjectilePredictorLine::Predict() {
    ::Gun* gun = gun_.get();
    engine::Rigidbody* body = standIn_.get();
    if (!gun || !body || !physics_.IsValid()) {
        Hide();
        return;
    }
    // If the list is empty or its first entry is gone, the gun's own transform gives the start and
    // the direction.
    const engine::GameObject* point = gun->shotPoint.empty() ? nullptr : gun->shotPoint.front().get();
    const engine::Transform& from = point ? point->transform() : gun->transform();
    const engine::Vector3 start = from.position();
    // The velocity a grenade gets at its first frame (AsBullet::Start).
    body->set_position(start);
    body->set_velocity(from.forward() * muzzleVelocity * (AsBullet::kReferenceFrameTime * AsBullet::kVelocityFactor));
    // Position, velocity and spin are all reset because the same body still carries the end state
    // of the previous prediction.
    body->set_angularVelocity(engine::Vector3{});
    const AsEnvironment* environment = AsSniperKit::Environment.get();
    // The wind acts as an acceleration: a component of 5 adds 0.1 to the velocity per 0.02 s step,
    // or 9 over 90 steps. Without an environment there is none.
    const engine::Vector3 wind = environment ? environment->WindSpeed : engine::Vector3{};
    const float step = kPredictionStep;

    points_.clear();
    points_.push_back(start);
    // Yields at most steps + 1 points: 91 for the default 90 when nothing is struck, and just the
    // start when steps is 0.
    for (int i = 0; i < steps; ++i) {
        // The wind is added before each step, as the grenade's own physics step does.
        body->set_velocity(body->velocity() + wind * step);
        physics_.Simulate(step);
        const engine::Vector3 now = body->position();
        engine::Vector3 end;
        // The cast begins at the last stored point, so the segments join without gaps. At 50 m/s a
        // step covers 1 m, and a wall thinner than that is still found.
        if (StrikesWorld(points_.back(), now, end)) {
            points_.push_back(end);
            break;
        }
        points_.push_back(now);
    }
    if (engine::LineRenderer* line = line_.get()) {
        line->SetPositions(points_);
        line->set_enabled(true);
    }
}

bool ProjectilePredictorLine::StrikesWorld(const engine::Vector3& a, const engine::Vector3& b, engine::Vector3& end) {
    const engine::Vector3 delta = b - a;
    const float length = delta.magnitude();
    // A segment this short has no usable direction, and dividing by a zero length would break the
    // cast, so it counts as no hit.
    if (length <= 1e-5f) return false;
    // All hits are walked in order, because stopping at the first would let the player's own
    // collider hide a wall behind it.
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAllSorted(a, delta / length, length, AsBullet::kSweepLayerMask,
                                           engine::QueryTriggerInteraction::Ignore)) {
        if (!hit.collider || hit.collider->gameObject().CompareTag("Player")) continue;
        end = hit.point;
        return true;
    }
    return false;
}

void ProjectilePredictorLine::Hide() {
    points_.clear();
    if (engine::LineRenderer* line = line_.get()) line->set_enabled(false);
}

}  // namespace Miscellaneous::Gun
