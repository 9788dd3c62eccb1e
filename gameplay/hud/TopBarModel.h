#pragma once
// The in-game top bar's observable values: the shared state that gameplay, screens and the
// economy write and the top bar shows. A new subscriber is called at once with the current value
// (Utilities::Subject). The model lives for the game scene; nothing resets its values but their
// writers.


#include <string>

#include "core/util/Subject.h"

namespace Models {

class TopBarModel {
public:
    // Nothing shows it; the player writes it at the first frame and on reset, enemy fire lowers it.
    Utilities::Subject<float> Health{0.0f};
    Utilities::Subject<bool> HealthFXState{false};
    Utilities::Subject<int> Money{0};
    Utilities::Subject<int> Diamond{0};
    // Cartridges of the current weapon.
    Utilities::Subject<int> Bullet{0};
    // The level number shown (index + 1).
    Utilities::Subject<int> Level{0};
    Utilities::Subject<bool> LevelIndicatorVisible{false};
    // False during the kill cam's slow-motion window.
    Utilities::Subject<bool> SettingsButtonState{true};
    Utilities::Subject<bool> ShowMoney{false};
    Utilities::Subject<bool> ShowNoads{false};
    // The hit marker.
    Utilities::Subject<bool> Shoot{false};
    // The edge-turn lines of the first-person look.
    Utilities::Subject<bool> RightTouchLine{false};
    Utilities::Subject<bool> LeftTouchLine{false};
    Utilities::Subject<bool> VisionButtonState{false};
    Utilities::Subject<std::string> VisionText{std::string()};
    Utilities::Subject<bool> BundleButtonState{false};

    // The settings button: hides the no-ads indicator and opens the settings popup.
    void OpenSettingsPopup();
    // The money indicator's shop button: toggles the money indicator and opens the shop over the
    // current screen unless the map, the settings, the missions or the victory popup is shown
    // (the loot-box screen has no popup of its own in this game).
    void OpenShop();
    // The no-ads button: starts the no-ads purchase from the top bar.
    void SceneNoAds();
    void VisionOpen() {}
    void ShootActive() {}
    void ShootDeactive() {}
};

}  // namespace Models
