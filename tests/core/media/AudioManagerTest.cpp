// The audio manager: the source registry and the sound setting, the music volume and its fades,
// and the clip banks.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/media/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "MediaFixture.h"

namespace {

using Datas::PlayerData;
using engine::AudioClip;
using engine::AudioSource;
using engine::Ref;
using Managers::AudioManager;

// A short silent clip under NAME, made once for the process.
const AudioClip* Clip(const std::string& name) {
    // Looking the name up first gives every test the same pointer for the same name, which the
    // tests rely on when they compare clips by address. A new clip has 2205 samples at 22050 per
    // second, a tenth of a second.
    if (const AudioClip* c = engine::AudioClips::Find(name)) return c;
    return engine::AudioClips::Add(AudioClip::Create(name, 2205, 1, 22050));
}

// Adds two shortcuts to the media fixture. Source makes a new object with its own audio source,
// which the manager does not know until a test registers or plays it. The music shortcut
// dereferences the manager's own source, so it needs a manager that has already set itself up.
class AudioTest : public hftest::MediaTest {
protected:
    AudioSource& Source(const std::string& name) {
        return world().CreateGameObject(name).AddComponent<AudioSource>();
    }
    AudioSource& music(AudioManager& audio) { return *audio._gameSoundAudioSource; }
};

// ---- the registry and the sound setting -----------------------------------------------------------

TEST_F(AudioTest, RegisterTakesTheSoundSettingOnlyWhenTheSourceIsAdded) {
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        // Stored before the manager and the source exist, so the mute seen after Register can only
        // come from the setting.
        PlayerData::SetSoundEnabled(soundOn);
        AudioManager& audio = MakeAudio();
        AudioSource& source = Source("Gun");
        // The manager already holds its own sources, so the test compares with this count and not
        // with zero.
        const std::size_t before = audio.audioSources().size();

        audio.Register(source);
        EXPECT_EQ(source.mute, !soundOn);
        EXPECT_EQ(audio.audioSources().size(), before + 1);

        // A second registration keeps one entry and leaves the mute alone.
        source.mute = soundOn;
        audio.Register(source);
        EXPECT_EQ(source.mute, soundOn);
        EXPECT_EQ(audio.audioSources().size(), before + 1);

        // The second call finds nothing to remove and must do no harm: the count returns to its
        // starting value and does not drop below it.
        audio.Unregister(source);
        audio.Unregister(source);
        EXPECT_EQ(audio.audioSources().size(), before);
    }
}

TEST_F(AudioTest, TheSoundSettingMutesAndUnmutesEveryRegisteredSource) {
    AudioManager& audio = MakeAudio();
    std::vector<AudioSource*> registered = {&Source("Gun"), &Source("Enemy"), &Source("Bullet")};
    for (AudioSource* s : registered) audio.Register(*s);
    audio.Play(Source("Explosion"));  // playing registers too
    // Takes the source just played from the end of the list, which works because a new source is
    // appended there.
    registered.push_back(&*audio.audioSources().back());
    // Never registered, so it shows that muting reaches the sources in the list and not every
    // source in the world.
    AudioSource& stranger = Source("NotRegistered");

    // One call does two things: it stores the sound setting for the player and mutes the sources
    // at once.
    audio.set_Muted(true);
    EXPECT_TRUE(AudioManager::Muted());
    EXPECT_FALSE(PlayerData::SoundEnabled());
    for (AudioSource* s : registered) EXPECT_TRUE(s->mute) << s->gameObject().name();
    EXPECT_TRUE(audio._uiAudioSource->mute);
    // With sound off the music does not fade: it is muted at once.
    EXPECT_TRUE(music(audio).mute);
    EXPECT_FALSE(audio.musicFading());
    EXPECT_FALSE(stranger.mute);

    audio.set_Muted(false);
    EXPECT_TRUE(PlayerData::SoundEnabled());
    for (AudioSource* s : registered) EXPECT_FALSE(s->mute) << s->gameObject().name();
    // The music's unmute goes through a fade: with no popup open it switches after one step.
    EXPECT_TRUE(music(audio).mute);
    Frames(1);
    EXPECT_FALSE(music(audio).mute);
    // The volume is unchanged because this switch works through the mute flag alone.
    EXPECT_FLOAT_EQ(music(audio).volume(), AudioManager::kMusicVolume);
}

