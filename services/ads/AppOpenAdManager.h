#pragma once
// App-open ads: shown during a launch window of 5 s of game time once the mediation SDK has
// started, early in the game scene as soon as the adapter's first app-open ad has loaded, and at
// every return to the foreground. It tells the start-up sequence when the launch phase is over
// (AdShown), which start-up waits for before it opens the game scene. The SDK starts only in the
// game scene, so the splash's launch window normally ends without an ad.
//
// It exists from the splash scene on and survives scene loads; a second copy removes itself. The
// no-ads product switches it off. App-open ads do not pause the game.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Registry;
}

class AppOpenAdManager : public engine::Component {
public:
    bool NoAdsBought = false;
    bool AdShown = false;
    bool AdFailed = false;
    engine::DateTime appOpenExpireTime;
    float timer = 0.0f;
    bool NeedShowAfterLoaded = false;
    // The fixed app-open ad unit ("mediation-app-open-unit" in content/settings/services.json).
    static std::string AD_UNIT_ID();
    inline static engine::Ref<AppOpenAdManager> Instance;

    // Launch window length, seconds of game time.
    static constexpr float kLaunchWindow = 5.0f;

    bool IsAppOpenAdAvailable() const;
    void LoadAppOpenAd(const std::string& adID, bool showAd);
    void ShowAdIfAvailable();
    void AppOpenCanBeShown();
    void TryToDestroyAd() {}
    void OnAppStateChanged(int /*state*/) {}

    static void Reflect(engine::Registry& registry);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine CheckOpenAppCondition();
    bool duplicate_ = false;
};
