// The button click sound with its haptic tick, and the vibration setting.

#include <gtest/gtest.h>

#include <vector>

#include "core/media/AudioManager.h"
#include "core/media/ButtonAudio.h"
#include "core/media/VibrationManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Selectable.h"
#include "MediaFixture.h"

namespace {

using Datas::PlayerData;
using engine::HapticPattern;
using engine::Haptics;
using Managers::AudioManager;
using Managers::VibrationManager;
using Utilities::ButtonAudio;

// Presses buttons that carry a ButtonAudio and watches two outputs: the clip and playing state of
// the audio manager's interface source, and the patterns recorded in the haptics history. The
// button tests share one manager whose click bank holds a single clip, so the expected name is
// certain. The vibration tests skip buttons and call VibrationManager directly, with the setting
// kept in the fixture's preferences store. Clip finds a registered clip by name before creating
// one, so repeated calls reuse the same clip across tests.
const engine::AudioClip* Clip(const std::string& name) {
    if (const engine::AudioClip* c = engine::AudioClips::Find(name)) return c;
    return engine::AudioClips::Add(engine::AudioClip::Create(name, 2205, 1, 22050));
}

class ButtonAudioTest : public hftest::MediaTest {
protected:
    // The base set-up must come first: it registers the types and resets the manager singleton,
    // which would forget a manager made earlier.
    void SetUp() override {
        MediaTest::SetUp();
        audio = &MakeAudio();
        audio->_buttonAudios = {Clip("MediaTest/Click1")};
        ui().set_clip(Clip("MediaTest/Vision"));
    }
    // A button with a ButtonAudio on the same object.
    engine::ui::Button& MakeButton(bool vision) {
        engine::GameObject& go = world().CreateGameObject(vision ? "VisionButton" : "Button");
        // The object stays inactive until visionButton is set, so the component starts with the
        // final value. The Button is added first because _button is left unset here and the one on
        // the same object is used.
        go.SetActive(false);
        auto& button = go.AddComponent<engine::ui::Button>();
        go.AddComponent<ButtonAudio>().visionButton = vision;
        go.SetActive(true);
        return button;
    }
    engine::AudioSource& ui() { return *audio->_uiAudioSource; }

    AudioManager* audio = nullptr;
};

TEST_F(ButtonAudioTest, AClickTicksAndPlaysTheButtonsSound) {
    struct Case {
        bool vision;
        bool vibration;
        const char* clip;
    };
    const Case cases[] = {
        {false, true, "MediaTest/Click1"},   // a click clip from the bank
        {true, true, "MediaTest/Vision"},    // the interface source's current clip
        {false, false, "MediaTest/Click1"},  // sound still plays without vibration
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.vision ? "vision" : "plain") + (c.vibration ? ", vibration on" : ", off"));
        PlayerData::SetVibrationEnabled(c.vibration);
        // Each case needs this reset: the plain press leaves Click1 in the source, and the vision
        // case after it expects to find Vision there.
        ui().set_clip(Clip("MediaTest/Vision"));
        Haptics::ClearHistory();
        engine::ui::Button& button = MakeButton(c.vision);

        button.Press();
        ASSERT_NE(ui().clip(), nullptr);
        EXPECT_EQ(ui().clip()->name, c.clip);
        EXPECT_TRUE(ui().isPlaying());
        EXPECT_EQ(Haptics::History(),
                  c.vibration ? std::vector<HapticPattern>{HapticPattern::Success} : std::vector<HapticPattern>{});
        // Silences the source so that isPlaying in the next case can only come from that case's
        // own press.
        ui().Stop();
    }
}

TEST_F(ButtonAudioTest, AButtonSetAtDesignTimeIsTheOneListenedTo) {
    engine::GameObject& panel = world().CreateGameObject("Panel");
    auto& own = panel.AddComponent<engine::ui::Button>();
    auto& other = world().CreateGameObject("Other").AddComponent<engine::ui::Button>();
    // Deactivated before the component is added, so _button already points at the other button
    // when the component starts.
    panel.SetActive(false);
    panel.AddComponent<ButtonAudio>()._button = other;
    panel.SetActive(true);

    own.Press();
    EXPECT_TRUE(Haptics::History().empty());
    other.Press();
    EXPECT_EQ(Haptics::History().size(), 1u);
}

TEST_F(ButtonAudioTest, ARemovedButtonAudioStopsListening) {
    engine::ui::Button& button = MakeButton(false);
    // Only the ButtonAudio goes; the Button and its object live on, so the reference stays valid
    // for the press below.
    engine::DestroyImmediate(*button.GetComponent<ButtonAudio>());
    engine::log::Capture capture;
    button.Press();
    EXPECT_TRUE(Haptics::History().empty());
    EXPECT_FALSE(ui().isPlaying());
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0u);  // no call reached a dead receiver
}

class VibrationTest : public hftest::MediaTest {};

TEST_F(VibrationTest, VibrateObeysTheSettingAndPlaysThePatternAskedFor) {
    // None is in the list too: with vibration on it is recorded like the other seven, giving eight
    // entries in call order.
    const HapticPattern all[] = {HapticPattern::Selection,   HapticPattern::Success,      HapticPattern::Warning,
                                 HapticPattern::Failure,     HapticPattern::LightImpact,  HapticPattern::MediumImpact,
                                 HapticPattern::HeavyImpact, HapticPattern::None};
    PlayerData::SetVibrationEnabled(false);
    for (HapticPattern p : all) VibrationManager::Vibrate(p);
    EXPECT_EQ(Haptics::PlayCount(), 0u);

    PlayerData::SetVibrationEnabled(true);
    for (HapticPattern p : all) VibrationManager::Vibrate(p);
    EXPECT_EQ(Haptics::History(), std::vector<HapticPattern>(std::begin(all), std::end(all)));
}

TEST_F(VibrationTest, VibrationIsOnUntilThePlayerTurnsItOff) {
    // Nothing sets the preference here, and the fixture's store is new and empty, so this shows
    // the value used when none is stored.
    VibrationManager::Vibrate(HapticPattern::HeavyImpact);
    EXPECT_EQ(Haptics::Last(), HapticPattern::HeavyImpact);
}

}  // namespace
