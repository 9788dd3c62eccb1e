#pragma once
// What the ad stand-in puts on screen: a full-screen overlay for the interstitial, rewarded and
// app-open ad on screen, and a strip at the bottom for a shown banner. It is a canvas above every
// screen of the game (sorting order 100) on an object that survives scene loads, so it is drawn
// in the window and exists, undrawn, in a headless run.
//
// The full-screen overlay shows the ad's network, a progress bar over the ad's duration, and a
// close button: at once for a rewarded video (closing early forfeits the reward), after the
// close delay for the others. The button is the player's close (SimulatedMediation::CloseShowing).

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "sdk/ads/Mediation.h"

namespace sdk::ads {

class AdOverlay : public engine::Component {
public:
    // The overlay of WORLD, made on first use.
    static AdOverlay& Of(engine::World& world);

    // The canvas's sorting order: above the purchase sheet's neighbours and every game screen.
    static constexpr int kSortingOrder = 100;

    // Shows the full-screen overlay of an ad of FORMAT from NETWORK that plays for DURATION real
    // seconds (counted from STARTEDAT on the dispatcher's clock), with its close button after
    // CLOSEDELAY seconds. ONCLOSE runs when the player presses the button.
    void ShowFullscreen(AdFormat format, const std::string& network, double startedAt, double duration,
                        double closeDelay, std::function<void()> onClose);
    void HideFullscreen();
    void SetBannerVisible(bool visible);

    bool fullscreenVisible() const;
    bool bannerVisible() const;
    bool closeButtonVisible() const;
    // The progress bar's fill, 0 to 1.
    float progress() const;
    engine::ui::Button* closeButton() const { return close_.get(); }

    void Update() override;

private:
    void Build();
    double Now() const;

    engine::Ref<engine::GameObject> fullscreen_;
    engine::Ref<engine::GameObject> banner_;
    engine::Ref<engine::ui::Image> progress_;
    engine::Ref<engine::ui::Button> close_;
    engine::Ref<engine::ui::Label> title_;
    std::function<void()> onClose_;
    double startedAt_ = 0.0;
    double duration_ = 0.0;
    double closeDelay_ = 0.0;
};

}  // namespace sdk::ads
