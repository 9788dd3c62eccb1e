/*
 * Describes the missions popup to the engine's registry, so that its reward amounts and widget
 * references can be reached by name. It holds no behaviour: the values are used by the missions
 * view-model, which works on the same members directly.
 */
#include "progression/missions/MissionView.h"

#include "engine/data/Registry.h"

namespace Views {

// A member added to the class is not registered until it gets a line here. The string and the
// member pointer are independent, so renaming the member in C++ keeps the registered name, and
// changing the string changes what the registry knows it by.
void MissionView::Reflect(engine::Registry& registry) {
    // AnimatedView is declared as the base, which links this component to the base type instead of
    // repeating that type's fields here.
    registry.Component<MissionView>("Views.MissionView")
        .Base<Kalmora::Views::AnimatedView>()
        .Field("showItem", &MissionView::showItem)
        .Field("sniperrewardDead", &MissionView::sniperrewardDead)
        .Field("sniperrewardHead", &MissionView::sniperrewardHead)
        .Field("sniperrewardExplosion", &MissionView::sniperrewardExplosion)
        .Field("assaultrewardDead", &MissionView::assaultrewardDead)
        .Field("assaultrewardHead", &MissionView::assaultrewardHead)
        .Field("assaultrewardExplosion", &MissionView::assaultrewardExplosion)
        .Field("grenaderewardDead", &MissionView::grenaderewardDead)
        .Field("grenaderewardHead", &MissionView::grenaderewardHead)
        .Field("grenaderewardExplosion", &MissionView::grenaderewardExplosion)
        .Field("closeButton", &MissionView::closeButton)
        .Field("headShotButton", &MissionView::headShotButton)
        .Field("explosionButton", &MissionView::explosionButton)
        .Field("deadButton", &MissionView::deadButton)
        .Field("adHeadShotButton", &MissionView::adHeadShotButton)
        .Field("adExplosionButton", &MissionView::adExplosionButton)
        .Field("adDeadButton", &MissionView::adDeadButton)
        .Field("headShotCurrentValue", &MissionView::headShotCurrentValue)
        .Field("headShotMaxValue", &MissionView::headShotMaxValue)
        .Field("explosionCurrentValue", &MissionView::explosionCurrentValue)
        .Field("explosionMaxValue", &MissionView::explosionMaxValue)
        .Field("deadCurrentValue", &MissionView::deadCurrentValue)
        .Field("deadMaxValue", &MissionView::deadMaxValue)
        .Field("rewardDeadValue", &MissionView::rewardDeadValue)
        .Field("rewardHeadValue", &MissionView::rewardHeadValue)
        .Field("rewardExplosionValue", &MissionView::rewardExplosionValue)
        .Field("missionScrollSnap", &MissionView::missionScrollSnap)
        .Field("headShotPanel", &MissionView::headShotPanel);
}

}  // namespace Views
