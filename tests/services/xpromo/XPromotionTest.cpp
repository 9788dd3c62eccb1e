/*
 * Checks the cross-promotion from the campaign list to the widgets that show it. Remote config
 * supplies the list and the name of the current campaign, XPromotion picks that campaign and
 * downloads its picture, and isInitiliezed turns true only when the picture can be read. Until
 * then the icon card and the panel stay hidden. The panel test skips the download by calling
 * Loaded, which fills in the campaign and the flag directly.
 */
#include "services/xpromo/XPromotion.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "core/data/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/data/Content.h"
#include "engine/data/Registry.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"
#include "sdk/remoteconfig/RemoteConfig.h"
#include "services/ServicesFixture.h"
#include "services/xpromo/Promoicon.h"
#include "services/xpromo/PromotionPnel.h"
#include "services/xpromo/XpromoTypes.h"

namespace {

// Both pictures point at a loopback port where no server is expected, so a download fails without
// leaving the machine.
const char* kList = R"({"xpromo_campaigns": [
  {"campaign_name": "tanks", "store_url": "https://store.example/tanks", "creative_url": "https://127.0.0.1:9/tanks.png"},
  {"campaign_name": "boats", "store_url": "https://store.example/boats", "creative_url": "https://127.0.0.1:9/boats.png"}]})";

class XPromotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Registration::RegisterXpromoTypes(engine::Registry::Instance());
        // Remote config holds no campaign at this point, so this instance stays without one unless
        // a test fills it in.
        promo = &sw.w().CreateGameObject("XPromo").AddComponent<XPromotion>();
        panel = &sw.w().CreateGameObject("Panel");
        sw.Frames(1);
    }
    // A panel widget enabled now, as a screen showing it would enable it.
    PromotionPnel& PanelWidget() {
        engine::GameObject& holder = sw.w().CreateGameObject("PanelHolder");
        // The widget decides whether to show its panel at the moment it is enabled. The holder is
        // therefore inactive while the component is added, so that Panel is set before that
        // moment.
        holder.SetActive(false);
        auto& widget = holder.AddComponent<PromotionPnel>();
        widget.Panel = panel;
        holder.SetActive(true);
        return widget;
    }
    // Leaves the state a finished download would leave, except that no texture is made. It must
    // run before PanelWidget, which looks at this state on enabling.
    void Loaded() {
        promo->mcurrent_campaign = XPromotion::xpromo_campaigns{"tanks", "https://store.example/tanks", "https://x/y.png"};
        promo->isInitiliezed = true;
    }
    hf::test::ServicesWorld sw;
    XPromotion* promo = nullptr;
    engine::GameObject* panel = nullptr;
};

TEST_F(XPromotionTest, TheCampaignListIsReadStrictly) {
    struct Case {
        std::string text;
        bool ok;
    };
    // An empty list is valid. Refused are a value of the wrong type, a store or picture address
    // that is not https, a store address of over 3000 characters, JSON that breaks off, and a text
    // one byte over kMaxListBytes.
    const Case cases[] = {
        {kList, true},
        {R"({"xpromo_campaigns": []})", true},
        {R"({"xpromo_campaigns": [{"campaign_name": 3}]})", false},
        {R"({"xpromo_campaigns": {"campaign_name": "a"}})", false},
        {R"({"xpromo_campaigns": [{"campaign_name": "a", "store_url": "http://store.example/a", "creative_url": "https://x/a.png"}]})", false},
        {R"J({"xpromo_campaigns": [{"campaign_name": "a", "store_url": "javascript:alert(1)", "creative_url": "https://x/a.png"}]})J", false},
        {R"({"xpromo_campaigns": [{"campaign_name": "a", "store_url": "https://s/a", "creative_url": "file:///etc/passwd"}]})", false},
        {R"({"xpromo_campaigns": [{"campaign_name": "a", "store_url": "https://s/)" + std::string(3000, 'a') +
             R"(", "creative_url": "https://x/a.png"}]})", false},
        {R"({"xpromo_campaigns": [)", false},
        {std::string(XPromotion::kMaxListBytes + 1, ' '), false},
    };
    for (const Case& c : cases) {
        XPromotion::Xpromo_campaignsList out;
        std::string error;
        // Some cases run to thousands of characters, so a failure prints only the first 120.
        EXPECT_EQ(XPromotion::ParseCampaigns(c.text, out, &error), c.ok) << c.text.substr(0, 120) << ": " << error;
    }
}

