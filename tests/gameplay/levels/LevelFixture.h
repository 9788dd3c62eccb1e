#pragma once
// A game world with a small content folder of its own: level templates written by the test, the
// game's layer and tag names, and the cover templates a level path uses. The player helicopter is
// built in code (a waypoint mover and the player controller, tagged "Player"), as the game scene
// holds it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/WorldFixture.h"
#include "core/data/PlayerData.h"
#include "core/startup/GameTypes.h"
#include "engine/core/Clock.h"
#include "engine/data/Content.h"
#include "engine/data/Registry.h"
#include "engine/kits/WaypointMover.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/TempDir.h"
#include "gameplay/levels/LevelBehaviour.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/player/PlayerController.h"

namespace hf::test::levels {

class LevelWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Managers::RegisterGameTypes(engine::Registry::Instance());
        previousRoot_ = engine::Content::Root();
        root_ = std::filesystem::path(dir_.path());
        std::filesystem::create_directories(root_ / "settings");
        std::filesystem::copy_file(std::filesystem::path(previousRoot_) / "settings" / "layers.json",
                                   root_ / "settings" / "layers.json");
        engine::Content::SetRoot(root_.string());
        store_ = engine::PreferencesStore::OpenInMemory();
        engine::PlayerPrefs::Use(store_.get());
        engine::SetActiveWallClock(&tw.clock());
        Managers::LevelManager::ResetForTests();
        Behaviours::LevelBehaviour::ResetForTests();
        WriteCover("Covers/SniperCover", "SniperRifle");
        WriteCover("Covers/AssaultCover", "AssaultRifle");
        WriteCover("Covers/DummyCover", "Default");
    }
    void TearDown() override {
        Controller::PlayerController::player.reset();
        engine::SetActiveWallClock(nullptr);
        engine::PlayerPrefs::Use(nullptr);
        engine::Content::SetRoot(previousRoot_);
    }

    void Write(const std::string& resource, const std::string& json) {
        const std::filesystem::path file = root_ / (resource + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    // A cover of MODE whose arrival event calls its own CoverInitiate, pausing the mover 0 s.
    void WriteCover(const std::string& resource, const std::string& mode) {
        Write(resource, R"({"name": "Cover", "components": [{"type": "Controller.Cover", "weaponType": ")" + mode +
                            R"(", "coverOffset": [0, 0, 2], "isControl": true,
              "eventCover": [{"method": "CoverInitiate"}]}]})");
    }

    // A level whose path has one waypoint per entry of COVERS plus the last (dummy) one, 30 m apart
    // along +z; LEVELTIME seconds.
    void WriteLevel(const std::string& name, const std::vector<std::string>& covers, float levelTime = 30.0f,
                    const std::string& dummy = "Covers/DummyCover") {
        std::string list;
        std::string waypoints;
        for (std::size_t i = 0; i <= covers.size(); ++i) {
            if (i < covers.size()) list += (i ? ", " : "") + std::string(R"({"template": ")") + covers[i] + "\"}";
            waypoints += (i ? ", " : "") + std::string(R"({"name": "Wp)") + std::to_string(i) +
                         R"(", "position": [0, 10, )" + std::to_string(30 * (i + 1)) + "]}";
        }
        Write("LevelPrefabs/" + name,
              R"({"name": ")" + name + R"(", "components": [{"type": "Controller.Level", "LevelTime": )" +
                  std::to_string(levelTime) + R"(}],
          "children": [{"name": "Path", "components": [{"type": "WaypointPath"},
            {"type": "Controller.WayPointController", "dummyCoverPrefab": {"template": ")" + dummy +
                  R"("}, "CoverPrefabList": [)" + list + R"(]}],
            "children": [)" + waypoints + "]}]}");
    }

    // The helicopter: a waypoint mover and the player controller on an object tagged "Player".
    Controller::PlayerController& MakePlayer() {
        engine::GameObject& heli = tw.Make("Helicopter");
        heli.set_tag("Player");
        mover = &heli.AddComponent<engine::WaypointMover>();
        mover->speed = 30.0f;
        return heli.AddComponent<Controller::PlayerController>();
    }

    Managers::LevelManager& MakeManager(std::vector<std::string> ordered, std::vector<std::string> looped = {}) {
        Managers::LevelManager& manager = tw.Make("Managers").AddComponent<Managers::LevelManager>();
        manager.levelNameList = std::move(ordered);
        manager.loopedLevelNameList = std::move(looped);
        return manager;
    }

    TestWorld tw;
    engine::World& world = tw.world;
    engine::WaypointMover* mover = nullptr;

private:
    engine::TempDir dir_{"hf-levels"};
    std::filesystem::path root_;
    std::string previousRoot_;
    std::unique_ptr<engine::PreferencesStore> store_;
};

}  // namespace hf::test::levels
