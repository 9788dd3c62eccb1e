/*
 * Checks the text of the services log: how strings are quoted, how a line is put together and what
 * happens when the file cannot be written. A JsonLine collects the members of one call, and the
 * Journal puts the common ones in front, keeps the line in memory and writes it to the file.
 */
#include "sdk/Journal.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempDir.h"

namespace sdk {
namespace {

TEST(JournalTest, QuotesEveryTextAsValidJson) {
    struct Case {
        std::string text;
        std::string json;
    };
    const Case cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\"\\", "\"say \\\"hi\\\"\\\\\""},
        {"a\nb\tc\r", "\"a\\nb\\tc\\r\""},
        {std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""},
        {"h\xc3\xa9lico \xe2\x9c\x93", "\"h\xc3\xa9lico \xe2\x9c\x93\""},
        // A stray continuation byte, a truncated sequence, an overlong form and a surrogate.
        {"a\x80z", "\"a\xEF\xBF\xBDz\""},
        {"\xe2\x9c", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xc0\xaf", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xed\xa0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const Case& c : cases) EXPECT_EQ(JsonQuote(c.text), c.json) << c.text;
}

TEST(JournalTest, WritesOneObjectPerLineWithTheCommonMembersFirst) {
    engine::TempDir dir;
    const std::string path = dir.Sub("services.jsonl");
    Journal journal(path);
    // The time is rounded to three decimals (6.8512 becomes 6.851) while the value keeps all six.
    // NaN turns into null, as JSON has no such number. A secret leaves only its length, and a raw
    // member goes in unquoted so that the array stays an array.
    journal.Write("analytics", "LogEvent",
                  JsonLine()
                      .Add("name", "Rewarded_Show")
                      .Add("value", 0.012349)
                      .Add("count", 3)
                      .Add("ok", true)
                      .Add("nan", std::numeric_limits<double>::quiet_NaN())
                      .AddSecret("token", "abc123")
                      .AddRaw("tags", JsonArray().Add("x").Add("y").str()),
                  412, 6.8512);
    journal.Write("crash", "Log", JsonLine(), 413, 6.87);
    const std::string first =
        "{\"frame\": 412, \"time\": 6.851, \"sdk\": \"analytics\", \"call\": \"LogEvent\", \"name\": "
        "\"Rewarded_Show\", \"value\": 0.012349, \"count\": 3, \"ok\": true, \"nan\": null, \"token\": "
        "\"redacted(6)\", \"tags\": [\"x\", \"y\"]}";
    // With no members of its own the line ends right after the call, without a trailing comma.
    const std::string second = "{\"frame\": 413, \"time\": 6.87, \"sdk\": \"crash\", \"call\": \"Log\"}";
    EXPECT_EQ(journal.lines(), (std::vector<std::string>{first, second}));
    EXPECT_EQ(engine::files::ReadAllText(path).value_or(""), first + "\n" + second + "\n");
}

TEST(JournalTest, AnUnwritableFileIsLoggedOnceAndLinesStayInMemory) {
    engine::TempDir dir;
    engine::log::Capture capture;
    // The parent folder does not exist, so the file cannot be created. Two writes must give one
    // error, not two, and lose neither line.
    Journal journal(dir.Sub("missing-folder/services.jsonl"));
    journal.Write("a", "b", JsonLine(), 1, 0.0);
    journal.Write("a", "c", JsonLine(), 2, 0.0);
    EXPECT_EQ(journal.lines().size(), 2u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

}  // namespace
}  // namespace sdk
