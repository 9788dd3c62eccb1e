// JsonUtility: registered records and components to and from JSON text.

#include "engine/data/JsonUtility.h"

#include "data/Context.h"
#include "data/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Converts registered records and components to and from JSON text through the type registry,
// which supplies the fields and their codecs. Writing builds one JSON object from the fields;
// reading goes through Parse, which insists on an object at the top, and then runs with lenient
// options. Component references are resolved from the root of the component's tree, while records
// are handled with no tree at all. An unregistered type gives a logged error and "{}" on writing;
// a failed read returns false and fills the error string if one was passed.
const char* kSource = "JSON";

// ERROR may be null. Valid JSON such as [1, 2] or 3 is refused as well, since the callers go
// through the document by member name.
bool Parse(std::string_view text, Json& doc, std::string* error) {
    std::string message;
    if (!ParseJsonText(text, kSource, doc, message)) {
        if (error) *error = std::move(message);
        return false;
    }
    if (!doc.is_object()) {
        if (error) *error = std::string(kSource) + ": /: expected an object, got " + JsonKind(doc);
        return false;
    }
    return true;
}

ReadOptions Lenient() {
    ReadOptions o;
    o.unknownFieldsAreErrors = false;
    return o;
}

// References in a component's JSON are paths from its tree's root.
class TreeResolver final : public Resolver {
public:
    TreeResolver(GameObject& root, GameObject& current) : root_(root), current_(current) {}
    // Looks PATH up from the tree's root, not from the current object. The JSON node is not
    // needed, because the live tree is searched directly.
    bool Find(const Json&, std::string_view path, ObjectHandle& out, std::string& error) override {
        out.live = FindByPath(root_, path);
        if (!out.live) error = "reference '" + std::string(path) + "' names no object";
        return out.live != nullptr;
    }
    ObjectHandle Current() override { return ObjectHandle{-1, &current_}; }
    std::vector<const TypeInfo*> ComponentTypes(const ObjectHandle& h) override {
        std::vector<const TypeInfo*> out;
        for (const auto& c : h.live->components()) out.push_back(Registry::Instance().TypeOf(*c));
        return out;
    }
    bool live() const override { return true; }

private:
    GameObject& root_;
    GameObject& current_;
};

GameObject& TreeRoot(const Component& c) { return c.transform().root().gameObject(); }

}  // namespace

// RECORD is untyped, so it must really point to an object of TYPE; a registered type that is not a
// record is refused by the kind check.
std::string JsonUtility::RecordToJson(const void* record, std::type_index type, bool pretty) {
    const TypeInfo* info = Registry::Instance().Find(type);
    if (!info || info->kind() != TypeKind::Record) {
        log::Error("JsonUtility: " + DemangleIndex(type) + " is not a registered record type");
        return "{}";
    }
    Json out = Json::object();
    WriteContext ctx(nullptr);
    WriteRecordFields(*info, record, out, ctx);
    return out.dump(pretty ? 2 : -1);
}

bool JsonUtility::RecordFromJson(std::string_view text, void* record, std::type_index type, std::string* error) {
    const TypeInfo* info = Registry::Instance().Find(type);
    if (!info || info->kind() != TypeKind::Record) {
        if (error) *error = "JsonUtility: " + DemangleIndex(type) + " is not a registered record type";
        return false;
    }
    Json doc;
    if (!Parse(text, doc, error)) return false;
    ReadContext ctx(kSource, nullptr, Lenient(), nullptr);
    try {
        // Reads directly into RECORD, without the scratch stage that FromJsonOverwrite has.
        if (ReadRecordFields(*info, record, doc, ctx)) return true;
        if (error) *error = ctx.error();
    } catch (const std::exception& e) {
        if (error) *error = std::string(kSource) + ": " + e.what();
    }
    return false;
}

std::string JsonUtility::ToJson(const Component& component, bool pretty) {
    const TypeInfo* info = Registry::Instance().TypeOf(component);
    if (!info) {
        log::Error("JsonUtility: " + component.TypeName() + " is not a registered component type");
        return "{}";
    }
    Json out = Json::object();
    WriteContext ctx(&TreeRoot(component));
    const void* self = info->Self(component);
    for (const FieldInfo& f : info->fields()) {
        Json v;
        WriteField(f, self, v, ctx);
        out[f.name] = std::move(v);
    }
    // Members come out sorted by name, the order in which nlohmann::json keeps them, not in the
    // order of fields(). An indent of -1 puts the text on one line.
    return out.dump(pretty ? 2 : -1);
}

bool JsonUtility::FromJsonOverwrite(std::string_view text, Component& component, std::string* error) {
    const TypeInfo* info = Registry::Instance().TypeOf(component);
    if (!info) {
        if (error) *error = "JsonUtility: " + component.TypeName() + " is not a registered component type";
        return false;
    }
    Json doc;
    if (!Parse(text, doc, error)) return false;
    TreeResolver resolver(TreeRoot(component), component.gameObject());
    ReadContext ctx(kSource, &resolver, Lenient(), nullptr);
    // Every value is read into a scratch value first, so a failure leaves the component as it was.
    struct Pending {
        const FieldInfo* field;
        ScratchValue value;
    };
    std::vector<Pending> pending;
    bool ok = true;
    std::string failure;
    try {
        // Fields not named in the text keep their values, and unknown names are passed over. The
        // loop runs in sorted key order, which is also the order in which values are applied
        // below.
        for (auto it = doc.begin(); it != doc.end() && ok; ++it) {
            const FieldInfo* f = info->FindField(it.key());
            if (!f) continue;
            PathScope s(ctx, it.key());
            pending.push_back({f, ScratchValue(*f->codec)});
            ok = f->codec->Read(ReadNode(*it), pending.back().value.get(), ctx);
        }
        if (!ok) failure = ctx.error();
        void* self = info->Self(component);
        // Nothing is being cloned here, so the map that Copy asks for stays empty.
        CloneContext none;
        for (const Pending& p : pending) {
            if (!ok) break;
            // A field with an address is copied in place; one without is handed to its setter, so
            // the component's own code runs.
            if (p.field->address) p.field->codec->Copy(p.value.get(), p.field->address(self), none);
            else p.field->set(self, p.value.get());
        }
    } catch (const std::exception& e) {
        ok = false;
        failure = std::string(kSource) + ": " + e.what();
    }
    if (!ok && error) *error = failure;
    return ok;
}

}  // namespace engine
