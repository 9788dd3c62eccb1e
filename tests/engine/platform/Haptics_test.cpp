/*
 * Checks the table of haptic patterns and the record kept of what was played. A pattern can be
 * reached by number or by name, and both must lead to the same pulses and total time. Play is
 * observed through its two visible effects, the history and the log, so the tests need no device
 * that vibrates. That history is shared by the whole program, which is why the fixture empties it
 * around each test.
 */
#include "engine/platform/Haptics.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

using engine::HapticPattern;
using engine::Haptics;

// Clearing before guards against plays made by earlier code, and clearing after keeps these plays
// out of whatever runs next.
class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override { Haptics::ClearHistory(); }
    void TearDown() override { Haptics::ClearHistory(); }
};

TEST_F(HapticsTest, EveryPatternHasItsNumberNameAndProgramme) {
    struct Case {
        int number;
        const char* name;
        bool moves;
    };
    // The numbers are written out so that reordering the enum fails here. "None" is a real pattern
    // with no pulses, hence moves is false.
    const Case cases[] = {
        {0, "Selection", true},   {1, "Success", true},      {2, "Warning", true},
        {3, "Failure", true},     {4, "LightImpact", true},  {5, "MediumImpact", true},
        {6, "HeavyImpact", true}, {7, "None", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pattern = static_cast<HapticPattern>(c.number);
        EXPECT_STREQ(Haptics::Name(pattern), c.name);
        EXPECT_EQ(Haptics::Parse(c.name), pattern);
        // Parse takes the decimal number as well as the name: "3" and "Failure" give the same
        // pattern.
        EXPECT_EQ(Haptics::Parse(std::to_string(c.number)), pattern);
        EXPECT_EQ(!Haptics::Pulses(pattern).empty(), c.moves);
        EXPECT_EQ(Haptics::TotalMilliseconds(pattern) > 0, c.moves);
        for (const auto& pulse : Haptics::Pulses(pattern)) {
            EXPECT_GT(pulse.durationMs, 0);
            EXPECT_GT(pulse.amplitude, 0.0f);
            EXPECT_LE(pulse.amplitude, 1.0f);
        }
    }
    // The heavier impact is felt longer and harder than the lighter one.
    EXPECT_LT(Haptics::TotalMilliseconds(HapticPattern::LightImpact),
              Haptics::TotalMilliseconds(HapticPattern::HeavyImpact));
}

TEST_F(HapticsTest, ParseRefusesWhatIsNotAPattern) {
    // Names must match exactly, in case and spacing, and "8" is one past the last number.
    for (const char* text : {"", "success", "8", "-1", "Heavy Impact", " None"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Haptics::Parse(text).has_value());
    }
}

TEST_F(HapticsTest, PlayRecordsAndLogsEachRequestInOrder) {
    // Made before the first Play, so that the lines logged by all three calls can be found in it.
    engine::log::Capture capture;
    Haptics::Play(HapticPattern::Success);
    Haptics::Play(HapticPattern::None);
    Haptics::Play(HapticPattern::HeavyImpact);

    // None is recorded and counted like the others, although it has nothing to play.
    EXPECT_EQ(Haptics::History(),
              (std::vector<HapticPattern>{HapticPattern::Success, HapticPattern::None, HapticPattern::HeavyImpact}));
    EXPECT_EQ(Haptics::PlayCount(), 3u);
    EXPECT_EQ(Haptics::Last(), HapticPattern::HeavyImpact);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Haptics: Success (2 pulses, 180 ms)"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Haptics: None (0 pulses, 0 ms)"));
}

TEST_F(HapticsTest, UnknownPatternIsRefusedWithAWarning) {
    engine::log::Capture capture;
    // 9 lies outside the enum. It must leave history, count and last pattern untouched, and only
    // the warning tells of it.
    Haptics::Play(static_cast<HapticPattern>(9));
    EXPECT_TRUE(Haptics::History().empty());
    EXPECT_EQ(Haptics::PlayCount(), 0u);
    EXPECT_FALSE(Haptics::Last().has_value());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "unknown pattern 9"));
    EXPECT_STREQ(Haptics::Name(static_cast<HapticPattern>(9)), "Unknown");
}

TEST_F(HapticsTest, HistoryKeepsOnlyTheMostRecentButCountsEverything) {
    for (std::size_t i = 0; i < Haptics::kHistoryLimit; ++i) Haptics::Play(HapticPattern::Selection);
    // One play more than the limit: the oldest Selection drops out, the size stays at the limit
    // and Failure is last.
    Haptics::Play(HapticPattern::Failure);

    const auto history = Haptics::History();
    ASSERT_EQ(history.size(), Haptics::kHistoryLimit);
    EXPECT_EQ(history.back(), HapticPattern::Failure);
    // The count includes the entry that dropped out, so it cannot be taken from the size of the
    // history.
    EXPECT_EQ(Haptics::PlayCount(), Haptics::kHistoryLimit + 1);

    Haptics::ClearHistory();
    EXPECT_TRUE(Haptics::History().empty());
    EXPECT_EQ(Haptics::PlayCount(), 0u);
}

}  // namespace
