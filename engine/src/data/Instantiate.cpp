// Building live objects from checked templates and scenes, and cloning live trees.
//
// Both run in three phases, and the order is the point: (1) every object and component of the new
// tree exists (built dormant, so no callback runs), (2) every field is filled, with references
// resolved against the complete tree, (3) the tree is activated, so Awake and OnEnable see a whole,
// consistent tree.

#include "engine/data/Instantiate.h"

#include "data/Builder.h"
#include "data/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"

namespace engine {

namespace {

// Turns a checked template, a template reference or a live object into a running tree, along two
// separate paths. Template and scene builds go through BuildGuarded, which runs CreateObjects and
// then FillFields; the two share BUILT and the component lists, both indexed by node number.
// Clones go through Clone, where CopyObjects records original-to-copy entries in a CloneContext
// that the later field copy reads. On both paths new roots stay dormant until their fields and
// pose are set, and ActivateTree comes last. A failure before that is logged, the partial tree is
// destroyed, and the caller gets nullptr or false.
const char* kCloneSuffix = " (Clone)";

// Resolves references of the value being read against the objects built from the template's
// nodes (the references were resolved to nodes when the file was checked).
class BuiltResolver final : public Resolver {
public:
    explicit BuiltResolver(const std::vector<GameObject*>& built) : built_(built) {}
    // Must run before Find or Current, since both read what it stores. VALUE is held by address,
    // so it has to outlive the read.
    void SetValue(const FieldValue& value, int node) {
        value_ = &value;
        node_ = node;
    }

