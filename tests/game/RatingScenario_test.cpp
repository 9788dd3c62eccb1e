// The rating prompt in the real game scene: the game asks for it after a won level (the third,
// then every twentieth), so it must be one of the scene's screens. Asked for, it opens over the
// game; a five-star tap closes it, goes on with what the game does next and starts the store's
// review flow.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "common/pilot/GamePilot.h"
#include "core/flow/UIManager.h"
#include "core/ui/UIModule.h"
#include "services/rating/RateUsViewModel.h"
#include "engine/platform/TempDir.h"

namespace hf::test {
namespace {

constexpr int kSecond = 60;
constexpr const char* kClose = "Services/PopupCanvas/RateUs/Content/CloseButton";
constexpr const char* kFiveStars = "Services/PopupCanvas/RateUs/Content/Star5/Lit";

std::string ServicesLog(const GamePilot& pilot) {
    std::ifstream in(pilot.dataDir() + "/services.jsonl");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(RatingScenario, ThePromptOpensInTheGameAndFiveStarsCloseItAndAskTheStoreForAReview) {
    engine::TempDir data("hoverfire-rating");
    GamePilot pilot(data.path());
    pilot.ConsentGivenEarlier();
    ASSERT_TRUE(pilot.Boot());
    ASSERT_TRUE(pilot.PlayToGame(25 * kSecond));
    pilot.Frames(2 * kSecond);
    auto ui = Managers::UIManager::Instance();
    ASSERT_TRUE(ui);
    EXPECT_EQ(pilot.FindButton(kClose), nullptr) << "the prompt is closed until the game asks for it";

    // What the game does when the prompt is done: it closes the prompt and goes on.
    auto prompt = Kalmora::Core::UIModule::Instance()->Get<ViewModels::RateUsViewModel>();
    ASSERT_TRUE(prompt) << "the rating prompt is one of the game scene's screens";
    int closed = 0;
    ui->ShowRateUsPopup([&closed, ui, prompt] {
        ++closed;
        if (ui && prompt) ui->CloseWhenAble(*prompt, {});
    });
    ASSERT_TRUE(pilot.RunUntil([&] { return pilot.FindButton(kFiveStars) != nullptr; }, 2 * kSecond))
        << "the rating prompt did not open in the game scene";
    EXPECT_EQ(closed, 0);

    ASSERT_TRUE(pilot.Press(kFiveStars));
    EXPECT_TRUE(pilot.RunUntil([&] { return closed == 1; }, 3 * kSecond)) << "five stars close the prompt";
    pilot.Frames(3 * kSecond);
    EXPECT_EQ(closed, 1) << "the game goes on once";
    EXPECT_EQ(pilot.FindButton(kClose), nullptr) << "the prompt has closed";
    EXPECT_NE(ServicesLog(pilot).find("review"), std::string::npos) << "the store's review flow was asked for";
}

}  // namespace
}  // namespace hf::test
