// One physics scene: its Bullet world, the nodes of its components, and Sync, which brings Bullet
// up to date with them before every query and step.

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "physics/Convert.h"
#include "physics/Internal.h"
#include "physics/SceneParts.h"

namespace engine::detail {

namespace {

// Used both for rigid bodies and for colliders with an object of their own. Bullet multiplies the
// frictions of a pair by default, so two such surfaces combine to 0.6 * 0.6 = 0.36.
constexpr float kDefaultFriction = 0.6f;

// Equal within rounding: origins at most 1e-5 apart (1e-10 squared) and rotations within about
// 0.002 rad, since the dot product is the cosine of half the angle between them. The absolute
// value is needed because q and -q are the same rotation.
bool SamePose(const btTransform& a, const btTransform& b) {
    if ((a.getOrigin() - b.getOrigin()).length2() > 1e-10f) return false;
    return std::fabs(a.getRotation().dot(b.getRotation())) > 0.9999995f;
}

}  // namespace

// The user index tells which node type the user pointer holds, so the cast depends on both being
// set together. A null object or an unknown index leaves valid false, and PairAllowed then refuses
// the pair.
ObjectInfo DescribeObject(const btCollisionObject* o) {
    ObjectInfo info;
    if (!o) return info;
    if (o->getUserIndex() == static_cast<int>(NodeKind::Collider)) {
        const auto* n = static_cast<const ColliderNode*>(o->getUserPointer());
        info.valid = true;
        info.layer = n->layer;
        // The state the object was built with, not the collider's current setting, so the pair
        // rules agree with the flags Bullet holds until Attach has run.
        info.trigger = n->builtTrigger;
        info.body = n->body;
        // A controller has no BodyNode (FindBodyFor returns null for it) but still counts as a
        // body here, so static triggers notice it.
        info.hasBody = n->body || n->controller;
        info.detect = !n->body || n->body->rb->detectCollisions();
    } else if (o->getUserIndex() == static_cast<int>(NodeKind::Body)) {
        const auto* b = static_cast<const BodyNode*>(o->getUserPointer());
        info.valid = true;
        info.layer = b->layer;
        info.body = b;
        info.hasBody = true;
        info.dynamic = !b->rb->isKinematic();
        info.detect = b->rb->detectCollisions();
    }
    return info;
}

bool PairAllowed(const PhysicsWorld& owner, const btCollisionObject* a, const btCollisionObject* b) {
    const ObjectInfo ia = DescribeObject(a), ib = DescribeObject(b);
    if (!ia.valid || !ib.valid || !ia.detect || !ib.detect) return false;
    if (!owner.Collides(ia.layer, ib.layer)) return false;
    // The null test matters: two colliders without a body both have a null body and would
    // otherwise pass for parts of the same one.
    if (ia.body && ia.body == ib.body) return false;
    // A static trigger against a static wall gives no pair, while a trigger on a kinematic body
    // against that wall does. The kinematic body's solid shape against the wall gives none,
    // because neither side is dynamic.
    if (ia.trigger || ib.trigger) return ia.hasBody || ib.hasBody;
    return ia.dynamic || ib.dynamic;
}

// Bullet asks this when two boxes begin to overlap and then keeps the pair. A later change of
// layer, matrix or detectCollisions therefore needs the object removed and added again, which is
// what the readd paths do.
class SceneImpl::Filter final : public btOverlapFilterCallback {
public:
    explicit Filter(const PhysicsWorld& owner) : owner_(owner) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return PairAllowed(owner_, static_cast<const btCollisionObject*>(p0->m_clientObject),
                           static_cast<const btCollisionObject*>(p1->m_clientObject));
    }

private:
    const PhysicsWorld& owner_;
};

// Bullet's own test warns on every static pair; triggers of kinematic bodies meet static
// colliders on purpose, so the pair rules decide instead.
class SceneImpl::Dispatcher final : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration* config, const PhysicsWorld& owner) : btCollisionDispatcher(config), owner_(owner) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        // Two sleeping objects cannot have moved against each other, so their pair is skipped.
        if (!a->isActive() && !b->isActive()) return false;
        // Bullet keeps ignore lists per object, filled for instance by joints whose bodies must
        // not collide, so both sides are asked.
        if (!a->checkCollideWith(b) || !b->checkCollideWith(a)) return false;
        return PairAllowed(owner_, a, b);
    }