    // Matches by the address of the JSON node, not by its text, so REFNODE must be the very node
    // recorded in the value's refs; a copy of it would not be found. PATH serves the error message
    // alone.
    bool Find(const Json& refNode, std::string_view path, ObjectHandle& out, std::string& error) override {
        for (const auto& [json, node] : value_->refs) {
            if (json == &refNode) {
                out.live = built_[static_cast<std::size_t>(node)];
                return out.live != nullptr;
            }
        }
        error = "reference '" + std::string(path) + "' was not resolved when the file was checked";
        return false;
    }
    ObjectHandle Current() override { return ObjectHandle{-1, built_[static_cast<std::size_t>(node_)]}; }
    std::vector<const TypeInfo*> ComponentTypes(const ObjectHandle& h) override {
        std::vector<const TypeInfo*> out;
        if (h.live)
            for (const auto& c : h.live->components()) out.push_back(Registry::Instance().TypeOf(*c));
        return out;
    }
    bool live() const override { return true; }

private:
    const std::vector<GameObject*>& built_;
    const FieldValue* value_ = nullptr;
    int node_ = 0;
};

void ApplyNode(const NodeDesc& n, GameObject& go) {
    go.set_tag(n.tag);
    go.set_layer(n.layer);
    Transform& t = go.transform();
    t.set_localPosition(n.position);
    t.set_localRotation(n.rotation);
    t.set_localScale(n.scale);
}

// Phase 1 for IMPL: objects (roots dormant) and components. BUILT gets one entry per node
// (nullptr for a scene's virtual root).
void CreateObjects(World& world, const Template::Impl& impl, std::vector<GameObject*>& built,
                   std::vector<std::vector<Component*>>& components) {
    built.assign(impl.nodes.size(), nullptr);
    components.assign(impl.nodes.size(), {});
    // Nodes must be listed parents first: a child looks up built[n.parent], and an entry still
    // nullptr would make it a dormant root instead. In a scene, node 0 is skipped and its entry
    // stays nullptr, so nodes with parent 0 become roots by the same test.
    for (std::size_t i = 0; i < impl.nodes.size(); ++i) {
        const NodeDesc& n = impl.nodes[i];
        if (impl.scene && i == 0) continue;
        GameObject* parent = n.parent >= 0 ? built[static_cast<std::size_t>(n.parent)] : nullptr;
        GameObject& go = parent ? world.CreateGameObject(n.name) : world.CreateDormant(n.name);
        if (parent) go.transform().SetParent(&parent->transform(), false);
        // Runs before the components are added, because a Transform subtype added below takes over
        // the pose that is set by then.
        ApplyNode(n, go);
        go.SetActive(n.active);
        // Recorded before any component is created, so a root whose component constructor throws
        // is already known to DestroyRoots.
        built[i] = &go;
        for (const ComponentDesc& c : n.components) {
            Component& added = go.AddComponent(c.type->Create());
            // A Transform subtype replaces the plain Transform and keeps its pose.
            components[i].push_back(&added);
            if (!c.enabled) added.set_enabled(false);
        }
    }
}

// Phase 2: every value read into its component.
bool FillFields(const Template::Impl& impl, const std::vector<GameObject*>& built,
                const std::vector<std::vector<Component*>>& components, std::string& error) {
    BuiltResolver resolver(built);
    ReadContext ctx(impl.file, &resolver, ReadOptions{}, nullptr);
    for (std::size_t i = 0; i < impl.nodes.size(); ++i) {
        const NodeDesc& n = impl.nodes[i];
        for (std::size_t k = 0; k < n.components.size(); ++k) {
            const ComponentDesc& c = n.components[k];
            // components[i][k] matches n.components[k] because CreateObjects pushed one entry per
            // ComponentDesc, in order.
            void* self = c.type->Self(*components[i][k]);
            for (const FieldValue& v : c.values) {
                resolver.SetValue(v, static_cast<int>(i));
                ctx.SetPath(v.path);
                if (!ReadField(*v.field, self, *v.value, ctx)) {
                    error = ctx.error();
                    return false;
                }
            }
        }
    }
    return true;
}

// A root's parent is 0 in a scene (the virtual node) and -1 in a template; children are left to go
// with their root. Null entries are the virtual root and nodes not reached before a failure.
void DestroyRoots(const Template::Impl& impl, const std::vector<GameObject*>& built) {
    for (std::size_t i = 0; i < built.size(); ++i)
        if (built[i] && impl.nodes[i].parent == (impl.scene ? 0 : -1)) DestroyImmediate(*built[i]);
}

bool ParentUsable(Transform* parent) {
    if (parent && !parent->IsAlive()) {
        log::Error("Instantiate: the parent has been destroyed");
        return false;
    }
    return true;
}

}  // namespace

// A constructor or setter of game code that throws abandons the build: what was made goes.
bool BuildGuarded(World& world, const Template::Impl& impl, std::vector<GameObject*>& built) {
    std::vector<std::vector<Component*>> components;
    std::string error;
    try {
        CreateObjects(world, impl, built, components);
        if (FillFields(impl, built, components, error)) return true;
    } catch (const std::exception& e) {
        error = impl.file + ": building an instance failed: " + e.what();
    }
    log::Error(error);
    DestroyRoots(impl, built);
    return false;
}

// T must not be a scene: built[0] is taken as the root, and a scene leaves that entry nullptr.
// PARENT, POSITION and ROTATION may be null.
GameObject* BuildTemplate(World& world, const Template& t, Transform* parent, const Vector3* position,
                          const Quaternion* rotation) {
    const Template::Impl& impl = t.impl();
    std::vector<GameObject*> built;
    if (!BuildGuarded(world, impl, built)) return nullptr;
    GameObject& root = *built[0];
    root.set_name(root.name() + kCloneSuffix);
    // Joining with false keeps the template's local pose; an explicit pose is applied afterwards
    // in world space, so it wins. With a parent at x = 5, unrotated and unscaled, a root with
    // local x = 1 lands at 6; given position x = 2 it stands at 2 whatever the parent.
    if (parent) root.transform().SetParent(parent, false);
    if (position) root.transform().set_position(*position);
    if (rotation) root.transform().set_rotation(*rotation);
    world.ActivateTree(root);
    return &root;
}

// The first roots wake while later ones are still dormant, though the fields of the whole scene
// are already filled.
bool BuildScene(World& world, const Template& scene) {
    const Template::Impl& impl = scene.impl();
    std::vector<GameObject*> built;
    if (!BuildGuarded(world, impl, built)) return false;
    // Roots join in file order; each root's tree wakes as a whole.
    for (int root : impl.nodes[0].children) world.ActivateTree(*built[static_cast<std::size_t>(root)]);
    return true;
}

// ---- instantiating templates ------------------------------------------------------------------

namespace {
// Dereferences PARENT, so callers check ParentUsable first.
World& WorldFor(Transform* parent) { return parent ? parent->world() : World::Current(); }

const Template* FromRef(const TemplateRef& ref) {
    if (ref.empty()) {
        log::Error("Instantiate: the template reference is empty");
        return nullptr;
    }
    return Resources::LoadTemplate(ref.path);
}
}  // namespace

GameObject* Instantiate(const Template& original, Transform* parent) {
    if (!ParentUsable(parent)) return nullptr;
    return BuildTemplate(WorldFor(parent), original, parent, nullptr, nullptr);
}

GameObject* Instantiate(const Template& original, Vector3 position, Quaternion rotation, Transform* parent) {
    if (!ParentUsable(parent)) return nullptr;
    return BuildTemplate(WorldFor(parent), original, parent, &position, &rotation);
}

GameObject* Instantiate(const TemplateRef& original, Transform* parent) {
    const Template* t = FromRef(original);
    return t ? Instantiate(*t, parent) : nullptr;
}

GameObject* Instantiate(const TemplateRef& original, Vector3 position, Quaternion rotation, Transform* parent) {
    const Template* t = FromRef(original);
    return t ? Instantiate(*t, position, rotation, parent) : nullptr;
}

GameObject* Instantiate(World& world, const Template& original, Transform* parent) {
    if (!ParentUsable(parent)) return nullptr;
    if (parent && &parent->world() != &world) {
        log::Error("Instantiate: the parent belongs to another world");
        return nullptr;
    }
    return BuildTemplate(world, original, parent, nullptr, nullptr);
}

// ---- cloning live objects ---------------------------------------------------------------------

namespace {

// Objects plus components in ORIGINAL's subtree: the size of the clone map.
std::size_t CountEntries(const GameObject& original) {
    // One for the object, then its components, then the children recursively: a root with 3
    // components and a child with 2 gives (1 + 3) + (1 + 2) = 7.
    std::size_t n = 1 + original.components().size();
    const Transform& t = original.transform();
    for (int k = 0; k < t.childCount(); ++k) n += CountEntries(t.GetChild(k)->gameObject());
    return n;
}

// One component whose fields are still to be copied. The copying waits until the whole tree is
// mapped, as a field may refer to an object that is created later.
struct ClonePair {
    const Component* original;
    Component* copy;
    const TypeInfo* type;
};

// Phase 1 of a clone: the copy of ORIGINAL's subtree under COPYPARENT (dormant root when null).
GameObject& CopyObjects(World& world, const GameObject& original, GameObject* copyParent, CloneContext& map,
                        std::vector<ClonePair>& pairs) {
    GameObject& go = copyParent ? world.CreateGameObject(original.name()) : world.CreateDormant(original.name());
    if (copyParent) go.transform().SetParent(&copyParent->transform(), false);
    go.set_tag(original.tag());
    go.set_layer(original.layer());
    const Transform& from = original.transform();
    go.transform().set_localPosition(from.localPosition());
    go.transform().set_localRotation(from.localRotation());
    go.transform().set_localScale(from.localScale());
    go.SetActive(original.activeSelf());
    // Mapped before components and children, so that Clone can find the partial root if anything
    // below throws.
    map.Map(&original, &go);

    const auto& comps = original.components();
    for (std::size_t i = 0; i < comps.size(); ++i) {
        const Component& c = *comps[i];
        const TypeInfo* type = Registry::Instance().TypeOf(c);
        // The new object already has a plain Transform and its pose was copied above, so there is
        // nothing to create and no pair to record. The exact type is compared: a registered
        // subtype goes through AddComponent below.
        const bool plainTransform = i == 0 && typeid(c) == typeid(Transform);
        if (plainTransform) {
            map.Map(&c, &go.transform());
            continue;
        }
        if (!type || !type->creatable()) {
            log::Warning("Instantiate: component " + c.TypeName() + " of '" + original.name() +
                         "' is not registered and is not copied");
            continue;
        }
        Component& added = go.AddComponent(type->Create());
        added.set_enabled(c.enabled());
        map.Map(&c, &added);
        pairs.push_back({&c, &added, type});
    }
    // A replaced Transform: the copy's Transform is the new one.
    if (!comps.empty()) map.Map(comps[0].get(), &go.transform());

    const Transform& t = original.transform();
    for (int k = 0; k < t.childCount(); ++k) CopyObjects(world, t.GetChild(k)->gameObject(), &go, map, pairs);
    return go;
}

GameObject* Clone(const GameObject& original, Transform* parent, const Vector3* position, const Quaternion* rotation) {
    if (!original.IsAlive()) {
        log::Error("Instantiate: the original has been destroyed");
        return nullptr;
    }
    if (!ParentUsable(parent)) return nullptr;
    World& world = parent ? parent->world() : original.world();
    CloneContext map;
    const std::size_t entries = CountEntries(original);
    map.Reserve(entries);
    std::vector<ClonePair> pairs;
    pairs.reserve(entries);
    GameObject* made = nullptr;
    try {
        // Copied as a dormant root even when PARENT is given, and attached later. If PARENT lies
        // inside the original's subtree, attaching first would add the copy to the child lists
        // being walked.
        made = &CopyObjects(world, original, nullptr, map, pairs);
        for (const ClonePair& p : pairs) {
            const void* from = p.type->Self(*p.original);
            void* to = p.type->Self(*p.copy);
            for (const FieldInfo& f : p.type->fields()) CopyField(f, from, to, map);
        }
    } catch (const std::exception& e) {
        log::Error("Instantiate: cloning '" + original.name() + "' failed: " + e.what());
        // MADE is still null if CopyObjects threw, so the partial root is looked up in the map.
        // The comparison keeps the original itself from being destroyed if it was not mapped yet.
        if (auto* partial = dynamic_cast<GameObject*>(map.Remap(const_cast<GameObject*>(&original)));
            partial && partial != &original)
            DestroyImmediate(*partial);
        return nullptr;
    }
    GameObject& root = *made;

    root.set_name(original.name() + kCloneSuffix);
    if (parent) {
        root.transform().SetParent(parent, false);
    } else {
        // The original may sit under a parent that the clone does not share, so the world pose is
        // taken over: local x = 1 under a plain parent at 5 must give a clone at 6, not at 1.
        root.transform().set_position(original.transform().position());
        root.transform().set_rotation(original.transform().rotation());
    }
    if (position) root.transform().set_position(*position);
    if (rotation) root.transform().set_rotation(*rotation);
    world.ActivateTree(root);
    return &root;
}

}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    return Clone(original, parent, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    return Clone(original, parent, &position, &rotation);
}

namespace detail {

// For components [Transform, A, B, C] with A unregistered, asking for C counts Transform and B,
// giving index 2, which is C in the clone's [Transform, B, C].
Component* CounterpartIn(const Component& original, GameObject& clone) {
    // ORIGINAL sits on the root of the cloned tree: count the components before it that were
    // copied (the Transform and registered types).
    const auto& comps = original.gameObject().components();
    int index = 0;
    for (std::size_t i = 0; i < comps.size(); ++i) {
        if (comps[i].get() == &original) break;
        const TypeInfo* type = Registry::Instance().TypeOf(*comps[i]);
        // Index 0 counts even if its type is unregistered, since the clone has a Transform in that
        // place regardless.
        if (i == 0 || (type && type->creatable())) ++index;
    }
    const auto& copyComps = clone.components();
    return index < static_cast<int>(copyComps.size()) ? copyComps[static_cast<std::size_t>(index)].get() : nullptr;
}

}  // namespace detail

}  // namespace engine
