#pragma once
// The physics module's insides: what each component stands for in Bullet (its node), one Bullet
// world per physics scene (SceneImpl), and the per-world service that owns the scenes and the
// settings (PhysicsWorld).
//
// Mapping. A Rigidbody is one btRigidBody whose shape is a compound of the non-trigger colliders
// attached to it (members). Every other collider (static colliders, triggers, character
// controllers) has its own btCollisionObject. Bullet objects carry their node in the user
// pointer, with the user index telling which kind of node it is.
//
// Freshness. Nothing is pushed to Bullet while game code runs; SceneImpl::Sync brings Bullet up to
// date from the components and transforms, and every query and step calls it first. A world-wide
// change counter (Transform stamps, see World::NextStamp) lets Sync skip the walk when no
// transform changed and no component was touched since the last one.

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "physics/Geometry.h"

namespace engine::detail {

class SceneImpl;
class PhysicsWorld;
struct BodyNode;

enum class NodeKind : int { Collider = 1, Body = 2 };

struct ColliderNode {
    Collider* collider = nullptr;
    CharacterController* controller = nullptr;  // set when the collider is one
    SceneImpl* scene = nullptr;
    // Attached rigid body (also for triggers, which stay separate objects).
    BodyNode* body = nullptr;
    // Part of BODY's compound (not a trigger, not a controller).
    bool member = false;
    // Index among the compound's children, -1 when not in it (no shape, or not a member).
    int child = -1;

    // Query geometry: dimensions from the last shape build, pose from the last push.
    ShapeGeom geom;
    Vector3 scale;
    std::shared_ptr<const MeshData> mesh;
    std::unique_ptr<btCollisionShape> ownedShape;
    btCollisionShape* shape = nullptr;
    // Own Bullet object (static colliders, triggers, controllers).
    std::unique_ptr<btCollisionObject> object;
    // Members: shape pose in the body's transform frame (unscaled) and in the body frame.
    btTransform rel = btTransform::getIdentity();
    btTransform local = btTransform::getIdentity();

    std::uint64_t version = 0;
    int layer = 0;
    bool builtTrigger = false;
    bool attachDirty = true;
    bool shapeDirty = true;
    bool poseDirty = true;
    bool readd = false;
};

struct BodyNode {
    Rigidbody* rb = nullptr;
    SceneImpl* scene = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderNode*> members;
    // Compound child index -> member.
    std::vector<ColliderNode*> children;
    // The body frame (centre of mass, principal axes) in the transform frame.
    btTransform com = btTransform::getIdentity();
    Vector3 inertiaPerKg{0.1f, 0.1f, 0.1f};
    std::uint64_t version = 0;
    int layer = 0;
    bool compoundDirty = true;
    bool poseDirty = true;
    bool inWorld = false;
    bool builtDetect = true;
    // MovePosition/MoveRotation since the last step: the next step derives a velocity.
    bool moveTarget = false;
    float dampDt = -1.0f, dampLinear = -1.0f, dampAngular = -1.0f;
    // Velocities before the step, for the relative velocity of contacts.
    Vector3 preLinear, preAngular;
};

struct JointNode {
    Joint* joint = nullptr;
    SceneImpl* scene = nullptr;
    BodyNode* a = nullptr;
    BodyNode* b = nullptr;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    // The joint frame in A's and in B's transform frames (B: world when joined to the world),
    // fixed when first built so rebuilding never moves the rest pose.
    btTransform frameA = btTransform::getIdentity();
    btTransform frameB = btTransform::getIdentity();
    bool framesKnown = false;
    bool dirty = true;
    bool broken = false;
};

// Private members of the components, for the module's own code.
struct PhysicsAccess {
    static ColliderNode*& Node(Collider& c) { return c.node_; }
    static BodyNode*& Node(Rigidbody& r) { return r.node_; }
    static JointNode*& Node(Joint& j) { return j.node_; }
    static bool ConnectedSet(const Joint& j) { return j.connectedSet_; }
    static void SetConnectedAnchor(Joint& j, const Vector3& a) { j.connectedAnchor_ = a; }
    static void SetControllerState(CharacterController& c, CollisionFlags f, const Vector3& v) {
        c.flags_ = f;
        c.velocity_ = v;
    }
};

// Which colliders a query reports.
struct QueryFilter {
    int layerMask = LayerMasks::DefaultRaycastLayers;
    bool triggers = true;
    const Collider* ignoreCollider = nullptr;
    const Rigidbody* ignoreBody = nullptr;
    const Transform* ignoreRoot = nullptr;

