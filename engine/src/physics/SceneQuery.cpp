// Queries of a scene (rays, sphere overlaps, sphere sweeps) and the character controller's move.
// Bullet's broad phase finds the candidates; the exact tests of Geometry.h decide.

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <cmath>

#include "physics/Convert.h"
#include "physics/SceneParts.h"

namespace engine::detail {

namespace {

// Bullet's tree walks want finite segments.
constexpr float kFar = 1e6f;

// A collider under a body reports the body's transform; otherwise the hit carries the collider's
// own. The point is computed from the distance, so DIR must be a unit vector.
RaycastHit MakeHit(const ColliderNode& n, const Vector3& origin, const Vector3& dir, const ShapeRayHit& h) {
    RaycastHit hit;
    hit.distance = h.distance;
    hit.point = origin + dir * h.distance;
    hit.normal = h.normal;
    hit.collider = n.collider;
    if (n.body) {
        hit.rigidbody = n.body->rb;
        hit.transform = &n.body->rb->transform();
    } else {
        hit.transform = &n.collider->transform();
    }
    hit.triangleIndex = h.triangle;
    return hit;
}

// Fills the fields Bullet's tree walk reads from the callback. For a ray 10 units straight down
// the direction is (0, -1, 0), m_signs is (0, 1, 0) and m_lambda_max is 10. A zero component gets
// a huge inverse instead of a division by zero. The two points must differ.
void SetupRay(btBroadphaseRayCallback& cb, const btVector3& from, const btVector3& to) {
    btVector3 dir = to - from;
    dir.normalize();
    for (int i = 0; i < 3; ++i) {
        cb.m_rayDirectionInverse[i] = dir[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[i];
        cb.m_signs[i] = cb.m_rayDirectionInverse[i] < 0.0f;
    }
    cb.m_lambda_max = dir.dot(to - from);
}

}  // namespace

bool QueryFilter::Accepts(const ColliderNode& n) const {
    if (n.geom.type == ShapeGeom::Type::None) return false;
    const Collider& c = *n.collider;
    // Bit n of the mask stands for layer n: a mask of 8 lets layer 3 through.
    if (!((static_cast<unsigned>(layerMask) >> c.gameObject().layer()) & 1u)) return false;
    // A controller counts as solid here even if its collider is marked as a trigger, as it does in
    // Attach.
    if (!triggers && c.isTrigger() && !n.controller) return false;
    if (ignoreCollider == &c) return false;
    if (ignoreBody && n.body && n.body->rb == ignoreBody) return false;
    if (ignoreRoot && c.transform().IsChildOf(*ignoreRoot)) return false;
    return true;
}

template <class Visit>
void SceneImpl::VisitObject(const btCollisionObject* o, Visit&& visit) const {
    if (o->getUserIndex() == static_cast<int>(NodeKind::Collider)) {
        visit(*static_cast<ColliderNode*>(o->getUserPointer()));
    } else if (o->getUserIndex() == static_cast<int>(NodeKind::Body)) {
        // Goes through children, the members that are in the current compound, so a member without
        // a shape is not offered.
        for (ColliderNode* m : static_cast<const BodyNode*>(o->getUserPointer())->children) visit(*m);
    }
}

bool SceneImpl::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, const QueryFilter& filter,
                        RaycastHit* first, std::vector<RaycastHit>* all) {
    // Must come first: both the boxes and the geometry tested below may be out of date until then.
    Sync();
    const Vector3 dir = direction.normalized();
    // Written as a negated comparison so that a NaN distance is refused too.
    if (dir == Vector3::zero || !(maxDistance > 0.0f)) return false;
    struct Walk : btBroadphaseRayCallback {
        const SceneImpl* scene;
        const QueryFilter* filter;
        Vector3 origin, dir;
        float maxT;
        bool backfaces;
        RaycastHit* first;
        std::vector<RaycastHit>* all;
        bool any = false;
        // Called for boxes the ray crosses, in tree order rather than by distance, so the nearest
        // hit has to be tracked and the walk must go on after a hit.
        bool process(const btBroadphaseProxy* proxy) override {
            scene->VisitObject(static_cast<const btCollisionObject*>(proxy->m_clientObject), [this](ColliderNode& n) {
                if (!filter->Accepts(n)) return;
                ShapeRayHit h;
                // Only the first hit wanted: nothing beyond the nearest so far counts.
                const float reach = all ? maxT : (any ? first->distance : maxT);
                // A box hit is just a candidate; the exact shape test decides and gives the
                // distance and normal.
                if (!RayShape(n.geom, origin, dir, reach, backfaces, h)) return;
                RaycastHit hit = MakeHit(n, origin, dir, h);
                if (first && (!any || hit.distance < first->distance)) *first = hit;
                // Hits are added in walk order, so the list is not sorted by distance.
                if (all) all->push_back(std::move(hit));
                any = true;
            });
            return true;
        }
    } walk;
    walk.scene = this;
    walk.filter = &filter;
    walk.origin = origin;
    walk.dir = dir;
    walk.maxT = maxDistance;
    walk.backfaces = owner_.hitBackfaces;
    walk.first = first;
    walk.all = all;
    // Only the box walk is cut at kFar. An infinite maxDistance gives a finite segment here, while
    // the exact test still gets the full length.
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * std::min(maxDistance, kFar));
    SetupRay(walk, from, to);
    broadphase_->rayTest(from, to, walk);
    return walk.any;
}

