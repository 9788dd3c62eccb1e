#pragma once
// The shop popup's view: five page tabs, the carousel with its cards and page dots, the price area
// with the buy button, the stats panel comparing the entry with the base item of its kind, and the
// buttons that open the showroom, the owned items and the store packs, buy the no-ads product or
// close the popup. The preview image shows the store camera's live picture of the page's model.

#include <vector>

#include "core/ui/AnimatedView.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Registry;
class Transform;
namespace ui {
class Button;
class Image;
class Label;
class PageCarousel;
class RawImage;
class Slider;
}  // namespace ui
}  // namespace engine
namespace Elements {
class CustomButtonElement;
}

namespace Views {

class ShopCategoryButton;

class ShopView : public Kalmora::Views::AnimatedView {
public:
    // Registers "Views.ShopView".
    static void Reflect(engine::Registry& registry);

    engine::Ref<engine::GameObject> popupContentRoot;
    engine::Ref<ShopCategoryButton> assaultCategoryButton;
    engine::Ref<ShopCategoryButton> sniperCategoryButton;
    engine::Ref<ShopCategoryButton> grenadeCategoryButton;
    engine::Ref<ShopCategoryButton> machinegunCategoryButton;
    engine::Ref<ShopCategoryButton> armorCategoryButton;
    engine::Ref<Elements::CustomButtonElement> buyButton;
    // Earns the selected entry with rewarded videos.
    engine::Ref<Elements::CustomButtonElement> unlockRewardButton;
    // Opens the showroom for the page.
    engine::Ref<engine::ui::Button> reviewWeaponButton;
    engine::Ref<engine::ui::Button> envarterButton;
    engine::Ref<engine::ui::Button> bundleButton;
    engine::Ref<engine::ui::Button> noAdsButton;
    engine::Ref<engine::ui::Button> topCloseButton;
    engine::Ref<engine::Transform> elementsRoot;
    engine::Ref<engine::Transform> indicatorRoot;
    engine::Ref<engine::ui::PageCarousel> scrollSnap;
    engine::Ref<engine::ui::Label> moneyTextDisplay;
    engine::Ref<engine::ui::Image> moneyImageDisplay;
    engine::Ref<engine::ui::Label> unlockLevelDisplay;
    // The preview image, its home position and the preview rig the store camera draws.
    engine::Ref<engine::ui::RawImage> storePlayerImage;
    engine::Ref<engine::Transform> storePlayerImagePos;
    engine::Ref<engine::GameObject> storePlayerObject;
    engine::Ref<engine::ui::Label> gunStability;
    engine::Ref<engine::ui::Label> gunDamage;
    engine::Ref<engine::ui::Label> gunAmmo;
    engine::Ref<engine::ui::Label> itemName;
    engine::Ref<engine::ui::Slider> gunAmmoValue;
    engine::Ref<engine::ui::Slider> damageValue;
    engine::Ref<engine::ui::Slider> gunStabilityValue;
    engine::Ref<engine::ui::Label> heliHealth;
    engine::Ref<engine::ui::Label> heliSpeed;
    engine::Ref<engine::ui::Slider> heliHealthSlider;
    engine::Ref<engine::ui::Slider> heliSpeedSlider;
    engine::Ref<engine::ui::Label> sniperZoomValue;
    // The rows of the two kinds of stats, shown by kind.
    engine::Ref<engine::GameObject> weaponStats;
    engine::Ref<engine::GameObject> armorStats;

    // The five tabs, in page order.
    std::vector<ShopCategoryButton*> Tabs() const;
};

}  // namespace Views