private:
    const PhysicsWorld& owner_;
};

// Bullet takes these parts as raw pointers and owns none of them. The members must therefore
// outlive world_, and the destructor resets the world explicitly.
SceneImpl::SceneImpl(PhysicsWorld& owner, std::string name) : owner_(owner), name_(std::move(name)) {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<Dispatcher>(config_.get(), owner_);
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    filter_ = std::make_unique<Filter>(owner_);
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Static colliders are kept up to date by Sync; Bullet need not recompute their boxes.
    world_->setForceUpdateAllAabbs(false);
    // Bodies carry BT_DISABLE_WORLD_GRAVITY and get their gravity from ApplyBodySettings, so this
    // value does not reach them.
    world_->setGravity(ToBt(owner_.gravity()));
}

// Constraints go before the bodies they refer to. Clearing each component's node pointer keeps it
// from dangling and lets the component be added to a scene again, since the Add methods return
// early when a node is set.
SceneImpl::~SceneImpl() {
    for (auto& j : joints_) {
        DropJoint(*j);
        if (j->joint) PhysicsAccess::Node(*j->joint) = nullptr;
    }
    for (auto& c : colliders_) {
        RemoveOwnObject(*c);
        if (c->collider) PhysicsAccess::Node(*c->collider) = nullptr;
    }
    for (auto& b : bodies_) {
        RemoveBodyFromWorld(*b);
        if (b->rb) PhysicsAccess::Node(*b->rb) = nullptr;
    }
    joints_.clear();
    colliders_.clear();
    bodies_.clear();
    // The world's destructor still uses the dispatcher and the broad phase, so it must run while
    // they exist.
    world_.reset();
}

// ----- membership -----

void SceneImpl::AddCollider(Collider& c) {
    // A component has one node at a time, whichever scene holds it: it must be removed from its
    // old scene before another can take it.
    if (PhysicsAccess::Node(c)) return;
    auto node = std::make_unique<ColliderNode>();
    node->collider = &c;
    node->controller = dynamic_cast<CharacterController*>(&c);
    node->scene = this;
    node->layer = c.gameObject().layer();
    PhysicsAccess::Node(c) = node.get();
    colliders_.push_back(std::move(node));
    dirty_ = true;
}

void SceneImpl::RemoveCollider(Collider& c) {
    ColliderNode* n = PhysicsAccess::Node(c);
    if (!n || n->scene != this) return;
    if (n->member && n->body) {
        // The node must leave the member list before BuildCompound runs, or the new compound would
        // take in its shape again.
        std::erase(n->body->members, n);
        n->body->compoundDirty = true;
        // The compound still points at this node's shape until it is rebuilt: rebuild now.
        BuildCompound(*n->body);
    }
    RemoveOwnObject(*n);
    PhysicsAccess::Node(c) = nullptr;
    // This frees the node, so every use of n has to come before it.
    std::erase_if(colliders_, [n](const std::unique_ptr<ColliderNode>& p) { return p.get() == n; });
    dirty_ = true;
}

