// The whole game's content against the whole game's types: every scene, template and record in
// content/ loads strictly, and every registered component survives a trip through JSON.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/WorldFixture.h"
#include "core/startup/GameTypes.h"
#include "engine/data/Content.h"
#include "engine/data/JsonUtility.h"
#include "engine/data/Registry.h"

namespace hf::test {
namespace {

class GameContent : public ::testing::Test {
protected:
    void SetUp() override {
        const char* source = std::getenv("HF_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "CTest sets HF_SOURCE_DIR";
        previousRoot = engine::Content::Root();
        engine::Content::SetRoot(std::string(source) + "/content");
        Managers::RegisterGameTypes(engine::Registry::Instance());
    }
    void TearDown() override { engine::Content::SetRoot(previousRoot); }

    std::string previousRoot;
};

TEST_F(GameContent, EveryTypeNamedByAFieldIsRegistered) {
    EXPECT_TRUE(engine::Registry::Instance().Validate());
}

TEST_F(GameContent, EveryContentFileLoadsStrictly) {
    const std::vector<std::string> problems = engine::CheckAllContent();
    for (const std::string& p : problems) ADD_FAILURE() << p;
}

// A component's fields written out, read into a fresh instance and written again come out the
// same: no field is lost or changed by its codec. Objects are dormant, so no game code runs.
TEST_F(GameContent, EveryRegisteredComponentRoundTripsThroughJson) {
    TestWorld tw;
    int checked = 0;
    for (const engine::TypeInfo* type : engine::Registry::Instance().Types()) {
        if (type->kind() != engine::TypeKind::Component || !type->creatable()) continue;
        SCOPED_TRACE(type->name());
        engine::GameObject& a = tw.world.CreateDormant("A");
        engine::GameObject& b = tw.world.CreateDormant("B");
        engine::Component& original = a.AddComponent(type->Create());
        engine::Component& copy = b.AddComponent(type->Create());

        const std::string first = engine::JsonUtility::ToJson(original);
        std::string error;
        ASSERT_TRUE(engine::JsonUtility::FromJsonOverwrite(first, copy, &error)) << error;
        EXPECT_EQ(engine::JsonUtility::ToJson(copy), first);
        tw.world.DestroyImmediate(a);
        tw.world.DestroyImmediate(b);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace hf::test
