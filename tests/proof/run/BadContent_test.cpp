// A content file broken the way a designer breaks one, played through the shipped program on a
// copy of the game's content: the damage gives exactly one error line that names the broken
// file and the place inside it, the game goes on running without what could not load, and the
// player's data from before is kept as it was.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "RunningProgram.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/TempDir.h"

namespace hf::test::proof {
namespace {

namespace fs = std::filesystem;

std::string SourceContent() {
    const char* source = std::getenv("HF_SOURCE_DIR");
    return source ? std::string(source) + "/content" : std::string("content");
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The first match of PATTERN's first group in FILE, or "".
std::string FirstGroup(const fs::path& file, const std::string& pattern) {
    std::smatch m;
    const std::string text = ReadFile(file);
    return std::regex_search(text, m, std::regex(pattern)) ? m[1].str() : std::string();
}

// The content copy a case breaks, and what it learned about the game's content on the way.
struct Content {
    fs::path root;
    std::string level;  // the file of the level a fresh run plays first, relative to root
};

struct Damage {
    std::string file;                     // the broken (or removed) file, relative to the content root
    std::vector<std::string> mentioned;   // texts the error line must hold besides the file
};

// Replaces the first match of PATTERN in ROOT/FILE with WITH; false when nothing matched.
bool ReplaceFirst(const fs::path& root, const std::string& file, const std::string& pattern, const std::string& with) {
    const std::string text = ReadFile(root / file);
    const std::string changed = std::regex_replace(text, std::regex(pattern), with, std::regex_constants::format_first_only);
    if (changed == text) return false;
    std::ofstream(root / file, std::ios::trunc) << changed;
    return true;
}

// The first template file below FROM (instances followed breadth-first) whose text matches
// PATTERN, relative to the root; "" when none does.
std::string FirstInstanceMatching(const fs::path& root, const std::string& from, const std::string& pattern) {
    std::vector<std::string> queue{from};
    for (std::size_t i = 0; i < queue.size() && i < 200; ++i) {
        const std::string text = ReadFile(root / queue[i]);
        if (i > 0 && std::regex_search(text, std::regex(pattern))) return queue[i];
        const std::regex prefab(R"re("prefab": "([^"]+)")re");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), prefab); it != std::sregex_iterator(); ++it)
            queue.push_back((*it)[1].str() + ".json");
    }
    return {};
}

struct Case {
    const char* name;
    // Breaks the copy; the damage done (an empty file: the content no longer has what the case needs).
    std::function<Damage(const Content&)> breakIt;
};

const Case kCases[] = {
    {"a missing template named by a level",
     [](const Content& c) -> Damage {
         if (!ReplaceFirst(c.root, c.level, R"re("template": "[^"]+")re", R"("template": "Prefabs/Missing/NoSuchCover")"))
             return {};
         return {c.level, {"Prefabs/Missing/NoSuchCover", ": /"}};
     }},
    {"a missing model in the game scene",
     [](const Content& c) -> Damage {
         const std::string model = FirstGroup(c.root / "Prefabs/Player/Helicopter.json", R"re("prefab": "(models/[^"]+)")re");
         if (model.empty() || !fs::remove(c.root / (model + ".json"))) return {};
         // The scene names the chain of templates down to the one that is gone.
         return {model + ".json", {"scenes/Game.json", ": /"}};
     }},
    {"a field of the wrong type",
     [](const Content& c) -> Damage {
         if (!ReplaceFirst(c.root, c.level, R"re("LevelTime": [-0-9.eE]+)re", R"("LevelTime": "long")")) return {};
         return {c.level, {"/LevelTime"}};
     }},
    {"an unknown component",
     [](const Content& c) -> Damage {
         if (!ReplaceFirst(c.root, c.level, R"re("type": "Controller\.Level")re", R"("type": "Controller.NoSuchLevel")"))
             return {};
         return {c.level, {"/type", "Controller.NoSuchLevel"}};
     }},
    {"a missing mesh",
     [](const Content& c) -> Damage {
         const std::string model = FirstInstanceMatching(c.root, c.level, R"re("mesh": ")re");
         if (model.empty() || !ReplaceFirst(c.root, model, R"re("mesh": "[^"]+")re", R"("mesh": "NoSuchMesh")")) return {};
         return {model, {"/mesh", "NoSuchMesh"}};
     }},
};

constexpr const char* kNoNetwork = "--sim-consent-reply=unreadable";

TEST(BadContent, EachBreakGivesOneLineNamingTheFileAndPlaceAndTheGameGoesOn) {
    const std::string level =
        FirstGroup(SourceContent() + "/Scene/Gameplay.json", R"re("levelNameList":\s*\[\s*"([^"]+)")re");
    ASSERT_FALSE(level.empty()) << "the game's first level is named in Scene/Gameplay.json";
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        engine::TempDir temp("hoverfire-bad-content");
        Content content{fs::path(temp.Sub("content")), "LevelPrefabs/" + level + ".json"};
        fs::copy(SourceContent(), content.root, fs::copy_options::recursive);
        const std::string data = temp.Sub("data");

        // A player who has played before: a first run on the intact content, and a value of
        // theirs that the broken run must leave alone.
        {
            RunningProgram first({"--headless", "--frames", "600", "--data-dir", data, kNoNetwork});
            ASSERT_EQ(first.Wait(), 0) << first.output();
            auto prefs = engine::PreferencesStore::Open(data + "/preferences.db");
            prefs->SetInt("Coin", 4321);
        }

        const Damage damage = c.breakIt(content);
        ASSERT_FALSE(damage.file.empty()) << "the game's content no longer has what this case breaks";
        RunningProgram run({"--headless", "--frames", "1800", "--data-dir", data, kNoNetwork},
                           {"HF_CONTENT_DIR=" + content.root.string()});
        const int status = run.Wait();
        ASSERT_TRUE(WIFEXITED(status)) << "the program did not end by itself\n" << run.output();
        EXPECT_EQ(WEXITSTATUS(status), 1) << "a logged error is the exit code's business\n" << run.output();
        EXPECT_NE(run.output().find("hoverfire: 1800 frames"), std::string::npos) << run.output();

        const std::vector<std::string> errors = ErrorLines(run.output());
        ASSERT_EQ(errors.size(), 1u) << run.output();
        EXPECT_NE(errors[0].find(damage.file), std::string::npos) << errors[0];
        for (const std::string& text : damage.mentioned) EXPECT_NE(errors[0].find(text), std::string::npos) << text << " in " << errors[0];

        auto prefs = engine::PreferencesStore::Open(data + "/preferences.db");
        EXPECT_EQ(prefs->GetInt("Coin"), 4321) << "the player's coins";
        EXPECT_TRUE(prefs->HasKey("FirstInitDate"));
    }
}

// Sprites are looked up when they are drawn, so a missing one shows in a drawn frame: one
// warning naming the missing picture, a labelled placeholder in its place, and the run goes on
// with no error.
TEST(BadContent, AMissingSpriteIsDrawnAsAPlaceholderWithOneWarning) {
    engine::TempDir temp("hoverfire-bad-sprite");
    const fs::path root = temp.Sub("content");
    fs::copy(SourceContent(), root, fs::copy_options::recursive);
    // The top bar shows over the first level, with its coin icon.
    ASSERT_TRUE(ReplaceFirst(root, "UI/Hud/TopBar.json", R"re("sprite": "Icons/Coin")re", R"("sprite": "Icons/NoSuchCoin")"));
    RunningProgram run({"--headless", "--frames", "900", "--data-dir", temp.Sub("data"), kNoNetwork, "--screenshot",
                        temp.Sub("frame.png")},
                       {"HF_CONTENT_DIR=" + root.string()});
    const int status = run.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << run.output();
    EXPECT_EQ(WEXITSTATUS(status), 0) << run.output();
    EXPECT_TRUE(ErrorLines(run.output()).empty()) << run.output();
    EXPECT_TRUE(fs::exists(temp.Sub("frame.png")));
    std::vector<std::string> lines;
    std::istringstream output(run.output());
    for (std::string line; std::getline(output, line);)
        if (line.find("Icons/NoSuchCoin") != std::string::npos) lines.push_back(line);
    ASSERT_EQ(lines.size(), 1u) << run.output();
    EXPECT_NE(lines[0].find("[warning]"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("content/sprites/Icons/NoSuchCoin.png"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace hf::test::proof