TEST_F(AudioTest, ADestroyedSourceLeavesTheListAtTheNextMuteStatusNotBefore) {
    AudioManager& audio = MakeAudio();
    AudioSource& doomed = Source("Doomed");
    audio.Register(doomed);
    const std::size_t count = audio.audioSources().size();

    // Destroying the object does not tell the manager, so its entry stays in the list until
    // SetMuteStatus next goes through it and drops it. Code that walks the list in between has to
    // expect entries whose source is gone.
    engine::DestroyImmediate(doomed.gameObject());
    EXPECT_EQ(audio.audioSources().size(), count);
    audio.SetMuteStatus(true);
    EXPECT_EQ(audio.audioSources().size(), count - 1);
}

TEST_F(AudioTest, TheManagerRegistersItsOwnSourcesAndAppliesTheMusicSetting) {
    for (bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music off");
        // Set before the manager is made, because the manager reads it while it sets itself up.
        PlayerData::SetMusicEnabled(musicOn);
        AudioManager& audio = MakeAudio();
        ASSERT_TRUE(audio._uiAudioSource);
        ASSERT_TRUE(audio._gameSoundAudioSource);
        EXPECT_TRUE(music(audio).loop);
        // The two entries are the interface source and the music source.
        EXPECT_EQ(audio.audioSources().size(), 2u);
        // The music setting acts on the volume, while the sound setting acts on the mute flag.
        // Music turned off is therefore at volume 0, not muted.
        EXPECT_FLOAT_EQ(music(audio).volume(), musicOn ? AudioManager::kMusicVolume : 0.0f);
    }
}

// ---- music volume ---------------------------------------------------------------------------------

TEST_F(AudioTest, MusicMuteSetsTheMusicAndTheShopContentVolumes) {
    AudioManager& audio = MakeAudio();
    AudioSource& shop = Source("ShopContent");
    audio.shopContentSource = shop;
    struct Case {
        bool muted;
        float music;
        float shop;
    };
    // The muted case comes first so that the second has to bring both volumes back from 0. They
    // return to different levels, 0.4 for the music and 0.35 for the shop.
    for (const Case& c : {Case{true, 0.0f, 0.0f}, Case{false, 0.4f, 0.35f}}) {
        audio.set_MusicMuted(c.muted);
        EXPECT_EQ(AudioManager::MusicMuted(), c.muted);
        EXPECT_EQ(PlayerData::MusicEnabled(), !c.muted);
        EXPECT_FLOAT_EQ(music(audio).volume(), c.music);
        EXPECT_FLOAT_EQ(shop.volume(), c.shop);
    }
}

TEST_F(AudioTest, WithMusicOffVolumeChangesAreIgnoredAndPausingDoesNotFade) {
    AudioManager& audio = MakeAudio();
    // An open popup would normally make the mute a fade, so the missing fade at the end can only
    // come from the music being off.
    audio.anyPopupActive = [] { return true; };
    audio.VolumeChange(audio._gameSoundAudioSource, 0.15f);
    EXPECT_FLOAT_EQ(music(audio).volume(), 0.15f);

    // Turning the music off sets its volume to 0, and from then on VolumeChange has no effect. The
    // same call with 0.15 did work above, while the music was still on.
    audio.MusicMuteStatusChanged(true);
    audio.VolumeChange(audio._gameSoundAudioSource, 0.4f);
    EXPECT_FLOAT_EQ(music(audio).volume(), 0.0f);

    // At volume 0 there is nothing to fade, so the mute takes effect within the call.
    audio.SetMuteStatus(true);
    EXPECT_TRUE(music(audio).mute);
    EXPECT_FALSE(audio.musicFading());
}

// ---- music fades --------------------------------------------------------------------------------

