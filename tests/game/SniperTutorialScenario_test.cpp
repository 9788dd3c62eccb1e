// The aiming lesson of the first level, through the real program: the helicopter stops at its
// first cover and the lesson's hints come up in words a new player reads, first "hold", then,
// with the finger down, "look around" or "release".

#include <gtest/gtest.h>

#include <string>

#include "common/pilot/GamePilot.h"
#include "common/pilot/LevelPilot.h"
#include "core/data/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/tutorial/SniperTutorialBehaviour.h"

namespace hf::test {
namespace {

constexpr int kSecond = 60;

using Behaviours::Tutorial::SniperTutorialBehaviour;

bool OnScreen(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }

// The words a shown hint says (empty: none, a bare shape the player cannot tell from the crosshair).
std::string Words(const engine::Ref<engine::GameObject>& hint) {
    if (!OnScreen(hint)) return {};
    std::string words;
    for (const engine::ui::Label* label : hint->GetComponentsInChildren<engine::ui::Label>())
        if (label->enabled()) words += label->text();
    return words;
}

const SniperTutorialBehaviour* Lesson() { return SniperTutorialBehaviour::sniperTutorial.get(); }

TEST(SniperTutorialScenario, TheFirstLevelTeachesAimingInWordsAtItsFirstCover) {
    GamePilot game;
    ASSERT_TRUE(game.Boot());
    ASSERT_EQ(Datas::PlayerData::LastPlayedLevel(), 0) << "a new player starts at the first level";
    ASSERT_TRUE(game.PlayToGame(20 * kSecond));
    auto enemies = Managers::EnemyManager::Instance();
    ASSERT_TRUE(game.RunUntil(
        [&] {
            const auto* player = Controller::PlayerController::player.get();
            return player && player->isGunControl && enemies && !enemies->enemyList.empty();
        },
        30 * kSecond))
        << "the helicopter stops at the first cover";
    ASSERT_TRUE(game.RunUntil([] { return Lesson() && OnScreen(Lesson()->holdAnimation); }, 2 * kSecond))
        << "the hold hint shows once the player may aim";
    EXPECT_NE(Words(Lesson()->holdAnimation).find("HOLD"), std::string::npos)
        << "the hold hint says what to do: '" << Words(Lesson()->holdAnimation) << "'";
    EXPECT_FALSE(OnScreen(Lesson()->releaseAnimation));
    EXPECT_FALSE(OnScreen(Lesson()->lookAroundAnimation));

    // The pilot puts a finger down and sweeps the crosshair onto a soldier: each hint it sees
    // says its step.
    LevelPilot pilot{game};
    std::string lookAround;
    std::string release;
    game.RunUntil(
        [&] {
            pilot.PlayFrame();
            if (const SniperTutorialBehaviour* lesson = Lesson()) {
                if (lookAround.empty()) lookAround = Words(lesson->lookAroundAnimation);
                if (release.empty()) release = Words(lesson->releaseAnimation);
            }
            return !lookAround.empty() && !release.empty();
        },
        20 * kSecond);
    EXPECT_NE(lookAround.find("LOOK AROUND"), std::string::npos) << "a finger down: '" << lookAround << "'";
    EXPECT_NE(release.find("RELEASE"), std::string::npos) << "a soldier under the crosshair: '" << release << "'";
}

}  // namespace
}  // namespace hf::test
