// Parsing and checking of template and scene files.

#include "data/TemplateLoader.h"

#include <algorithm>

#include "data/JsonText.h"
#include "data/Store.h"
#include "engine/core/Log.h"
#include "engine/data/Content.h"
#include "engine/data/Layers.h"

namespace engine {

namespace {

constexpr std::string_view kObjectKeys[] = {"name",  "tag",        "layer",    "active", "position", "rotation",
                                            "scale", "components", "children", "prefab", "overrides"};
// These keys must also appear in kObjectKeys, or ParseObject rejects them. A new property needs a
// branch in ParseProperty as well, because that method accepts a key it has no branch for without
// storing anything.
constexpr std::string_view kPropertyKeys[] = {"name", "tag", "layer", "active", "position", "rotation", "scale"};
// Members of an override entry that add to the object instead of overriding it.
constexpr std::string_view kAddedKeys[] = {"components", "children"};

bool IsOneOf(std::string_view key, const auto& keys) {
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

// Resolves paths and component types against the node tree while a file is checked, and records
// what each reference resolved to.
class DescResolver final : public Resolver {
public:
    DescResolver(const Template::Impl& impl, FieldValue& value, int node) : impl_(impl), value_(value), node_(node) {}

    bool Find(const Json& refNode, std::string_view path, ObjectHandle& out, std::string& error) override {
        // The path starts at the value's scope, not at the object that holds the component. In a
        // scene, node 0 is only the container made by ParseRoot, so a path that ends there, such
        // as an empty one at scope 0, is an error.
        const int n = FindNode(impl_, value_.scope, path);
        if (n < 0 || (impl_.scene && n == 0)) {
            error = "reference " + Quoted(path) + " names no object";
            return false;
        }
        // The reference is identified by the address of its JSON node, so the parsed document must
        // stay alive and unmoved. impl_.docs holds it.
        value_.refs.emplace_back(&refNode, n);
        out.node = n;
        return true;
    }
    ObjectHandle Current() override { return ObjectHandle{node_, nullptr}; }
    std::vector<const TypeInfo*> ComponentTypes(const ObjectHandle& h) override {
        // The list may contain null entries, for components whose unregistered type was tolerated.
        std::vector<const TypeInfo*> out;
        for (const ComponentDesc& c : impl_.nodes[static_cast<std::size_t>(h.node)].components) out.push_back(c.type);
        return out;
    }
    bool live() const override { return false; }

private:
    const Template::Impl& impl_;
    FieldValue& value_;
    int node_;
};

// One file being parsed into IMPL.
class FileParser {
public:
    FileParser(Template::Impl& impl, TemplateLoader& loader, const ReadOptions& options)
        : impl_(impl), loader_(loader), ctx_(impl.file, nullptr, options, &loader) {}

    bool ParseRoot(const Json& doc) {
        if (impl_.scene) {
            // A scene has no single root of its own, so node 0 is added as parent of its top-level
            // objects and as the scope of their references.
            impl_.nodes.emplace_back();
            impl_.nodes[0].name = impl_.path;
            if (!doc.is_object()) return ctx_.Fail("a scene is an object {\"objects\": [...]}, got " + JsonKind(doc));
            for (auto it = doc.begin(); it != doc.end(); ++it)
                if (it.key() != "objects") {
                    PathScope s(ctx_, it.key());
                    return ctx_.Fail("unknown member " + Quoted(it.key()) + " of a scene");
                }
            const auto objects = doc.find("objects");
            // A scene without an "objects" member is valid and empty.
            if (objects == doc.end()) return true;
            PathScope s(ctx_, "objects");
            if (!objects->is_array()) return ctx_.Fail("expected array of objects, got " + JsonKind(*objects));
            for (std::size_t i = 0; i < objects->size(); ++i) {
                PathScope si(ctx_, i);
                if (!ParseObject((*objects)[i], 0, 0)) return false;
            }
            return true;
        }
        // The first node made, new or copied from a template, gets index 0. That is why 0 can be
        // passed as scope before the root exists.
        return ParseObject(doc, -1, 0);
    }

    // Reads every value authored in this file against the finished tree.
    bool CheckValues() {
        // Runs after the whole tree is built, because a reference may name an object that comes
        // later in the file.
        for (std::size_t n = 0; n < impl_.nodes.size(); ++n) {
            for (ComponentDesc& c : impl_.nodes[n].components) {
                for (FieldValue& v : c.values) {
                    // Values copied from a nested template were checked when that template loaded,
                    // and CopyTemplate has shifted their references. Only values written in this
                    // file, including overrides, are left to check.
                    if (v.checked) continue;
                    if (!CheckValue(v, static_cast<int>(n))) return false;
                }
            }
        }
        return true;
    }

    // The first error: of a checked value, else of the parse.
    const std::string& error() const { return failedWith_.empty() ? ctx_.error() : failedWith_; }

private:
    bool CheckValue(FieldValue& v, int node) {
        // DescResolver::Find appends to this list, so it has to start empty.
        v.refs.clear();
        DescResolver resolver(impl_, v, node);
        ReadContext ctx(impl_.file, &resolver, ctx_.options(), &loader_);
        // The parse has moved on since the value was met. The path saved by SetValue makes an
        // error point at the right place in the file.
        ctx.SetPath(v.path);
        // The value read is thrown away. What counts is whether it reads at all and which
        // references the resolver records on the way.
        const ScratchValue scratch(*v.field->codec);
        if (!v.field->codec->Read(ReadNode(*v.value), scratch.get(), ctx)) {
            failedWith_ = ctx.error();
            return false;
        }
        v.checked = true;
        return true;
    }

private:
    int NewNode(int parent) {
        // Growing the vector can move the nodes, so a NodeDesc reference held across this call
        // would dangle. The parser passes indices around for that reason.
        impl_.nodes.emplace_back();
        const int index = static_cast<int>(impl_.nodes.size()) - 1;
        impl_.nodes.back().parent = parent;
        if (parent >= 0) impl_.nodes[static_cast<std::size_t>(parent)].children.push_back(index);
        return index;
    }

    bool ParseObject(const Json& j, int parent, int scope) {
        if (!j.is_object()) return ctx_.Fail("expected an object, got " + JsonKind(j));
        // Keys are checked before a node is created. Scope is the index of the node from which
        // reference paths written in this object are resolved. It is handed down unchanged to
        // children.
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (!IsOneOf(it.key(), kObjectKeys)) {
                PathScope s(ctx_, it.key());
                return ctx_.Fail("unknown member " + Quoted(it.key()) + " of an object");
            }
        }
        int node = -1;
        const auto prefab = j.find("prefab");
        if (prefab != j.end()) {
            PathScope s(ctx_, "prefab");
            if (!prefab->is_string()) return ctx_.Fail("expected a template path, got " + JsonKind(*prefab));
            if (!CopyTemplate(prefab->get<std::string>(), parent, node)) return false;
        } else {
            if (j.contains("overrides")) {
                PathScope s(ctx_, "overrides");
                return ctx_.Fail("overrides belong to a template instance (\"prefab\")");
            }
            node = NewNode(parent);
        }
        // The order decides who wins. For an instance, its own properties replace the copied ones,
        // then the overrides apply, so a "position" in the "." entry beats a "position" written
        // beside "prefab". Additions come last, out of reach of these overrides.
        if (!ParseProperties(j, node)) return false;
        if (const auto o = j.find("overrides"); o != j.end()) {
            PathScope s(ctx_, "overrides");
            // The scope is that of the surrounding file, not the instance, so a reference written
            // in an override is resolved like any other in this file.
            if (!ApplyOverrides(*o, node, scope)) return false;
        }
        return AddComponentsAndChildren(j, node, scope);
    }

    // The "components" and "children" members of J, added to NODE after what it already has.
    bool AddComponentsAndChildren(const Json& j, int node, int scope) {
        if (const auto comps = j.find("components"); comps != j.end()) {
            PathScope s(ctx_, "components");
            if (!comps->is_array()) return ctx_.Fail("expected array of components, got " + JsonKind(*comps));
            for (std::size_t i = 0; i < comps->size(); ++i) {
                PathScope si(ctx_, i);
                if (!ParseComponent((*comps)[i], node, scope)) return false;
            }
        }
        if (const auto kids = j.find("children"); kids != j.end()) {
            PathScope s(ctx_, "children");
            if (!kids->is_array()) return ctx_.Fail("expected array of objects, got " + JsonKind(*kids));
            for (std::size_t i = 0; i < kids->size(); ++i) {
                PathScope si(ctx_, i);
                if (!ParseObject((*kids)[i], node, scope)) return false;
            }
        }
        return true;
    }

    // The object properties present in J (name, tag, layer, active, placement) onto NODE.
    bool ParseProperties(const Json& j, int node) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (!IsOneOf(it.key(), kPropertyKeys)) continue;
            PathScope s(ctx_, it.key());
            // The node is looked up again for each property, and ParseProperty adds no nodes, so
            // the reference holds for the length of the call.
            if (!ParseProperty(it.key(), *it, impl_.nodes[static_cast<std::size_t>(node)])) return false;
        }
        return true;
    }

