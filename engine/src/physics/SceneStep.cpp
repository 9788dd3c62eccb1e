// One physics step of a scene, the write-back of poses, joint breaking and the contact and trigger
// events that follow it.

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "physics/Convert.h"
#include "physics/SceneParts.h"

namespace engine::detail {

namespace {

// Solid contacts count from this separation down (Bullet keeps points a little apart).
constexpr float kContactSlop = 0.01f;

// Damping d per second as the velocity factor 1 / (1 + d dt) per step, in Bullet's form
// (1 - b)^dt.
float BulletDamping(float drag, float dt) {
    // Zero or negative drag means no damping, so the formula below sees positive drag.
    if (drag <= 0.0f) return 0.0f;
    const float factor = 1.0f / (1.0f + drag * dt);
    // Raising the factor to 1/dt cancels the power dt that Bullet applies each step. With drag 1
    // and dt 0.02 the factor is 1/1.02 = 0.980, its 50th power is about 0.371, and the result is
    // about 0.629; Bullet's (1 - 0.629)^0.02 gives 0.980 again.
    return Mathf::Clamp01(1.0f - std::pow(factor, 1.0f / dt));
}

// Counts the ancestors: a root is 0, its child 1. WriteBack sorts by this number.
int Depth(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
    return d;
}

// Every component of GO, while the other side (OTHER) lives: a handler may destroy it.
template <class F>
void CallObject(GameObject& go, const Ref<Collider>& other, F&& call) {
    if (!go.IsAlive() || !go.activeInHierarchy()) return;
    // Handlers may add or remove components, which would invalidate an iteration over
    // go.components(), so the loop walks a list of references and tests each one just before its
    // call.
    std::vector<Ref<Component>> snapshot;
    snapshot.reserve(go.components().size());
    for (const auto& c : go.components()) snapshot.emplace_back(c.get());
    for (const Ref<Component>& ref : snapshot) {
        Component* c = ref.get();
        if (!other) return;
        if (!c) continue;
        // An exception ends here, so the remaining components still get their call and Step goes
        // on to clear stepping_.
        try {
            call(*c);
        } catch (const std::exception& e) {
            log::Error("[" + c->TypeName() + "]: " + e.what());
        } catch (...) {
            log::Error("[" + c->TypeName() + "]: unknown exception");
        }
    }
}

// The collider's object, then its body's object when that is another one.
template <class F>
void CallReceivers(const Ref<Collider>& self, const Ref<Collider>& other, F&& call) {
    if (!self || !other) return;
    GameObject& go = self->gameObject();
    Rigidbody* rb = self->attachedRigidbody();
    // Taken before the first round of calls, because those handlers may destroy the body. It stays
    // null when collider and body share an object, which keeps that object from being called
    // twice.
    Ref<GameObject> bodyObject = rb && &rb->gameObject() != &go ? &rb->gameObject() : nullptr;
    CallObject(go, other, call);
    if (bodyObject && self) CallObject(*bodyObject, other, call);
}

// Enter is the first step a pair is seen, Stay each later step in a row, Exit the first step
// without it.
enum class Phase { Enter, Stay, Exit };

}  // namespace

// Runs one step in a fixed order: velocities are recorded before the solver changes them, poses
// are written back before contacts are collected, and handlers run last, when the pair bookkeeping
// is complete. Returns false if no step was made.
bool SceneImpl::Step(float dt) {
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(dt > 0.0f)) return false;
    if (stepping_) {
        log::Error("[Physics]: scene '" + name_ + "' was asked to step from inside its own step; ignored");
        return false;
    }
    stepping_ = true;
    Sync();
    PrepareBodies(dt);
    // Zero substeps makes Bullet advance by exactly dt in a single step, without its own
    // accumulator or interpolation. The damping and joint thresholds set in PrepareBodies rely on
    // that same dt.
    world_->stepSimulation(dt, 0, dt);
    WriteBack();
    CheckJoints();
    CollectPairs();
    for (auto& b : bodies_) b->moveTarget = false;
    // Game code runs from here on; a nested step of this scene is refused above.
    DeliverEvents();
    stepping_ = false;
    return true;
}

