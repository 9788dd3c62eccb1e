/*
 * Holds the reward amounts and widget references of the missions popup and leaves the logic to
 * MissionViewModel. One set of labels and buttons serves all three weapon pages, so showing a page
 * means refilling them, which GetAllValue does. Only the reward amounts are kept per page. The
 * view-model copies them to player data and reads that copy back for the reward labels.
 */
#pragma once
// The missions popup's widgets: the weapon pages' carousel, the three missions of the shown page
// (kills, head shots, explosions) with their counters, targets and rewards, and a plain and a
// rewarded-video claim button for each.
//
// The nine reward amounts start from the authored values at every application start and grow
// with claims while the application runs (they live here, not in player data).

#include "core/ui/AnimatedView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/PageCarousel.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Registry;
}

namespace Views {

class MissionView : public Kalmora::Views::AnimatedView {
public:
    static void Reflect(engine::Registry& registry);

    engine::Ref<engine::ui::Image> showItem;
    // RewardField in the view-model reaches these nine amounts through pointers to int members, so
    // a change of name or type must be made in its table too.
    int sniperrewardDead = 0;
    int sniperrewardHead = 0;
    int sniperrewardExplosion = 0;
    int assaultrewardDead = 0;
    int assaultrewardHead = 0;
    int assaultrewardExplosion = 0;
    int grenaderewardDead = 0;
    int grenaderewardHead = 0;
    int grenaderewardExplosion = 0;
    // The view-model tests the buttons before it binds them, so an unassigned one is simply not
    // bound.
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Button> headShotButton;
    engine::Ref<engine::ui::Button> explosionButton;
    engine::Ref<engine::ui::Button> deadButton;
    // Two separate conditions govern the video buttons: a claimable mission makes them visible,
    // and CanWatchAds makes them pressable.
    engine::Ref<engine::ui::Button> adHeadShotButton;
    engine::Ref<engine::ui::Button> adExplosionButton;
    engine::Ref<engine::ui::Button> adDeadButton;
    // The counter is shown unclamped, so 14 kills against a target of 10 read as 14 and 10.
    engine::Ref<engine::ui::Label> headShotCurrentValue;
    engine::Ref<engine::ui::Label> headShotMaxValue;
    engine::Ref<engine::ui::Label> explosionCurrentValue;
    engine::Ref<engine::ui::Label> explosionMaxValue;
    engine::Ref<engine::ui::Label> deadCurrentValue;
    engine::Ref<engine::ui::Label> deadMaxValue;
    // Reward labels carry a plus sign, as in "+1500", and show the plain amount, not the doubled
    // one.
    engine::Ref<engine::ui::Label> rewardDeadValue;
    engine::Ref<engine::ui::Label> rewardHeadValue;
    engine::Ref<engine::ui::Label> rewardExplosionValue;
    engine::Ref<engine::ui::PageCarousel> missionScrollSnap;
    // Hidden while the grenade page is shown.
    engine::Ref<engine::GameObject> headShotPanel;

    // These setters change only the field; the player-data copy and the label follow when that
    // page is next refreshed.
    int SniperrewardDead() const { return sniperrewardDead; }
    void set_SniperrewardDead(int v) { sniperrewardDead = v; }
    int SniperrewardHead() const { return sniperrewardHead; }
    void set_SniperrewardHead(int v) { sniperrewardHead = v; }
    int SniperrewardExplosion() const { return sniperrewardExplosion; }
    void set_SniperrewardExplosion(int v) { sniperrewardExplosion = v; }
    int AssaultrewardDead() const { return assaultrewardDead; }
    void set_AssaultrewardDead(int v) { assaultrewardDead = v; }
    int AssaultrewardHead() const { return assaultrewardHead; }
    void set_AssaultrewardHead(int v) { assaultrewardHead = v; }
    int AssaultrewardExplosion() const { return assaultrewardExplosion; }
    void set_AssaultrewardExplosion(int v) { assaultrewardExplosion = v; }
    int GrenaderewardDead() const { return grenaderewardDead; }
    void set_GrenaderewardDead(int v) { grenaderewardDead = v; }
    int GrenaderewardHead() const { return grenaderewardHead; }
    void set_GrenaderewardHead(int v) { grenaderewardHead = v; }
    int GrenaderewardExplosion() const { return grenaderewardExplosion; }
    void set_GrenaderewardExplosion(int v) { grenaderewardExplosion = v; }

    // The widget accessors hand out non-owning pointers, null when the reference is empty.
    engine::ui::Button* CloseButton() const { return closeButton.get(); }
    engine::ui::Button* HeadShotButton() const { return headShotButton.get(); }
    engine::ui::Button* ExplosionButton() const { return explosionButton.get(); }
    engine::ui::Button* DeadButton() const { return deadButton.get(); }
    engine::ui::Button* AdHeadShotButton() const { return adHeadShotButton.get(); }
    engine::ui::Button* AdxplosionButton() const { return adExplosionButton.get(); }
    engine::ui::Button* AdDeadButton() const { return adDeadButton.get(); }
    engine::ui::PageCarousel* MissionScrollSnap() const { return missionScrollSnap.get(); }
    engine::GameObject* HeadShotPanel() const { return headShotPanel.get(); }
};

}  // namespace Views
