/*
 * Registers the top bar's widgets by name and picks the ammunition icon for a weapon mode. The
 * widgets are otherwise driven from outside, through the references this class holds.
 */
#include "gameplay/hud/TopBarView.h"

#include "engine/anim/Animator.h"
#include "engine/data/Registry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace Views {

// Each string is the widget's registered name and is independent of the C++ member name, so the
// two must be kept paired by hand when a widget is added or renamed.
void TopBarView::Reflect(engine::Registry& registry) {
    registry.Component<TopBarView>("Views.TopBarView")
        .Base<Kalmora::Views::SimpleView>()
        .Field("moneyIndicatorShopButton", &TopBarView::moneyIndicatorShopButton)
        .Field("noadsBuyButton", &TopBarView::noadsBuyButton)
        .Field("moneyIndicatorAnimator", &TopBarView::moneyIndicatorAnimator)
        .Field("noadsIndicatorAnimator", &TopBarView::noadsIndicatorAnimator)
        .Field("levelIndicator", &TopBarView::levelIndicator)
        .Field("headdistanceIndicator", &TopBarView::headdistanceIndicator)
        .Field("bulletIndicator", &TopBarView::bulletIndicator)
        .Field("moneyIndicator", &TopBarView::moneyIndicator)
        .Field("diamondIndicator", &TopBarView::diamondIndicator)
        .Field("settingsButton", &TopBarView::settingsButton)
        .Field("visionButton", &TopBarView::visionButton)
        .Field("rightTouchLine", &TopBarView::rightTouchLine)
        .Field("leftTouchLine", &TopBarView::leftTouchLine)
        .Field("healthIndicator", &TopBarView::healthIndicator)
        .Field("healthIndicatorFX", &TopBarView::healthIndicatorFX)
        .Field("healthIndicatorText", &TopBarView::healthIndicatorText)
        .Field("healthBar", &TopBarView::healthBar)
        .Field("clipObj", &TopBarView::clipObj)
        .Field("bulletTypeObj", &TopBarView::bulletTypeObj)
        .Field("bulletTypeImages", &TopBarView::bulletTypeImages)
        .Field("hitImage", &TopBarView::hitImage)
        .Field("timerText", &TopBarView::timerText);
}

void TopBarView::ShowBulletType(Behaviours::WeaponType mode) {
    // Entry 0 is the fallback: a mode that neither test below matches, including one added to the
    // enum later, shows the first icon.
    std::size_t entry = 0;
    if (mode == Behaviours::WeaponType::SniperRifle) entry = 1;
    if (mode == Behaviours::WeaponType::GrenadeLauncher) entry = 2;
    engine::ui::Image* icon = bulletTypeObj.get();
    // The order of bulletTypeImages is therefore fixed by the entry numbers above. The size is
    // checked before indexing: with two sprites in the list, the grenade launcher's entry 2 fails
    // 2 < 2 and the previous icon stays.
    if (icon && entry < bulletTypeImages.size()) icon->sprite = bulletTypeImages[entry];
}

}  // namespace Views