    bool ParseProperty(const std::string& key, const Json& v, NodeDesc& n) {
        if (key == "name") {
            if (!v.is_string()) return ctx_.Fail("expected string, got " + JsonKind(v));
            n.name = v.get<std::string>();
        } else if (key == "tag") {
            if (!v.is_string()) return ctx_.Fail("expected string, got " + JsonKind(v));
            if (!Layers::IsTag(v.get<std::string>())) return ctx_.Fail("unknown tag " + Quoted(v.get<std::string>()));
            n.tag = v.get<std::string>();
        } else if (key == "layer") {
            if (v.is_string()) {
                // A name without a layer comes back negative and becomes an error.
                n.layer = Layers::NameToLayer(v.get<std::string>());
                if (n.layer < 0) return ctx_.Fail("unknown layer " + Quoted(v.get<std::string>()));
            } else if (v.is_number_integer()) {
                int l = -1;
                // JsonToInteger fails for numbers that do not fit an int. Of those that do, 31 is
                // accepted and 32 is not.
                if (!JsonToInteger(v, l) || l < 0 || l > 31) return ctx_.Fail("layer " + v.dump() + " is outside 0..31");
                n.layer = l;
            } else {
                return ctx_.Fail("expected a layer number or name, got " + JsonKind(v));
            }
        } else if (key == "active") {
            return CodecFor<bool>().Read(ReadNode(v), &n.active, ctx_);
        } else if (key == "position") {
            return CodecFor<Vector3>().Read(ReadNode(v), &n.position, ctx_);
        } else if (key == "rotation") {
            return CodecFor<Quaternion>().Read(ReadNode(v), &n.rotation, ctx_);
        } else if (key == "scale") {
            // A single number scales all axes alike: 2 becomes (2, 2, 2). Anything else must read
            // as a vector.
            if (v.is_number()) {
                float s = 0;
                if (!JsonToFloat(v, s)) return ctx_.Fail("scale " + v.dump() + " is out of range");
                n.scale = Vector3(s, s, s);
                return true;
            }
            return CodecFor<Vector3>().Read(ReadNode(v), &n.scale, ctx_);
        }
        return true;
    }