void SceneImpl::OverlapSphere(const Vector3& center, float radius, const QueryFilter& filter,
                              std::vector<Ref<Collider>>& out) {
    Sync();
    // Refuses a negative or NaN radius but lets 0 through, which tests a single point.
    if (!(radius >= 0.0f)) return;
    struct Walk : btBroadphaseAabbCallback {
        const SceneImpl* scene;
        const QueryFilter* filter;
        Vector3 center;
        float radius;
        std::vector<Ref<Collider>>* out;
        bool process(const btBroadphaseProxy* proxy) override {
            scene->VisitObject(static_cast<const btCollisionObject*>(proxy->m_clientObject), [this](ColliderNode& n) {
                if (filter->Accepts(n) && SphereTouchesShape(n.geom, center, radius)) out->emplace_back(n.collider);
            });
            return true;
        }
    } walk;
    walk.scene = this;
    walk.filter = &filter;
    walk.center = center;
    walk.radius = radius;
    walk.out = &out;
    // The small margin keeps rounding in the box test from losing a shape the sphere just touches;
    // the exact test then settles it.
    const Vector3 r{radius + 1e-3f, radius + 1e-3f, radius + 1e-3f};
    broadphase_->aabbTest(ToBt(center - r), ToBt(center + r), walk);
}

namespace {

// Nearest hit of a convex sweep, with a per-collider filter.
struct SweepResult : btCollisionWorld::ConvexResultCallback {
    using Accept = bool (*)(const void* user, const ColliderNode& n);
    const SceneImpl* scene = nullptr;
    Accept accept = nullptr;
    const void* user = nullptr;
    Vector3 dir;
    ColliderNode* best = nullptr;
    Vector3 point, normal;
    ColliderNode* (*resolve)(const SceneImpl*, const btCollisionObject*, int) = nullptr;

    // A body passes unconditionally because it can hold several colliders and the one hit is not
    // known yet. The filter is applied in addSingleResult, after the child has been resolved.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o->getUserIndex() == static_cast<int>(NodeKind::Collider))
            return accept(user, *static_cast<const ColliderNode*>(o->getUserPointer()));
        return o->getUserIndex() == static_cast<int>(NodeKind::Body);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // For a compound Bullet passes the child's index in this field, so resolve can find the
        // collider that was hit; -1 means no local information came with the hit.
        const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderNode* n = resolve(scene, r.m_hitCollisionObject, index);
        // Returning the fraction unchanged ignores this hit and lets the sweep go on looking just
        // as far as before.
        if (!n || !accept(user, *n)) return m_closestHitFraction;
        Vector3 nrm = normalInWorldSpace ? FromBt(r.m_hitNormalLocal)
                                         : FromBt(r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        nrm = nrm.normalized();
        // Touching or moving away: not an obstacle of this sweep.
        if (Vector3::Dot(nrm, dir) >= -1e-4f) return m_closestHitFraction;
        // Shrinks the sweep, so that farther hits are discarded by Bullet from now on.
        m_closestHitFraction = r.m_hitFraction;
        best = n;
        normal = nrm;
        point = FromBt(r.m_hitPointLocal);
        return r.m_hitFraction;
    }
};

}  // namespace

