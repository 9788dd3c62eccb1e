// The per-world physics service: scenes, shared settings, the change counter, and the world's
// physics step.

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Layers.h"
#include "physics/Internal.h"

namespace engine::detail {

// Finds the world's service or creates it on first use. The world owns the new object, and
// AddSystem signs it up for the world's callbacks; the destructor undoes both registrations.
PhysicsWorld& PhysicsWorld::For(World& world) {
    if (PhysicsWorld* p = world.GetService<PhysicsWorld>()) return *p;
    PhysicsWorld& p = world.OwnService(std::make_unique<PhysicsWorld>(world));
    world.AddSystem(&p);
    return p;
}

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {
    // All bits set means each layer collides with each other one. An ignored pair (3, 8) then
    // clears bit 8 in row 3 and bit 3 in row 8, keeping the matrix symmetric.
    matrix_.fill(0xffffffffu);
    // The content's collision matrix is where a world starts; code may change it afterwards.
    for (const auto& [a, b] : Layers::IgnoredCollisionPairs()) {
        matrix_[static_cast<std::size_t>(a)] &= ~(1u << b);
        matrix_[static_cast<std::size_t>(b)] &= ~(1u << a);
    }
    default_ = std::make_shared<SceneImpl>(*this, "Default");
}

PhysicsWorld::~PhysicsWorld() {
    world_.RemoveSystem(this);
    // The slot is cleared only if it still points here, so a service set in its place survives.
    if (world_.GetService<PhysicsWorld>() == this) world_.SetService<PhysicsWorld>(nullptr);
    // Scenes refer back to this object, so they are released while its other members still exist.
    scenes_.clear();
    default_.reset();
}

std::shared_ptr<SceneImpl> PhysicsWorld::CreateScene(std::string name) {
    auto scene = std::make_shared<SceneImpl>(*this, std::move(name));
    scenes_.push_back(scene);
    return scene;
}

// Destroys a created scene and hands its components to the default scene, so they go on being
// simulated there. The default scene is refused, as it is the fallback for objects without an
// assignment.
void PhysicsWorld::DestroyScene(SceneImpl& scene) {
    if (&scene == default_.get()) {
        log::Error("[Physics]: the default physics scene cannot be destroyed");
        return;
    }
    std::vector<Component*> members;
    // Copied out first, because the removals below change the scene being walked.
    scene.ForEachComponent([&](Component& c) { members.push_back(&c); });
    // The map holds raw pointers, so entries for this scene must go before it does.
    for (auto it = assigned_.begin(); it != assigned_.end();) {
        if (it->second == &scene) it = assigned_.erase(it);
        else ++it;
    }
    // Hold the scene while its components leave it.
    std::shared_ptr<SceneImpl> keep;
    for (auto& s : scenes_)
        if (s.get() == &scene) keep = s;
    std::erase_if(scenes_, [&](const std::shared_ptr<SceneImpl>& s) { return s.get() == &scene; });
    // Bodies go first, so they are already in the default scene when the colliders and joints that
    // may refer to them arrive.
    for (Component* c : members) {
        if (auto* rb = dynamic_cast<Rigidbody*>(c)) {
            scene.RemoveBody(*rb);
            default_->AddBody(*rb);
        }
    }
    for (Component* c : members) {
        if (auto* col = dynamic_cast<Collider*>(c)) {
            scene.RemoveCollider(*col);
            default_->AddCollider(*col);
        } else if (auto* j = dynamic_cast<Joint*>(c)) {
            scene.RemoveJoint(*j);
            default_->AddJoint(*j);
        }
    }
}

// The nearest assigned object on the way up wins: with a root in scene A and its child in scene B,
// a grandchild below that child gets B.
SceneImpl& PhysicsWorld::SceneOf(const GameObject& go) const {
    if (assigned_.empty()) return *default_;
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        auto it = assigned_.find(t->gameObject().GetInstanceID());
        if (it != assigned_.end()) return *it->second;
    }
    return *default_;
}

// Takes the hierarchy out of its scenes, records the assignment, then adds the same components to
// the target. Only components with a node are moved; the others look up their scene through
// SceneOf when they are enabled.
void PhysicsWorld::MoveToScene(GameObject& go, SceneImpl& scene) {
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> colliders;
    std::vector<Joint*> joints;
    for (Rigidbody* r : go.GetComponentsInChildren<Rigidbody>(true))
        if (BodyNode* n = PhysicsAccess::Node(*r)) {
            n->scene->RemoveBody(*r);
            bodies.push_back(r);
        }
    for (Collider* c : go.GetComponentsInChildren<Collider>(true))
        if (ColliderNode* n = PhysicsAccess::Node(*c)) {
            n->scene->RemoveCollider(*c);
            colliders.push_back(c);
        }
    for (Joint* j : go.GetComponentsInChildren<Joint>(true))
        if (JointNode* n = PhysicsAccess::Node(*j)) {
            n->scene->RemoveJoint(*j);
            joints.push_back(j);
        }
    // Assignments below GO give way to this one.
    for (Transform* t : go.GetComponentsInChildren<Transform>(true)) assigned_.erase(t->gameObject().GetInstanceID());
    if (&scene != default_.get()) assigned_[go.GetInstanceID()] = &scene;
    for (Rigidbody* r : bodies) scene.AddBody(*r);
    for (Collider* c : colliders) scene.AddCollider(*c);
    for (Joint* j : joints) scene.AddJoint(*j);
}

void PhysicsWorld::set_gravity(const Vector3& g) {
    gravity_ = g;
    // The default scene is not in scenes_, so it needs its own call here and in SetLayerCollision.
    default_->ApplyGravity();
    for (auto& s : scenes_) s->ApplyGravity();
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    // Both layers must be in 0..31, which the Physics facade checks. Both rows are updated so that
    // the order of the layers does not matter.
    const std::uint32_t bitA = 1u << a, bitB = 1u << b;
    if (collide) {
        matrix_[a] |= bitB;
        matrix_[b] |= bitA;
    } else {
        matrix_[a] &= ~bitB;
        matrix_[b] &= ~bitA;
    }
    default_->ApplyLayerMatrix();
    for (auto& s : scenes_) s->ApplyLayerMatrix();
}

// Every transform change takes a stamp from the world's counter, so two observations one stamp
// apart (this call's own) mean nothing moved in between.
std::uint64_t PhysicsWorld::ObserveChanges() {
    const std::uint64_t stamp = world_.NextStamp();
    // If the last stamp was 10 and nothing moved, this call gets 11 and the epoch stays. If a
    // transform took 11 in between, this call gets 12 and the epoch rises. Callers compare epochs
    // for equality to learn whether anything changed.
    if (stamp != lastStamp_ + 1) ++epoch_;
    lastStamp_ = stamp;
    return epoch_;
}

void PhysicsWorld::OnPhysicsStep(World&, float dt) {
    // Created scenes are left alone; they advance only when stepped through their handle.
    if (autoSimulation) default_->Step(dt);
}

void PhysicsWorld::OnObjectDestroyed(World&, GameObject& go) {
    // Keeps the map from collecting IDs of objects that no longer exist.
    if (!assigned_.empty()) assigned_.erase(go.GetInstanceID());
}

}  // namespace engine::detail
