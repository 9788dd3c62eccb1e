// The real start-up with the ad, consent and analytics stand-ins, as a first-time player meets
// them: the consent popup with its two links is answered, the game opens, an app-open ad shows on
// the return to the foreground and is closed by its time, then an interstitial and a rewarded
// video are shown through the ad facade. The services log holds what a real SDK would have sent,
// in that order.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/pilot/GamePilot.h"
#include "engine/platform/TempDir.h"
#include "engine/ui/Label.h"
#include "services/ads/AdControls.h"

namespace hf::test {
namespace {

constexpr int kSecond = 60;

std::vector<std::string> ServiceLines(const GamePilot& pilot) {
    std::vector<std::string> lines;
    std::ifstream in(pilot.dataDir() + "/services.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool Has(const std::string& line, std::initializer_list<const char*> parts) {
    for (const char* p : parts)
        if (line.find(p) == std::string::npos) return false;
    return true;
}

// Index of the first line at or after FROM holding every part; -1 when there is none.
int Find(const std::vector<std::string>& lines, std::initializer_list<const char*> parts, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
        if (Has(lines[static_cast<std::size_t>(i)], parts)) return i;
    return -1;
}

TEST(ServicesScenario, AFirstStartAsksForConsentThenShowsAnAppOpenAdAnInterstitialAndARewardedVideoInOrder) {
    engine::TempDir data("hoverfire-services");
    GamePilot pilot(data.path());
    ASSERT_TRUE(pilot.Boot());

    ASSERT_TRUE(pilot.RunUntil([&] { return pilot.FindButton(GamePilot::kConsentAgree) != nullptr; }, 5 * kSecond));
    engine::GameObject* text = pilot.world->Find("SplashCanvas/ConsentPopup/Content/Text");
    ASSERT_NE(text, nullptr);
    const auto* label = text->GetComponent<engine::ui::Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->text().find("<link=\"privacy\">"), std::string::npos);
    EXPECT_NE(label->text().find("<link=\"terms\">"), std::string::npos);
    pilot.Frames(kSecond);  // the popup has finished opening
    ASSERT_TRUE(pilot.Press(GamePilot::kConsentAgree));
    ASSERT_TRUE(pilot.RunUntilScene("Game", 25 * kSecond));
    pilot.Frames(5 * kSecond);  // the facade's first loads are answered

    // Back from the background: the app-open ad loads, shows and ends by itself.
    pilot.world->NotifyApplicationPause(true);
    pilot.Step();
    pilot.world->NotifyApplicationPause(false);
    ASSERT_TRUE(pilot.RunUntil([&] { return Find(ServiceLines(pilot), {"\"Hidden\"", "app-open"}) >= 0; },
                               15 * kSecond));

    auto ads = Controls::AdControls::Instance();
    ASSERT_TRUE(ads);
    ASSERT_TRUE(pilot.RunUntil([&] { return ads->InterstitialReady(); }, 10 * kSecond));
    ads->ShowInterstitial("scenario");
    ASSERT_TRUE(pilot.RunUntil([&] { return Find(ServiceLines(pilot), {"\"Hidden\"", "interstitial"}) >= 0; },
                               15 * kSecond));

    ASSERT_TRUE(pilot.RunUntil([&] { return ads->RewardedVideoReady(); }, 10 * kSecond));
    int successes = 0;
    ads->ShowRewardedVideo([&] { ++successes; }, [] {}, "scenario");
    ASSERT_TRUE(pilot.RunUntil([&] { return Find(ServiceLines(pilot), {"\"Hidden\"", "rewarded"}) >= 0; },
                               15 * kSecond));
    pilot.Frames(kSecond);
    EXPECT_EQ(successes, 1) << "a video watched to the end rewards once";

    // The order a real SDK would have reported it in.
    const std::vector<std::string> lines = ServiceLines(pilot);
    const int consent = Find(lines, {"\"consent\""});
    const int appOpen = Find(lines, {"\"Impression\"", "app-open"}, consent);
    const int appOpenEnd = Find(lines, {"\"Hidden\"", "app-open"}, appOpen);
    const int inter = Find(lines, {"\"Impression\"", "interstitial"}, appOpenEnd);
    const int interEnd = Find(lines, {"\"Hidden\"", "interstitial"}, inter);
    const int video = Find(lines, {"\"Impression\"", "rewarded"}, interEnd);
    const int reward = Find(lines, {"\"Reward\""}, video);
    const int videoEnd = Find(lines, {"\"Hidden\"", "rewarded", "\"watched\": true"}, reward);
    EXPECT_GE(consent, 0);
    EXPECT_GT(appOpen, consent);
    EXPECT_GT(appOpenEnd, appOpen);
    EXPECT_GT(inter, appOpenEnd);
    EXPECT_GT(interEnd, inter);
    EXPECT_GT(video, interEnd);
    EXPECT_GT(reward, video);
    EXPECT_GT(videoEnd, reward);
    // What reaches the log never carries an identifier in the clear.
    for (const std::string& line : lines) {
        if (line.find("\"adUnit\"") != std::string::npos) {
            EXPECT_NE(line.find("redacted("), std::string::npos) << line;
        }
    }
}

}  // namespace
}  // namespace hf::test
