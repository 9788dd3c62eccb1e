// The defeat popup after a level lost on time, through the real program: the helicopter was never
// hit, so no line the popup shows may tell the player it was shot down.

#include <gtest/gtest.h>

#include <string>

#include "common/pilot/GamePilot.h"
#include "common/pilot/LevelPilot.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/player/PlayerController.h"

namespace hf::test {
namespace {

constexpr int kSecond = 60;

TEST(DefeatPopupCause, ALevelLostOnTimeDoesNotSayTheHelicopterWasShotDown) {
    GamePilot game;
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.PlayToGame(20 * kSecond));
    ASSERT_TRUE(game.RunUntil([] { return Controller::PlayerController::player->isGunControl; }, 30 * kSecond))
        << "the helicopter stops at the first cover";
    const float health = Controller::PlayerController::player->health;
    LevelPilot pilot{game};
    // The player never takes aim: the timer runs out.
    ASSERT_TRUE(pilot.Idle([&] { return game.FindButton(LevelPilot::kDefeatRetry) != nullptr; }, 150 * kSecond));
    ASSERT_LE(Managers::LevelManager::Instance()->Timer, 0.0f) << "the level was lost on time";
    ASSERT_EQ(Controller::PlayerController::player->health, health) << "the helicopter was not hit";

    engine::GameObject* popup = game.world->Find("Progression/PopupCanvas/Defeat");
    ASSERT_NE(popup, nullptr);
    std::string shown;
    for (const engine::ui::Label* label : popup->GetComponentsInChildren<engine::ui::Label>())
        if (label->enabled()) shown += "[" + label->text() + "] ";
    EXPECT_EQ(shown.find("shot down"), std::string::npos) << shown;
}

}  // namespace
}  // namespace hf::test
