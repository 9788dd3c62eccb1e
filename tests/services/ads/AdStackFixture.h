#pragma once
// The whole ad stack of a running game: the ad-and-analytics object (ad layer and analytics),
// the ad manager and the sound manager over the SDK stand-ins; MakeGame adds the game manager.

#include <string>
#include <vector>

#include "core/flow/GameManager.h"
#include "core/media/AudioManager.h"
#include "core/startup/AppManager.h"
#include "engine/audio/AudioSource.h"
#include "services/ads/AdControls.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdZel.h"
#include "services/ads/AdsFixture.h"
#include "services/analytics/AnalyticsTypes.h"
#include "services/analytics/AnalyticsZel.h"
#include "services/analytics/AttribZelControl.h"

namespace hf::test {

class AdStack : public AdsWorld {
public:
    AdStack() {
        Registration::RegisterAnalyticsTypes(engine::Registry::Instance());
        ResetSingletons();
        engine::GameObject& zelObject = w().CreateGameObject("AdAndAnalytics");
        analytics = &zelObject.AddComponent<Controls::AnalyticsZel>();
        zel = &zelObject.AddComponent<Controls::AdZel>();
        analytics->Initialize();
        manager = Managers::AdManager::Instance().get();
        manager->Initialize();
        sound = &w().CreateGameObject("Music").AddComponent<engine::AudioSource>();
        if (auto audio = Managers::AudioManager::Instance()) audio->Register(engine::Ref<engine::AudioSource>(sound));
        Frames(2);
    }
    ~AdStack() { ResetSingletons(); }
    static void ResetSingletons() {
        Managers::AdManager::ResetForTests();
        Controls::AdControls::ResetForTests();
        Controls::AttribZelControl::ResetForTests();
        Managers::GameManager::ResetForTests();
        Managers::AudioManager::ResetForTests();
        Managers::AppManager::ResetForTests();
    }
    // The game scene's game manager (its pause flag). It starts the ad facade as the game scene does.
    void MakeGame() {
        game = &w().CreateGameObject("GameManager").AddComponent<Managers::GameManager>();
        Frames(1);
    }
    // The adapter made and started, and the SDK initialized.
    void StartSdk() {
        zel->Initialize();
        RunFor(1.0f);
    }
    void Ready(sdk::ads::AdFormat format, double revenueUsd = 0.002) {
        sdk::ads::SimulatedMediation::LoadOutcome o;
        o.revenue = revenueUsd;
        ads().ScriptLoad(format, o);
    }
    std::vector<std::string> AnalyticsNames() {
        std::vector<std::string> names;
        for (const auto& e : services().analytics().events()) names.push_back(e.name);
        return names;
    }

    Controls::AnalyticsZel* analytics = nullptr;
    Controls::AdZel* zel = nullptr;
    Managers::AdManager* manager = nullptr;
    Managers::GameManager* game = nullptr;
    engine::AudioSource* sound = nullptr;
};

}  // namespace hf::test
