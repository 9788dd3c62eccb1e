// Named assets: record files under content/records, and assets made by registered loaders.

#include "engine/data/Assets.h"

#include <algorithm>
#include <filesystem>

#include "data/Context.h"
#include "data/JsonText.h"
#include "data/Store.h"
#include "engine/core/Log.h"
#include "engine/data/Content.h"

namespace engine {

namespace {

// Turns an asset path into a pointer to an object of a requested type. A type with a registered
// loader goes through that loader; any other is built from the JSON record at the path and then
// upcast. Both routes keep their results in the AssetCache of the DataStore, so a repeated load
// gives the same pointer, and both fill pathOf, which leads from the pointer back to the path.
// Failed records are remembered as well, while a loader that fails is asked again next time.
std::string RecordFile(std::string_view path) { return "records/" + std::string(path) + ".json"; }

}  // namespace

// Returns a pointer to the cached entry, or nullptr with ERROR filled. A path that failed before
// gets its stored message without another look at the file, so an edited file has no effect while
// its entry in cache.failed remains.
const AssetEntry* LoadRecord(const std::string& path, std::string& error) {
    DataStore& store = DataStore::Get();
    AssetCache& cache = *store.assets;
    if (auto it = cache.records.find(path); it != cache.records.end()) return &it->second;
    if (auto it = cache.failed.find(path); it != cache.failed.end()) {
        error = it->second;
        return nullptr;
    }
    const std::string file = Content::PathOf(RecordFile(path));
    // The failing returns below go through here, which keeps the caller's message and the one in
    // cache.failed the same.
    auto fail = [&](std::string message) -> const AssetEntry* {
        error = std::move(message);
        cache.failed[path] = error;
        return nullptr;
    };

    std::string text, readError;
    if (!Content::ReadText(RecordFile(path), text, &readError)) return fail(file + ": no such asset (" + readError + ")");
    Json doc;
    if (std::string parseError; !ParseJsonText(text, file, doc, parseError)) return fail(std::move(parseError));
    // There is no resolver in this context, so a non-null object reference or binding among the
    // fields is refused.
    ReadContext ctx(file, nullptr, ReadOptions{}, nullptr);
    if (!doc.is_object()) return fail(file + ": /: a record file is an object {\"type\", \"fields\"}");
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() != "type" && it.key() != "fields") {
            PathScope s(ctx, it.key());
            ctx.Fail("unknown member '" + it.key() + "' of a record file");
            return fail(ctx.error());
        }
    }
    const auto typeIt = doc.find("type");
    if (typeIt == doc.end() || !typeIt->is_string()) {
        ctx.Fail("a record file needs a \"type\" name");
        return fail(ctx.error());
    }
    const TypeInfo* type = Registry::Instance().Find(typeIt->get<std::string>());
    if (!type || type->kind() != TypeKind::Record) {
        PathScope s(ctx, "type");
        ctx.Fail(type ? "'" + type->name() + "' is not a record type" : "unknown type '" + typeIt->get<std::string>() + "'");
        return fail(ctx.error());
    }
    const auto fields = doc.find("fields");
    if (fields != doc.end() && !fields->is_object()) {
        PathScope s(ctx, "fields");
        ctx.Fail("expected an object of field values, got " + JsonKind(*fields));
        return fail(ctx.error());
    }

    // The entry exists before its fields are read, so records that name each other resolve.
    AssetEntry entry;
    entry.type = type;
    entry.object = type->NewRecord();
    entry.owner = std::shared_ptr<void>(entry.object, [type](void* p) { type->DeleteRecord(p); });
    // The function returns the address of this map element, and nested loads may insert more
    // records before it does, so the map has to keep element addresses stable.
    AssetEntry& stored = cache.records[path] = entry;
    cache.pathOf[entry.object] = path;
    if (fields != doc.end()) {
        PathScope s(ctx, "fields");
        bool read = false;
        try {
            read = ReadRecordFields(*type, entry.object, *fields, ctx);
        } catch (const std::exception& e) {
            // A property setter of the record refused its value.
            ctx.Fail(e.what());
        }
        if (!read) {
            // Others may already hold the pointer: keep the memory, forget the entry.
            store.graveyard.push_back(entry.owner);
            cache.pathOf.erase(entry.object);
            cache.records.erase(path);
            return fail(ctx.error());
        }
    }
    return &stored;
}

