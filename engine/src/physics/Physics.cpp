// The static facade and the scene handle: thin layers over the current world's PhysicsWorld.

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "physics/Internal.h"

namespace engine {

using detail::PhysicsWorld;
using detail::QueryFilter;
using detail::SceneImpl;

namespace {

// Resolves the current world on each call, so the static functions follow a change of world. The
// first use in a world creates its service.
PhysicsWorld& Service() { return PhysicsWorld::For(World::Current()); }

// Turns the public query arguments into the filter the scene works with. UseGlobal is resolved
// here from the world's hitTriggers, so a later change of that setting does not reach a filter
// already built.
QueryFilter MakeFilter(const PhysicsWorld& pw, int layerMask, QueryTriggerInteraction triggers, const Object* ignore) {
    QueryFilter f;
    f.layerMask = layerMask;
    f.triggers = triggers == QueryTriggerInteraction::UseGlobal ? pw.hitTriggers
                                                                : triggers == QueryTriggerInteraction::Collide;
    // The runtime type of ignore decides what is skipped: one collider, one body, or a root
    // transform, where a GameObject stands for its own transform. An object of another type leaves
    // the filter without an exclusion.
    if (ignore) {
        if (const auto* c = dynamic_cast<const Collider*>(ignore)) f.ignoreCollider = c;
        else if (const auto* r = dynamic_cast<const Rigidbody*>(ignore)) f.ignoreBody = r;
        else if (const auto* go = dynamic_cast<const GameObject*>(ignore)) f.ignoreRoot = &go->transform();
        else if (const auto* t = dynamic_cast<const Transform*>(ignore)) f.ignoreRoot = t;
    }
    return f;
}

// Layers index a 32-entry matrix and are used as shift counts on 32-bit masks, so a value outside
// 0..31 has to be stopped before it gets there. The parameter what names the calling function in
// the log.
bool ValidLayer(int layer, const char* what) {
    if (layer >= 0 && layer < 32) return true;
    log::Error(std::string("[Physics]: ") + what + ": layer " + std::to_string(layer) + " is outside 0..31");
    return false;
}

}  // namespace

// ----- PhysicsScene -----

bool PhysicsScene::IsValid() const { return !scene_.expired(); }

// The handle does not keep its scene alive, so a scene that is gone reports as empty. Use IsValid
// to tell the two cases apart.
bool PhysicsScene::IsEmpty() const {
    auto s = lock();
    return !s || s->empty();
}

// An expired handle yields an empty string.
std::string PhysicsScene::name() const {
    auto s = lock();
    return s ? s->name() : std::string();
}

// Steps this scene directly, whatever autoSimulation says. The result is false for an expired
// handle and otherwise whatever Step reports.
bool PhysicsScene::Simulate(float step) {
    auto s = lock();
    return s && s->Step(step);
}

bool PhysicsScene::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                           int layerMask, QueryTriggerInteraction triggers, const Object* ignore) const {
    // The shared pointer from lock() holds the scene for the length of the query. On an expired
    // handle hit is left untouched.
    auto s = lock();
    if (!s) return false;
    // The filter takes its trigger default from the scene's own world, which need not be the
    // current one. Passing &hit and no list asks for a single hit; RaycastAll passes the list and
    // no single hit.
    return s->Raycast(origin, direction, maxDistance, MakeFilter(s->owner(), layerMask, triggers, ignore), &hit, nullptr);
}

std::vector<RaycastHit> PhysicsScene::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction triggers,
                                                 const Object* ignore) const {
    // An expired scene gives an empty list, the same answer as a ray that meets nothing.
    std::vector<RaycastHit> out;
    if (auto s = lock())
        s->Raycast(origin, direction, maxDistance, MakeFilter(s->owner(), layerMask, triggers, ignore), nullptr, &out);
    return out;
}

std::vector<Ref<Collider>> PhysicsScene::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                                       QueryTriggerInteraction triggers) const {
    std::vector<Ref<Collider>> out;
    // Overlap queries offer no ignore argument, so the filter is built without one.
    if (auto s = lock()) s->OverlapSphere(center, radius, MakeFilter(s->owner(), layerMask, triggers, nullptr), out);
    return out;
}

bool PhysicsScene::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                              float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                              const Object* ignore) const {
    auto s = lock();
    // As with Raycast, an expired handle returns before hit is written.
    if (!s) return false;
    return s->SphereCast(origin, radius, direction, maxDistance, MakeFilter(s->owner(), layerMask, triggers, ignore), hit);
}

// ----- Physics -----

Vector3 Physics::gravity() { return Service().gravity(); }
void Physics::set_gravity(const Vector3& g) { Service().set_gravity(g); }
bool Physics::queriesHitTriggers() { return Service().hitTriggers; }
// Read whenever a query is made with UseGlobal, so it applies to the next such query in any scene
// of this world.
void Physics::set_queriesHitTriggers(bool value) { Service().hitTriggers = value; }
bool Physics::queriesHitBackfaces() { return Service().hitBackfaces; }
void Physics::set_queriesHitBackfaces(bool value) { Service().hitBackfaces = value; }
bool Physics::autoSimulation() { return Service().autoSimulation; }
void Physics::set_autoSimulation(bool value) { Service().autoSimulation = value; }
// Steps the default scene only and drops Step's result. While autoSimulation is on, the world's
// physics step advances the same scene too, so this call comes on top of it.
void Physics::Simulate(float step) { Service().defaultScene().Step(step); }
// Covers the default scene only; created scenes are not synced by this call.
void Physics::SyncTransforms() { Service().defaultScene().Sync(); }

