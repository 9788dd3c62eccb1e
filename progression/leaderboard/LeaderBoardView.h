#pragma once
// The leaderboard popup's widgets: the board's rows, the league's badge and name, the leagues map
// with the player's marker, the league reward's plain and video buttons with their texts, and the
// promotion badge.

#include <vector>

#include "core/ui/AnimatedView.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Registry;
}

namespace Views {

class LeaderBoardView : public Kalmora::Views::AnimatedView {
public:
    static void Reflect(engine::Registry& registry);

    // Not used by the code.
    engine::Ref<engine::ui::VerticalLayoutGroup> leaderBoardList;
    engine::Ref<engine::ui::Button> closeButton;
    // Holds the rows; carries a vertical layout group.
    engine::Ref<engine::Transform> elementsRoot;
    engine::Ref<engine::ui::Label> leagueText;
    engine::Ref<engine::ui::Label> rankRewardText;
    engine::Ref<engine::ui::Label> rankAdsRewardText;
    engine::Ref<engine::ui::Image> leagueImage;
    // The marker of the player's league on the leagues map.
    engine::Ref<engine::Transform> leagueMapInd;
    engine::Ref<engine::ui::Button> leaguesButton;
    engine::Ref<engine::ui::Button> rankRewardButton;
    engine::Ref<engine::ui::Button> rankAdRewardButton;
    // Not used by the code.
    std::vector<engine::Ref<engine::Renderer>> rankImagesPlayer;
    std::vector<engine::Ref<engine::ui::Image>> rankImagesUI;
    engine::Ref<engine::Animator> rankIndAnimator;
    // Badge shown on promotion.
    engine::Ref<engine::GameObject> notification;

    engine::ui::VerticalLayoutGroup* LeaderBoardList() const { return leaderBoardList.get(); }
    engine::ui::Button* CloseButton() const { return closeButton.get(); }
    engine::Transform* ElementsRoot() const { return elementsRoot.get(); }
    engine::ui::Label* LeagueText() const { return leagueText.get(); }
    engine::ui::Label* RankRewardText() const { return rankRewardText.get(); }
    engine::ui::Label* RankAdsRewardText() const { return rankAdsRewardText.get(); }
    engine::ui::Image* LeagueImage() const { return leagueImage.get(); }
    engine::Transform* LeagueMapInd() const { return leagueMapInd.get(); }
    engine::ui::Button* LeaguesButton() const { return leaguesButton.get(); }
    engine::ui::Button* RankRewardButton() const { return rankRewardButton.get(); }
    engine::ui::Button* RankAdRewardButton() const { return rankAdRewardButton.get(); }
    engine::Animator* RankIndAnimator() const { return rankIndAnimator.get(); }
    engine::GameObject* Notification() const { return notification.get(); }
};

}  // namespace Views
