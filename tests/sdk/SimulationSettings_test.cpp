/*
 * Checks the command-line flags that override the simulation settings, and how typed values are
 * read. ApplySimulationFlags checks a whole list and keeps the accepted values outside any
 * settings object; SimulationSettings::Load then lays them over the file. That state lasts until
 * ResetSimulationFlags, so whoever applies flags has to clear them.
 */
#include "sdk/SimulationSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sdk {
namespace {

class SimulationFlagsTest : public ::testing::Test {
protected:
    void TearDown() override { ResetSimulationFlags(); }
};

TEST_F(SimulationFlagsTest, AcceptsOnlyKnobsOfTheSettingsFileWithValuesOfTheirKind) {
    struct Case {
        const char* flag;
        bool accepted;
    };
    const Case cases[] = {
        {"--sim-ads-fill-rate=0.25", true},
        {"--sim-consent-required=true", true},
        {"--sim-review-outcome=launch-error", true},
        {"--sim-ads-fill-rate=lots", false},
        {"--sim-ads-fill-rate=", false},
        {"--sim-consent-required=yes", false},
        {"--sim-no-such-knob=1", false},
        {"--sim-ads-fill-rate", false},
        // Configuration is not a knob, even when spelled like one.
        {"--mediation-sdk-key=x", false},
    };
    for (const Case& c : cases) {
        // Each case starts without the flags that an earlier case may have left behind.
        ResetSimulationFlags();
        const std::string_view flag = c.flag;
        std::string usage;
        // The span points at the local variable flag, which therefore has to live through the
        // call.
        EXPECT_EQ(ApplySimulationFlags(std::span(&flag, 1), &usage), c.accepted) << c.flag;
        // Usage text appears exactly when the flag is refused.
        EXPECT_EQ(usage.empty(), c.accepted) << c.flag;
    }
}

TEST_F(SimulationFlagsTest, FlagsOverrideTheFileAndARefusedListAppliesNothing) {
    const std::vector<std::string_view> good = {"--sim-ads-fill-rate=0.25", "--sim-seed=9"};
    ASSERT_TRUE(ApplySimulationFlags(good));
    SimulationSettings s = SimulationSettings::Load();
    EXPECT_DOUBLE_EQ(s.GetDouble("sim-ads-fill-rate", 1.0), 0.25);
    EXPECT_DOUBLE_EQ(s.GetDouble("sim-seed", 1.0), 9.0);
    // The file's configuration is read as it stands.
    EXPECT_FALSE(s.GetString("mediation-sdk-key").empty());

    // The first flag is good on its own, but the second one spoils the list.
    const std::vector<std::string_view> mixed = {"--sim-ads-show-duration=1", "--sim-bogus=2"};
    std::string usage;
    EXPECT_FALSE(ApplySimulationFlags(mixed, &usage));
    EXPECT_NE(usage.find("--sim-bogus=2"), std::string::npos);
    // 5.0 comes from the file. A result of 1 would mean that half the list was applied, and -1
    // that the setting is missing.
    EXPECT_DOUBLE_EQ(SimulationSettings::Load().GetDouble("sim-ads-show-duration", -1.0), 5.0);
}

TEST_F(SimulationFlagsTest, ValuesOfTheWrongKindAnswerTheDefault) {
    SimulationSettings s = SimulationSettings::FromValues({{"n", "abc"}, {"b", "1"}, {"x", "2.5"}});
    EXPECT_DOUBLE_EQ(s.GetDouble("n", 7.0), 7.0);
    // "1" is not accepted as a boolean, so the answer is whichever default was passed. Asking with
    // both defaults tells this apart from a parsed value.
    EXPECT_TRUE(s.GetBool("b", true));
    EXPECT_FALSE(s.GetBool("b", false));
    EXPECT_DOUBLE_EQ(s.GetDouble("x", 0.0), 2.5);
    EXPECT_DOUBLE_EQ(s.GetDouble("absent", 4.0), 4.0);
}

}  // namespace
}  // namespace sdk