void SceneImpl::PrepareBodies(float dt) {
    for (auto& node : bodies_) {
        BodyNode& b = *node;
        const Rigidbody& r = *b.rb;
        // Kept for SideVelocity: after the solver has run, the body's velocity already contains
        // the response to the impact.
        b.preLinear = FromBt(b.body->getLinearVelocity());
        b.preAngular = FromBt(b.body->getAngularVelocity());
        // The Bullet value depends on dt as well as on drag, so a change in any of the three
        // recomputes it; otherwise the two pow calls are saved.
        if (b.dampDt != dt || b.dampLinear != r.drag() || b.dampAngular != r.angularDrag()) {
            b.body->setDamping(BulletDamping(r.drag(), dt), BulletDamping(r.angularDrag(), dt));
            b.dampDt = dt;
            b.dampLinear = r.drag();
            b.dampAngular = r.angularDrag();
        }
    }
    for (auto& j : joints_) {
        if (!j->constraint) continue;
        const float f = j->joint->breakForce();
        // Bullet compares impulses, so the force is multiplied by the step: a break force of 500
        // at dt 0.02 becomes a threshold of 10. An infinite or NaN force gives a threshold that is
        // not reached in practice, and a negative one counts as zero.
        j->constraint->setBreakingImpulseThreshold(std::isfinite(f) ? std::max(0.0f, f) * dt : SIMD_INFINITY);
    }
}

// Parents first: writing a parent moves its children, so a child body written earlier would be
// displaced again.
void SceneImpl::WriteBack() {
    std::vector<std::pair<int, BodyNode*>> moved;
    for (auto& node : bodies_) {
        BodyNode& b = *node;
        // Kinematic bodies are skipped because their pose is not the solver's result, and sleeping
        // ones because they have not moved.
        if (!b.inWorld || b.rb->isKinematic() || !b.body->isActive()) continue;
        moved.emplace_back(Depth(b.rb->transform()), &b);
    }
    // Bodies of equal depth keep their order in bodies_, so the result does not vary between runs.
    std::stable_sort(moved.begin(), moved.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& [depth, bp] : moved) {
        BodyNode& b = *bp;
        const float maxW = b.rb->maxAngularVelocity();
        const btVector3 w = b.body->getAngularVelocity();
        // Shortens the spin to the limit and keeps its axis: a speed of 14 with a limit of 7 is
        // scaled by 0.5. A negative limit turns the clamp off.
        if (maxW >= 0.0f && w.length2() > maxW * maxW) b.body->setAngularVelocity(w * (maxW / w.length()));
        // Bullet's transform sits at the centre of mass, and b.com is that centre's offset in the
        // object's frame. Its inverse leads back to the object's pose: an unrotated body at x = 5
        // with an offset of 1 gives x = 4.
        const btTransform pose = b.body->getWorldTransform() * b.com.inverse();
        Transform& t = b.rb->transform();
        t.set_position(FromBt(pose.getOrigin()));
        t.set_rotation(FromBt(pose.getRotation()));
        // Read after both setters, so the stored version already includes this write.
        b.version = t.version();
        // Bullet computed its boxes before it moved the bodies, so the box is refreshed to fit the
        // final pose.
        world_->updateSingleAabb(b.body.get());
        UpdateMemberGeoms(b);
        // Colliders on child objects moved along with the body, so their stored versions are
        // brought up to date too.
        for (ColliderNode* m : b.members) m->version = m->collider->transform().version();
    }
}

void SceneImpl::CheckJoints() {
    for (auto& j : joints_) {
        // Bullet disables a constraint whose impulse reaches the threshold from PrepareBodies, so
        // a disabled constraint is read here as a broken joint.
        if (!j->constraint || j->constraint->isEnabled()) continue;
        DropJoint(*j);
        j->broken = true;
        j->dirty = false;
        Destroy(*j->joint);
    }
}

