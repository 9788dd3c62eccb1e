#pragma once
// The game scene's ad stack in an economy test world: the screen manager (with its fade), the
// ad-and-analytics object and the game manager, made in the order the game scene makes them,
// with the mediation stand-in scripted to fill one rewarded video. Made on first use instead, the
// game manager would initialize every screen again.

#include <gtest/gtest.h>

#include "common/WorldFixture.h"
#include "core/flow/GameManager.h"
#include "core/flow/UIManager.h"
#include "core/startup/AppManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "sdk/Services.h"
#include "sdk/ads/SimulatedMediation.h"
#include "services/ads/AdControls.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdZel.h"
#include "services/analytics/AnalyticsZel.h"
#include "services/analytics/AttribZelControl.h"

namespace hftest {

class GameAds {
public:
    static void Reset() {
        Managers::AdManager::ResetForTests();
        Controls::AdControls::ResetForTests();
        Controls::AttribZelControl::ResetForTests();
        Managers::AppManager::ResetForTests();
        Managers::UIManager::ResetForTests();
        Managers::GameManager::ResetForTests();
    }

    // Makes the stack in TW and loads one rewarded video.
    void Start(hf::test::TestWorld& tw) {
        tw_ = &tw;
        ui = &tw.Make("UIManager").AddComponent<Managers::UIManager>();
        engine::GameObject& fade = tw.Make("Fade");
        fade.AddComponent<engine::ui::RectTransform>();
        ui->_fade = engine::Ref<engine::ui::CanvasGroup>(fade.AddComponent<engine::ui::CanvasGroup>());
        ui->_fade->set_alpha(0.0f);
        engine::GameObject& zelObject = tw.Make("AdAndAnalytics");
        auto& analytics = zelObject.AddComponent<Controls::AnalyticsZel>();
        auto& zel = zelObject.AddComponent<Controls::AdZel>();
        analytics.Initialize();
        game = &tw.Make("GameManager").AddComponent<Managers::GameManager>();
        ASSERT_EQ(Managers::GameManager::Instance().get(), game);
        ASSERT_EQ(Managers::UIManager::Instance().get(), ui);
        manager = Managers::AdManager::Instance().get();
        manager->Initialize();
        tw.Frames(2);
        zel.Initialize();
        tw.world.RunFor(1.0f);
        LoadVideo();
    }
    // Scripts and loads the next rewarded video.
    void LoadVideo() {
        auto& ads = static_cast<sdk::ads::SimulatedMediation&>(sdk::Services::Of(tw_->world).ads());
        sdk::ads::SimulatedMediation::LoadOutcome filled;
        filled.latency = 0.0;  // answered at the next frame, also while a popup pauses the game
        ads.ScriptLoad(sdk::ads::AdFormat::Rewarded, filled);
        manager->LoadRewardedVideo();
        tw_->world.RunFor(1.5f);
    }
    bool VideoReady() const { return manager && manager->adStatus[Managers::AdManager::AdType::Rewarded]; }

    Managers::UIManager* ui = nullptr;
    Managers::GameManager* game = nullptr;
    Managers::AdManager* manager = nullptr;

private:
    hf::test::TestWorld* tw_ = nullptr;
};

}  // namespace hftest
