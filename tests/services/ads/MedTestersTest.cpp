/*
 * Feeds the parser of the remote test-user list valid, mistyped, truncated and oversized texts,
 * and checks both its verdict and what it leaves in the output.
 */
#include "services/ads/MedTesters.h"

#include <gtest/gtest.h>

#include "engine/data/Registry.h"

namespace {

using Managers::MedTesters;

TEST(MedTestersTest, ReadsTheRemoteTestUserListStrictly) {
    MedTesters::Reflect(engine::Registry::Instance());
    struct Case {
        const char* text;
        bool ok;
        std::size_t entries;
    };
    const Case cases[] = {
        {R"({"MedTester": [{"Id": "a-b-c", "Enabled": true}, {"Id": "d", "Enabled": false}]})", true, 2},
        {R"({"MedTester": []})", true, 0},
        {R"({"MedTester": [{"Id": 5, "Enabled": true}]})", false, 0},
        {R"({"MedTester": [{"Id": "x", "Enabled": "yes"}]})", false, 0},
        {R"({"MedTester": {"Id": "x"}})", false, 0},
        {R"({"MedTester": [)", false, 0},
        {"null", false, 0},
        // A number past the range of a double, in a malformed text.
        {R"({"MedTester": [{"I": 9e80000d",se}]})", false, 0},
        {R"({"MedTester": [{"Id": "x", "Enabled": true, "n": 1e400}]})", false, 0},
    };
    for (const Case& c : cases) {
        MedTesters out;
        // The stale entry exposes leftovers: a valid list replaces it, and a rejected text must
        // leave 0 entries, not 1.
        out.MedTester.push_back({"stale", true});
        std::string error;
        EXPECT_EQ(MedTesters::Parse(c.text, out, &error), c.ok) << c.text << ": " << error;
        EXPECT_EQ(out.MedTester.size(), c.entries) << c.text;
    }
    MedTesters out;
    // One byte over the limit is refused, and passing null for the error shows that the message is
    // optional.
    EXPECT_FALSE(MedTesters::Parse(std::string(MedTesters::kMaxBytes + 1, ' '), out, nullptr));
}

}  // namespace
