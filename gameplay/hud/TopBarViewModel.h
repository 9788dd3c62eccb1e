#pragma once
// The in-game top bar's view-model: binds the top bar's widgets to Models::TopBarModel, counts
// money and diamonds up, colours the ammunition by how full the clip is, and writes the level
// timer every frame. The screen manager opens it when the screens are initialized and again when
// the level map is hidden; it is never closed during play.
//
// Ammunition colour, with FULL the player-data clip of the current weapon mode (whole divisions):
// red below FULL / 3, yellow below FULL / 2, white otherwise.

#include <memory>
#include <string>

#include "core/ui/ViewModel.h"
#include "core/util/ZelNumberAnimator.h"
#include "engine/core/Math.h"
#include "gameplay/hud/TopBarModel.h"
#include "gameplay/hud/TopBarView.h"

namespace engine {
class Registry;
}

namespace ViewModels {

class TopBarViewModel final : public Kalmora::Core::ViewModel<Views::TopBarView, Models::TopBarModel> {
public:
    static void Reflect(engine::Registry& registry);

    // Animator parameter ids of "reset" and "open".
    static int MoneyIndicatorReset();
    static int MoneyIndicatorOpen();
    static int NoadsIndicatorReset();
    static int NoadsIndicatorOpen();

    // Ammunition colours.
    static constexpr engine::Color kBulletRed{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color kBulletYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr engine::Color kBulletWhite{1.0f, 1.0f, 1.0f, 1.0f};
    // The colour of VALUE cartridges out of a full clip of FULL.
    static engine::Color BulletColor(int value, int full);

    // A no-ads purchase was started from this bar.
    bool sceneNoAds = false;
    std::unique_ptr<Utilities::ZelNumberAnimator> moneyAnimator;
    std::unique_ptr<Utilities::ZelNumberAnimator> diamondAnimator;

    // No effect.
    void HealthMaxValue(float maxValue);

    // One handler per model value: (init, value).
    void OnMoneyChanged(bool init, int value);
    void OnDiamondChanged(bool init, int value);
    void OnBulletChanged(bool init, int value);
    void OnShoot(bool init, bool value);
    void VisionButtonState(bool init, bool value);
    void VisionText(bool init, std::string value);
    void HealthChanged(bool init, float value);
    void OnLevelChanged(bool init, int value);
    void UpdataLocalizationString();
    // Also called by other screens to replay the money indicator.
    void OnShowMoneyChanged(bool init, bool value);
    void OnNoadsShow(bool init, bool value);
    void OnSettingsButtonStateChanged(bool init, bool value);
    void OnLevelIndicatorVisibleChanged(bool init, bool value);
    void OnBundleButtonState(bool init, bool value);
    void TouchLine(bool init, bool value);

    void Update() override;

    // Seconds the money and diamond counters take to reach a new value.
    static constexpr float kCounterSeconds = 1.75f;

protected:
    void Bind() override;
    void Unbind() override;

private:
    // The indicators' animations are reset on their first value only.
    bool showMoneyFirst_ = true;
    bool showNoadsFirst_ = true;
};

}  // namespace ViewModels
