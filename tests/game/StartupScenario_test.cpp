// The program's start-up, played in-process on the step driver: the splash scene counts its
// minimum time, runs its steps, asks about a newer version, and opens the game scene once.

#include <gtest/gtest.h>

#include <string>

#include "common/pilot/GamePilot.h"
#include "core/data/PlayerData.h"
#include "core/startup/AppInitializer.h"
#include "core/startup/AppSettings.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Slider.h"

namespace hf::test {
namespace {

constexpr int kTwentySeconds = 20 * 60;

class StartupScenario : public ::testing::Test {
protected:
    void TearDown() override {
        Utilities::AppSettings::LatestVersion = engine::Application::version();
        Utilities::AppSettings::ForceUpdate = false;
    }
    // The splash's first frame fills the settings from the settings store; a published version
    // set after it stands as if the store had brought it.
    static void BootWithPublishedVersion(GamePilot& pilot, const std::string& version, bool forced = false) {
        ASSERT_TRUE(pilot.Boot());
        pilot.ConsentGivenEarlier();
        pilot.Step();
        Utilities::AppSettings::LatestVersion = version;
        Utilities::AppSettings::ForceUpdate = forced;
    }
    static bool UpdatePopupShown(GamePilot& pilot) {
        engine::GameObject* content = pilot.world->Find("SplashCanvas/UpdatePopup/Content");
        return content && content->activeInHierarchy();
    }
};

TEST_F(StartupScenario, AFirstLaunchWaitsForTheConsentAnswerOpensTheGameAfterTheSplashTimeAndRecordsTheFirstStartOnce) {
    engine::TempDir data("hoverfire-startup");
    std::int64_t firstDate = 0;
    {
        GamePilot pilot(data.path());
        ASSERT_TRUE(pilot.Boot());
        EXPECT_EQ(pilot.scene(), "Init");
        EXPECT_TRUE(Datas::PlayerData::IsFirstInit());

        // Held by reference: the splash scene and these objects go when the game scene opens.
        engine::Ref<Utilities::AppInitializer> initializer = pilot.world->FindObjectOfType<Utilities::AppInitializer>();
        engine::Ref<engine::ui::Slider> bar = pilot.world->Find("SplashCanvas/LoadingBar")->GetComponent<engine::ui::Slider>();
        ASSERT_TRUE(initializer);
        ASSERT_TRUE(bar);
        // The consent popup waits for the player; the splash time runs on meanwhile.
        ASSERT_TRUE(pilot.RunUntil([&] { return pilot.FindButton(GamePilot::kConsentAgree) != nullptr; }, 5 * 60));
        pilot.Frames(60);
        EXPECT_FALSE(initializer->StepDone(Utilities::AppInitializer::InitializeState::UserData))
            << "start-up waits for the answer";
        ASSERT_TRUE(pilot.Press(GamePilot::kConsentAgree));
        // Up to the last splash frame: the bar fills towards 100 over 11 s, so it is short of full
        // when the 7 s are up.
        // The bar's last value is read while the splash is still there.
        float barValue = 0.0f;
        ASSERT_TRUE(pilot.RunUntil(
            [&] {
                if (!initializer || !bar) return true;
                barValue = bar->value();
                return initializer->gameOpened();
            },
            kTwentySeconds));
        if (initializer) {
            EXPECT_GE(initializer->timer, initializer->loadingTime);
        }
        EXPECT_GE(pilot.gameTime(), 7.0);
        EXPECT_LT(pilot.gameTime(), 7.2);
        EXPECT_GT(barValue, 50.0f);
        EXPECT_LT(barValue, 95.0f);
        EXPECT_FALSE(Datas::PlayerData::IsFirstInit());
        ASSERT_TRUE(Datas::PlayerData::FirstInitDate().has_value());
        EXPECT_EQ(*Datas::PlayerData::FirstInitDate(), engine::DateTime::Now());
        firstDate = Datas::PlayerData::FirstInitDate()->ToBinary();

        pilot.Step();
        EXPECT_EQ(pilot.scene(), "Game");
        pilot.Frames(60);
        EXPECT_EQ(pilot.scene(), "Game") << "the game scene opens once and stays";
        EXPECT_EQ(engine::log::ErrorCount(), 0u);
    }
    {
        // A later run on the same data folder leaves the first-start date alone.
        GamePilot pilot(data.path());
        ASSERT_TRUE(pilot.Boot());
        EXPECT_FALSE(Datas::PlayerData::IsFirstInit());
        ASSERT_TRUE(pilot.RunUntilScene("Game", kTwentySeconds));
        ASSERT_TRUE(Datas::PlayerData::FirstInitDate().has_value());
        EXPECT_EQ(Datas::PlayerData::FirstInitDate()->ToBinary(), firstDate);
    }
}

TEST_F(StartupScenario, ANewerVersionAsksFirstAndClosingTheQuestionOpensTheGameAtOnce) {
    GamePilot pilot;
    BootWithPublishedVersion(pilot, "999.0");
    ASSERT_TRUE(pilot.RunUntil([&] { return UpdatePopupShown(pilot); }, 60));
    EXPECT_LT(pilot.gameTime(), 1.0) << "the question comes as soon as the steps are done";
    pilot.Frames(30);  // the opening animation

    ASSERT_TRUE(pilot.Press("SplashCanvas/UpdatePopup/Content/UpdateButton"));
    EXPECT_FALSE(engine::Application::LastOpenedURLs().empty()) << "the update button opens the store page";
    EXPECT_EQ(pilot.scene(), "Init");

    ASSERT_TRUE(pilot.Press("SplashCanvas/UpdatePopup/Content/CloseButton"));
    ASSERT_TRUE(pilot.RunUntilScene("Game", 60)) << "closing opens the game without waiting out the splash";
    EXPECT_LT(pilot.gameTime(), 3.0);
    EXPECT_FALSE(Datas::PlayerData::IsFirstInit());
}

TEST_F(StartupScenario, AForcedUpdateCannotBeClosedAndTheGameNeverOpens) {
    GamePilot pilot;
    BootWithPublishedVersion(pilot, "999.0", true);
    ASSERT_TRUE(pilot.RunUntil([&] { return UpdatePopupShown(pilot); }, 60));
    pilot.Frames(30);
    EXPECT_EQ(pilot.FindButton("SplashCanvas/UpdatePopup/Content/CloseButton"), nullptr);
    pilot.Frames(kTwentySeconds);
    EXPECT_EQ(pilot.scene(), "Init");
    EXPECT_TRUE(Datas::PlayerData::IsFirstInit());
}

TEST_F(StartupScenario, APublishedVersionThatDoesNotParseCountsAsNotNewer) {
    engine::log::Capture log;
    GamePilot pilot;
    BootWithPublishedVersion(pilot, "2.0-beta");
    ASSERT_TRUE(pilot.RunUntilScene("Game", kTwentySeconds));
    EXPECT_GE(pilot.gameTime(), 7.0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "2.0-beta"));
}

}  // namespace
}  // namespace hf::test
