#pragma once
// Private: the JSON node behind the codecs, and the contexts that carry error paths, reference
// resolution and clone maps through them.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/FieldCodec.h"
#include "engine/data/Registry.h"

namespace engine {

using Json = nlohmann::json;

// Codecs read from `in` and write to `out`; a node is a cheap view made on the stack per value.
struct JsonNode {
    const Json* in = nullptr;
    Json* out = nullptr;
};

inline JsonNode ReadNode(const Json& j) { return JsonNode{&j, nullptr}; }
inline JsonNode WriteNode(Json& j) { return JsonNode{nullptr, &j}; }

// Readable name of a type index.
std::string DemangleIndex(std::type_index type);

// "number", "string", ... for messages.
std::string JsonKind(const Json& j);

class TemplateLoader;

// A resolved object: a node of a template being checked, or a live game object.
struct ObjectHandle {
    int node = -1;
    GameObject* live = nullptr;
    bool valid() const { return node >= 0 || live != nullptr; }
};

// How references in the values being read turn into objects.
class Resolver {
public:
    virtual ~Resolver() = default;
    // PATH is relative to the current file's root; REFNODE identifies the JSON value (the same node
    // resolves the same way when a checked template is instantiated).
    virtual bool Find(const Json& refNode, std::string_view path, ObjectHandle& out, std::string& error) = 0;
    // The object whose component is being read (bindings without a target aim at it).
    virtual ObjectHandle Current() = 0;
    // Registered types of the components on H (Transform excluded).
    virtual std::vector<const TypeInfo*> ComponentTypes(const ObjectHandle& h) = 0;
    // True when live objects are produced (otherwise the content is only checked).
    virtual bool live() const = 0;
};

struct ReadOptions {
    bool unknownFieldsAreErrors = true;   // content: yes; JsonUtility: ignored
    bool allowUnregisteredTypes = false;  // content check of a partly linked program
};

class ReadContext {
public:
    ReadContext(std::string file, Resolver* resolver, ReadOptions options, TemplateLoader* loader)
        : file_(std::move(file)), resolver_(resolver), options_(options), loader_(loader) {}

    void Push(std::string_view key);
    void Push(std::size_t index);
    void Pop();
    // Replaces the whole JSON path (used when resuming a value recorded with its path).
    void SetPath(std::string path);
    const std::string& Path() const { return path_; }

    // Records "<file>: <path>: MESSAGE" (the first error wins) and returns false.
    bool Fail(std::string_view message);
    bool FailExpected(const FieldCodec& codec, const Json& got);
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    const std::string& file() const { return file_; }

    Resolver* resolver() const { return resolver_; }
    const ReadOptions& options() const { return options_; }
    // The loader that checks TemplateRef values (nullptr: the process-wide one).
    TemplateLoader* loader() const { return loader_; }

private:
    std::string file_;
    std::string path_;
    std::vector<std::size_t> marks_;
    std::string error_;
    Resolver* resolver_;
    ReadOptions options_;
    TemplateLoader* loader_;
};

class PathScope {
public:
    PathScope(ReadContext& ctx, std::string_view key) : ctx_(ctx) { ctx_.Push(key); }
    PathScope(ReadContext& ctx, std::size_t index) : ctx_(ctx) { ctx_.Push(index); }
    ~PathScope() { ctx_.Pop(); }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

private:
    ReadContext& ctx_;
};

class WriteContext {
public:
    // References are written as paths from ROOT (null when outside it, or when ROOT is null).
    explicit WriteContext(GameObject* root) : root_(root) {}
    GameObject* root() const { return root_; }

private:
    GameObject* root_;
};

class CloneContext {
public:
    void Reserve(std::size_t entries) { map_.reserve(entries); }
    void Map(const Object* original, Object* copy) { map_[original] = copy; }
    // The copy of ORIGINAL when it is inside the copied tree, else ORIGINAL itself.
    Object* Remap(Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? original : it->second;
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

// A default value of a codec's type, owned for one scope: freed on every path out of it, a
// throwing getter, setter or codec included.
class ScratchValue {
public:
    explicit ScratchValue(const FieldCodec& codec) : codec_(&codec), value_(codec.New()) {}
    ~ScratchValue() {
        if (value_) codec_->Delete(value_);
    }
    ScratchValue(ScratchValue&& other) noexcept : codec_(other.codec_), value_(std::exchange(other.value_, nullptr)) {}
    ScratchValue(const ScratchValue&) = delete;
    ScratchValue& operator=(const ScratchValue&) = delete;
    ScratchValue& operator=(ScratchValue&&) = delete;
    void* get() const { return value_; }

private:
    const FieldCodec* codec_;
    void* value_;
};

// Reading, writing and copying one registered field of OBJ (direct or property).
bool ReadField(const FieldInfo& f, void* obj, const Json& in, ReadContext& ctx);
void WriteField(const FieldInfo& f, const void* obj, Json& out, WriteContext& ctx);
void CopyField(const FieldInfo& f, const void* from, void* to, CloneContext& ctx);

// Reads the members of IN as fields of TYPE into OBJ (which points at TYPE). Unknown members are
// errors or skipped as the options say.
bool ReadRecordFields(const TypeInfo& type, void* obj, const Json& in, ReadContext& ctx);
void WriteRecordFields(const TypeInfo& type, const void* obj, Json& out, WriteContext& ctx);

// Path of TARGET from ROOT ("" for ROOT itself); false when TARGET is outside ROOT's tree.
bool PathFromRoot(const GameObject& root, const GameObject& target, std::string& out);
// Walks PATH ('/'-separated child names, "" or "." for ROOT) below ROOT.
GameObject* FindByPath(GameObject& root, std::string_view path);

}  // namespace engine
