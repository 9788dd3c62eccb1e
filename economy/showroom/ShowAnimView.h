#pragma once
// The showroom's view: the close button, the 3D showroom (its root, camera and picture, one model
// per shop page), the "equipped" group shown after a purchase, the stats group shown otherwise,
// and the stat rows: the item's name, a weapon's stability, damage and ammunition, an armour's
// health and speed. Each stat text sits in a row (its parent) shown or hidden as a whole.

#include <map>
#include <vector>

#include "core/data/ShopItemCategory.h"
#include "core/ui/AnimatedView.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class GameObject;
class Registry;
namespace ui {
class Button;
class Label;
class RawImage;
class Slider;
}  // namespace ui
}  // namespace engine

namespace Views {

class ShowAnimView : public Kalmora::Views::AnimatedView {
public:
    // Registers "Views.ShowAnimView".
    static void Reflect(engine::Registry& registry);

    engine::Ref<engine::ui::Button> closeButton;
    // The showroom's 3D root, its camera and the image that shows the camera's picture.
    engine::Ref<engine::GameObject> buyShowRoom;
    engine::Ref<engine::Camera> buySceneCamera;
    engine::Ref<engine::GameObject> equipObj;
    engine::Ref<engine::GameObject> featuresUIObj;
    engine::Ref<engine::ui::RawImage> buyShowPlayerImage;
    // Every item model of the showroom, and the one shown for each page.
    std::vector<engine::Ref<engine::GameObject>> showItemList;
    std::map<Enumerations::ShopItemCategory, engine::Ref<engine::GameObject>> showRoomItem;
    engine::Ref<engine::ui::Label> gunShowRoomStability;
    engine::Ref<engine::ui::Label> gunShowRoomDamage;
    engine::Ref<engine::ui::Label> gunShowRoomAmmo;
    engine::Ref<engine::ui::Label> itemShowRoomName;
    engine::Ref<engine::ui::Slider> gunShowRoomAmmoValue;
    engine::Ref<engine::ui::Slider> damageShowRoomValue;
    engine::Ref<engine::ui::Slider> gunShowRoomStabilityValue;
    engine::Ref<engine::ui::Label> heliShowRoomHealth;
    engine::Ref<engine::ui::Label> heliShowRoomSpeed;
    engine::Ref<engine::ui::Slider> heliShowRoomHealthSlider;
    engine::Ref<engine::ui::Slider> heliShowRoomSpeedSlider;

    engine::Ref<engine::ui::Button> CloseButton() const { return closeButton; }
    engine::Ref<engine::GameObject> BuyShowRoom() const { return buyShowRoom; }
    const std::map<Enumerations::ShopItemCategory, engine::Ref<engine::GameObject>>& ShowRoomItem() const {
        return showRoomItem;
    }

    // Shows or hides the row (the parent) of a stat text.
    static void ShowRow(const engine::Ref<engine::ui::Label>& text, bool show);
};

}  // namespace Views
