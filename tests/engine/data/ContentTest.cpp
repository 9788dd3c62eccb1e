// Every content file of the repository loads; and the whole-content check finds broken files.

#include <cstdlib>

#include "DataTestTypes.h"
#include "engine/types/EngineTypes.h"

namespace hf::test::data {
namespace {

// The repository's content/: every scene, template and record loads. This program links only the
// engine, so its modules' types are registered (they also name their own data folders) and the
// game's types are tolerated (their fields unchecked); the whole-game test runs the same check
// strictly.
TEST(RepositoryContent, EveryFileLoads) {
    const char* source = std::getenv("HF_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "CTest sets HF_SOURCE_DIR";
    RegisterTestTypes();
    engine::RegisterEngineTypes(engine::Registry::Instance());
    const std::string previous = engine::Content::Root();
    engine::Content::SetRoot(std::string(source) + "/content");
    engine::ContentCheckOptions options;
    options.allowUnregisteredTypes = true;
    const std::vector<std::string> problems = engine::CheckAllContent(options);
    engine::Content::SetRoot(previous);
    for (const std::string& p : problems) ADD_FAILURE() << p;
}

TEST_F(DataTest, ContentCheckReportsEachBrokenFile) {
    content.Write("Good.json", R"({"components": [{"type": "Test.Unit"}]})");
    content.Write("Effects/Bad.json", R"({"components": [{"type": "Test.Unit", "count": "x"}]})");
    content.Write("Game/Thing.json", R"({"components": [{"type": "Game.NotLinkedHere", "anything": 1}]})");
    content.Write("scenes/Main.json", R"({"objects": [{"prefab": "Good"}]})");
    content.Write("records/Ok.json", R"({"type": "Test.ArmorRec", "fields": {"health": 2}})");
    content.Write("records/Broken.json", R"({"type": "Test.ArmorRec", "fields": {"health": "lots"}})");
    content.Write("records/Game.json", R"({"type": "Game.Record", "fields": {"x": 1}})");
    content.Write("strings/en.json", R"({"Hello": "Hello"})");
    content.Write("settings/services.json", R"({"fill": )");

    std::vector<std::string> strict = engine::CheckAllContent();
    ASSERT_EQ(strict.size(), 5u) << ::testing::PrintToString(strict);
    EXPECT_NE(strict[0].find("Effects/Bad.json: /components/0/count"), std::string::npos);
    EXPECT_NE(strict[1].find("Game/Thing.json: /components/0/type: unknown type"), std::string::npos);
    EXPECT_NE(strict[2].find("records/Broken.json: /fields/health"), std::string::npos);
    EXPECT_NE(strict[3].find("records/Game.json: /type: unknown type"), std::string::npos);
    EXPECT_NE(strict[4].find("settings/services.json: malformed JSON"), std::string::npos);

    engine::ContentCheckOptions lenient;
    lenient.allowUnregisteredTypes = true;
    std::vector<std::string> partial = engine::CheckAllContent(lenient);
    ASSERT_EQ(partial.size(), 3u) << ::testing::PrintToString(partial);
    EXPECT_NE(partial[0].find("Effects/Bad.json"), std::string::npos);
}

}  // namespace
}  // namespace hf::test::data
