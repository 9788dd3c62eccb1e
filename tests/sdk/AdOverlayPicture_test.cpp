// The ad overlays as the window draws them, on a private display with the software renderer.

#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/TempDir.h"
#include "engine/window/WindowFixture.h"
#include "sdk/Services.h"
#include "sdk/ads/AdOverlay.h"
#include "sdk/ads/SimulatedMediation.h"

namespace sdk::ads {
namespace {

using namespace hf::test::window;

// Expected overlay colours. Sampled pixels are compared with a tolerance, the last argument of
// EXPECT_PIXEL, so small differences in the drawing do not fail a test.
const engine::Color32 kPanel{0x1E, 0x2A, 0x3A, 255};
const engine::Color32 kAccent{0xF5, 0xB4, 0x2A, 255};
const engine::Color32 kGood{0x4C, 0xC3, 0x5A, 255};
const engine::Color32 kBad{0xE2, 0x48, 0x3D, 255};

class AdOverlayPictureTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip or fatal failure inside the base SetUp returns only from that function, so this
        // one has to stop by itself before it touches the world.
        if (IsSkipped() || HasFatalFailure()) return;
        engine::Application::SetPersistentDataPath(dir.path());
        ads = &static_cast<SimulatedMediation&>(Services::Of(world).ads());
        ads->SetSdkKey("key");
        ads->InitializeSdk();
        // Gives the SDK a second to start, because a load asked for before that is ignored.
        world.RunFor(1.0f);
    }
    void TearDown() override {
        // The base goes down first, while the data path still points into the temporary folder.
        // The folder itself lives until the fixture is destroyed.
        WindowTest::TearDown();
        engine::Application::Reset();
    }
    engine::TempDir dir{"hoverfire-overlay"};
    SimulatedMediation* ads = nullptr;
};

TEST_F(AdOverlayPictureTest, ARewardedVideoCoversTheScreenWithItsProgressAndCloseButton) {
    ads->ScriptLoad(AdFormat::Rewarded, {});
    ads->ScriptShow(AdFormat::Rewarded, SimulatedMediation::ShowOutcome::Hold);
    ads->LoadRewardedAd("rw");
    world.RunFor(1.5f);
    ads->ShowRewardedAd("rw", "p");
    world.RunFor(2.5f);  // half of the five-second video
    const engine::Screenshot shot = Frame();
    ASSERT_FALSE(shot.empty());
    const int w = shot.width, h = shot.height;
    // Sample points are fractions of the frame, so they follow its size. In a 1000 by 600 frame
    // the close button is looked for at x 930 and y 546 - 20 = 526.
    EXPECT_PIXEL(shot, w / 20, h / 2, kPanel, 12);                     // the covered game
    EXPECT_PIXEL(shot, w / 2 - w / 4, h * 7 / 10, kAccent, 12);        // the ad's picture
    // After 2.5 of 5 seconds the fill ends between the two sampled columns: 25% of the width must
    // be filled, 78% must not.
    EXPECT_PIXEL(shot, w * 25 / 100, h * 175 / 1000, kGood, 16);       // progress, left half filled
    EXPECT_PIXEL(shot, w * 93 / 100, h * 91 / 100 - h / 30, kBad, 16); // the close button
    // The right end of the bar is still empty.
    EXPECT_GT(Distance(shot.At(w * 78 / 100, h * 175 / 1000), kGood), 40);
}

TEST_F(AdOverlayPictureTest, AnInterstitialShowsNoCloseButtonBeforeItsDelay) {
    ads->ScriptLoad(AdFormat::Interstitial, {});
    ads->LoadInterstitial("in");
    world.RunFor(1.5f);
    ads->ShowInterstitial("in", "p");
    world.RunFor(1.0f);
    engine::Screenshot shot = Frame();
    ASSERT_FALSE(shot.empty());
    const int w = shot.width, h = shot.height;
    EXPECT_PIXEL(shot, w * 93 / 100, h * 91 / 100 - h / 30, kPanel, 12);
    // The interstitial is now 3.5 seconds in: past the delay of its button, but still short of its
    // five-second end. The same point that showed the bare panel must now show the button.
    world.RunFor(2.5f);
    shot = Frame();
    EXPECT_PIXEL(shot, w * 93 / 100, h * 91 / 100 - h / 30, kBad, 16);
}

}  // namespace
}  // namespace sdk::ads