void SceneImpl::AddBody(Rigidbody& r) {
    if (PhysicsAccess::Node(r)) return;
    auto node = std::make_unique<BodyNode>();
    BodyNode& b = *node;
    b.rb = &r;
    b.scene = this;
    b.layer = r.gameObject().layer();
    // Bullet wants a shape from the start; this empty compound serves until BuildCompound makes
    // one from the members.
    b.compound = std::make_unique<btCompoundShape>();
    // Without a motion state Bullet reads no poses by itself: PushBody and BuildCompound write
    // them straight into the body.
    btRigidBody::btRigidBodyConstructionInfo info(r.mass(), nullptr, b.compound.get(), ToBt(b.inertiaPerKg * r.mass()));
    info.m_friction = kDefaultFriction;
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserIndex(static_cast<int>(NodeKind::Body));
    b.body->setUserPointer(&b);
    b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.body->setSleepingThresholds(0.1f, 0.1f);
    b.body->setWorldTransform(TransformPose(r.transform()));
    // Bullet derives a kinematic body's velocity from the difference between this pose and the
    // world pose, so leaving it behind would look like a jump across the scene.
    b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
    PhysicsAccess::Node(r) = &b;
    bodies_.push_back(std::move(node));
    // Settings come before insertion because Bullet looks at the static and kinematic flags when a
    // body is added.
    ApplyBodySettings(b);
    AddBodyToWorld(b);
    b.body->setLinearVelocity(ToBt(r.isKinematic() ? Vector3::zero : r.velocity()));
    b.body->setAngularVelocity(ToBt(r.isKinematic() ? Vector3::zero : r.angularVelocity()));
    // Colliders below may belong to this body now.
    for (Collider* c : r.gameObject().GetComponentsInChildren<Collider>(true))
        if (ColliderNode* cn = PhysicsAccess::Node(*c); cn && cn->scene == this) cn->attachDirty = true;
    // Joints waiting for this body can be built now.
    for (auto& j : joints_)
        if (!j->constraint) j->dirty = true;
    dirty_ = true;
}

void SceneImpl::RemoveBody(Rigidbody& r) {
    BodyNode* b = PhysicsAccess::Node(r);
    if (!b || b->scene != this) return;
    for (auto& j : joints_)
        if (j->a == b || j->b == b) {
            // The constraint holds references to the Bullet body and must go before the body does.
            // The joint stays dirty, so later Syncs try to build it again once a body is there.
            DropJoint(*j);
            j->dirty = true;
        }
    for (auto& c : colliders_)
        if (c->body == b) {
            // Cleared by hand because the node is about to be freed: Attach would otherwise reach
            // into the old body's member list.
            c->body = nullptr;
            c->member = false;
            c->child = -1;
            c->attachDirty = true;
            // Attach returns early when it finds no other body, since null and non-member are
            // already recorded here. This flag is what then gives the former member an object of
            // its own.
            c->shapeDirty = true;
        }
    RemoveBodyFromWorld(*b);
    PhysicsAccess::Node(r) = nullptr;
    std::erase_if(bodies_, [b](const std::unique_ptr<BodyNode>& p) { return p.get() == b; });
    dirty_ = true;
}

void SceneImpl::AddJoint(Joint& j) {
    if (PhysicsAccess::Node(j)) return;
    auto node = std::make_unique<JointNode>();
    node->joint = &j;
    node->scene = this;
    PhysicsAccess::Node(j) = node.get();
    joints_.push_back(std::move(node));
    dirty_ = true;
}

void SceneImpl::RemoveJoint(Joint& j) {
    JointNode* n = PhysicsAccess::Node(j);
    if (!n || n->scene != this) return;
    DropJoint(*n);
    PhysicsAccess::Node(j) = nullptr;
    std::erase_if(joints_, [n](const std::unique_ptr<JointNode>& p) { return p.get() == n; });
}

void SceneImpl::ColliderChanged(ColliderNode& n) {
    n.attachDirty = true;
    n.shapeDirty = true;
    dirty_ = true;
}

void SceneImpl::JointChanged(JointNode& n) {
    // Makes BuildJoint work out anchors and axes again from the current poses. Setting dirty
    // alone, as AddBody and BuildCompound do, keeps the known frames.
    n.framesKnown = false;
    n.dirty = true;
    dirty_ = true;
}

void SceneImpl::BodyMoved(BodyNode& n, bool asMoveTarget) {
    if (asMoveTarget) n.moveTarget = true;
    dirty_ = true;
}

// ----- Bullet objects -----

void SceneImpl::AddBodyToWorld(BodyNode& b) {
    if (b.inWorld) return;
    // The layer becomes one bit of the group, so layer 3 gives group 8. Bullet stores group and
    // mask at insertion, hence the removal and re-adding whenever a layer changes.
    world_->addRigidBody(b.body.get(), 1 << b.layer, static_cast<int>(owner_.CollisionMask(b.layer)));
    b.inWorld = true;
    ++addedSinceOptimize_;
}

