#pragma once
// Private: the checked form of template and scene files, and the loader that makes it.
//
// A file is parsed into a flat list of object nodes (parents before children). Nested template
// instances are copied in, node for node, with their overrides applied, so instantiating never
// looks at another file. Every value is kept as its JSON and checked once, at load, by reading it
// with the field's codec against the node tree: references are resolved to node indices then, and
// instantiation later reads the same JSON again against the live objects built from those nodes.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/Context.h"
#include "engine/data/Template.h"

namespace engine {

struct FieldValue {
    const FieldInfo* field = nullptr;
    const Json* value = nullptr;
    std::string path;  // JSON path of the value inside its file
    int scope = 0;     // node whose subtree the value's reference paths start from
    bool checked = false;
    // Reference nodes inside the value and the node each resolves to (filled by the check).
    std::vector<std::pair<const Json*, int>> refs;
};

struct ComponentDesc {
    const TypeInfo* type = nullptr;  // nullptr: a type this program does not register (check only)
    std::string typeName;
    bool enabled = true;
    std::vector<FieldValue> values;
};

struct NodeDesc {
    std::string name = "GameObject";
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vector3 position{};
    Quaternion rotation = Quaternion::identity;
    Vector3 scale{1.0f, 1.0f, 1.0f};
    int parent = -1;
    std::vector<int> children;
    std::vector<ComponentDesc> components;
};

struct Template::Impl {
    std::string path;  // resource path, or the scene's name
    std::string file;  // file path for messages
    bool scene = false;  // node 0 is then a virtual root whose children are the scene's roots
    std::vector<NodeDesc> nodes;
    std::vector<std::shared_ptr<const Json>> docs;  // keeps every FieldValue::value alive
};

class TemplateLoader {
public:
    explicit TemplateLoader(ReadOptions options) : options_(options) {}

    // The loader behind Resources (strict, process-wide until Content::SetRoot).
    static TemplateLoader& Global();

    // Cached; nullptr with ERROR set on failure (failures are remembered too).
    const Template* Load(std::string_view path, std::string& error);
    // For TemplateRef values: true when PATH loads or is being loaded right now (a template may
    // name itself, e.g. an effect that spawns more of itself).
    bool Check(std::string_view path, std::string& error);
    // Scenes are cached like templates, under their names.
    const Template* LoadScene(std::string_view name, std::string& error);

    const ReadOptions& options() const { return options_; }

private:
    std::unique_ptr<Template> Parse(const std::string& path, bool scene, std::string& error);

    ReadOptions options_;
    std::unordered_map<std::string, std::unique_ptr<Template>> templates_;
    std::unordered_map<std::string, std::unique_ptr<Template>> scenes_;
    std::unordered_map<std::string, std::string> failed_;
    std::vector<std::string> loading_;
};

// Resolves "a/b/c" below node SCOPE of IMPL ("" and "." are SCOPE itself); -1 when absent.
int FindNode(const Template::Impl& impl, int scope, std::string_view path);

// A default component of T, never attached, for type tests while checking content (cached).
const Component* SampleOf(const TypeInfo& type);
// True when the record file at PATH names a type this program has not registered.
bool AssetTypeUnregistered(std::string_view path);

}  // namespace engine