// Both layers are checked before the service is touched, so a bad one changes nothing. The service
// stores whether layers collide, hence the negation: ignore = true becomes collide = false.
void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA, "IgnoreLayerCollision") || !ValidLayer(layerB, "IgnoreLayerCollision")) return;
    Service().SetLayerCollision(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    // An invalid layer is logged and reported as not ignored.
    if (!ValidLayer(layerA, "GetIgnoreLayerCollision") || !ValidLayer(layerB, "GetIgnoreLayerCollision")) return false;
    return !Service().Collides(layerA, layerB);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers, const Object* ignore) {
    // The hit is needed by the overload below but thrown away here.
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers, ignore);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers, const Object* ignore) {
    // The static queries use the default scene of the current world; to search another scene, go
    // through its PhysicsScene handle.
    PhysicsWorld& pw = Service();
    return pw.defaultScene().Raycast(origin, direction, maxDistance, MakeFilter(pw, layerMask, triggers, ignore), &hit,
                                     nullptr);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers, const Object* ignore) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers, ignore);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction triggers) {
    // The segment's length serves as the maximum distance: from (1,0,0) to (4,4,0), d is (3,4,0)
    // and the limit is 5. The direction is passed on without being normalized.
    const Vector3 d = end - start;
    return Raycast(start, d, hit, d.magnitude(), layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers, const Object* ignore) {
    PhysicsWorld& pw = Service();
    std::vector<RaycastHit> out;
    // Hits arrive in the order the scene reports them; RaycastAllSorted is the variant that
    // promises nearest first.
    pw.defaultScene().Raycast(origin, direction, maxDistance, MakeFilter(pw, layerMask, triggers, ignore), nullptr, &out);
    return out;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers, const Object* ignore) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers, ignore);
}

std::vector<RaycastHit> Physics::RaycastAllSorted(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                  int layerMask, QueryTriggerInteraction triggers,
                                                  const Object* ignore) {
    std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, layerMask, triggers, ignore);
    // Stable, so hits at equal distance keep the order in which the scene reported them.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                                  QueryTriggerInteraction triggers) {
    PhysicsWorld& pw = Service();
    std::vector<Ref<Collider>> out;
    pw.defaultScene().OverlapSphere(center, radius, MakeFilter(pw, layerMask, triggers, nullptr), out);
    return out;
}

bool Physics::CheckSphere(const Vector3& center, float radius, int layerMask, QueryTriggerInteraction triggers) {
    // Builds the whole list of overlapping colliders just to test whether it is empty, so it costs
    // as much as OverlapSphere.
    return !OverlapSphere(center, radius, layerMask, triggers).empty();
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers, const Object* ignore) {
    PhysicsWorld& pw = Service();
    return pw.defaultScene().SphereCast(origin, radius, direction, maxDistance,
                                        MakeFilter(pw, layerMask, triggers, ignore), hit);
}

PhysicsScene Physics::defaultPhysicsScene() { return PhysicsScene(Service().defaultShared()); }

// The world's service owns the new scene and the handle only refers to it, so dropping the handle
// does not destroy it. The world's physics step does not advance it either; the caller does so
// with PhysicsScene::Simulate.
PhysicsScene Physics::CreateScene(std::string name) { return PhysicsScene(Service().CreateScene(std::move(name))); }

void Physics::DestroyScene(const PhysicsScene& scene) {
    // The scene's own service does the work, so this also holds for a scene outside the current
    // world. An expired handle is ignored, and the service refuses the default scene.
    if (auto s = scene.lock()) s->owner().DestroyScene(*s);
}

void Physics::MoveGameObjectToScene(GameObject& object, const PhysicsScene& scene) {
    auto s = scene.lock();
    if (!s) {
        log::Error("[Physics]: MoveGameObjectToScene: '" + object.name() + "' cannot move to an invalid physics scene");
        return;
    }
    // Scene assignments are kept per world, by instance ID, so an object may only join a scene of
    // the world it lives in.
    if (&s->owner().world() != &object.world()) {
        log::Error("[Physics]: MoveGameObjectToScene: '" + object.name() + "' belongs to another world");
        return;
    }
    s->owner().MoveToScene(object, *s);
}

PhysicsScene Physics::GetScene(const GameObject& object) {
    // Goes by the object's own world, not the current one. The handle is made from weak_from_this,
    // so it does not extend the scene's life.
    PhysicsWorld& pw = PhysicsWorld::For(object.world());
    return PhysicsScene(pw.SceneOf(object).weak_from_this());
}

}  // namespace engine