// Maps a Bullet object back to a collider node. The user index tells which node type the user
// pointer holds, so the two must be set together. For a body, the contact's index picks the child;
// null makes CollectPairs skip the contact.
ColliderNode* SceneImpl::Resolve(const btCollisionObject* o, int index) const {
    if (!o) return nullptr;
    if (o->getUserIndex() == static_cast<int>(NodeKind::Collider))
        return static_cast<ColliderNode*>(o->getUserPointer());
    if (o->getUserIndex() == static_cast<int>(NodeKind::Body)) {
        const auto* b = static_cast<const BodyNode*>(o->getUserPointer());
        if (index >= 0 && index < static_cast<int>(b->children.size())) return b->children[index];
        // The index may not name a child, but with a single child the answer is clear.
        if (b->children.size() == 1) return b->children.front();
    }
    return nullptr;
}

void SceneImpl::CollectPairs() {
    // The new number makes every stored pair count as unseen until a contact below stamps it.
    ++stepIndex_;
    btDispatcher* dispatcher = world_->getDispatcher();
    const int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            // Resolved per point rather than per manifold, since the points of one manifold can
            // carry different child indices.
            ColliderNode* c0 = Resolve(m->getBody0(), pt.m_index0);
            ColliderNode* c1 = Resolve(m->getBody1(), pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const bool trigger = c0->builtTrigger || c1->builtTrigger;
            // A separation of 0.005 counts as a solid contact but not as a trigger overlap.
            if (pt.getDistance() > (trigger ? 0.0f : kContactSlop)) continue;
            const int id0 = c0->collider->GetInstanceID(), id1 = c1->collider->GetInstanceID();
            // The smaller id comes first, so both orders of two colliders give one key. The
            // trigger flag belongs to the key: a collider that becomes a trigger ends the solid
            // pair and starts a new one.
            const PairKey key{std::min(id0, id1), std::max(id0, id1), trigger};
            auto it = pairIndex_.find(key);
            if (it == pairIndex_.end()) {
                Pair pair;
                pair.key = key;
                pair.a = id0 < id1 ? c0->collider : c1->collider;
                pair.b = id0 < id1 ? c1->collider : c0->collider;
                it = pairIndex_.emplace(key, pairs_.size()).first;
                pairs_.push_back(std::move(pair));
            }
            Pair& pair = pairs_[it->second];
            // The first point of the step clears what the last step left; later points, also from
            // other manifolds, add to it.
            if (pair.seenStep != stepIndex_) {
                pair.seenStep = stepIndex_;
                pair.contacts.clear();
                pair.impulse = Vector3::zero;
            }
            if (trigger) continue;
            // Bullet's normal points from body 1 toward body 0.
            Vector3 normal = FromBt(pt.m_normalWorldOnB);
            // Side a is the collider with the smaller id, whichever body Bullet put first. After
            // this the normal points toward a, and the impulse summed below is the one acting on
            // a.
            if (pair.a.get() != c0->collider) normal = -normal;
            ContactPoint cp;
            cp.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            cp.normal = normal;
            cp.separation = pt.getDistance();
            cp.thisCollider = pair.a;
            cp.otherCollider = pair.b;
            pair.contacts.push_back(std::move(cp));
            pair.impulse += normal * pt.getAppliedImpulse();
        }
    }
}

namespace {

// The velocity of a collider's side at POINT before the step.
Vector3 SideVelocity(const ColliderNode* n, const Collider& c, const Vector3& point) {
    if (n && n->body) {
        const BodyNode& b = *n->body;
        const Vector3 com = FromBt(b.body->getCenterOfMassPosition());
        // Linear velocity plus spin times lever arm: a spin of 2 about z, one unit out along x,
        // adds 2 along y.
        return b.preLinear + Vector3::Cross(b.preAngular, point - com);
    }
    if (const auto* cc = dynamic_cast<const CharacterController*>(&c)) return cc->velocity();
    return Vector3::zero;
}

}  // namespace

