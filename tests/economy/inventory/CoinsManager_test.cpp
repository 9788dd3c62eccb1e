// The flying currency: a fixed pool of icons, every launch first calling back the icons in flight,
// and each icon flying to its kind's counter in real time.

#include "economy/inventory/CoinsManager.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "common/WorldFixture.h"
#include "core/startup/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Content.h"
#include "engine/data/Registry.h"
#include "engine/ui/Graphic.h"

namespace {

using Managers::CoinsManager;
using MoneyImage = Managers::CoinsManager::MoneyImage;

// Builds a manager with ten icons and two counters at different x positions, 100 and 400, so an
// icon's final x tells which counter it flew to.
class CoinsManagerTest : public hf::test::WorldTest {
protected:
    static void SetUpTestSuite() {
        // Done once for the suite and before any manager exists, so the types and the content root
        // are in place when the icon template is used.
        Managers::RegisterGameTypes(engine::Registry::Instance());
        const char* source = std::getenv("HF_SOURCE_DIR");
        engine::Content::SetRoot(std::string(source ? source : ".") + "/content");
    }
    void SetUp() override {
        coinTarget = &tw.Make("CoinCounter").transform();
        coinTarget->set_position({100, 1000, 0});
        diamondTarget = &tw.Make("DiamondCounter").transform();
        diamondTarget->set_position({400, 1000, 0});
        // Created dormant so that the fields below can be filled in first; ActivateTree() then
        // starts the component with its template, targets and pool size already set.
        engine::GameObject& root = world.CreateDormant("Coins");
        manager = &root.AddComponent<CoinsManager>();
        manager->animatedCoinPrefab = engine::TemplateRef("UI/Economy/FlyingCoin");
        manager->coinImage = "Icons/Coin";
        manager->diamondImage = "Icons/Diamond";
        manager->healthImage = "Icons/Heart";
        manager->targetCoin = engine::Ref<engine::Transform>(coinTarget);
        manager->targetDiamonds = engine::Ref<engine::Transform>(diamondTarget);
        manager->maxCoins = 10;
        manager->minAnimDuration = 0.5f;
        manager->maxAnimDuration = 0.9f;
        world.ActivateTree(root);
    }
    // Counts the active icons. An icon waiting in the queue is inactive, and an empty reference is
    // skipped.
    int Flying() const {
        int n = 0;
        for (const auto& icon : manager->coinsPool) n += icon && icon->activeSelf() ? 1 : 0;
        return n;
    }

    engine::Transform* coinTarget = nullptr;
    engine::Transform* diamondTarget = nullptr;
    CoinsManager* manager = nullptr;
};

TEST_F(CoinsManagerTest, ALaunchUsesAtMostThePoolAndALaterOneCallsTheFirstBack) {
    ASSERT_EQ(manager->coinsPool.size(), 10u);
    EXPECT_EQ(Flying(), 0);
    // Fifteen are asked for but the pool holds ten, so ten fly and the queue is left empty.
    manager->AddCoins({960, 540, 0}, 15, MoneyImage::coin);
    EXPECT_EQ(Flying(), 10);
    EXPECT_TRUE(manager->coinsQueue.empty());
    // Ten frames are about 0.17 s, less than the shortest flight of 0.5 s, so all ten icons are
    // still in the air.
    tw.Frames(10);
    // The ten in flight go back to the queue first, then four are taken, which leaves six.
    manager->AddCoins({960, 540, 0}, 4, MoneyImage::diamond);
    EXPECT_EQ(Flying(), 4);
    EXPECT_EQ(manager->coinsQueue.size(), 6u);
    tw.Frames(60);  // past the longest flight
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(manager->coinsQueue.size(), 10u);
    EXPECT_EQ(manager->Coins(), 4) << "called-back icons never arrive";
}

TEST_F(CoinsManagerTest, IconsTakeTheirKindsPictureAndFlyToItsCounterWhileTheGameIsPaused) {
    // Scaled time stands still from here, so the icons can only arrive if their flight runs on
    // real time.
    world.time().timeScale = 0.0f;
    manager->AddCoins({960, 540, 0}, 3, MoneyImage::diamond);
    tw.Frames(60);
    world.time().timeScale = 1.0f;
    EXPECT_EQ(manager->Coins(), 3);
    int checked = 0;
    for (const auto& icon : manager->coinsPool) {
        // Only three of the ten icons were launched; the others are not at this counter and are
        // passed over.
        if (icon->transform().position().x != diamondTarget->position().x) continue;
        EXPECT_EQ(icon->GetComponent<engine::ui::Image>()->sprite, "Icons/Diamond");
        EXPECT_EQ(icon->transform().position().y, diamondTarget->position().y);
        ++checked;
    }
    // Without this count the loop would also pass if no icon had reached the counter.
    EXPECT_EQ(checked, 3);
    // `none` keeps the picture and the last target.
    manager->AddCoins({960, 540, 0}, 10, MoneyImage::none);
    tw.Frames(60);
    for (const auto& icon : manager->coinsPool) EXPECT_EQ(icon->transform().position().x, diamondTarget->position().x);
}

}  // namespace
