// The program's command line: what each flag sets, and every way a command line is refused.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/startup/CommandLine.h"

namespace {

using Startup::CommandLine;

// Feeds argument lists to CommandLine::Parse and checks both outcomes: a filled set of options, or
// no result together with a reason. The wrapper supplies the error string that Parse requires and
// copies it out only on request, so tests of accepted input can ignore it.
std::optional<CommandLine> Parse(std::vector<std::string_view> args, std::string* errorOut = nullptr) {
    std::string error;
    auto result = CommandLine::Parse(args, error);
    if (errorOut) *errorOut = error;
    return result;
}

TEST(CommandLine, EveryFlagSetsItsOption) {
    // Simulation values come in both spellings, joined by an equals sign and as a separate
    // argument. Both are kept in the joined form, so "--sim-latency" and "2" become
    // "--sim-latency=2". The seed is the largest 32-bit unsigned value, one below the refused
    // 4294967296.
    const auto c = Parse({"--headless", "--data-dir", "/tmp/d", "--seed", "4294967295", "--frames", "3000",
                          "--screenshot", "out.png", "--sim-fill-rate=0.5", "--sim-latency", "2"});
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->headless);
    EXPECT_EQ(c->dataDir, "/tmp/d");
    EXPECT_EQ(c->seed, 4294967295u);
    EXPECT_EQ(c->frames, 3000);
    EXPECT_EQ(c->screenshot, "out.png");
    EXPECT_EQ(c->simArgs, (std::vector<std::string>{"--sim-fill-rate=0.5", "--sim-latency=2"}));

    const auto none = Parse({});
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->headless);
    EXPECT_TRUE(none->dataDir.empty());
    EXPECT_FALSE(none->seed);
    EXPECT_FALSE(none->frames);
}

TEST(CommandLine, ASimulationFlagBeforeAnotherFlagTakesNoValue) {
    // Were the next flag taken as a value, headless would stay false and simArgs would hold one
    // joined entry.
    const auto c = Parse({"--sim-no-fill", "--headless"});
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->headless);
    EXPECT_EQ(c->simArgs, std::vector<std::string>{"--sim-no-fill"});
}

TEST(CommandLine, RefusesWhatItCannotUseAndSaysWhy) {
    struct Case {
        std::vector<std::string_view> args;
        std::string_view reason;
    };
    // A flag that needs a value takes neither an empty text nor another flag as one. Numbers must
    // match as a whole, so a trailing letter, a leading space or a plus sign is refused, and the
    // frame count must be above zero.
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown argument \"--bogus\""},
        {{"headless"}, "unknown argument"},
        {{"--sim-"}, "unknown argument"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--data-dir", "--headless"}, "--data-dir needs a value"},
        {{"--screenshot", ""}, "--screenshot needs a value"},
        {{"--frames", "0"}, "--frames takes"},
        {{"--frames", "-5"}, "--frames takes"},
        {{"--frames", "12x"}, "--frames takes"},
        {{"--frames", " 12"}, "--frames takes"},
        {{"--seed", "4294967296"}, "--seed takes"},
        {{"--seed", "+1"}, "--seed takes"},
        {{"--seed", "1.5"}, "--seed takes"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, &error)) << c.args.front();
        // The reason may be any part of the message, so most rows give just its beginning.
        EXPECT_NE(error.find(c.reason), std::string::npos) << "got \"" << error << "\" for " << c.args.front();
    }
    EXPECT_NE(CommandLine::Usage().find("--headless"), std::string::npos);
}

}  // namespace