void SceneImpl::DeliverEvents() {
    struct Delivery {
        Phase phase;
        bool trigger;
        Ref<Collider> a, b;
        std::vector<ContactPoint> contacts;
        Vector3 impulse;
        Vector3 relativeVelocityOfA;  // b's velocity minus a's
    };
    // Events are copied out first and delivered later, so handlers cannot disturb the loop over
    // pairs_.
    std::vector<Delivery> list;
    std::vector<Pair> kept;
    kept.reserve(pairs_.size());
    for (Pair& pair : pairs_) {
        const bool seen = pair.seenStep == stepIndex_;
        Delivery d;
        d.phase = !seen ? Phase::Exit : (pair.fresh ? Phase::Enter : Phase::Stay);
        d.trigger = pair.key.trigger;
        d.a = pair.a;
        d.b = pair.b;
        // An Exit or a trigger event carries no contact points.
        if (seen && !d.trigger && d.a && d.b) {
            const Vector3 at = pair.contacts.empty() ? Vector3::zero : pair.contacts.front().point;
            d.relativeVelocityOfA = SideVelocity(PhysicsAccess::Node(*d.b), *d.b, at) -
                                    SideVelocity(PhysicsAccess::Node(*d.a), *d.a, at);
            d.contacts = pair.contacts;
            d.impulse = pair.impulse;
        }
        pair.fresh = false;
        list.push_back(std::move(d));
        if (seen) kept.push_back(std::move(pair));
    }
    pairs_ = std::move(kept);
    pairIndex_.clear();
    // Dropped pairs shift the later ones forward, so the old positions are stale: if the second of
    // three goes, the third moves from index 2 to 1.
    for (std::size_t i = 0; i < pairs_.size(); ++i) pairIndex_.emplace(pairs_[i].key, i);

    for (Delivery& d : list) {
        // A destroyed side ends its pairs without events.
        if (!d.a || !d.b) continue;
        Collider& a = *d.a;
        Collider& b = *d.b;
        if (d.trigger) {
            auto call = [phase = d.phase](Component& c, Collider& other) {
                if (phase == Phase::Enter) c.OnTriggerEnter(other);
                else if (phase == Phase::Stay) c.OnTriggerStay(other);
                else c.OnTriggerExit(other);
            };
            CallReceivers(d.a, d.b, [&](Component& c) { call(c, b); });
            CallReceivers(d.b, d.a, [&](Component& c) { call(c, a); });
            continue;
        }
        // Copied before d.contacts is moved into forA. Side b sees the same points with the
        // normals reversed and the colliders swapped.
        std::vector<ContactPoint> flipped = d.contacts;
        for (ContactPoint& cp : flipped) {
            cp.normal = -cp.normal;
            std::swap(cp.thisCollider, cp.otherCollider);
        }
        // Each side gets the other's velocity relative to itself: with a at rest and b falling at
        // 3, a is told -3 along y and b is told +3.
        const Collision forA(b, b.attachedRigidbody(), std::move(d.contacts), d.relativeVelocityOfA, d.impulse);
        const Collision forB(a, a.attachedRigidbody(), std::move(flipped), -d.relativeVelocityOfA, -d.impulse);
        auto call = [phase = d.phase](Component& c, const Collision& col) {
            if (phase == Phase::Enter) c.OnCollisionEnter(col);
            else if (phase == Phase::Stay) c.OnCollisionStay(col);
            else c.OnCollisionExit(col);
        };
        CallReceivers(d.a, d.b, [&](Component& c) { call(c, forA); });
        CallReceivers(d.b, d.a, [&](Component& c) { call(c, forB); });
    }
}

}  // namespace engine::detail