bool SceneImpl::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                           const QueryFilter& filter, RaycastHit& hit) {
    Sync();
    const Vector3 dir = direction.normalized();
    if (dir == Vector3::zero || !(maxDistance > 0.0f) || !(radius > 0.0f)) return false;
    const float reach = std::min(maxDistance, kFar);
    struct Ctx {
        const QueryFilter* filter;
        Vector3 origin;
        float radius;
    } ctx{&filter, origin, radius};
    SweepResult cb;
    cb.scene = this;
    cb.user = &ctx;
    cb.dir = dir;
    // The slightly reduced radius keeps a collider the sphere merely touches at the start: with
    // radius 0.5, it has to come within 0.4995 of the centre to be dropped.
    cb.accept = [](const void* user, const ColliderNode& n) {
        const auto* c = static_cast<const Ctx*>(user);
        // Colliders the sphere overlaps at the start are not reported.
        return c->filter->Accepts(n) && !SphereTouchesShape(n.geom, c->origin, c->radius * 0.999f);
    };
    cb.resolve = [](const SceneImpl* s, const btCollisionObject* o, int i) { return s->ResolveNode(o, i); };
    btSphereShape sphere(radius);
    world_->convexSweepTest(&sphere, ToBt(origin, Quaternion::identity), ToBt(origin + dir * reach, Quaternion::identity), cb);
    if (!cb.best) return false;
    ShapeRayHit h;
    // Bullet reports a fraction of the swept segment, so 0.25 of a reach of 20 is a distance of 5.
    h.distance = cb.m_closestHitFraction * reach;
    h.normal = cb.normal;
    hit = MakeHit(*cb.best, origin, dir, h);
    // MakeHit's point is where the sphere's centre stops, so it is replaced by the contact point
    // on the surface.
    hit.point = cb.point;
    return true;
}

// ----- character controller -----

namespace {

struct ControllerSweep {
    const SceneImpl* scene;
    const PhysicsWorld* owner;
    const ColliderNode* self;
    btCapsuleShape shape;

    // Bullet's capsule height is the distance between the centres of its end caps, which is twice
    // halfSegment and leaves out the radius.
    ControllerSweep(const SceneImpl& s, const ColliderNode& n)
        : scene(&s), owner(&s.owner()), self(&n), shape(n.geom.radius, 2.0f * n.geom.halfSegment) {}

    static bool Obstacle(const void* user, const ColliderNode& n) {
        const auto* sw = static_cast<const ControllerSweep*>(user);
        // The controller's own capsule lies at the start of the sweep and would block it at once;
        // triggers must not stop movement.
        if (&n == sw->self || n.builtTrigger || n.geom.type == ShapeGeom::Type::None) return false;
        return sw->owner->Collides(sw->self->layer, n.layer);
    }

    // Distance along DIR (unit) to the first obstacle within DIST.
    bool Sweep(const Vector3& from, const Vector3& dir, float dist, float& hitDistance, Vector3& normal) const {
        if (dist <= 1e-6f) return false;
        SweepResult cb;
        cb.scene = scene;
        cb.user = this;
        cb.accept = &Obstacle;
        cb.dir = dir;
        cb.resolve = [](const SceneImpl* s, const btCollisionObject* o, int i) { return s->ResolveNode(o, i); };
        const_cast<SceneImpl*>(scene)->bt().convexSweepTest(&shape, ToBt(from, Quaternion::identity),
                                                            ToBt(from + dir * dist, Quaternion::identity), cb);
        if (!cb.best) return false;
        hitDistance = cb.m_closestHitFraction * dist;
        normal = cb.normal;
        return true;
    }
};

}  // namespace

