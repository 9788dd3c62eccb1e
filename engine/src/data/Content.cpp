// The content folder, Resources, scenes and the whole-content check.

#include "engine/data/Content.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/Builder.h"
#include "data/JsonText.h"
#include "data/Store.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/Resources.h"

namespace engine {

namespace fs = std::filesystem;

DataStore& DataStore::Get() {
    // Never destroyed: pointers into the caches stay valid until the process ends, whatever order
    // other statics are torn down in.
    static DataStore* store = new DataStore();
    return *store;
}

// ---- Content ----------------------------------------------------------------------------------

const std::string& Content::Root() {
    DataStore& s = DataStore::Get();
    if (!s.rootSet) {
        if (const char* dir = std::getenv("HF_CONTENT_DIR"); dir && *dir) s.root = dir;
        else if (const char* src = std::getenv("HF_SOURCE_DIR"); src && *src) s.root = std::string(src) + "/content";
        else s.root = "./content";
        s.rootSet = true;
    }
    return s.root;
}

void Content::SetRoot(std::string root) {
    DataStore& s = DataStore::Get();
    s.root = std::move(root);
    s.rootSet = true;
    if (s.templates) s.retiredTemplates.push_back(std::move(s.templates));
    s.retiredAssets.push_back(std::move(s.assets));
    s.assets = std::make_unique<AssetCache>();
    s.layers = LayerTable{};
}

std::string Content::PathOf(std::string_view relative) { return Root() + "/" + std::string(relative); }

bool Content::ReadText(std::string_view relative, std::string& out, std::string* error) {
    const std::string path = PathOf(relative);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        if (error) *error = "file not found";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open the file";
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

const std::vector<std::string>& Content::DataFolders() { return DataStore::Get().dataFolders; }

void Content::AddDataFolder(std::string folder) {
    auto& folders = DataStore::Get().dataFolders;
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(std::move(folder));
}

std::vector<std::string> Content::ListJson(std::string_view base, std::string_view sub) {
    std::vector<std::string> out;
    const fs::path root = base.empty() ? fs::path(Root()) : fs::path(PathOf(base));
    const fs::path dir = sub.empty() ? root : root / std::string(sub);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        fs::path rel = fs::relative(it->path(), root, ec);
        rel.replace_extension();
        out.push_back(rel.generic_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// ---- Resources --------------------------------------------------------------------------------

const Template* Resources::LoadTemplate(std::string_view path) {
    std::string error;
    const Template* t = TemplateLoader::Global().Load(path, error);
    if (!t) log::Error(error);
    return t;
}

const Template* Resources::TryLoadTemplate(std::string_view path, std::string* error) {
    std::string e;
    const Template* t = TemplateLoader::Global().Load(path, e);
    if (!t && error) *error = e;
    return t;
}

bool Resources::Exists(std::string_view path) {
    std::error_code ec;
    return fs::is_regular_file(Content::PathOf(std::string(path) + ".json"), ec);
}

namespace {

bool InDataFolder(const std::string& relative) {
    const std::string top = relative.substr(0, relative.find('/'));
    if (top == relative) return false;  // a file at the top level is a template
    const auto& folders = Content::DataFolders();
    return std::find(folders.begin(), folders.end(), top) != folders.end();
}

}  // namespace

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> out;
    for (std::string& p : Content::ListJson({}, folder))
        if (!InDataFolder(p)) out.push_back(std::move(p));
    return out;
}

// ---- Template references ----------------------------------------------------------------------

const Template* TemplateRef::get() const {
    if (path.empty()) return nullptr;
    return Resources::LoadTemplate(path);
}

// ---- scenes -----------------------------------------------------------------------------------

bool LoadSceneInto(World& world, std::string_view sceneName) {
    std::string error;
    const Template* scene = TemplateLoader::Global().LoadScene(sceneName, error);
    if (!scene) {
        log::Error(error);
        return false;
    }
    return BuildScene(world, *scene);
}

void InstallSceneLoader(World& world) {
    world.SetSceneLoader([](World& w, std::string_view name) { return LoadSceneInto(w, name); });
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> out;
    for (std::string& p : Content::ListJson("scenes")) out.push_back(std::move(p));
    return out;
}

// ---- checking all content ---------------------------------------------------------------------

namespace {

bool CheckPlainJson(const std::string& relative, std::string& error) {
    std::string text;
    if (!Content::ReadText(relative + ".json", text, &error)) return false;
    Json doc;
    return ParseJsonText(text, Content::PathOf(relative + ".json"), doc, error);
}

bool CheckRecord(const std::string& path, const ContentCheckOptions& options, std::string& error) {
    if (options.allowUnregisteredTypes && AssetTypeUnregistered(path)) return CheckPlainJson("records/" + path, error);
    return LoadRecord(path, error) != nullptr;
}

}  // namespace

std::vector<std::string> CheckAllContent(const ContentCheckOptions& options) {
    std::vector<std::string> problems;
    ReadOptions read;
    read.allowUnregisteredTypes = options.allowUnregisteredTypes;
    TemplateLoader loader(read);
    for (const std::string& rel : Content::ListJson({})) {
        std::string error;
        bool ok = true;
        const std::string top = rel.substr(0, rel.find('/'));
        if (top == "scenes" && rel != top) {
            ok = loader.LoadScene(rel.substr(7), error) != nullptr;
        } else if (top == "records" && rel != top) {
            ok = CheckRecord(rel.substr(8), options, error);
        } else if (InDataFolder(rel)) {
            ok = CheckPlainJson(rel, error);
        } else {
            ok = loader.Load(rel, error) != nullptr;
        }
        if (!ok) problems.push_back(error);
    }
    return problems;
}

// ---- paths in live trees ----------------------------------------------------------------------

bool PathFromRoot(const GameObject& root, const GameObject& target, std::string& out) {
    std::vector<const GameObject*> chain;
    const Transform* t = &target.transform();
    while (t && &t->gameObject() != &root) {
        chain.push_back(&t->gameObject());
        t = t->parent();
    }
    if (!t) return false;
    out.clear();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += (*it)->name();
    }
    return true;
}

GameObject* FindByPath(GameObject& root, std::string_view path) {
    if (path.empty() || path == ".") return &root;
    Transform* t = root.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

}  // namespace engine
