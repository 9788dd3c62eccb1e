// The game scene's flow, played on the real program: the pause that follows the popups, the
// fade cover, the screen manager's bookkeeping, and the settings popup's switches.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/pilot/GamePilot.h"
#include "core/data/PlayerData.h"
#include "core/flow/GameManager.h"
#include "core/flow/UIManager.h"
#include "core/media/AudioManager.h"
#include "core/media/SettingsViewModel.h"
#include "core/ui/UIModule.h"
#include "economy/shop/ShopViewModel.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/enemies/DeadReplace.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/input/WorldInput.h"
#include "gameplay/levels/LevelManager.h"

namespace hf::test {
namespace {

constexpr int kSplashFrames = 20 * 60;
constexpr const char* kSettings = "Flow/PopupCanvas/SettingsPopup/Content";

class FlowScenario : public ::testing::Test {
protected:
    void SetUp() override { Restart(); }
    // A new run of the program on the same data folder.
    void Restart() {
        pilot_.reset();
        pilot_ = std::make_unique<GamePilot>(data.path());
        pilot = pilot_.get();
        StartGame(*pilot_);
    }

    // The game scene, with one sound source of the game's registered with the audio manager.
    void StartGame(GamePilot& p) {
        ASSERT_TRUE(p.Boot());
        ASSERT_TRUE(p.PlayToGame(kSplashFrames));
        p.Frames(2);
        sound = engine::Ref<engine::AudioSource>(
            &p.world->CreateGameObject("EngineSound").AddComponent<engine::AudioSource>());
        Managers::AudioManager::Instance()->Register(sound);
    }
    static ViewModels::SettingsViewModel& Settings() {
        return *Kalmora::Core::UIModule::Instance()->Get<ViewModels::SettingsViewModel>();
    }
    static Managers::GameManager& Game() { return *Managers::GameManager::Instance(); }
    static Managers::UIManager& Ui() { return *Managers::UIManager::Instance(); }
    // The effect source of the fixture (the music fades instead of switching).
    bool SoundMuted() const { return sound && sound->mute; }
    // What the top bar's settings button does.
    void OpenSettings() {
        Settings().Open();
        pilot->Frames(30);  // the opening animation, in real time
    }