void SceneImpl::RemoveBodyFromWorld(BodyNode& b) {
    if (!b.inWorld) return;
    world_->removeRigidBody(b.body.get());
    b.inWorld = false;
}

void SceneImpl::RemoveOwnObject(ColliderNode& n) {
    if (!n.object) return;
    // The broad phase handle tells whether the object is in the world; it must be out before it is
    // freed.
    if (n.object->getBroadphaseHandle()) world_->removeCollisionObject(n.object.get());
    n.object.reset();
}

void SceneImpl::BuildOwnObject(ColliderNode& n) {
    RemoveOwnObject(n);
    // A member is represented by its body's compound, so a second object would make it collide
    // twice.
    if (n.member || !n.shape) return;
    n.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *n.object;
    o.setCollisionShape(n.shape);
    o.setUserIndex(static_cast<int>(NodeKind::Collider));
    o.setUserPointer(&n);
    o.setFriction(kDefaultFriction);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (n.controller) {
        flags = btCollisionObject::CF_KINEMATIC_OBJECT;
    } else if (n.builtTrigger) {
        // Overlaps are still found, but the solver pushes nothing apart.
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    o.setCollisionFlags(flags);
    // Sleeping static objects are skipped by Bullet's per-step box update; objects that move with
    // a body or by Move stay awake so their pairs are always tested.
    o.forceActivationState(n.controller || n.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // The pose must be set before insertion: the box is computed when the object is added and is
    // not refreshed each step for sleeping objects.
    o.setWorldTransform(ToBt(n.geom.position, n.geom.rotation));
    world_->addCollisionObject(&o, 1 << n.layer, static_cast<int>(owner_.CollisionMask(n.layer)));
    ++addedSinceOptimize_;
}

btTransform SceneImpl::TransformPose(const Transform& t) const { return ToBt(t.position(), t.rotation()); }

// Climbs from the collider's own object to the root and stops at the nearest Rigidbody. If that
// one has no node in this scene the answer is null, even when a registered body sits further up.
BodyNode* SceneImpl::FindBodyFor(const Collider& c) const {
    if (dynamic_cast<const CharacterController*>(&c)) return nullptr;
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        if (Rigidbody* r = t->gameObject().GetComponent<Rigidbody>()) {
            BodyNode* b = PhysicsAccess::Node(*r);
            return b && b->scene == this ? b : nullptr;
        }
    }
    return nullptr;
}

// ----- Sync -----

void SceneImpl::Sync() {
    const std::uint64_t epoch = owner_.ObserveChanges();
    if (!dirty_ && epoch == syncedEpoch_) return;
    // Cleared before the work, not after it, so a flag raised during the pass survives.
    // BuildCompound raises it through ApplyBodySettings, for example, and the next Sync then runs
    // once more.
    dirty_ = false;
    syncedEpoch_ = epoch;
    // The order matters: versions reveal moves and reparenting, which change attachments, which
    // change shapes (a mesh on a dynamic body becomes a hull), which change compounds, which
    // change the body frames that poses and joints are expressed in.
    ObserveVersions();
    for (auto& c : colliders_)
        if (c->attachDirty) Attach(*c);
    for (auto& c : colliders_)
        if (c->shapeDirty) BuildShape(*c);
    // Runs after the shapes because BuildShape clears readd; a collider with both flags set is
    // thus inserted once.
    for (auto& c : colliders_)
        if (c->readd) {
            c->readd = false;
            BuildOwnObject(*c);
        }
    for (auto& b : bodies_)
        if (b->compoundDirty) BuildCompound(*b);
    for (auto& b : bodies_)
        if (b->poseDirty) PushBody(*b);
    for (auto& c : colliders_)
        if (c->poseDirty && !c->member) PushCollider(*c);
    for (auto& j : joints_)
        if (j->dirty) BuildJoint(*j);
    // Trees grown by many single insertions (a level being built) answer rays slowly until the
    // simulation has refined them; a rebuild after a burst keeps queries fast from the start.
    if (addedSinceOptimize_ > 64 && addedSinceOptimize_ * 4 > static_cast<int>(colliders_.size())) {
        // With 300 colliders, 100 insertions cause a rebuild (100 * 4 > 300); with 1000 colliders
        // they do not, so small additions to a large scene do not pay for a full rebuild.
        broadphase_->optimize();
        addedSinceOptimize_ = 0;
    }
}

// Finds changes by comparing the version and layer stored in each node with the current ones. It
// mostly raises flags for the later stages of Sync, but bodies with a new layer are re-added at
// once.
void SceneImpl::ObserveVersions() {
    for (auto& b : bodies_) {
        const std::uint64_t v = b->rb->transform().version();
        if (v != b->version) {
            b->version = v;
            b->poseDirty = true;
        }
        const int layer = b->rb->gameObject().layer();
        if (layer != b->layer) {
            b->layer = layer;
            RemoveBodyFromWorld(*b);
            AddBodyToWorld(*b);
        }
    }
    for (auto& c : colliders_) {
        ColliderNode& n = *c;
        const Transform& t = n.collider->transform();
        const std::uint64_t v = t.version();
        if (v != n.version) {
            n.version = v;
            n.poseDirty = true;
            n.attachDirty = true;
            if (t.lossyScale() != n.scale) n.shapeDirty = true;
            if (n.member && n.body && !n.shapeDirty) {
                // A member moved relative to its body (animation, code): the compound changes.
                ShapeGeom g = n.geom;
                Vector3 scale;
                DescribeShape(*n.collider, g, scale, nullptr);
                // Moving the body changes its children's versions too, but not their pose relative
                // to it. Comparing relative poses thus avoids rebuilding the compound on every
                // move of the body.
                const btTransform now = TransformPose(n.body->rb->transform()).inverse() * ToBt(g.position, g.rotation);
                if (!SamePose(now, n.rel)) n.body->compoundDirty = true;
            }
        }
        const int layer = n.collider->gameObject().layer();
        if (layer != n.layer) {
            n.layer = layer;
            n.readd = true;
        }
    }
}

void SceneImpl::Attach(ColliderNode& n) {
    n.attachDirty = false;
    BodyNode* body = FindBodyFor(*n.collider);
    const bool trigger = n.collider->isTrigger() && !n.controller;
    // Triggers under a body keep their own object, with body set but member false, because a
    // compound has one set of collision flags for its children.
    const bool member = body && !trigger && !n.controller;
    if (body == n.body && member == n.member && trigger == n.builtTrigger) return;
    if (n.member && n.body) {
        std::erase(n.body->members, &n);
        n.body->compoundDirty = true;
    }
    n.body = body;
    n.member = member;
    n.builtTrigger = trigger;
    n.child = -1;
    if (member) {
        // From here on the body's compound carries the shape.
        RemoveOwnObject(n);
        body->members.push_back(&n);
        body->compoundDirty = true;
    }
    n.shapeDirty = true;
}

void SceneImpl::BuildShape(ColliderNode& n) {
    n.shapeDirty = false;
    // Bullet must let go of the old shape before it goes: a member's body gets an empty compound
    // (rebuilt later in this Sync), an own object is removed.
    if (n.member && n.body) {
        BodyNode& b = *n.body;
        b.compoundDirty = true;
        RemoveBodyFromWorld(b);
        b.compound = std::make_unique<btCompoundShape>();
        b.body->setCollisionShape(b.compound.get());
        b.children.clear();
        // Child indices refer to the compound just dropped, so they are invalid for the whole
        // body, not just for this collider.
        for (ColliderNode* m : b.members) m->child = -1;
    }
    RemoveOwnObject(n);
    // May point into ownedShape, so it is cleared before that shape is freed.
    n.shape = nullptr;
    n.ownedShape.reset();
    DescribeShape(*n.collider, n.geom, n.scale, &n.mesh, &meshCache_);
    // Bullet does not handle triangle meshes on dynamic bodies, whereas kinematic bodies and own
    // objects can keep the mesh.
    const bool hull = n.member && n.body && !n.body->rb->isKinematic();
    if (hull && n.geom.type == ShapeGeom::Type::Mesh && n.geom.mesh && !n.geom.mesh->hull)
        log::Warning("[MeshCollider]: '" + n.collider->gameObject().name() +
                     "' is not convex but moves with a dynamic Rigidbody; its convex hull is used");
    n.ownedShape = MakeBulletShape(n.geom, hull);
    n.shape = n.ownedShape.get();
    // The tree belongs to the mesh data and is borrowed here: ownedShape stays empty and the node
    // must not free it.
    if (!n.shape && n.geom.type == ShapeGeom::Type::Mesh && n.geom.mesh && n.geom.mesh->tree)
        n.shape = n.geom.mesh->tree.get();
    n.readd = false;
    n.poseDirty = true;
    if (!n.member) BuildOwnObject(n);
}

// Mass spread over the members by volume; the body frame sits at the centre of mass on the
// principal axes of inertia.
void SceneImpl::BuildCompound(BodyNode& b) {
    b.compoundDirty = false;
    RemoveBodyFromWorld(b);
    const btTransform pose = TransformPose(b.rb->transform());
    const btTransform poseInv = pose.inverse();
    std::vector<ColliderNode*> shaped;
    float totalVolume = 0.0f;
    for (ColliderNode* m : b.members) {
        m->child = -1;
        // Members without a shape keep child at -1 and add neither mass nor volume.
        if (!m->shape) continue;
        ShapeGeom g = m->geom;
        Vector3 s;
        DescribeShape(*m->collider, g, s, nullptr);
        // Just the pose is taken over; the dimensions stay those the Bullet shape was built from.
        m->geom.position = g.position;
        m->geom.rotation = g.rotation;
        m->rel = poseInv * ToBt(g.position, g.rotation);
        shaped.push_back(m);
        totalVolume += ShapeVolume(m->geom);
    }
    MassProperties props = ComputeMass(shaped, totalVolume);
    b.com = props.frame;
    b.inertiaPerKg = props.inertiaPerKg;
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(shaped.size()));
    b.children.clear();
    const btTransform comInv = b.com.inverse();
    for (ColliderNode* m : shaped) {
        // Bullet puts a body's origin at its centre of mass, so children are re-expressed in that
        // frame. For a lone box at (0, 1, 0) whose mass frame sits in the same place, local
        // becomes the identity and the box is used without a compound.
        m->local = comInv * m->rel;
        m->child = static_cast<int>(b.children.size());
        compound->addChildShape(m->local, m->shape);
        b.children.push_back(m);
    }
    b.compound = std::move(compound);
    // A single centred shape needs no compound around it (Bullet's compound pairs cost more).
    if (b.children.size() == 1 && SamePose(b.children.front()->local, btTransform::getIdentity()))
        b.body->setCollisionShape(b.children.front()->shape);
    else
        b.body->setCollisionShape(b.compound.get());
    // Applies the new inertia while the body is out of the world, so no second removal happens
    // inside.
    ApplyBodySettings(b);
    const btTransform bodyWorld = pose * b.com;
    b.body->setWorldTransform(bodyWorld);
    b.body->setInterpolationWorldTransform(bodyWorld);
    // Records the pose as seen, so it does not count as a move; poseDirty still makes PushBody
    // refresh the members' geometry.
    b.version = b.rb->transform().version();
    b.poseDirty = true;
    AddBodyToWorld(b);
    // Constraint frames are relative to the centre of mass, which may have shifted.
    for (auto& j : joints_)
        if (j->a == &b || j->b == &b) j->dirty = true;
}