ColliderNode* SceneImpl::ResolveNode(const btCollisionObject* o, int index) const { return Resolve(o, index); }

// Works in up to four rounds, each pushing the capsule out along its deepest contact. Leaving one
// obstacle may run into another, as in a corner, so the contacts are gathered again each time. It
// moves the Bullet object while testing, and MoveController sets the final pose afterwards.
Vector3 SceneImpl::Depenetrate(ColliderNode& n, Vector3 pos) {
    struct Contacts : btCollisionWorld::ContactResultCallback {
        const ColliderNode* self;
        const PhysicsWorld* owner;
        // Contacts shallower than this are ignored, so a capsule that just rests against something
        // is not pushed.
        float deepest = -1e-4f;
        Vector3 push;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const ObjectInfo info = DescribeObject(o);
            return o != self->object.get() && info.valid && !info.trigger && owner->Collides(self->layer, info.layer);
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            const float d = cp.getDistance();
            if (d < deepest) {
                deepest = d;
                Vector3 nrm = FromBt(cp.m_normalWorldOnB);
                // Bullet's normal points from object B toward A. When the capsule is B, it is
                // turned round so that the push leads away from the obstacle.
                if (w0->getCollisionObject() != self->object.get()) nrm = -nrm;
                // The distance is negative inside an obstacle, so -d is the depth and the push
                // points outward.
                push = nrm * -d;
            }
            return 0.0f;
        }
    };
    for (int i = 0; i < 4; ++i) {
        n.object->setWorldTransform(ToBt(pos, Quaternion::identity));
        Contacts cb;
        cb.self = &n;
        cb.owner = &owner_;
        world_->contactTest(n.object.get(), cb);
        if (cb.push == Vector3::zero) break;
        // One percent extra clears the surface: a depth of 0.1 moves the capsule by 0.101.
        pos += cb.push * 1.01f;
    }
    return pos;
}

