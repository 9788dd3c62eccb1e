#pragma once
// The levels the game plays, as its level manager lists them: the ordered ones, then the looped
// ones, read from the game scene's own content (the level manager's two lists), so that a level
// added to the content is played by the scenario tests without naming it there.
//
// The content is the source tree's (HF_SOURCE_DIR, or the program's built-in default when it is
// run without it, as when CTest lists its tests). Reading them means creating the game scene's gameplay section in a throwaway world once (the
// lists are fields of the level manager in that section); the singletons it made are cleared
// again before the first test runs. Header-only, like GamePilot.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/startup/GameTypes.h"
#include "engine/core/World.h"
#include "engine/data/Content.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/platform/Preferences.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/levels/LevelBehaviour.h"
#include "gameplay/levels/LevelManager.h"

namespace hf::test {

struct LevelEntry {
    int index = 0;  // the stored level index that plays it
    std::string name;
    bool looped = false;
};
inline void PrintTo(const LevelEntry& level, std::ostream* out) {
    *out << level.index << " " << level.name << (level.looped ? " (looped)" : "");
}

// Every ordered level, then every looped level once, with the index that first plays it.
inline const std::vector<LevelEntry>& GameLevels() {
    static const std::vector<LevelEntry> levels = [] {
        std::vector<LevelEntry> out;
        if (const char* source = std::getenv("HF_SOURCE_DIR")) engine::Content::SetRoot(std::string(source) + "/content");
#ifdef HF_DEFAULT_SOURCE_DIR
        else engine::Content::SetRoot(std::string(HF_DEFAULT_SOURCE_DIR) + "/content");
#endif
        Managers::RegisterGameTypes(engine::Registry::Instance());
        auto store = engine::PreferencesStore::OpenInMemory();
        engine::PlayerPrefs::Use(store.get());
        {
            engine::World world;
            world.SetDriver(std::make_unique<engine::StepDriver>(1.0f / 60.0f));
            world.MakeCurrent();
            if (const engine::Template* section = engine::Resources::LoadTemplate("Scene/Gameplay")) {
                engine::Instantiate(*section);
                if (auto manager = Managers::LevelManager::Instance()) {
                    int index = 0;
                    for (const std::string& name : manager->levelNameList) out.push_back({index++, name, false});
                    for (const std::string& name : manager->loopedLevelNameList) out.push_back({index++, name, true});
                }
            }
        }
        Managers::LevelManager::ResetForTests();
        Behaviours::LevelBehaviour::ResetForTests();
        Managers::EnemyManager::ResetForTests();
        engine::PlayerPrefs::Use(nullptr);
        return out;
    }();
    return levels;
}

}  // namespace hf::test
