#pragma once
// Content: the folder of design-time data, and scenes.
//
// Layout below the root:
//   scenes/<Name>.json        a scene: {"objects": [object, ...]} (objects as in Template.h;
//                             reference paths start with a root object's name)
//   records/<path>.json       named asset records (Assets.h)
//   settings/*.json           settings files (layers.json: layer and tag names, Layers.h)
//   strings/                  string tables
//   anything else, *.json     templates by resource path (Template.h, Resources.h)

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

class Content {
public:
    // Default: $HF_CONTENT_DIR, else $HF_SOURCE_DIR/content, else ./content.
    static const std::string& Root();
    // Points content at another folder. Cached templates, assets and layer names are set aside:
    // later loads read the new folder, while pointers handed out before stay valid.
    static void SetRoot(std::string root);
    // Root() + "/" + RELATIVE.
    static std::string PathOf(std::string_view relative);
    // Reads content/RELATIVE whole; false with ERROR set when it cannot.
    static bool ReadText(std::string_view relative, std::string& out, std::string* error = nullptr);
    // The .json files below content/BASE/SUB, as paths relative to content/BASE without the
    // extension, sorted. Empty when the folder is missing.
    static std::vector<std::string> ListJson(std::string_view base, std::string_view sub = {});
    // Top-level folders that hold data other than templates ("scenes", "records", "settings",
    // "strings"); modules with their own file formats add theirs.
    static const std::vector<std::string>& DataFolders();
    static void AddDataFolder(std::string folder);
};

// Loads content/scenes/<NAME>.json into WORLD: every object is built and checked first, then the
// scene's roots become active together (Awake and OnEnable after the whole scene exists). Does not
// unload anything; on a load error nothing is created, an error is logged and false returned.
bool LoadSceneInto(World& world, std::string_view sceneName);
// Makes WORLD's LoadScene/LoadSceneNow use LoadSceneInto.
void InstallSceneLoader(World& world);
// Names of the scenes in content/scenes, sorted.
std::vector<std::string> SceneNames();

struct ContentCheckOptions {
    // Accept component and record types this program has not registered (their fields go
    // unchecked). For programs that link only part of the game; the full game checks strictly.
    bool allowUnregisteredTypes = false;
};
// Loads and checks every scene, template and record file below the root, without instantiating
// anything (templates and scenes go through a private loader; records land in the asset cache, as
// they would on first use). Files in the other data folders only have to be well-formed JSON.
// Returns one line per failing file (empty: all load).
std::vector<std::string> CheckAllContent(const ContentCheckOptions& options = {});

}  // namespace engine
