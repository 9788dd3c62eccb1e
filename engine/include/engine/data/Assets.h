#pragma once
// Named assets: design-time records (items, offers, leagues, ranks, ...) and, through registered
// loaders, other named things (sprites, clips, materials, fonts).
//
// A record asset is one file, content/records/<path>.json:
//   {"type": "Items.WeaponItem", "fields": {"id": "100", "gunDamage": 40, "zoomValue": 4}}
// "type" is a registered record type; "fields" holds its serialized fields (inherited ones
// included); missing fields keep the record's defaults. The asset's path is the file's path below
// records/ without ".json" ("Items/Sniper01"). Content names an asset as {"asset": "Items/Sniper01"}
// or as the bare path string.
//
// Assets are loaded once and live for the whole process (pointers never dangle). The game treats
// records as read-only except where its design says otherwise (LoadMutable, or an R* field).
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Assets {
public:
    // The asset at PATH as an R (its stored type may derive from R). nullptr, after an error log
    // naming the file and the JSON path, when it is missing, malformed or of an unrelated type.
    template<class R>
    static const R* Load(std::string_view path) {
        return static_cast<const R*>(LoadErased(path, typeid(R), true));
    }
    template<class R>
    static R* LoadMutable(std::string_view path) {
        return static_cast<R*>(LoadErased(path, typeid(R), true));
    }
    // Every record file below records/<FOLDER> (subfolders included), sorted by path, whose type is
    // R or derives from it; records of other types are skipped, broken files are logged and skipped.
    template<class R>
    static std::vector<const R*> LoadAll(std::string_view folder) {
        std::vector<const R*> out;
        for (void* p : LoadAllErased(folder, typeid(R))) out.push_back(static_cast<const R*>(p));
        return out;
    }

    // The path an asset was loaded from ("" when it is not a loaded asset).
    static std::string PathOf(const void* asset);

    // Makes assets of type R come from LOADER instead of records/: LOADER(path, error) returns the
    // asset or nullptr with ERROR set. Loaded once per path, kept for the process.
    template<class R>
    static void RegisterLoader(std::function<std::unique_ptr<R>(std::string_view path, std::string& error)> loader) {
        RegisterLoaderErased(typeid(R), [loader = std::move(loader)](std::string_view p, std::string& e)
                                            -> std::shared_ptr<void> { return std::shared_ptr<R>(loader(p, e)); });
    }

    // Erased forms used by the templates above and by field codecs. AS is the type asked for; the
    // result points at that type inside the stored object.
    static void* LoadErased(std::string_view path, std::type_index as, bool logErrors, std::string* error = nullptr);
    static std::vector<void*> LoadAllErased(std::string_view folder, std::type_index as);
    using ErasedLoader = std::function<std::shared_ptr<void>(std::string_view path, std::string& error)>;
    static void RegisterLoaderErased(std::type_index type, ErasedLoader loader);
    // Paths of every record file below records/<FOLDER>, sorted.
    static std::vector<std::string> List(std::string_view folder = "");
};

}  // namespace engine