    bool Accepts(const ColliderNode& n) const;
};

// The mesh data a scene built last, kept for colliders built again from the same triangles at the
// same scale (a level loaded again): Bullet's tree over a large ground takes milliseconds to
// build. Holds the few most recent meshes; only builds that logged nothing are kept, so a faulty
// mesh is reported at every build as before.
class MeshCache {
public:
    std::shared_ptr<const MeshData> Find(const TriangleMesh& src, const Vector3& scale, bool convex);
    void Add(const TriangleMesh& src, const Vector3& scale, bool convex, std::shared_ptr<const MeshData> mesh);

private:
    static constexpr std::size_t kEntries = 8;
    struct Entry {
        std::vector<Vector3> vertices;
        std::vector<int> triangles;
        Vector3 scale;
        bool convex = false;
        std::shared_ptr<const MeshData> mesh;
    };
    // Least recently used first.
    std::vector<Entry> entries_;
};

class SceneImpl : public std::enable_shared_from_this<SceneImpl> {
public:
    SceneImpl(PhysicsWorld& owner, std::string name);
    ~SceneImpl();
    SceneImpl(const SceneImpl&) = delete;
    SceneImpl& operator=(const SceneImpl&) = delete;

    PhysicsWorld& owner() const { return owner_; }
    const std::string& name() const { return name_; }
    bool empty() const { return colliders_.empty() && bodies_.empty() && joints_.empty(); }

    // Membership (components call these from OnEnable/OnDisable).
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void AddBody(Rigidbody& r);
    void RemoveBody(Rigidbody& r);
    void AddJoint(Joint& j);
    void RemoveJoint(Joint& j);

    // A component property changed: rebuild what depends on it before the next query or step.
    void ColliderChanged(ColliderNode& n);
    void JointChanged(JointNode& n);
    void MarkDirty() { dirty_ = true; }
    // Applies a Rigidbody's settings to its Bullet body now (mass, flags, gravity, freezing).
    void ApplyBodySettings(BodyNode& n);
    void BodyMoved(BodyNode& n, bool asMoveTarget);
    void ApplyGravity();
    void ApplyLayerMatrix();

    // Brings Bullet up to date with the components and transforms.
    void Sync();
    // One step: sync, simulate, write poses, deliver events. False for dt <= 0 or a nested call.
    bool Step(float dt);

    // Queries (they sync first). FIRST receives the nearest hit; ALL (when given) every hit.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, const QueryFilter& filter,
                 RaycastHit* first, std::vector<RaycastHit>* all);
    void OverlapSphere(const Vector3& center, float radius, const QueryFilter& filter, std::vector<Ref<Collider>>& out);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                    const QueryFilter& filter, RaycastHit& hit);
    CollisionFlags MoveController(ColliderNode& n, const Vector3& motion);

    // Every registered component, for moving objects between scenes.
    template <class F>
    void ForEachComponent(F&& f) const {
        for (const auto& b : bodies_) f(static_cast<Component&>(*b->rb));
        for (const auto& c : colliders_) f(static_cast<Component&>(*c->collider));
        for (const auto& j : joints_) f(static_cast<Component&>(*j->joint));
    }

    btDiscreteDynamicsWorld& bt() { return *world_; }
    // The collider a Bullet object (and compound child INDEX) stands for, or nullptr.
    ColliderNode* ResolveNode(const btCollisionObject* o, int index) const;