    bool ParseComponent(const Json& j, int node, int scope) {
        if (!j.is_object()) return ctx_.Fail("expected a component object, got " + JsonKind(j));
        const auto typeIt = j.find("type");
        if (typeIt == j.end() || !typeIt->is_string()) return ctx_.Fail("a component needs a \"type\" name");
        const std::string typeName = typeIt->get<std::string>();
        const TypeInfo* type = Registry::Instance().Find(typeName);
        ComponentDesc desc;
        desc.typeName = typeName;
        // When the options tolerate unregistered types, the component is kept by name with a null
        // type. Otherwise parsing ends here.
        if (!type) {
            PathScope s(ctx_, "type");
            if (!ctx_.options().allowUnregisteredTypes) return ctx_.Fail("unknown type " + Quoted(typeName));
        } else if (typeName == "Transform") {
            PathScope s(ctx_, "type");
            return ctx_.Fail("every object has its Transform: use position, rotation and scale");
        } else if (type->kind() != TypeKind::Component || !type->creatable()) {
            PathScope s(ctx_, "type");
            return ctx_.Fail(Quoted(typeName) + " is not a component type that can be added");
        }
        desc.type = type;
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "type") continue;
            PathScope s(ctx_, it.key());
            // Belongs to the component itself, not to its fields, so it is handled before the
            // field lookup and is read even for an unregistered type.
            if (it.key() == "enabled") {
                if (!CodecFor<bool>().Read(ReadNode(*it), &desc.enabled, ctx_)) return false;
                continue;
            }
            if (!type) continue;  // unregistered type tolerated: its fields cannot be checked
            if (!SetValue(desc, it.key(), *it, scope)) return false;
        }
        impl_.nodes[static_cast<std::size_t>(node)].components.push_back(std::move(desc));
        return true;
    }

    // Adds or replaces the value of field KEY of DESC (the path is the context's current one).
    bool SetValue(ComponentDesc& desc, const std::string& key, const Json& value, int scope) {
        // Needs a non-null desc.type. Both callers skip the fields of unregistered types first.
        const FieldInfo* field = desc.type->FindField(key);
        if (!field) return ctx_.Fail("unknown field " + Quoted(key) + " of " + desc.type->name());
        FieldValue v;
        v.field = field;
        // Points into the parsed document instead of copying it, so the document must live as long
        // as the node that holds this value.
        v.value = &value;
        v.path = ctx_.Path();
        v.scope = scope;
        // A field has at most one entry. If a template sets speed to 3 and an override sets it to
        // 5, the entry is replaced where it stands, and the 3 is gone along with its references
        // and scope.
        auto same = std::find_if(desc.values.begin(), desc.values.end(),
                                 [&](const FieldValue& e) { return e.field->name == field->name; });
        if (same != desc.values.end()) *same = std::move(v);
        else desc.values.push_back(std::move(v));
        return true;
    }

    // Copies the nodes of template PATH under PARENT; OUT is the copy's root.
    bool CopyTemplate(const std::string& path, int parent, int& out) {
        std::string error;
        // May parse another file, with a FileParser and node list of its own. The loader keeps the
        // result, so the template is copied from and not taken over.
        const Template* t = loader_.Load(path, error);
        if (!t) return ctx_.Fail("template " + Quoted(path) + " does not load: " + error);
        const Template::Impl& src = t->impl();
        // Index at which the copied root will land. With 4 nodes present, a template's nodes 0, 1
        // and 2 become 4, 5 and 6, so a parent of 1 turns into 5 and a child of 2 into 6.
        const int offset = static_cast<int>(impl_.nodes.size());
        for (const NodeDesc& n : src.nodes) {
            NodeDesc copy = n;
            // Only the template's root has no parent, and it is attached to the new one.
            copy.parent = n.parent < 0 ? parent : n.parent + offset;
            for (int& c : copy.children) c += offset;
            for (ComponentDesc& c : copy.components) {
                for (FieldValue& v : c.values) {
                    // Scopes and resolved references are node indices too. Without the shift they
                    // would point at unrelated nodes of the receiving file.
                    v.scope += offset;
                    for (auto& r : v.refs) r.second += offset;
                }
            }
            impl_.nodes.push_back(std::move(copy));
        }
        // Links inside the copy came with it. Only the link from the new parent down to the copied
        // root has to be added.
        if (parent >= 0) impl_.nodes[static_cast<std::size_t>(parent)].children.push_back(offset);
        // The copied values still point into the template's documents, so this file shares
        // ownership of them.
        impl_.docs.insert(impl_.docs.end(), src.docs.begin(), src.docs.end());
        out = offset;
        return true;
    }

    bool ApplyOverrides(const Json& overrides, int instanceRoot, int scope) {
        if (!overrides.is_object()) return ctx_.Fail("expected an object of paths, got " + JsonKind(overrides));
        for (auto it = overrides.begin(); it != overrides.end(); ++it) {
            PathScope s(ctx_, it.key());
            // Override paths start at the instance's root, while the values keep the outer scope
            // for their references. The lookup sees the tree as earlier entries left it, so a
            // "name" override changes which path finds that object afterwards.
            const int node = FindNode(impl_, instanceRoot, it.key());
            if (node < 0) return ctx_.Fail("override path " + Quoted(it.key()) + " names no object of the instance");
            if (!it->is_object()) return ctx_.Fail("expected an object of overrides, got " + JsonKind(*it));
            for (auto e = it->begin(); e != it->end(); ++e) {
                if (IsOneOf(e.key(), kAddedKeys)) continue;
                PathScope se(ctx_, e.key());
                // Property names are tried first. A key that is neither a property nor an addition
                // is taken as the type name of a component.
                if (IsOneOf(e.key(), kPropertyKeys)) {
                    if (!ParseProperty(e.key(), *e, impl_.nodes[static_cast<std::size_t>(node)])) return false;
                    continue;
                }
                if (!OverrideComponent(node, e.key(), *e, scope)) return false;
            }
            // Additions come after the entry's overrides, as on an instance's root, so an override
            // never lands on a component this same entry adds.
            if (!AddComponentsAndChildren(*it, node, scope)) return false;
        }
        return true;
    }

    bool OverrideComponent(int node, const std::string& typeName, const Json& fields, int scope) {
        auto& comps = impl_.nodes[static_cast<std::size_t>(node)].components;
        // The first component with this type name is used, so with two of the same type the second
        // cannot be reached. The match is by name because an unregistered type has no TypeInfo to
        // compare.
        auto c = std::find_if(comps.begin(), comps.end(), [&](const ComponentDesc& d) { return d.typeName == typeName; });
        if (c == comps.end()) {
            // Both cases fail. This only picks the message, telling an unknown type name from a
            // known type that the object lacks.
            if (!Registry::Instance().Find(typeName) && !ctx_.options().allowUnregisteredTypes)
                return ctx_.Fail("unknown type " + Quoted(typeName));
            return ctx_.Fail("the object has no " + typeName + " component to override");
        }
        if (!fields.is_object()) return ctx_.Fail("expected an object of field values, got " + JsonKind(fields));
        for (auto f = fields.begin(); f != fields.end(); ++f) {
            PathScope s(ctx_, f.key());
            if (f.key() == "enabled") {
                if (!CodecFor<bool>().Read(ReadNode(*f), &c->enabled, ctx_)) return false;
                continue;
            }
            // Without a TypeInfo the fields cannot be looked up, so they are skipped as in
            // ParseComponent.
            if (!c->type) continue;
            if (!SetValue(*c, f.key(), *f, scope)) return false;
        }
        return true;
    }

    Template::Impl& impl_;
    TemplateLoader& loader_;
    ReadContext ctx_;
    std::string failedWith_;
};

}  // namespace