TEST_F(XPromotionTest, WithoutACampaignTheWidgetsHide) {
    engine::GameObject& card = sw.w().CreateGameObject("Card");
    engine::GameObject& iconHolder = sw.w().CreateGameObject("Icon");
    iconHolder.SetActive(false);
    // As with the panel, Card is set while the holder is inactive, because enabling the icon is
    // what hides the card.
    iconHolder.AddComponent<Promoicon>().Card = &card;
    iconHolder.SetActive(true);
    EXPECT_FALSE(card.activeSelf());
    PanelWidget();
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(XPromotionTest, AChosenCampaignWhosePictureFailsStaysHidden) {
    // The values go in before the second XPromotion is made, since the one from SetUp has already
    // started without them. "boats" is second in the list, which shows that the choice goes by
    // name and not by position.
    sw.services().remoteConfig().SetValue("ZVX301_xpromo", kList);
    sw.services().remoteConfig().SetValue("ZVX301_current_campaign", "boats");
    auto& again = sw.w().CreateGameObject("XPromo2").AddComponent<XPromotion>();
    sw.Frames(1);
    ASSERT_TRUE(again.mcurrent_campaign);
    EXPECT_EQ(again.mcurrent_campaign->store_url, "https://store.example/boats");
    engine::log::Capture capture;
    // The request answers from another thread: step with real pauses until it has.
    for (int i = 0; i < 400 && !capture.Contains("Xpromo LoadImage"); ++i) {
        // At most 400 turns, which is 20 seconds of game time and at least two of real time, so a
        // missing answer ends in a failed check and not a hang.
        sw.RunFor(0.05f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Xpromo LoadImage"));
    // The campaign is chosen but has no picture, so the widgets must still treat it as not ready.
    EXPECT_FALSE(again.isInitiliezed);
}

TEST_F(XPromotionTest, ADownloadedPictureBecomesTheCampaignsTexture) {
    auto bytes = engine::files::ReadAllText(engine::Content::PathOf("sprites/Icons/Star.png"));
    ASSERT_TRUE(bytes);
    // Bytes that are no picture are refused and leave the flag unset, and a good picture
    // afterwards is still accepted.
    EXPECT_FALSE(promo->OnPictureDownloaded("not a picture"));
    EXPECT_FALSE(promo->isInitiliezed);
    ASSERT_TRUE(promo->OnPictureDownloaded(*bytes));
    EXPECT_TRUE(promo->isInitiliezed);
    auto* texture = dynamic_cast<engine::Texture2D*>(engine::Textures::Get(XPromotion::kPictureTexture));
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->hasPixels());
    EXPECT_GT(texture->width(), 0);
}

TEST_F(XPromotionTest, ThePanelShowsForSevenSecondsAndCannotBeClosedInTheFirstThree) {
    Loaded();
    // The campaign is ready in both showings and only the last played level differs: 5 keeps the
    // panel hidden, 2 shows it.
    Datas::PlayerData::SetLastPlayedLevel(5);
    PanelWidget();
    EXPECT_FALSE(panel->activeSelf());
    Datas::PlayerData::SetLastPlayedLevel(2);
    PromotionPnel& widget = PanelWidget();
    EXPECT_TRUE(panel->activeSelf());
    sw.RunFor(2.0f);
    widget.onCross();
    EXPECT_TRUE(panel->activeSelf());
    // 2.0 + 1.5 makes 3.5 seconds since the showing, past the first three, so the same press now
    // closes the panel.
    sw.RunFor(1.5f);
    widget.onCross();
    EXPECT_FALSE(panel->activeSelf());
    // Left alone it closes itself after seven seconds (once the first showing's timer is over).
    sw.RunFor(4.0f);
    // 3.5 + 4.0 makes 7.5 seconds since the first showing, so its timer has run out. Both widgets
    // share one panel, and a timer still running could close this second showing early.
    PanelWidget();
    // Open at 6.5 seconds and closed at 7.5, which puts the automatic close between the two.
    sw.RunFor(6.5f);
    EXPECT_TRUE(panel->activeSelf());
    sw.RunFor(1.0f);
    EXPECT_FALSE(panel->activeSelf());
    widget.OnClickXprmo();
    EXPECT_EQ(engine::Application::LastOpenedURLs().back(), "https://store.example/tanks");
}

}  // namespace