private:
    struct Pair;
    struct PairKey {
        int a, b;
        bool trigger;
        bool operator==(const PairKey& o) const { return a == o.a && b == o.b && trigger == o.trigger; }
    };
    struct PairKeyHash {
        std::size_t operator()(const PairKey& k) const {
            return std::hash<long long>()((static_cast<long long>(k.a) << 32) ^ k.b) ^ (k.trigger ? 0x9e3779b9u : 0u);
        }
    };
    class Filter;
    class Dispatcher;

    // Sync phases.
    void ObserveVersions();
    void Attach(ColliderNode& n);
    void BuildShape(ColliderNode& n);
    void BuildOwnObject(ColliderNode& n);
    void RemoveOwnObject(ColliderNode& n);
    void BuildCompound(BodyNode& b);
    void PushBody(BodyNode& b);
    void PushCollider(ColliderNode& n);
    void BuildJoint(JointNode& j);
    void DropJoint(JointNode& j);
    void AddBodyToWorld(BodyNode& b);
    void RemoveBodyFromWorld(BodyNode& b);
    BodyNode* FindBodyFor(const Collider& c) const;
    btTransform TransformPose(const Transform& t) const;
    void UpdateMemberGeoms(BodyNode& b);

    // Step phases.
    void PrepareBodies(float dt);
    void WriteBack();
    void CheckJoints();
    void CollectPairs();
    void DeliverEvents();
    ColliderNode* Resolve(const btCollisionObject* o, int index) const;
    // Moves a controller's capsule at POS out of the obstacles it overlaps.
    Vector3 Depenetrate(ColliderNode& n, Vector3 pos);

    template <class Visit>
    void VisitObject(const btCollisionObject* o, Visit&& visit) const;

    PhysicsWorld& owner_;
    std::string name_;
    // First, so the meshes it keeps outlive every Bullet object that may point at their trees.
    MeshCache meshCache_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<Filter> filter_;

    std::vector<std::unique_ptr<ColliderNode>> colliders_;
    std::vector<std::unique_ptr<BodyNode>> bodies_;
    std::vector<std::unique_ptr<JointNode>> joints_;

    std::vector<Pair> pairs_;
    std::unordered_map<PairKey, std::size_t, PairKeyHash> pairIndex_;
    std::uint64_t stepIndex_ = 0;

    std::uint64_t syncedEpoch_ = 0;
    // Objects added to Bullet since its broad-phase trees were last rebuilt.
    int addedSinceOptimize_ = 0;
    bool dirty_ = true;
    bool stepping_ = false;
};

class PhysicsWorld final : public WorldSystem {
public:
    // The world's physics, made (and added as a system) on first use.
    static PhysicsWorld& For(World& world);

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    World& world() const { return world_; }
    SceneImpl& defaultScene() const { return *default_; }
    const std::shared_ptr<SceneImpl>& defaultShared() const { return default_; }
    std::shared_ptr<SceneImpl> CreateScene(std::string name);
    void DestroyScene(SceneImpl& scene);
    // The scene an object's physics components belong to.
    SceneImpl& SceneOf(const GameObject& go) const;
    void MoveToScene(GameObject& go, SceneImpl& scene);

    // Settings shared by every scene of the world.
    Vector3 gravity() const { return gravity_; }
    void set_gravity(const Vector3& g);
    bool Collides(int layerA, int layerB) const { return (matrix_[layerA] >> layerB) & 1u; }
    std::uint32_t CollisionMask(int layer) const { return matrix_[layer]; }
    void SetLayerCollision(int a, int b, bool collide);
    bool hitTriggers = true;
    bool hitBackfaces = false;
    bool autoSimulation = true;

    // Returns a number that changes whenever a transform of the world changed since the previous
    // call.
    std::uint64_t ObserveChanges();

    void OnPhysicsStep(World& world, float dt) override;
    void OnObjectDestroyed(World& world, GameObject& go) override;

private:
    World& world_;
    std::shared_ptr<SceneImpl> default_;
    std::vector<std::shared_ptr<SceneImpl>> scenes_;
    // Objects moved into a made scene, by instance id.
    std::unordered_map<int, SceneImpl*> assigned_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    std::array<std::uint32_t, 32> matrix_;
    std::uint64_t lastStamp_ = 0;
    std::uint64_t epoch_ = 0;
};

// Shape helpers (Shapes.cpp).
// The shape's type, dimensions and pose from the collider and its transform as they stand; MESH
// receives the collider's mesh data for mesh colliders: built anew, or taken from CACHE when it
// holds a mesh built from the same triangles at the same scale.
void DescribeShape(const Collider& c, ShapeGeom& g, Vector3& scale, std::shared_ptr<const MeshData>* mesh,
                   MeshCache* cache = nullptr);
// The simulation shape for G; HULL turns a concave mesh into its convex hull (dynamic bodies).
// nullptr for a concave mesh without HULL: its MeshData's tree serves, and for shapeless G.
std::unique_ptr<btCollisionShape> MakeBulletShape(const ShapeGeom& g, bool hull);

}  // namespace engine::detail
