#pragma once
// Private: the data module's process-wide state in one place — the content root, the template and
// asset caches, layer names and type samples. Content::SetRoot retires the caches instead of
// freeing them, so every pointer handed out stays valid for the life of the process.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "data/TemplateLoader.h"
#include "engine/data/Assets.h"

namespace engine {

struct AssetEntry {
    const TypeInfo* type = nullptr;  // record assets; nullptr for loader-made ones
    void* object = nullptr;
    std::shared_ptr<void> owner;
};

struct AssetCache {
    std::unordered_map<std::string, AssetEntry> records;                    // by path
    std::map<std::pair<std::type_index, std::string>, AssetEntry> loaded;   // by loader type and path
    std::unordered_map<const void*, std::string> pathOf;
    std::unordered_map<std::string, std::string> failed;                     // path -> message
};

struct LayerTable {
    bool loaded = false;
    std::array<std::string, 32> names;
    std::vector<std::string> tags;
    std::vector<std::pair<int, int>> ignoredCollisions;
};

class DataStore {
public:
    static DataStore& Get();

    std::string root;
    bool rootSet = false;

    std::unique_ptr<TemplateLoader> templates;
    std::unique_ptr<AssetCache> assets = std::make_unique<AssetCache>();
    std::unordered_map<std::type_index, Assets::ErasedLoader> loaders;
    LayerTable layers;
    std::unordered_map<std::type_index, std::unique_ptr<Component>> samples;
    std::vector<std::string> dataFolders{"scenes", "records", "settings", "strings"};

    // Caches set aside by Content::SetRoot; kept alive, never read again.
    std::vector<std::unique_ptr<TemplateLoader>> retiredTemplates;
    std::vector<std::unique_ptr<AssetCache>> retiredAssets;
    // Records whose load failed half-way; others may already point at them.
    std::vector<std::shared_ptr<void>> graveyard;

private:
    DataStore() = default;
};

// The record file at PATH (below records/, without ".json"), parsed and cached; nullptr with ERROR
// on failure.
const AssetEntry* LoadRecord(const std::string& path, std::string& error);

}  // namespace engine