    engine::TempDir data{"hoverfire-flow"};
    std::unique_ptr<GamePilot> pilot_;
    GamePilot* pilot = nullptr;
    engine::Ref<engine::AudioSource> sound;
};

TEST_F(FlowScenario, APopupMutesAtOnceStopsTimeOneFrameLaterAndClosingResumes) {
    ASSERT_FALSE(Game().Paused.Value());
    ASSERT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_FALSE(SoundMuted());

    Settings().Open();
    EXPECT_TRUE(Game().Paused.Value());
    EXPECT_TRUE(SoundMuted()) << "sound goes off in the frame of the change";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    pilot->Step();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "time stops one frame later";

    pilot->Frames(30);
    ASSERT_TRUE(pilot->Press(std::string(kSettings) + "/CloseButton"));
    ASSERT_TRUE(pilot->RunUntil([] { return !Game().Paused.Value(); }, 60)) << "closing the only popup resumes";
    EXPECT_FALSE(SoundMuted());
    pilot->Step();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Ui().AnyPopupActive());
}

TEST_F(FlowScenario, DeadBodiesFreezeWithThePauseAndThawWithTheResume) {
    engine::GameObject& body = pilot->world->CreateGameObject("DeadBody");
    engine::GameObject& bone = pilot->world->CreateGameObject("Hips");
    bone.transform().SetParent(&body.transform(), false);
    auto& rigid = bone.AddComponent<engine::Rigidbody>();
    body.AddComponent<Controls::DeadReplace>();
    pilot->Step();
    ASSERT_FALSE(rigid.isKinematic());

    Settings().Open();
    pilot->Step();
    EXPECT_TRUE(rigid.isKinematic()) << "frozen with the time scale";
    pilot->Frames(30);
    ASSERT_TRUE(pilot->Press(std::string(kSettings) + "/CloseButton"));
    ASSERT_TRUE(pilot->RunUntil([] { return !Game().Paused.Value(); }, 60));
    pilot->Step();
    EXPECT_FALSE(rigid.isKinematic());
}

TEST_F(FlowScenario, APopupOpenedAndClosedWithinOneFrameNeverStopsTime) {
    Settings().OpenImmediate();
    Settings().CloseImmediate();
    EXPECT_FALSE(Game().Paused.Value());
    for (int i = 0; i < 5; ++i) {
        pilot->Step();
        EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "frame " << i;
    }
    EXPECT_FALSE(SoundMuted());
}

// A popup opening over one that is itself still opening: the framework drops a close asked of
// an opening screen, so the screen manager repeats it once the opening has ended.
TEST_F(FlowScenario, APopupInFrontThatIsStillOpeningIsClosedOnceItHasOpened) {
    engine::GameObject* canvas = pilot->world->Find("Flow/PopupCanvas");
    engine::GameObject* copy =
        engine::Instantiate(engine::TemplateRef("UI/Settings/SettingsPopup"), &canvas->transform());
    ASSERT_NE(copy, nullptr);
    auto* second = copy->GetComponent<ViewModels::SettingsViewModel>();
    second->Initialize();

    Settings().Open();
    pilot->Step();  // the first is mid-way through its opening
    second->Open();
    EXPECT_EQ(Ui().currentViewModel.get(), second);
    pilot->Frames(60);
    EXPECT_FALSE(Ui().IsActive(Settings())) << "the first popup was closed once it had opened";
    EXPECT_TRUE(Ui().IsActive(*second));

    second->Close();
    ASSERT_TRUE(pilot->RunUntil([] { return !Game().Paused.Value(); }, 60)) << "no popup is left open";
    pilot->Step();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(FlowScenario, FadesRunInRealTimeAndDoNothingWhenTheCoverIsAlreadyThere) {
    int started = 0, completed = 0;
    Settings().Open();  // pauses the game: the fade must still run
    pilot->Frames(2);
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    Ui().FadeIn([&] { ++started; }, [&] { ++completed; }, 0.5f);
    pilot->Frames(40);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(Ui()._fade->alpha(), 1.0f);
    EXPECT_TRUE(Ui()._fade->gameObject().activeSelf());

    Ui().FadeIn([&] { ++started; }, [&] { ++completed; }, 0.5f);
    pilot->Frames(40);
    EXPECT_EQ(completed, 1) << "a fade-in over an opaque cover never reports";

    bool hiddenBeforeCallback = false;
    Ui().FadeOut({}, [&] { hiddenBeforeCallback = !Ui()._fade->gameObject().activeSelf(); }, 0.25f);
    pilot->Frames(30);
    EXPECT_TRUE(hiddenBeforeCallback) << "the cover is hidden before the fade-out reports";
    EXPECT_FLOAT_EQ(Ui()._fade->alpha(), 0.0f);
}

TEST_F(FlowScenario, DelayedOpensWaitInRealTimeAndACancelCallsThemOff) {
    int opened = 0;
    Settings().Open();
    pilot->Frames(2);  // paused: real time still runs
    Ui().DelayedOpen(1.0f, [&] { ++opened; });
    pilot->Frames(55);
    EXPECT_EQ(opened, 0);
    pilot->Frames(10);
    EXPECT_EQ(opened, 1);

    Ui().DelayedOpen(1.0f, [&] { ++opened; });
    pilot->Frames(30);
    EXPECT_TRUE(Ui().HasPendingOpen());
    Ui().CancelPendingOpens();
    pilot->Frames(60);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(Ui().HasPendingOpen());
}

// Music and vibration apply while the popup is open; sound only when it closes. All three are
// kept for the next run.
TEST_F(FlowScenario, SettingsSwitchesApplyAsTheyShouldAndPersist) {
    OpenSettings();
    ASSERT_TRUE(pilot->Press(std::string(kSettings) + "/Sound/Switch"));
    ASSERT_TRUE(pilot->Press(std::string(kSettings) + "/Music/Switch"));
    ASSERT_TRUE(pilot->Press(std::string(kSettings) + "/Vibration/Switch"));
    pilot->Frames(20);  // the knobs slide
    EXPECT_TRUE(Datas::PlayerData::SoundEnabled()) << "sound waits for the close";
    EXPECT_FALSE(Datas::PlayerData::MusicEnabled());
    EXPECT_FALSE(Datas::PlayerData::VibrationEnabled());

    ASSERT_TRUE(pilot->Press(std::string(kSettings) + "/CloseButton"));
    pilot->Frames(30);
    EXPECT_FALSE(Datas::PlayerData::SoundEnabled());
    EXPECT_TRUE(SoundMuted()) << "the sound setting is off, so the resume keeps sound off";

    // Sound off and on again before closing leaves it as it was.
    OpenSettings();
    ASSERT_TRUE(pilot->Press(std::string(kSettings) + "/Sound/Switch"));
    pilot->Frames(20);
    ASSERT_TRUE(pilot->Press(std::string(kSettings) + "/Sound/Switch"));
    pilot->Frames(20);
    ASSERT_TRUE(pilot->Press(std::string(kSettings) + "/CloseButton"));
    pilot->Frames(30);
    EXPECT_FALSE(Datas::PlayerData::SoundEnabled());

    Restart();
    EXPECT_FALSE(Datas::PlayerData::SoundEnabled());
    EXPECT_FALSE(Datas::PlayerData::MusicEnabled());
    EXPECT_FALSE(Datas::PlayerData::VibrationEnabled());
    OpenSettings();
    auto* view = Settings().View();
    EXPECT_FALSE(view->audioToggle->state);
    EXPECT_FALSE(view->musicToggle->state);
    EXPECT_FALSE(view->vibrationToggle->state);
}

// The level manager reports each level's end; a second report of the same level (its timer and a
// death in one frame) is ignored until the next level has loaded.
TEST_F(FlowScenario, ALevelResultIsTakenOncePerLevelAndAWinMovesTheSavedLevelOn) {
    ASSERT_EQ(Datas::PlayerData::LastPlayedLevel(), 0);
    Managers::LevelManager::LevelCompleted.Invoke(Models::LevelFinishedArgs{true});
    Managers::LevelManager::LevelCompleted.Invoke(Models::LevelFinishedArgs{false});
    EXPECT_EQ(Datas::PlayerData::LastPlayedLevel(), 1);
    EXPECT_EQ(Game().defeatCount(), 0);

    Managers::LevelManager::LevelLoaded.Invoke();
    Managers::LevelManager::LevelCompleted.Invoke(Models::LevelFinishedArgs{false});
    Managers::LevelManager::LevelCompleted.Invoke(Models::LevelFinishedArgs{true});
    EXPECT_EQ(Datas::PlayerData::LastPlayedLevel(), 1);
    EXPECT_EQ(Game().defeatCount(), 1);

    Restart();
    EXPECT_EQ(Datas::PlayerData::LastPlayedLevel(), 1) << "a new run continues from the saved level";
}

TEST_F(FlowScenario, TheSettingsShopButtonOpensTheShopOnceThePopupHasClosed) {
    OpenSettings();
    ASSERT_TRUE(pilot->Press(std::string(kSettings) + "/ShopButton"));
    auto& shop = *Kalmora::Core::UIModule::Instance()->Get<ViewModels::ShopViewModel>();
    ASSERT_TRUE(pilot->RunUntil([&] { return Ui().IsActive(shop); }, 60));
    EXPECT_FALSE(Ui().IsActive(Settings()));
    EXPECT_FALSE(Game().OnLevel);
    pilot->Frames(30);
    EXPECT_TRUE(Game().Paused.Value()) << "the shop is a popup too";
}

TEST_F(FlowScenario, EscapeOpensTheSettingsPopupAndClosesItAgain) {
    engine::InputSystem& input = engine::AttachInput(*pilot->world);
    auto escape = [&] {
        input.KeyDown(engine::Key::Escape);
        pilot->Step();
        input.KeyUp(engine::Key::Escape);
        pilot->Step();
    };
    escape();
    EXPECT_TRUE(Ui().IsActive(Settings()));
    pilot->Frames(30);
    escape();
    pilot->Frames(30);
    EXPECT_FALSE(Ui().IsActive(Settings()));
    EXPECT_FALSE(Game().Paused.Value());
}

// A result popup waits out its delay in real time; a restart from the settings popup inside that
// delay calls it off, so it never opens over the new attempt, and the retry's fade comes and goes.
TEST_F(FlowScenario, ARestartFromTheSettingsPopupCallsOffAPopupStillWaitingToOpen) {
    int staleOpens = 0;
    Ui().DelayedOpen(5.0f, [&] { ++staleOpens; });
    pilot->Frames(60);
    OpenSettings();
    ASSERT_TRUE(pilot->Press(std::string(kSettings) + "/RestartButton"));
    EXPECT_FALSE(Ui().HasPendingOpen());
    pilot->Frames(6 * 60);
    EXPECT_EQ(staleOpens, 0);
    EXPECT_FALSE(Ui().AnyPopupActive()) << "the settings popup closed with the restart";
    EXPECT_FALSE(Game().Paused.Value());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Ui()._fade->gameObject().activeSelf()) << "the retry's cover has lifted";
}

}  // namespace
}  // namespace hf::test
