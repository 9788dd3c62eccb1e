#pragma once
// Physics: simulation settings, queries and separate physics scenes of the current world.
//
// Each world has its own physics, made when its first physics component or query appears. The
// default scene is stepped in the world's physics steps (World.h, phase 3: after FixedUpdate and
// the fixed-step routines): before each step every transform change is pushed to the simulation,
// after it the new poses are written to the transforms, then contact and trigger events run (see
// Collision.h). A physics step of 0 means no steps; the step may change at any moment.
//
// Queries see the transforms as they stand at the call: changes made by code, animation or
// reparenting earlier in the same frame (or the same callback) are pushed first, and so are
// switches of isTrigger, isKinematic, enabled and shape sizes. A query sees colliders of the
// default scene whose object layer is in LAYERMASK, and trigger colliders only as
// QueryTriggerInteraction says. Each collider gives at most one hit (the nearest point of a mesh,
// or of one collider of a compound body). A ray that starts inside a convex collider does not hit
// it; mesh back faces are not hit unless queriesHitBackfaces is set. Distances are metres along
// the normalized direction; a zero direction hits nothing. IGNORE leaves out the colliders of one
// object: a Collider (that one), a Rigidbody (every collider attached to it) or a GameObject (the
// colliders on it and below it).
//
// Cost: a broad-phase tree walk plus one exact shape test per collider whose box the query
// crosses; the "All" forms allocate their result.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joints.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Ray.h"

namespace engine {

class GameObject;

namespace detail {
class SceneImpl;
class PhysicsWorld;
}  // namespace detail

struct LayerMasks {
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    // Every layer but "Ignore Raycast" (2): the default of ray casts.
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
};

// A handle to one physics scene of a world: the default scene, or one made by Physics::CreateScene
// and stepped only by hand. Copyable; reads invalid once its scene is destroyed (or its world).
class PhysicsScene {
public:
    PhysicsScene() = default;

    bool IsValid() const;
    // No collider, body or joint in it.
    bool IsEmpty() const;
    // "" for an invalid handle.
    std::string name() const;

    // One step of STEP seconds: push transforms, simulate, write poses back, deliver contact and
    // trigger events. False (and nothing happens) for an invalid scene or a step <= 0.
    bool Simulate(float step);

    // The queries of Physics (below) against this scene's colliders.
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                 float maxDistance = Mathf::Infinity, int layerMask = LayerMasks::DefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                 const Object* ignore = nullptr) const;
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                       float maxDistance = Mathf::Infinity,
                                       int layerMask = LayerMasks::DefaultRaycastLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                                       const Object* ignore = nullptr) const;
    std::vector<Ref<Collider>> OverlapSphere(const Vector3& center, float radius,
                                             int layerMask = LayerMasks::AllLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                    float maxDistance = Mathf::Infinity, int layerMask = LayerMasks::DefaultRaycastLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                    const Object* ignore = nullptr) const;

    friend bool operator==(const PhysicsScene& a, const PhysicsScene& b) { return a.raw() == b.raw(); }

private:
    friend class Physics;
    friend class detail::PhysicsWorld;
    explicit PhysicsScene(std::weak_ptr<detail::SceneImpl> scene) : scene_(std::move(scene)) {}
    std::shared_ptr<detail::SceneImpl> lock() const { return scene_.lock(); }
    const detail::SceneImpl* raw() const { return scene_.lock().get(); }

    std::weak_ptr<detail::SceneImpl> scene_;
};

// Static facade over the current world's physics (World::Current()).
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = LayerMasks::IgnoreRaycastLayer;
    static constexpr int DefaultRaycastLayers = LayerMasks::DefaultRaycastLayers;
    static constexpr int AllLayers = LayerMasks::AllLayers;

    // m/s², default (0, -9.81, 0); applies to every scene of the world from the next step.
    static Vector3 gravity();
    static void set_gravity(const Vector3& g);
    // Whether UseGlobal queries report triggers (default true).
    static bool queriesHitTriggers();
    static void set_queriesHitTriggers(bool value);
    // Whether queries hit the back faces of mesh colliders (default false).
    static bool queriesHitBackfaces();
    static void set_queriesHitBackfaces(bool value);
    // False: the world's physics steps no longer step the default scene; Simulate does.
    static bool autoSimulation();
    static void set_autoSimulation(bool value);
    // One step of the default scene by hand (see PhysicsScene::Simulate).
    static void Simulate(float step);
    // Pushes pending transform changes now (queries and steps do it themselves).
    static void SyncTransforms();

    // The layer collision matrix: whether colliders of layers A and B (0-31) collide in the
    // simulation and raise events. Everything collides by default. Queries do not use it.
    // Out-of-range layers log an error.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // The first hit along the ray within MAXDISTANCE.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                        const Object* ignore = nullptr);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                        const Object* ignore = nullptr);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                        const Object* ignore = nullptr);
    // The first hit on the segment from START to END.
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                         int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Every hit along the ray, one per collider, in no particular order.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Mathf::Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                                              const Object* ignore = nullptr);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                                              const Object* ignore = nullptr);
    // RaycastAll sorted by distance, nearest first (ties keep the unsorted order).
    static std::vector<RaycastHit> RaycastAllSorted(const Vector3& origin, const Vector3& direction,
                                                    float maxDistance = Mathf::Infinity,
                                                    int layerMask = DefaultRaycastLayers,
                                                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                                                    const Object* ignore = nullptr);

    // Every collider that touches or lies inside the sphere (triggers as TRIGGERS says).
    static std::vector<Ref<Collider>> OverlapSphere(const Vector3& center, float radius, int layerMask = AllLayers,
                                                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const Vector3& center, float radius, int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The first collider a sphere of RADIUS meets when moved from ORIGIN along DIRECTION;
    // colliders the sphere already overlaps at ORIGIN are not reported. hit.point lies on the
    // struck surface, hit.distance is how far the sphere's centre travelled.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                           const Object* ignore = nullptr);

    // Physics scenes. A made scene has the world's gravity and matrix and is stepped only by its
    // Simulate. MoveGameObjectToScene moves an object with its children (and objects later
    // created below it) into SCENE; components of other scenes never touch or see each other.
    static PhysicsScene defaultPhysicsScene();
    static PhysicsScene CreateScene(std::string name);
    // Takes every object of the scene back to the default scene; the handle reads invalid.
    static void DestroyScene(const PhysicsScene& scene);
    static void MoveGameObjectToScene(GameObject& object, const PhysicsScene& scene);
    static PhysicsScene GetScene(const GameObject& object);
};

}  // namespace engine
