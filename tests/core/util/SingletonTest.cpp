/*
 * Checks how two singleton bases answer Instance(): which object they pick, when they create one,
 * and what they return once that object is gone. The small components below each act as a separate
 * kind, and the fixture resets them before a test because their state is static and would carry
 * over. SingletonBehaviour keeps the answer of its first completed read, even an empty one, while
 * MonoSingleton forgets its component on destruction and looks again.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "common/WorldFixture.h"
#include "core/util/MonoSingleton.h"
#include "core/util/SingletonBehaviour.h"
#include "engine/core/Log.h"

namespace {

class LevelKeeper : public Utilities::SingletonBehaviour<LevelKeeper> {
public:
    static constexpr std::string_view SimpleName = "LevelKeeper";
};

// Like the game manager: its destruction does not mark the kind as shut down.
class FlowOwner : public Utilities::SingletonBehaviour<FlowOwner> {
public:
    static constexpr std::string_view SimpleName = "FlowOwner";
    // Static, so the count can still be read after the component that raised it is gone.
    inline static int disposed = 0;

protected:
    // Replaces the base handler without calling it, so whatever the base does on destruction is
    // skipped for this kind.
    void OnDestroy() override { ++disposed; }
};

// Reads its own Instance() while being created on demand.
class SelfReader : public Utilities::SingletonBehaviour<SelfReader> {
public:
    static constexpr std::string_view SimpleName = "SelfReader";
    // Starts true, so a false afterwards proves that Awake() ran and got an empty answer.
    bool sawSelf = true;
    void Awake() override { sawSelf = static_cast<bool>(Instance()); }
};

class AdKeeper : public Utilities::MonoSingleton<AdKeeper> {
public:
    static constexpr std::string_view SimpleName = "AdKeeper";
};

class SingletonTest : public hf::test::WorldTest {
protected:
    void SetUp() override {
        LevelKeeper::ResetForTests();
        FlowOwner::ResetForTests();
        SelfReader::ResetForTests();
        AdKeeper::ResetForTests();
        // Accepts any scene name and builds nothing, so after a load only persistent objects are
        // left.
        world.SetSceneLoader([](engine::World&, std::string_view) { return true; });
    }
};

TEST_F(SingletonTest, CreatedOnDemandAsAPersistentObjectThatSurvivesSceneLoads) {
    engine::Ref<LevelKeeper> first = LevelKeeper::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject().name(), "LevelKeeper (singleton)");
    EXPECT_TRUE(first->gameObject().persistent());
    EXPECT_EQ(LevelKeeper::Instance(), first);

    tw.Make("SceneObject");
    world.LoadScene("Game");
    tw.Frames(1);
    EXPECT_EQ(world.Find("SceneObject"), nullptr) << "the scene was replaced";
    EXPECT_TRUE(first) << "the singleton's object survives the scene load";
    EXPECT_EQ(LevelKeeper::Instance(), first);
}

TEST_F(SingletonTest, ThePlacedActiveInstanceIsTakenAsItIs) {
    // The inactive keeper is made first, so a search that took the first component whatever its
    // state would fail here.
    engine::GameObject& inactive = tw.Make("Inactive");
    inactive.SetActive(false);
    inactive.AddComponent<LevelKeeper>();
    engine::GameObject& placed = tw.Make("Placed");
    LevelKeeper& keeper = placed.AddComponent<LevelKeeper>();

    EXPECT_EQ(LevelKeeper::Instance().get(), &keeper);
    EXPECT_EQ(placed.name(), "Placed");
    EXPECT_FALSE(placed.persistent()) << "a placed instance is not moved across scenes";

    world.LoadSceneNow("Game");
    EXPECT_FALSE(LevelKeeper::Instance()) << "the answer is kept even after its object is gone";
    EXPECT_EQ(world.FindObjectOfType<LevelKeeper>(true), nullptr) << "and nothing is created again";
}

TEST_F(SingletonTest, AfterShutDownTheFirstReadWarnsOnceAndYieldsNothingForGood) {
    struct Case {
        const char* what;
        void (*shutDown)(hf::test::TestWorld&);
    };
    const Case cases[] = {
        {"an instance was destroyed",
         [](hf::test::TestWorld& tw) {
             // Instance() is not read before the destruction, so the empty answer below comes from
             // the shutdown and not from a cached reference.
             LevelKeeper& k = tw.Make("Early").AddComponent<LevelKeeper>();
             tw.world.DestroyImmediate(k.gameObject());
         }},
        {"the application began to quit",
         [](hf::test::TestWorld& tw) {
             // The component stays alive here: quitting alone must be enough to withhold it.
             tw.Make("Early").AddComponent<LevelKeeper>();
             tw.world.NotifyApplicationQuit();
         }},
    };
    for (const Case& c : cases) {
        // Clears the shutdown state and the cached empty answer left by the previous case.
        LevelKeeper::ResetForTests();
        c.shutDown(tw);
        // Opened after the shutdown step, so only lines logged by the reads are counted.
        engine::log::Capture capture;
        EXPECT_FALSE(LevelKeeper::Instance()) << c.what;
        ASSERT_EQ(capture.Lines().size(), 1u) << c.what;
        EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::Warning);
        EXPECT_EQ(capture.Lines()[0].text, "[Singleton] Instance 'LevelKeeper' already destroyed. Returning null.");

        // A live, active component that a new search would find; the answer must stay empty all
        // the same.
        tw.Make("Later").AddComponent<LevelKeeper>();
        EXPECT_FALSE(LevelKeeper::Instance()) << c.what << ": the empty answer is cached";
        EXPECT_EQ(capture.Lines().size(), 1u) << c.what << ": and not logged again";
    }
}

TEST_F(SingletonTest, AnOverriddenDestructionHandlerDoesNotShutTheKindDown) {
    FlowOwner& early = tw.Make("Early").AddComponent<FlowOwner>();
    FlowOwner::disposed = 0;
    world.DestroyImmediate(early.gameObject());
    EXPECT_EQ(FlowOwner::disposed, 1);
    engine::Ref<FlowOwner> created = FlowOwner::Instance();
    ASSERT_TRUE(created);
    EXPECT_EQ(created->gameObject().name(), "FlowOwner (singleton)");
}

TEST_F(SingletonTest, AReadDuringItsOwnCreationYieldsNothingAndTheOuterReadCompletes) {
    engine::log::Capture capture;
    engine::Ref<SelfReader> made = SelfReader::Instance();
    ASSERT_TRUE(made);
    EXPECT_FALSE(made->sawSelf);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "SelfReader"));
    EXPECT_EQ(SelfReader::Instance(), made);
    EXPECT_EQ(world.FindObjectsOfType<SelfReader>().size(), 1u);
}

TEST_F(SingletonTest, MonoSingletonTakesThePlacedInstanceOrCreatesOneWithoutSuffix) {
    EXPECT_FALSE(AdKeeper::IsCreated());
    AdKeeper& placed = tw.Make("Ads").AddComponent<AdKeeper>();
    EXPECT_EQ(AdKeeper::Instance().get(), &placed);
    EXPECT_TRUE(AdKeeper::IsCreated());

    // Forgetting the placed component before destroying it leaves the next read with nothing
    // stored and nothing to find, so it has to create.
    AdKeeper::ResetForTests();
    world.DestroyImmediate(placed.gameObject());
    engine::Ref<AdKeeper> created = AdKeeper::Instance();
    ASSERT_TRUE(created);
    EXPECT_EQ(created->gameObject().name(), "AdKeeper");
    EXPECT_TRUE(created->gameObject().persistent());
    world.LoadSceneNow("Game");
    EXPECT_TRUE(created);
}

TEST_F(SingletonTest, MonoSingletonDestructionClearsItSoTheNextReadFindsOrCreatesAgain) {
    engine::Ref<AdKeeper> first = AdKeeper::Instance();
    ASSERT_TRUE(first);
    // Taken while the component is alive, since its object cannot be reached through first
    // afterwards.
    engine::Ref<engine::GameObject> firstObject(first->gameObject());
    world.DestroyImmediate(*first);
    EXPECT_FALSE(AdKeeper::IsCreated());
    EXPECT_TRUE(firstObject) << "destroying the component leaves its object";

    engine::Ref<AdKeeper> second = AdKeeper::Instance();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_TRUE(AdKeeper::IsCreated());

    // A duplicate's destruction takes the stored component with it (not its object).
    AdKeeper& duplicate = tw.Make("Duplicate").AddComponent<AdKeeper>();
    engine::Ref<engine::GameObject> secondObject(second->gameObject());
    world.DestroyImmediate(duplicate);
    // One frame runs before the checks, so a destruction that is queued rather than immediate has
    // happened by then.
    world.RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(secondObject);
    EXPECT_FALSE(AdKeeper::IsCreated());
}

}  // namespace