namespace {

// The key pairs type and path, so one path can hold separate objects for two types. Unlike a
// record, the result becomes visible in the cache only once the loader has finished.
void* FromLoader(const std::string& path, std::type_index as, const Assets::ErasedLoader& loader, std::string& error) {
    AssetCache& cache = *DataStore::Get().assets;
    const auto key = std::make_pair(as, path);
    if (auto it = cache.loaded.find(key); it != cache.loaded.end()) return it->second.object;
    std::string message;
    std::shared_ptr<void> made = loader(path, message);
    if (!made) {
        error = "asset '" + path + "' of type " + DemangleIndex(as) + " does not load" +
                (message.empty() ? std::string() : ": " + message);
        return nullptr;
    }
    AssetEntry& e = cache.loaded[key];
    // The raw pointer has to be taken before the move on the next line empties MADE.
    e.object = made.get();
    e.owner = std::move(made);
    cache.pathOf[e.object] = path;
    return e.object;
}

}  // namespace

void* Assets::LoadErased(std::string_view pathView, std::type_index as, bool logErrors, std::string* errorOut) {
    const std::string path(pathView);
    std::string error;
    void* result = nullptr;
    const auto& loaders = DataStore::Get().loaders;
    try {
        // A type with a loader does not fall back to a record file, even when its loader fails.
        if (auto l = loaders.find(as); l != loaders.end()) {
            result = FromLoader(path, as, l->second, error);
        } else if (const AssetEntry* e = LoadRecord(path, error)) {
            // A mismatch of type is an error of this request only: the record stays cached and can
            // still be loaded as its own type.
            result = e->type->Upcast(e->object, as);
            if (!result) {
                const TypeInfo* wanted = Registry::Instance().Find(as);
                error = Content::PathOf(RecordFile(path)) + ": /type: asset '" + path + "' is a " + e->type->name() +
                        ", not a " + (wanted ? wanted->name() : DemangleIndex(as));
            }
        }
    } catch (const std::exception& e) {
        // A loader or a record's constructor of game code threw.
        error = "asset '" + path + "': " + e.what();
        result = nullptr;
    }
    if (!result) {
        if (logErrors) log::Error(error);
        if (errorOut) *errorOut = error;
    }
    return result;
}

std::vector<std::string> Assets::List(std::string_view folder) { return Content::ListJson("records", folder); }

// Reads record files only and does not ask the loaders. A broken record is logged and left out; a
// sound one of another type is left out silently, so a folder may mix types.
std::vector<void*> Assets::LoadAllErased(std::string_view folder, std::type_index as) {
    std::vector<void*> out;
    for (const std::string& path : List(folder)) {
        std::string error;
        const AssetEntry* e = LoadRecord(path, error);
        if (!e) {
            log::Error(error);
            continue;
        }
        if (void* p = e->type->Upcast(e->object, as)) out.push_back(p);
    }
    return out;
}

std::string Assets::PathOf(const void* asset) {
    const AssetCache& cache = *DataStore::Get().assets;
    auto it = cache.pathOf.find(asset);
    return it == cache.pathOf.end() ? std::string() : it->second;
}

// Replaces an earlier loader of the same type, but objects that loader already made stay cached
// and are still returned.
void Assets::RegisterLoaderErased(std::type_index type, ErasedLoader loader) {
    DataStore::Get().loaders[type] = std::move(loader);
}

// True only for a readable, well-formed record whose type name the registry lacks.
// AssetCodecBase::Read uses it to let such an asset pass; the other problems give false, so that
// the real load reports them.
bool AssetTypeUnregistered(std::string_view path) {
    std::string text;
    if (!Content::ReadText(RecordFile(path), text, nullptr)) return false;
    Json doc;
    std::string ignored;  // the record's own load reports a broken file
    if (!ParseJsonText(text, path, doc, ignored)) return false;
    if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string()) return false;
    return Registry::Instance().Find(doc["type"].get<std::string>()) == nullptr;
}

}  // namespace engine