// The exact query tests read geom rather than the Bullet shapes, so it has to follow the body's
// pose.
void SceneImpl::UpdateMemberGeoms(BodyNode& b) {
    const btTransform& world = b.body->getWorldTransform();
    for (ColliderNode* m : b.children) {
        const btTransform w = world * m->local;
        m->geom.position = FromBt(w.getOrigin());
        m->geom.rotation = FromBt(w.getRotation());
        m->poseDirty = false;
    }
}

void SceneImpl::PushBody(BodyNode& b) {
    b.poseDirty = false;
    const btTransform bodyWorld = TransformPose(b.rb->transform()) * b.com;
    b.body->setWorldTransform(bodyWorld);
    // A kinematic body moved by MovePosition keeps its previous pose as the interpolation pose,
    // so the step derives the velocity of the move; any other move is a teleport.
    if (!(b.rb->isKinematic() && b.moveTarget)) b.body->setInterpolationWorldTransform(bodyWorld);
    if (!b.rb->isKinematic()) b.body->activate(true);
    // Queries may come before the next step, so the box cannot wait for Bullet's own update.
    if (b.inWorld) world_->updateSingleAabb(b.body.get());
    UpdateMemberGeoms(b);
}

void SceneImpl::PushCollider(ColliderNode& n) {
    n.poseDirty = false;
    Vector3 s;
    // Done before the object test so that geom is current even for a collider without an object.
    DescribeShape(*n.collider, n.geom, s, nullptr);
    if (!n.object) return;
    n.object->setWorldTransform(ToBt(n.geom.position, n.geom.rotation));
    if (n.object->getBroadphaseHandle()) world_->updateSingleAabb(n.object.get());
}

