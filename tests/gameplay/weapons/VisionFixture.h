#pragma once
// A game scene with the real content and levels whose vision mode the test chooses: the content
// folder is the game's own, seen through a temporary folder in which LevelPrefabs also holds
// copies of one real level under the names "Vision_<mode>", each with that vision mode. The
// player, the top bar, the vision effects and the managers come from the game scene itself.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "common/GameSceneFixture.h"
#include "core/data/PlayerData.h"
#include "core/startup/GameTypes.h"
#include "engine/data/Content.h"
#include "engine/data/Registry.h"
#include "engine/platform/TempDir.h"
#include "engine/render/ImageEffect.h"
#include "gameplay/hud/TopBarViewModel.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/weapons/VisionController.h"

namespace hf::test::vision {

inline const char* const kVisionNames[] = {"Default", "NightDefaultMode", "TrijiconThermal", "VulcanMGNight",
                                           "HighLightMode"};

inline std::string LevelName(Items::Visions vision) {
    return std::string("Vision_") + kVisionNames[static_cast<int>(vision)];
}

class VisionWorld {
public:
    // The level copied for every vision mode.
    static constexpr const char* kBaseLevel = "Outpost";

    VisionWorld() {
        Managers::RegisterGameTypes(engine::Registry::Instance());
        previousRoot_ = engine::Content::Root();
        namespace fs = std::filesystem;
        const fs::path real = fs::absolute(previousRoot_);
        root_ = fs::path(dir_.path());
        for (const auto& entry : fs::directory_iterator(real))
            if (entry.path().filename() != "LevelPrefabs") fs::create_directory_symlink(entry.path(), root_ / entry.path().filename());
        fs::create_directories(root_ / "LevelPrefabs");
        for (const auto& entry : fs::directory_iterator(real / "LevelPrefabs"))
            fs::create_symlink(entry.path(), root_ / "LevelPrefabs" / entry.path().filename());
        std::stringstream base;
        base << std::ifstream(real / "LevelPrefabs" / (std::string(kBaseLevel) + ".json")).rdbuf();
        for (int v = 0; v < 5; ++v) WriteLevel(base.str(), static_cast<Items::Visions>(v));
        engine::Content::SetRoot(root_.string());

        scene_ = std::make_unique<GameSceneState>(tw);
        Controller::VisionController::ResetForTests();
        MakeGameplayScene(tw);
        bar = tw.world.FindObjectOfType<ViewModels::TopBarViewModel>();
        player = Controller::PlayerController::player.get();
        // The top bar as the screen manager opens it.
        if (bar) {
            bar->Initialize();
            bar->Open();
        }
        if (player) player->topbar = bar;
        vision = tw.world.FindObjectOfType<Controller::VisionController>();
        tw.Frames(1);
    }
    ~VisionWorld() {
        scene_.reset();
        engine::Content::SetRoot(previousRoot_);
    }
    VisionWorld(const VisionWorld&) = delete;
    VisionWorld& operator=(const VisionWorld&) = delete;

    // Loads the copy of the base level with VISION as the first ordered level.
    void Load(Items::Visions vision) {
        auto manager = Managers::LevelManager::Instance();
        manager->levelNameList = {LevelName(vision)};
        Datas::PlayerData::SetLastPlayedLevel(0);
        manager->LoadLevel();
    }
    // The scene's first thermal and first night-vision effect.
    engine::ImageEffect* Thermal() const {
        return vision && !vision->TrijiconThermal.empty() ? vision->TrijiconThermal.front().get() : nullptr;
    }
    engine::ImageEffect* Night() const {
        return vision && !vision->VulcanMgNight.empty() ? vision->VulcanMgNight.front().get() : nullptr;
    }

    TestWorld tw;
    ViewModels::TopBarViewModel* bar = nullptr;
    Controller::PlayerController* player = nullptr;
    Controller::VisionController* vision = nullptr;

private:
    void WriteLevel(std::string json, Items::Visions vision) {
        const std::string from = "\"levelVision\": \"Default\"";
        const auto at = json.find(from);
        ASSERT_NE(at, std::string::npos) << "the base level names its vision mode";
        json.replace(at, from.size(), std::string("\"levelVision\": \"") + kVisionNames[static_cast<int>(vision)] + "\"");
        const std::string name = std::string("\"name\": \"") + kBaseLevel + "\"";
        if (const auto n = json.find(name); n != std::string::npos)
            json.replace(n, name.size(), "\"name\": \"" + LevelName(vision) + "\"");
        std::ofstream(root_ / "LevelPrefabs" / (LevelName(vision) + ".json")) << json;
    }

    std::string previousRoot_;
    engine::TempDir dir_{"hoverfire-vision"};
    std::filesystem::path root_;
    std::unique_ptr<GameSceneState> scene_;
};

}  // namespace hf::test::vision