CollisionFlags SceneImpl::MoveController(ColliderNode& n, const Vector3& motion) {
    Sync();
    CharacterController& cc = *n.controller;
    Transform& t = cc.transform();
    // The position of the capsule, which may differ from that of the transform; the result is
    // therefore applied to the transform as an offset.
    const Vector3 start = n.geom.position;
    // Without an object or a capsule there is nothing to sweep, so the motion is applied without
    // collision.
    if (!n.object || n.geom.type != ShapeGeom::Type::Capsule) {
        t.set_position(t.position() + motion);
        return CollisionFlags::None;
    }
    const ControllerSweep sweep(*this, n);
    const float skin = cc.skinWidth();
    // Compared with the height of a unit normal: a limit of 45 degrees gives 0.707, so a normal
    // with y = 0.8 is walkable and one with y = 0.6 is not.
    const float cosLimit = std::cos(cc.slopeLimit() * Mathf::Deg2Rad);
    CollisionFlags flags = CollisionFlags::None;
    bool landed = false;
    enum class Pass { Up, Side, Down };

    // Collide and slide: walls are slid along horizontally (so they are never climbed), walkable
    // ground ends a downward pass.
    auto slide = [&](Vector3& pos, Vector3 remaining, Pass pass) {
        // The limit on rounds ends cases such as a narrow corner, where two walls keep turning the
        // motion back; what is left is dropped.
        for (int iter = 0; iter < 5 && remaining.sqrMagnitude() > 1e-12f; ++iter) {
            const float len = remaining.magnitude();
            const Vector3 dir = remaining / len;
            float dist;
            Vector3 normal;
            // Looks ahead by the skin as well, to keep that gap to obstacles. With a length of 1,
            // a skin of 0.08 and a hit at 0.5, the capsule travels 0.42.
            if (!sweep.Sweep(pos, dir, len + skin, dist, normal)) {
                pos += remaining;
                return;
            }
            const float travel = std::clamp(dist - skin, 0.0f, len);
            pos += dir * travel;
            const bool walkable = normal.y >= cosLimit && normal.y > 0.0f;
            // The flags add up over the passes of an attempt. A surface counts as a ceiling when
            // its normal points down at least as steeply as the slope limit, and never with y
            // above -0.5.
            if (walkable) flags = flags | CollisionFlags::Below;
            else if (normal.y <= -std::max(cosLimit, 0.5f)) flags = flags | CollisionFlags::Above;
            else flags = flags | CollisionFlags::Sides;
            // A ceiling ends the rise; sliding along it would turn upward motion into sideways
            // motion.
            if (pass == Pass::Up) return;
            if (pass == Pass::Down && walkable) {
                landed = true;
                return;
            }
            Vector3 plane = normal;
            if (!walkable && plane.y > 0.0f) {
                // A slope too steep to walk is treated as a vertical wall: the normal (0.8, 0.6,
                // 0) becomes (1, 0, 0), so the slide gains no height from it.
                plane.y = 0.0f;
                plane = plane.normalized();
                if (plane == Vector3::zero) return;
            }
            const Vector3 rest = dir * (len - travel);
            // Removes the part of the rest that runs into the plane. A rest of (0.3, 0, 0.4)
            // against the normal (-1, 0, 0) leaves (0, 0, 0.4).
            remaining = rest - plane * Vector3::Dot(rest, plane);
        }
    };

    const Vector3 horizontal{motion.x, 0.0f, motion.z};
    const bool sideways = horizontal.sqrMagnitude() > 1e-12f;
    // With STEP the capsule first rises by stepOffset, so ledges lower than that do not stop the
    // side pass, and the down pass takes the lift back (with the downward part of the motion).
    auto attempt = [&](Vector3 pos, bool step) {
        // Reset here because the attempt may run twice and the result must describe the last one
        // alone.
        flags = CollisionFlags::None;
        landed = false;
        float lift = 0.0f;
        if (step) {
            const float y0 = pos.y;
            slide(pos, Vector3::up * cc.stepOffset(), Pass::Up);
            // Measured rather than assumed, since a low ceiling may cut the rise short and the
            // down pass must take back just what was gained.
            lift = pos.y - y0;
            // Touching a ceiling during the lift is not part of the requested motion and is not
            // reported.
            flags = CollisionFlags::None;
        }
        if (motion.y > 0.0f) slide(pos, Vector3::up * motion.y, Pass::Up);
        if (sideways) slide(pos, horizontal, Pass::Side);
        // A lift of 0.3 with a motion of -0.1 gives a down pass of 0.4. With neither there is no
        // down pass, so landed stays false.
        const float down = lift + std::max(0.0f, -motion.y);
        if (down > 0.0f) slide(pos, Vector3::down * down, Pass::Down);
        return pos;
    };
    // Sweeps need a start free of overlap, so the capsule is pushed out first; both attempts begin
    // from this position.
    const Vector3 base = Depenetrate(n, start);
    Vector3 pos = attempt(base, sideways && cc.stepOffset() > 0.0f);
    // A step is only taken onto walkable ground; otherwise (a high ledge, a steep slope, a jump)
    // the move goes again without it, so repeated lifts never creep up an obstacle.
    if (sideways && cc.stepOffset() > 0.0f && !landed) pos = attempt(base, false);

    // Carries over the correction by Depenetrate as well as the motion.
    t.set_position(t.position() + (pos - start));
    n.geom.position = pos;
    n.object->setWorldTransform(ToBt(pos, Quaternion::identity));
    world_->updateSingleAabb(n.object.get());
    // The node, the Bullet object and its box already hold the new pose, so recording the version
    // keeps the next Sync from treating this move as an outside change.
    n.version = t.version();
    n.poseDirty = false;
    const TimeState& time = cc.world().time();
    const float dt = time.inFixedTimeStep ? time.fixedDeltaTime : time.deltaTime;
    // The velocity comes from the distance really covered, not from the requested motion: 0.1 in a
    // step of 0.02 gives 5. With no time passing it is zero instead of a division by zero.
    PhysicsAccess::SetControllerState(cc, flags, dt > 0.0f ? (pos - start) / dt : Vector3::zero);
    return flags;
}

}  // namespace engine::detail