void SceneImpl::ApplyGravity() {
    // World gravity is switched off for the bodies, so a new value has to be handed to each one.
    for (auto& b : bodies_) ApplyBodySettings(*b);
}

void SceneImpl::ApplyLayerMatrix() {
    for (auto& b : bodies_) {
        RemoveBodyFromWorld(*b);
        AddBodyToWorld(*b);
    }
    for (auto& c : colliders_) c->readd = true;
    dirty_ = true;
}

// Everything that does not need a rebuild: the settings take effect at once.
void SceneImpl::ApplyBodySettings(BodyNode& n) {
    const Rigidbody& r = *n.rb;
    btRigidBody& b = *n.body;
    const bool kinematic = r.isKinematic();
    // Read from Bullet's flags, which still hold the previous setting; it must happen before they
    // are rewritten below.
    const bool wasKinematic = (b.getCollisionFlags() & btCollisionObject::CF_KINEMATIC_OBJECT) != 0;
    const bool readd = n.inWorld && (kinematic != wasKinematic || r.detectCollisions() != n.builtDetect);
    n.builtDetect = r.detectCollisions();
    if (readd) RemoveBodyFromWorld(n);
    if (kinematic) {
        b.setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        b.setMassProps(r.mass(), ToBt(n.inertiaPerKg * r.mass()));
    }
    // Read after setMassProps, which raises the static flag for a mass of 0. That flag is cleared
    // here so a kinematic body is marked as kinematic alone.
    int flags = b.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (!r.collisionResponse()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.setCollisionFlags(flags);
    b.updateInertiaTensor();
    b.setGravity(r.useGravity() && !kinematic ? ToBt(owner_.gravity()) : btVector3(0, 0, 0));
    const int c = static_cast<int>(r.constraints());
    // A set bit blocks its axis with factor 0. Constraints of 2 + 8 = 10 give a linear factor of
    // (0, 1, 0), so the body can move vertically but not sideways; 16, 32 and 64 do the same for
    // rotation.
    auto free = [c](int bit) { return (c & bit) ? 0.0f : 1.0f; };
    b.setLinearFactor(btVector3(free(2), free(4), free(8)));
    b.setAngularFactor(btVector3(free(16), free(32), free(64)));
    n.dampDt = -1.0f;
    if (kinematic) {
        b.forceActivationState(DISABLE_DEACTIVATION);
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
    } else if (wasKinematic) {
        b.forceActivationState(ACTIVE_TAG);
        b.setDeactivationTime(0.0f);
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
        // Starts the dynamic body at rest from its present pose, without a remainder of the last
        // kinematic move.
        b.setInterpolationWorldTransform(b.getWorldTransform());
    }
    if (kinematic != wasKinematic) {
        // Concave members must become hulls on a dynamic body (and may return to meshes).
        for (ColliderNode* m : n.members)
            if (m->geom.type == ShapeGeom::Type::Mesh) m->shapeDirty = true;
    }
    if (readd) AddBodyToWorld(n);
    if (readd) {
        // Triggers attached to this body take detectCollisions from it in DescribeObject, so their
        // pairs have to be decided again too.
        for (auto& col : colliders_)
            if (col->body == &n && !col->member) col->readd = true;
    }
    dirty_ = true;
}

}  // namespace engine::detail
