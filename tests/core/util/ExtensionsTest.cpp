/*
 * Checks the stateless helpers for lists, layer masks, identifiers, logging, child lookup and
 * screen projection. Most tests are tables of inputs and expected results that concentrate on the
 * edges: negative and extreme indices, empty lists, malformed text and points behind the camera.
 * Tests that need objects use a world fixture, and those that pick at random seed the shared
 * generator first, so their outcome is repeatable.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "common/WorldFixture.h"
#include "core/util/EngineExtensions.h"
#include "core/util/ListExtensions.h"
#include "core/util/Utilities.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

using Extensions::EngineExtensions;
using Extensions::ListExtensions;

TEST(ListExtensions, GetLoopedOfOneListWrapsEitherWay) {
    const std::vector<std::string> list = {"a", "b", "c"};
    // An index is reduced modulo the length into 0 to 2, also when negative: -4 leaves -1, which
    // becomes 2, so "c". The last entry is the smallest int, written as a subtraction because
    // 2147483648 does not fit an int; it leaves -2, which becomes 1, so "b". Negating such an
    // index before reducing it would overflow.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "a"}, {2, "c"}, {3, "a"}, {7, "b"}, {-1, "c"}, {-3, "a"}, {-4, "c"}, {-2147483647 - 1, "b"},
    };
    for (const auto& [index, expected] : cases) {
        const std::string* got = ListExtensions::GetLooped(list, index);
        ASSERT_NE(got, nullptr) << index;
        EXPECT_EQ(*got, expected) << index;
    }
    const std::vector<int> empty;
    EXPECT_EQ(ListExtensions::GetLooped(empty, 0), nullptr);
}

TEST(ListExtensions, GetLoopedPlaysTheOrderedListOnceThenTheLoopedOne) {
    const std::vector<std::string> ordered = {"L0", "L1", "L2"};
    const std::vector<std::string> looped = {"R0", "R1"};
    const std::vector<std::string> none;
    struct Case {
        const std::vector<std::string>* loopedList;
        std::vector<std::string> expected;  // indices 0 to 6
    };
    // Past the ordered list the index counts from its end: 5 becomes 5 - 3 = 2, and 2 modulo 2
    // gives R0. With nothing to loop, the ordered list itself repeats, so 6 gives L0.
    const std::vector<Case> cases = {
        {&looped, {"L0", "L1", "L2", "R0", "R1", "R0", "R1"}},
        {&none, {"L0", "L1", "L2", "L0", "L1", "L2", "L0"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (int i = 0; i <= 6; ++i) got.push_back(*ListExtensions::GetLooped(ordered, *c.loopedList, i));
        EXPECT_EQ(got, c.expected);
    }
    EXPECT_EQ(*ListExtensions::GetLooped(ordered, looped, -1), "L2") << "negative stays inside the ordered list";
    // An empty ordered list yields null even though the looped one has entries, so callers have to
    // check the pointer in that case too.
    EXPECT_EQ(ListExtensions::GetLooped(none, looped, 0), nullptr);
}

TEST(ListExtensions, RandomPicksEveryElementAndNothingFromAnEmptyList) {
    engine::Random::InitState(7);
    std::array<int, 3> list = {10, 20, 30};
    std::set<int> seen;
    // With three elements, 200 draws make it practically impossible to miss one, and the fixed
    // seed makes the result the same on each run.
    for (int i = 0; i < 200; ++i) {
        int* pick = ListExtensions::Random(list);
        ASSERT_NE(pick, nullptr);
        seen.insert(*pick);
    }
    EXPECT_EQ(seen, (std::set<int>{10, 20, 30}));
    std::vector<int> empty;
    EXPECT_EQ(ListExtensions::Random(empty), nullptr);
}

TEST(EngineExtensions, IncludesTestsTheLayerBitAndNeverLayer31) {
    struct Case {
        int mask;
        int layer;
        bool expected;
    };
    // The layer is reduced modulo 32 before its bit is tested: 35 becomes 3 and 32 becomes 0.
    // Layer -1 becomes 31, which is refused even by a mask with all bits set.
    const std::vector<Case> cases = {
        {1 << 5, 5, true},       {1 << 5, 4, false},    {-1, 0, true},
        {-1, 30, true},          {-1, 31, false},       {1 << 3, 35, true},  // modulo 32
        {-1, -1, false},         {1 << 0, 32, true},    {0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EngineExtensions::Includes(c.mask, c.layer), c.expected) << c.mask << " layer " << c.layer;
}

TEST(Utilities, MakeSafeForCodeReplacesEverythingButAsciiWordCharacters) {
    // Replacement counts UTF-16 units, not bytes: the two-byte character becomes one underscore,
    // and the one outside the basic plane becomes two. A leading digit is kept and gets an
    // underscore in front, while "_1" needs none. The literal "\xFF" "a" is split because a hex
    // escape would otherwise take the a as another digit.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Sniper_01", "Sniper_01"},
        {"9 lives!", "_9_lives_"},
        {"a-b.c", "a_b_c"},
        {"caf\xC3\xA9", "caf_"},             // one character of two bytes
        {"\xF0\x9F\x9A\x81x", "__x"},        // beyond U+FFFF: two characters
        {"\xFF" "a", "_a"},                  // a malformed byte
        {"", ""},
        {"_1", "_1"},
    };
    for (const auto& [in, expected] : cases) EXPECT_EQ(::Utilities::Utilities::MakeSafeForCode(in), expected) << in;
}

TEST(Utilities, IsGenericListTellsListsFromOtherValues) {
    EXPECT_TRUE(::Utilities::Utilities::IsGenericList(std::vector<int>{}));
    EXPECT_FALSE(::Utilities::Utilities::IsGenericList(std::string("list")));
    EXPECT_FALSE(::Utilities::Utilities::IsGenericList(3));
}

// Has no behaviour; it gives the logging tests a component to speak for and the child lookups a
// type to find.
class Tagged : public engine::Component {};

class ExtensionsWorld : public hf::test::WorldTest {};

TEST_F(ExtensionsWorld, LogLinesCarryTheComponentAndTheLevel) {
    engine::GameObject& go = world.CreateGameObject("Store");
    Tagged& c = go.AddComponent<Tagged>();
    engine::log::Capture capture;
    EngineExtensions::Log(c, "one");
    EngineExtensions::LogWarning(c, "two");
    EngineExtensions::LogError(c, "three");
    ASSERT_EQ(capture.Lines().size(), 3u);
    // Built from TextOf so that the prefix has one source; the next check pins down TextOf itself
    // as the object's name followed by the type name in brackets.
    const std::string prefix = engine::text::Concat({"[", EngineExtensions::TextOf(c), "]: "});
    EXPECT_EQ(EngineExtensions::TextOf(c), "Store (" + c.TypeName() + ")");
    EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(capture.Lines()[0].text, prefix + "one");
    EXPECT_EQ(capture.Lines()[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(capture.Lines()[2].level, engine::LogLevel::Error);
    EXPECT_EQ(capture.Lines()[2].text, prefix + "three");
}

TEST_F(ExtensionsWorld, ChildLookupsByIndexAndAtRandom) {
    engine::GameObject& parent = world.CreateGameObject("Parent");
    Tagged& holder = parent.AddComponent<Tagged>();
    // Starts out non-null on purpose: a failed lookup has to overwrite the pointer with null, and
    // a null start would hide one that leaves it alone.
    Tagged* found = &holder;

    EXPECT_EQ(EngineExtensions::RandomChild(parent.transform()), nullptr);
    EXPECT_FALSE(EngineExtensions::TryGetComponentInRandomChild(holder, found));
    EXPECT_EQ(found, nullptr);

    engine::GameObject& plain = world.CreateGameObject("Plain");
    engine::GameObject& tagged = world.CreateGameObject("Tagged");
    Tagged& onChild = tagged.AddComponent<Tagged>();
    plain.transform().SetParent(&parent.transform());
    tagged.transform().SetParent(&parent.transform());

    struct Case {
        int index;
        bool expected;
        Tagged* child;
    };
    // Children count in the order they were attached, so index 0 is the plain object, which exists
    // but lacks the component. Index 2 is one past the end and -1 lies before the start; these
    // three fail alike, without an error.
    for (const Case& c : std::vector<Case>{{0, false, nullptr}, {1, true, &onChild}, {2, false, nullptr},
                                           {-1, false, nullptr}}) {
        found = &holder;
        EXPECT_EQ(EngineExtensions::TryGetComponentInChildrenAt(holder, c.index, found), c.expected) << c.index;
        EXPECT_EQ(found, c.child) << c.index;
    }

    std::set<engine::Transform*> picked;
    engine::Random::InitState(3);
    for (int i = 0; i < 100; ++i) picked.insert(EngineExtensions::RandomChild(parent.transform()));
    // Only the two direct children may come up, and in 100 draws both practically must.
    EXPECT_EQ(picked, (std::set<engine::Transform*>{&plain.transform(), &tagged.transform()}));
}

TEST_F(ExtensionsWorld, ProjectedPointBehindTheCameraStaysOnItsOwnSide) {
    engine::GameObject& go = world.CreateGameObject("Camera");
    engine::Camera& camera = go.AddComponent<engine::Camera>();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());

    // In front: the plain projection.
    const engine::Vector3 ahead = EngineExtensions::WorldToScreenPointProjected(camera, {1, 0, 10});
    const engine::Vector3 plain = camera.WorldToScreenPoint({1, 0, 10});
    EXPECT_FLOAT_EQ(ahead.x, plain.x);
    EXPECT_FLOAT_EQ(ahead.z, 10.0f);

    // Behind and to the right: pushed to 1 % of its distance in front, so still to the right
    // (the plain projection mirrors it to the left).
    const engine::Vector3 behind = EngineExtensions::WorldToScreenPointProjected(camera, {1, 1, -10});
    EXPECT_GT(behind.x, w);
    EXPECT_GT(behind.y, h);
    EXPECT_NEAR(behind.z, 0.1f, 1e-4f);
    EXPECT_LT(camera.WorldToScreenPoint({1, 1, -10}).x, w / 2);

    // Straight behind: the centre of the screen, in front of the camera.
    const engine::Vector3 straight = EngineExtensions::WorldToScreenPointProjected(camera, {0, 0, -5});
    EXPECT_NEAR(straight.x, w / 2, 1e-2f);
    EXPECT_NEAR(straight.y, h / 2, 1e-2f);
    EXPECT_GT(straight.z, 0.0f);
}

}  // namespace