int FindNode(const Template::Impl& impl, int scope, std::string_view path) {
    int node = scope;
    // An empty path and "." both mean the scope itself. Inside a longer path "." has no special
    // meaning and is compared as a name.
    if (path.empty() || path == ".") return node;
    std::size_t start = 0;
    // For "a/b" the first round takes "a" with end 1 and start becomes 2. The second takes "b"
    // with end 3, the path's size, and stops. A trailing slash gives an empty last segment, which
    // only a child with an empty name matches.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view segment = path.substr(start, end - start);
        int next = -1;
        // Among siblings with the same name the first one is found.
        for (int child : impl.nodes[static_cast<std::size_t>(node)].children) {
            if (impl.nodes[static_cast<std::size_t>(child)].name == segment) {
                next = child;
                break;
            }
        }
        if (next < 0) return -1;
        node = next;
        start = end + 1;
        if (end == path.size()) break;
    }
    return node;
}

TemplateLoader& TemplateLoader::Global() {
    DataStore& store = DataStore::Get();
    // Created on first use, and again whenever the store no longer holds a loader.
    if (!store.templates) store.templates = std::make_unique<TemplateLoader>(ReadOptions{});
    return *store.templates;
}

const Template* TemplateLoader::Load(std::string_view pathView, std::string& error) {
    const std::string path(pathView);
    if (auto it = templates_.find(path); it != templates_.end()) return it->second.get();
    // Failures are remembered as well: asking again returns the same message without reading the
    // file.
    if (auto it = failed_.find(path); it != failed_.end()) {
        error = it->second;
        return nullptr;
    }
    // loading_ lists the templates now being parsed, outermost first. If a contains b and b
    // contains a, the inner request for a finds it here and fails, which then fails b and a in
    // turn. Without the test the recursion would not end.
    if (std::find(loading_.begin(), loading_.end(), path) != loading_.end()) {
        error = "template " + Quoted(path) + " contains an instance of itself";
        return nullptr;
    }
    loading_.push_back(path);
    std::unique_ptr<Template> t = Parse(path, false, error);
    // Must undo the push on failure too, or a later request would take the path for one still
    // being parsed.
    loading_.pop_back();
    if (!t) {
        failed_[path] = error;
        return nullptr;
    }
    const Template* raw = t.get();
    templates_[path] = std::move(t);
    return raw;
}

