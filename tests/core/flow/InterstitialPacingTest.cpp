// The interstitial pacing rules at their strict boundaries, and the pacing text.

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "core/flow/InterstitialPacing.h"

namespace {

using Managers::InterstitialPacing;

TEST(InterstitialPacing, EachRuleRefusesUpToAndIncludingItsBoundaryInOrder) {
    // An empty refusal means that the interstitial may be shown; otherwise it holds the text of
    // the rule that refused.
    struct Case {
        const char* what;
        InterstitialPacing::Elapsed elapsed;
        std::optional<std::string_view> refusal;
    };
    // Ready, 21 s after a rewarded report, 181 s after the first start, 31 s after the last one.
    const InterstitialPacing::Elapsed ok{true, 21.0, 31.0, 181.0};
    // Changes a copy of the passing values, so a row that alters one field can only be refused by
    // the rule for that field.
    auto with = [&](auto change) {
        InterstitialPacing::Elapsed e = ok;
        change(e);
        return e;
    };
    // The limits are strict: 20.0 s after a rewarded report is still refused and 20.01 s passes. A
    // negative time, as after a clock turned back, counts as too short. The last two rows break
    // several rules at once to fix which one is reported.
    const std::vector<Case> cases = {
        {"all rules pass", ok, std::nullopt},
        {"none ready", with([](auto& e) { e.interstitialReady = false; }), InterstitialPacing::kNotReady},
        {"rewarded exactly 20 s ago", with([](auto& e) { e.sinceRewarded = 20.0; }), InterstitialPacing::kRewardedDelay},
        {"rewarded 20.01 s ago", with([](auto& e) { e.sinceRewarded = 20.01; }), std::nullopt},
        {"first start exactly 180 s ago", with([](auto& e) { e.sinceFirstStart = 180.0; }),
         InterstitialPacing::kFirstInitDelay},
        {"first start 179 s ago", with([](auto& e) { e.sinceFirstStart = 179.0; }), InterstitialPacing::kFirstInitDelay},
        {"last interstitial 29 s ago", with([](auto& e) { e.sinceInterstitial = 29.0; }), InterstitialPacing::kIntersDelay},
        {"last interstitial exactly 30 s ago", with([](auto& e) { e.sinceInterstitial = 30.0; }),
         InterstitialPacing::kIntersDelay},
        {"a clock turned back", with([](auto& e) { e.sinceInterstitial = -5.0; }), InterstitialPacing::kIntersDelay},
        {"every rule fails: readiness is reported first",
         InterstitialPacing::Elapsed{false, 0.0, 0.0, 0.0}, InterstitialPacing::kNotReady},
        {"rewarded and first start fail: rewarded first",
         with([](auto& e) { e.sinceRewarded = 1.0, e.sinceFirstStart = 1.0; }), InterstitialPacing::kRewardedDelay},
    };
    // The second argument keeps its default value, and the limits in the rows are the ones that
    // hold with it.
    for (const Case& c : cases)
        EXPECT_EQ(InterstitialPacing::Refusal(c.elapsed, {}), c.refusal) << c.what;
}

TEST(InterstitialPacing, ThePacingTextGivesTwoDelaysOrNothing) {
    // The first number becomes the cap delay and the second the first install delay. Both are
    // whole numbers that a float holds exactly, so they can be compared without a tolerance.
    const auto delays = InterstitialPacing::ParseCapDelay(InterstitialPacing::kCapDelayText);
    ASSERT_TRUE(delays);
    EXPECT_EQ(delays->capDelay, 30.0f);
    EXPECT_EQ(delays->firstInstallDelay, 180.0f);
    // Two numbers and one comma are required. A missing half, a third number, a word or another
    // separator makes the whole text invalid, and no partial result is returned.
    for (std::string_view bad : {"", "30", "30,", ",180", "30,180,5", "thirty,180", "30;180"})
        EXPECT_FALSE(InterstitialPacing::ParseCapDelay(bad)) << '"' << bad << '"';
}

}  // namespace