TEST_F(AudioTest, BehindAPopupTheMusicFadesDownAndBackUpInRealTimeWhileTimeStandsStill) {
    AudioManager& audio = MakeAudio();
    bool popup = true;
    // The callback refers to the local variable, so changing that variable later is enough to open
    // or close the popup for the manager.
    audio.anyPopupActive = [&] { return popup; };
    // With scaled time stopped, a fade that counted scaled seconds would never move.
    engine::Time::set_timeScale(0.0f);

    audio.SetMuteStatus(true);
    float last = music(audio).volume();
    int frames = 0;
    // The limit of 100 frames keeps a fade that never ends from hanging the test; the checks after
    // the loop then fail instead.
    while (audio.musicFading() && frames < 100) {
        Frames(1);
        ++frames;
        EXPECT_LE(music(audio).volume(), last);
        last = music(audio).volume();
    }
    EXPECT_GT(frames, 10);  // a fade, not a switch
    EXPECT_FALSE(audio.musicFading());
    EXPECT_FLOAT_EQ(music(audio).volume(), 0.0f);
    // The mute flag is set only when the fade-down is over, since muting earlier would cut it off.
    EXPECT_TRUE(music(audio).mute);

    popup = false;
    audio.SetMuteStatus(false);
    EXPECT_FALSE(music(audio).mute);  // unmuted at once, then it rises
    frames = 0;
    while (audio.musicFading() && frames < 100) {
        Frames(1);
        ++frames;
        // The last volume is still the 0 at which the fade-down ended, so the first step up is
        // checked against silence.
        EXPECT_GE(music(audio).volume(), last);
        last = music(audio).volume();
    }
    EXPECT_GT(frames, 10);
    EXPECT_FLOAT_EQ(music(audio).volume(), AudioManager::kMusicVolume);
    EXPECT_FALSE(music(audio).mute);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(AudioTest, WithoutAPopupTheMusicMuteSwitchesAfterOneStep) {
    AudioManager& audio = MakeAudio();
    audio.SetMuteStatus(true);  // a full-screen ad
    // Even without a fade the switch waits for the next step, so the flag has not changed yet when
    // the call returns.
    EXPECT_FALSE(music(audio).mute);
    Frames(1);
    EXPECT_TRUE(music(audio).mute);
    // Only the flag changes here, and the volume stays at its full level, unlike behind a popup,
    // where it ends at 0.
    EXPECT_FLOAT_EQ(music(audio).volume(), AudioManager::kMusicVolume);
}

// Requests that overlap: each step sets whether a popup is open, optionally asks SetMuteStatus,
// then runs frames. Whatever came before, the music ends as the last request says.
TEST_F(AudioTest, OverlappingFadesTheLastRequestWins) {
    struct Step {
        bool popup;
        std::optional<bool> mute;
        int frames;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool mute;
        float volume;
    };
    // The frame counts place each request: 5 or 13 frames fall inside a fade, 30 or 40 let it
    // finish, and 0 puts two requests in the same frame. In the last two rows a resume asked for
    // behind an open popup leaves the music silent at 0, and only a resume asked for after the
    // popup has closed brings it back to 0.4.
    const Case cases[] = {
        {"resume on the last step of a fade-down", {{true, true, 13}, {false, false, 40}}, false, 0.4f},
        {"resume in the middle of a fade-down", {{true, true, 5}, {false, false, 40}}, false, 0.4f},
        {"pause, resume, pause, resume in successive frames",
         {{true, true, 1}, {false, false, 1}, {true, true, 1}, {false, false, 40}}, false, 0.4f},
        {"pause during a fade-up", {{true, true, 30}, {false, false, 5}, {true, true, 40}}, true, 0.0f},
        {"ad over and done within a frame", {{false, true, 0}, {false, false, 5}}, false, 0.4f},
        {"resume while a popup is still open stays silent", {{true, true, 30}, {true, false, 40}}, true, 0.0f},
        {"the popup closes after the resume", {{true, true, 30}, {true, false, 2}, {false, false, 40}}, false, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new manager, so no fade or mute left by one row can affect the next.
        AudioManager::ResetForTests();
        AudioManager& audio = MakeAudio();
        bool popup = false;
        audio.anyPopupActive = [&] { return popup; };
        for (const Step& s : c.steps) {
            // The popup changes before the request, so the request already sees the new state.
            popup = s.popup;
            if (s.mute) audio.SetMuteStatus(*s.mute);
            Frames(s.frames);
        }
        EXPECT_FALSE(audio.musicFading());
        EXPECT_EQ(music(audio).mute, c.mute);
        // The volume is reached through a series of steps, so a tiny rounding difference is
        // allowed.
        EXPECT_NEAR(music(audio).volume(), c.volume, 1e-6f);
        // Destroyed at once and not left for later, because the manager's callback refers to the
        // popup variable, which ends with this pass of the loop.
        engine::DestroyImmediate(audio.gameObject());
    }
}

TEST_F(AudioTest, SoundTurnedOffDuringAFadeKeepsTheMusicMuted) {
    AudioManager& audio = MakeAudio();
    bool popup = true;
    audio.anyPopupActive = [&] { return popup; };
    audio.SetMuteStatus(true);
    // Long enough for the fade-down to finish, so the resume below starts from silence.
    Frames(30);
    popup = false;
    audio.SetMuteStatus(false);
    Frames(3);
    // The test means something only if the fade-up is still running when the sound is turned off.
    ASSERT_TRUE(audio.musicFading());

    // The settings popup opens and the player turns sound off: nothing may unmute the music.
    popup = true;
    audio.set_Muted(true);
    EXPECT_TRUE(music(audio).mute);
    // Long enough for the interrupted fade-up to have finished if it were still running, so an
    // unmute that comes late would be caught by the second check.
    Frames(40);
    EXPECT_TRUE(music(audio).mute);
}

TEST_F(AudioTest, ThePendingSoundSwitchSilencesTheFadeAtItsNextStep) {
    AudioManager& audio = MakeAudio();
    bool pending = true;
    audio.anyPopupActive = [] { return true; };
    // The manager asks this callback during a fade, so a switch that has not been stored as a
    // setting yet can still end the fade.
    audio.pendingSoundOn = [&] { return pending; };
    audio.SetMuteStatus(true);
    Frames(3);
    // Proves that the fade is still on its way, so the silence after the next frame is not just
    // its normal end.
    ASSERT_GT(music(audio).volume(), 0.0f);
    pending = false;
    // A single frame is enough: the step that sees the switch off goes straight to volume 0, mutes
    // the music and ends the fade.
    Frames(1);
    EXPECT_FALSE(audio.musicFading());
    EXPECT_FLOAT_EQ(music(audio).volume(), 0.0f);
    EXPECT_TRUE(music(audio).mute);
}

// ---- clip banks --------------------------------------------------------------------------------

TEST_F(AudioTest, AClickPlaysARandomClipOfTheButtonBankAndNothingElse) {
    AudioManager& audio = MakeAudio();
    audio._buttonAudios = {Clip("MediaTest/Click1"), Clip("MediaTest/Click2"), Clip("MediaTest/Click3")};
    // A fixed seed makes every run draw the same clips. With 200 draws from three clips, missing
    // one of them is practically impossible.
    engine::Random::InitState(7);
    std::set<std::string> heard;
    for (int i = 0; i < 200; ++i) {
        audio.ButtonClick();
        ASSERT_NE(audio._uiAudioSource->clip(), nullptr);
        heard.insert(audio._uiAudioSource->clip()->name);
    }
    // Comparing whole sets checks both directions: each clip of the bank was heard, and no other
    // was.
    EXPECT_EQ(heard, (std::set<std::string>{"MediaTest/Click1", "MediaTest/Click2", "MediaTest/Click3"}));
    EXPECT_TRUE(audio._uiAudioSource->isPlaying());

    // With an empty bank a click must clear the clip and stop the source, or the last click sound
    // would be heard again.
    audio._buttonAudios.clear();
    audio.ButtonClick();
    EXPECT_EQ(audio._uiAudioSource->clip(), nullptr);
    EXPECT_FALSE(audio._uiAudioSource->isPlaying());
}

TEST_F(AudioTest, MusicPlaysTheBankEntryAskedForAndRemembersIt) {
    AudioManager& audio = MakeAudio();
    audio._gameLevelSounds = {Clip("MediaTest/Level1"), Clip("MediaTest/Level2")};
    audio._assaultGameSounds = {Clip("MediaTest/Assault1")};

    audio.GameSounds(1);
    EXPECT_EQ(audio.sound, 1);
    EXPECT_EQ(music(audio).clip(), audio._gameLevelSounds[1]);
    EXPECT_TRUE(music(audio).isPlaying());

    // Both banks share the one remembered index, so that number alone does not tell which bank is
    // playing.
    audio.AssaultGameSounds(0);
    EXPECT_EQ(audio.sound, 0);
    EXPECT_EQ(music(audio).clip(), audio._assaultGameSounds[0]);
    // The bank follows the method called, not the one played last: the music goes back to the
    // level bank although the assault bank was playing.
    audio.GameSounds();
    EXPECT_EQ(music(audio).clip(), audio._gameLevelSounds[0]);

    engine::log::Capture capture;
    // The level bank has two entries, so 2 is one past its end and -1 lies before its start; the
    // assault bank has one, so 1 is past its end. Each call logs one warning, three in all, and
    // leaves both the index and the clip as they were.
    for (int bad : {2, -1}) audio.GameSounds(bad);
    audio.AssaultGameSounds(1);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 3u);
    EXPECT_EQ(audio.sound, 0);
    EXPECT_EQ(music(audio).clip(), audio._gameLevelSounds[0]);
}

TEST_F(AudioTest, InterfaceSoundsUseTheInterfaceSource) {
    AudioManager& audio = MakeAudio();
    audio._bulletFlySFX = Clip("MediaTest/BulletFly");
    const AudioClip* impact = Clip("MediaTest/Impact");

    audio.ImpactShotSound(impact);
    EXPECT_EQ(audio._uiAudioSource->clip(), impact);
    // Stopped first, so that the source playing afterwards proves that VisionSound started it.
    audio._uiAudioSource->Stop();
    audio.VisionSound();  // whatever clip the source holds
    EXPECT_EQ(audio._uiAudioSource->clip(), impact);
    EXPECT_TRUE(audio._uiAudioSource->isPlaying());
    audio.BulletFlySound();
    EXPECT_EQ(audio._uiAudioSource->clip(), audio._bulletFlySFX);
    EXPECT_TRUE(audio._uiAudioSource->isPlaying());
}

TEST_F(AudioTest, TheBankFileFillsTheBanksLeftEmpty) {
    engine::GameObject& go = world().CreateGameObject("AudioManager");
    // While the object is inactive the new component does not set itself up, which leaves time to
    // fill a bank by hand before the file is read.
    go.SetActive(false);
    AudioManager& audio = go.AddComponent<AudioManager>();
    const std::vector<const AudioClip*> designed = {Clip("MediaTest/Click1")};
    audio._buttonAudios = designed;
    go.SetActive(true);  // the default bank file, content/audio/banks.json

    // A bank that already has clips is kept whole: the file neither replaces its entries nor adds
    // to them.
    EXPECT_EQ(audio._buttonAudios, designed);
    // The loop goes over pointers to the banks, so the vectors are not copied.
    for (const auto* bank : {&audio._gameLevelSounds, &audio._assaultGameSounds, &audio._radioSounds,
                             &audio._explosionAudios, &audio._ImpactShotAudios}) {
        EXPECT_FALSE(bank->empty());
        for (const AudioClip* clip : *bank) EXPECT_NE(clip, nullptr);
    }
    ASSERT_NE(audio._bulletFlySFX, nullptr);
    EXPECT_EQ(audio._bulletFlySFX->name, "Sfx/BulletFly");
}

TEST_F(AudioTest, AMissingBankFileIsLoggedAndLeavesTheBanksEmpty) {
    // Has to exist before the manager, because the warning is logged while the manager is being
    // made.
    engine::log::Capture capture;
    AudioManager& audio = MakeAudio("audio/no-such-banks.json");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "audio/no-such-banks.json"));
    // A missing file is not fatal: the manager still exists, only without clips.
    EXPECT_TRUE(audio._gameLevelSounds.empty());
    EXPECT_EQ(audio._bulletFlySFX, nullptr);
}

}  // namespace
