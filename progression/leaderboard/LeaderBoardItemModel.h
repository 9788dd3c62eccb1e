#pragma once
// One row of the leaderboard: place, name, XP and an up or down arrow. Showing an arrow shows it
// and hides the other one.

#include <string>

#include "core/data/LeagueItem.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"

namespace engine {
class Registry;
}

namespace Models {

class LeaderBoardItemModel : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    // Place on the board, 1 = first.
    int leaderBoardPosId = 0;
    engine::Ref<engine::ui::Label> leaderBoardItemName;
    engine::Ref<engine::ui::Label> leaderBoardOrder;
    engine::Ref<engine::ui::Label> xpPoint;
    engine::Ref<engine::ui::Image> xpUpIndicator;
    engine::Ref<engine::ui::Image> xpDownIndicator;

    int LeaderBoardPosId() const { return leaderBoardPosId; }
    void set_LeaderBoardPosId(int value) { leaderBoardPosId = value; }
    std::string LeaderBoardItemName() const;
    void set_LeaderBoardItemName(std::string value);
    std::string XpPoint() const;
    void set_XpPoint(std::string value);
    engine::ui::Label* LeaderBoardOrder() const { return leaderBoardOrder.get(); }
    engine::ui::Image* XpUpIndicator() const { return xpUpIndicator.get(); }
    engine::ui::Image* XpDownIndicator() const { return xpDownIndicator.get(); }

    // Up shown and down hidden (UP), or the reverse.
    void ShowArrow(bool up);
};

}  // namespace Models

namespace Elements {

class LeaderBoardItemElement : public Models::LeaderBoardItemModel {
public:
    static void Reflect(engine::Registry& registry);

    const Items::LeagueItem* leagueItem = nullptr;
};

}  // namespace Elements