bool TemplateLoader::Check(std::string_view path, std::string& error) {
    // A template that is still being parsed counts as present. Load would report it as containing
    // itself, although this is only a question of whether it exists.
    if (std::find(loading_.begin(), loading_.end(), path) != loading_.end()) return true;
    return Load(path, error) != nullptr;
}

const Template* TemplateLoader::LoadScene(std::string_view nameView, std::string& error) {
    const std::string name(nameView);
    // Unlike templates, a scene that fails is not remembered, so the next call parses it again.
    // Nested instances go through Load, so a scene cannot come up inside itself and needs no cycle
    // test.
    if (auto it = scenes_.find(name); it != scenes_.end()) return it->second.get();
    std::unique_ptr<Template> t = Parse(name, true, error);
    if (!t) return nullptr;
    const Template* raw = t.get();
    scenes_[name] = std::move(t);
    return raw;
}

std::unique_ptr<Template> TemplateLoader::Parse(const std::string& path, bool scene, std::string& error) {
    const std::string relative = (scene ? "scenes/" : "") + path + ".json";
    auto impl = std::make_unique<Template::Impl>();
    impl->path = path;
    impl->file = Content::PathOf(relative);
    impl->scene = scene;

    std::string text;
    if (!Content::ReadText(relative, text, &error)) {
        // ReadText has put its own reason into error, which is kept in brackets behind the file
        // and the kind of thing that was missing.
        error = impl->file + ": " + (scene ? "no such scene" : "no such template") + " (" + error + ")";
        return nullptr;
    }
    auto doc = std::make_shared<Json>();
    if (!ParseJsonText(text, impl->file, *doc, error)) return nullptr;
    // Stored before parsing because the values created from here on point into the document.
    impl->docs.push_back(doc);

    FileParser parser(*impl, *this, options_);
    const bool ok = GuardJsonWalk(impl->file, error, [&] {
        // Values are checked only if the whole tree was built. On failure the half-filled impl is
        // dropped with this function, so no partial template gets out.
        if (parser.ParseRoot(*doc) && parser.CheckValues()) return true;
        error = parser.error();
        return false;
    });
    if (!ok) return nullptr;
    return std::make_unique<Template>(std::move(impl));
}

// ---- Template ---------------------------------------------------------------------------------

Template::Template(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Template::~Template() = default;
const std::string& Template::path() const { return impl_->path; }
// There is at least one node, since a failed parse yields no Template. For a scene the front node
// is the added container, so this returns the scene's path.
const std::string& Template::name() const { return impl_->nodes.front().name; }
Vector3 Template::position() const { return impl_->nodes.front().position; }
Quaternion Template::rotation() const { return impl_->nodes.front().rotation; }
Vector3 Template::scale() const { return impl_->nodes.front().scale; }
bool Template::active() const { return impl_->nodes.front().active; }
int Template::objectCount() const {
    // The added container of a scene is not an object: two top-level objects without children make
    // three nodes and a count of 2.
    return static_cast<int>(impl_->nodes.size()) - (impl_->scene ? 1 : 0);
}

}  // namespace engine
