#pragma once
// The loot-box popup's view: the percentage text, the two button groups (video claim with a
// delayed no-thanks, or the plain continue), the shop button, the reward's picture and its flight,
// the shine, the box and its picture's two places, and the fill.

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
}  // namespace ui
}  // namespace engine
namespace Behaviours {
class LootBoxBehaviour;
}

namespace Views {

class LootBoxView : public Kalmora::Views::AnimatedView {
public:
    // Registers "Views.LootBoxView".
    static void Reflect(engine::Registry& registry);

    engine::Ref<engine::ui::Label> topTextView;
    engine::Ref<engine::GameObject> adButtonsContainer;
    engine::Ref<engine::ui::Button> claimWithAdButton;
    engine::Ref<engine::ui::Button> simpleClaimButton;
    engine::Ref<engine::ui::Label> simpleClaimButtonText;
    engine::Ref<engine::GameObject> defaultButtonsContainer;
    engine::Ref<engine::ui::Button> continueButton;
    engine::Ref<engine::ui::Button> shopButton;
    engine::Ref<engine::ui::Image> thumbnail;
    engine::Ref<engine::Transform> thumbnailStart;
    engine::Ref<engine::Transform> thumbnailEnd;
    engine::Ref<engine::GameObject> shineEffect;
    engine::Ref<Behaviours::LootBoxBehaviour> lootBox;
    engine::Ref<engine::Transform> lootBoxImage;
    engine::Ref<engine::Transform> lootBoxClosed;
    engine::Ref<engine::Transform> lootBoxOpened;
    // The fill: a filled image whose amount is the box's fill.
    engine::Ref<engine::ui::Image> uiFillMask;
};

}  // namespace Views
