#pragma once
// The in-game top bar's widgets: money, diamonds, the level, the ammunition of the current
// weapon with its bullet-type icon, the hit marker, the vision label, the level timer, the two
// edge-turn lines, and the settings, shop and no-ads buttons.

#include "core/data/WeaponType.h"
#include <string>
#include <vector>

#include "core/ui/SimpleView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Registry;
namespace ui {
class Button;
class Image;
class Label;
class Slider;
}  // namespace ui
}  // namespace engine

namespace Views {

class TopBarView final : public Kalmora::Views::SimpleView {
public:
    static void Reflect(engine::Registry& registry);

    engine::Ref<engine::ui::Button> moneyIndicatorShopButton;
    engine::Ref<engine::ui::Button> noadsBuyButton;
    engine::Ref<engine::Animator> moneyIndicatorAnimator;
    engine::Ref<engine::Animator> noadsIndicatorAnimator;
    engine::Ref<engine::ui::Label> levelIndicator;
    // Written by the head-shot distance text and the victory flow.
    engine::Ref<engine::ui::Label> headdistanceIndicator;
    engine::Ref<engine::ui::Label> bulletIndicator;
    engine::Ref<engine::ui::Label> moneyIndicator;
    engine::Ref<engine::ui::Label> diamondIndicator;
    engine::Ref<engine::ui::Button> settingsButton;
    // The vision label.
    engine::Ref<engine::ui::Label> visionButton;
    engine::Ref<engine::GameObject> rightTouchLine;
    engine::Ref<engine::GameObject> leftTouchLine;
    engine::Ref<engine::ui::Image> healthIndicator;
    // A warning flash the enemies show and hide.
    engine::Ref<engine::GameObject> healthIndicatorFX;
    engine::Ref<engine::ui::Label> healthIndicatorText;
    engine::Ref<engine::ui::Slider> healthBar;
    // The ammunition block.
    engine::Ref<engine::GameObject> clipObj;
    // The bullet-type icon and its sprites: assault-type, sniper and grenade ammunition.
    engine::Ref<engine::ui::Image> bulletTypeObj;
    std::vector<std::string> bulletTypeImages;
    // The hit marker.
    engine::Ref<engine::ui::Image> hitImage;
    engine::Ref<engine::ui::Label> timerText;

    engine::ui::Button* MoneyIndicatorShopButton() const { return moneyIndicatorShopButton.get(); }
    engine::ui::Button* NoadsBuyButton() const { return noadsBuyButton.get(); }
    engine::Animator* MoneyIndicatorAnimator() const { return moneyIndicatorAnimator.get(); }
    engine::Animator* NoadsIndicatorAnimator() const { return noadsIndicatorAnimator.get(); }
    engine::ui::Label* LevelIndicator() const { return levelIndicator.get(); }
    engine::ui::Label* HeadDistanceIndıcator() const { return headdistanceIndicator.get(); }
    engine::ui::Label* BulletIndicator() const { return bulletIndicator.get(); }
    engine::ui::Label* MoneyIndicator() const { return moneyIndicator.get(); }
    engine::ui::Label* DiamondIndicator() const { return diamondIndicator.get(); }
    engine::ui::Button* SettingsButton() const { return settingsButton.get(); }
    engine::ui::Label* VisionButton() const { return visionButton.get(); }
    engine::GameObject* RightTouchLine() const { return rightTouchLine.get(); }
    engine::GameObject* LeftTouchLine() const { return leftTouchLine.get(); }
    engine::ui::Image* HealthIndicator() const { return healthIndicator.get(); }
    engine::GameObject* HealthIndicatorFX() const { return healthIndicatorFX.get(); }
    engine::ui::Label* HealthIndicatorText() const { return healthIndicatorText.get(); }
    engine::ui::Slider* HealthBar() const { return healthBar.get(); }
    engine::GameObject* ClipObj() const { return clipObj.get(); }
    engine::ui::Image* BulletTypeObj() const { return bulletTypeObj.get(); }
    const std::vector<std::string>& BulletTypeImages() const { return bulletTypeImages; }

    // The bullet-type icon of a weapon mode: entry 0 for the assault rifle, the machine gun and
    // both cockpit modes, 1 for the sniper rifle, 2 for the grenade launcher. A list without that
    // entry leaves the icon as it is.
    void ShowBulletType(Behaviours::WeaponType mode);
    engine::ui::Image* HitImage() const { return hitImage.get(); }
    engine::ui::Label* TimerText() const { return timerText.get(); }
};

}  // namespace Views
