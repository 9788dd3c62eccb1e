// Published-version comparison (which decides whether the splash asks for an update) and the
// scene names start-up opens.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "core/startup/ProjectConstants.h"
#include "core/startup/VersionNumber.h"
#include "engine/core/Log.h"

namespace {

using Utilities::VersionNumber;

// Checks two lookups that start-up relies on: whether one version text is newer than another, and
// which name belongs to a scene id. Neither fails hard on bad input, since an unreadable version
// compares as not newer with a warning, and an unknown id gets a fixed name.
TEST(VersionNumber, ComparesPartByPartWithAMissingPartBelowZero) {
    struct Case {
        std::string_view latest, current;
        bool newer;
    };
    // Parts compare as numbers, so 1.10 beats 1.9 and 01.2 equals 1.2. Because a missing part
    // ranks below zero, 1.2.0 is newer than 1.2.
    const std::vector<Case> cases = {
        {"1.2.0", "1.2", true},   {"1.2", "1.2.0", false}, {"1.10", "1.9", true},  {"1.9", "1.10", false},
        {"2.0", "1.99.99", true}, {"1.2.3", "1.2.3", false}, {"1.2.3.4", "1.2.3", true},
        {"0.0", "0.0.0", false},  {"01.2", "1.2", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VersionNumber::IsNewer(c.latest, c.current), c.newer) << c.latest << " vs " << c.current;
}

TEST(VersionNumber, AVersionThatDoesNotParseIsNeverNewerAndIsNamedInOneWarning) {
    // Two to four parts made of digits alone are accepted. The last entry has the right shape, but
    // its first part does not fit 32 bits.
    const std::vector<std::string_view> bad = {"", "1", "1.2.3.4.5", "1..2", "1.2.", ".1.2", "1.-2", "1.+2",
                                               "1.2-beta", " 1.2", "v1.2", "1.2 ", "99999999999.1"};
    for (std::string_view text : bad) {
        EXPECT_FALSE(VersionNumber::Parse(text)) << '"' << text << '"';
        // Starts after the Parse call, so the count covers the two comparisons below: one bad
        // version in each, 1 + 1 = 2.
        engine::log::Capture log;
        EXPECT_FALSE(VersionNumber::IsNewer(text, "1.0")) << '"' << text << '"';
        EXPECT_FALSE(VersionNumber::IsNewer("9.9", text)) << "a bad own version is not older either";
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
    }
}

TEST(SceneNames, KnownIdsHaveTheirNamesAndEveryOtherIsInvalid) {
    using ProjectConstants::ExtentionHelpers;
    using ProjectConstants::SceneNames;
    using ProjectConstants::Scenes;
    EXPECT_EQ(SceneNames::GetSceneName(0), "Init");
    EXPECT_EQ(SceneNames::GetSceneName(1), "Game");
    for (int id : {2, -1, 1000}) EXPECT_EQ(SceneNames::GetSceneName(id), "InvalidScene") << id;
    EXPECT_EQ(ExtentionHelpers::GetName(Scenes::Game), "Game");
    EXPECT_EQ(ExtentionHelpers::GetName(Scenes::END), "InvalidScene");
}

}  // namespace
