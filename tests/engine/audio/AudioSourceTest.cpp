// Audio sources and the listener: exact playback state without a sound device.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/WorldFixture.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Content.h"
#include "engine/data/JsonUtility.h"
#include "engine/data/Registry.h"
#include "engine/platform/TempDir.h"

namespace {

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioSource;

class AudioTest : public hf::test::WorldTest {
protected:
    static void SetUpTestSuite() {
        // Set before the fixtures create any source, so the tests need no sound device. The
        // setting is global, so a test that turns it off has to turn it on again.
        engine::AudioOutput::ForceSilent(true);
        engine::RegisterAudioTypes(engine::Registry::Instance());
    }
    AudioTest() {
        // One second of silence at 1000 frames per second: lengths come out exact.
        second_ = AudioClip::Create("OneSecond", 1000, 1, 1000);
        // Volume heard depends on an enabled listener, so every test starts with one, left at its
        // default position.
        listener_ = &world.CreateGameObject("Camera").AddComponent<AudioListener>();
    }
    ~AudioTest() override {
        // Pause and volume are static and would carry over into the next test.
        AudioListener::set_pause(false);
        AudioListener::set_volume(1.0f);
    }

    AudioSource& MakeSource(const char* name = "Speaker") {
        AudioSource& s = world.CreateGameObject(name).AddComponent<AudioSource>();
        // Sources start by an explicit Play, so a test decides when the clock begins. The clip is
        // passed as a raw pointer and stays owned by the fixture.
        s.playOnAwake = false;
        s.set_clip(second_.get());
        return s;
    }
    // Frames of real time at 1/60 s.
    void RunSeconds(float seconds) { tw.Frames(static_cast<int>(std::lround(seconds * 60.0f))); }

    std::unique_ptr<AudioClip> second_;
    AudioListener* listener_ = nullptr;
};

TEST_F(AudioTest, APlayingClipLastsItsLengthOverThePitch) {
    struct Case {
        float pitch;
        bool loop;
        float stillPlayingAt;
        float stoppedBy;  // < 0: a loop that never stops
    };
    // The one-second clip lasts 1 / pitch: 1 s, 0.5 s and 2 s. Checks sit 0.05 s to either side of
    // that point, well over a frame.
    const Case cases[] = {
        {1.0f, false, 0.95f, 1.05f},
        {2.0f, false, 0.45f, 0.55f},
        {0.5f, false, 1.95f, 2.05f},
        {1.0f, true, 3.5f, -1.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("pitch " + std::to_string(k.pitch) + (k.loop ? " looping" : ""));
        AudioSource& s = MakeSource();
        s.set_pitch(k.pitch);
        s.loop = k.loop;
        s.Play();
        EXPECT_TRUE(s.isPlaying());
        RunSeconds(k.stillPlayingAt);
        EXPECT_TRUE(s.isPlaying());
        // The position is counted in clip time, so it grows with the pitch: 0.45 s at pitch 2
        // reads 0.9. For the loop, 3.5 wraps to 0.5.
        EXPECT_NEAR(s.time(), std::fmod(k.stillPlayingAt * k.pitch, 1.0f), 1e-3f);
        if (k.stoppedBy < 0.0f) continue;
        RunSeconds(k.stoppedBy - k.stillPlayingAt);
        EXPECT_FALSE(s.isPlaying());
        // A clip that ends by itself also goes back to the start.
        EXPECT_FLOAT_EQ(s.time(), 0.0f);
    }
}

TEST_F(AudioTest, SoundGoesOnInRealTimeAndHoldsOnlyWhenPaused) {
    AudioSource& s = MakeSource();
    s.Play();
    engine::Time::set_timeScale(0.0f);  // a paused game: audio still runs
    RunSeconds(0.5f);
    EXPECT_NEAR(s.time(), 0.5f, 1e-3f);

    AudioListener::set_pause(true);
    RunSeconds(2.0f);
    // Pausing the listener holds the position but leaves isPlaying true. Pausing the source
    // itself, further down, turns it false and sets isPaused.
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.5f, 1e-3f);
    AudioListener::set_pause(false);

    s.Pause();
    RunSeconds(2.0f);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isPaused());
    EXPECT_NEAR(s.time(), 0.5f, 1e-3f);
    s.UnPause();
    // Play goes on from the held 0.5 s, so a quarter of a second more gives 0.75.
    RunSeconds(0.25f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.75f, 1e-3f);

    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.time(), 0.0f);
    // Play restarts from the beginning, also while playing.
    s.Play();
    RunSeconds(0.5f);
    s.Play();
    EXPECT_FLOAT_EQ(s.time(), 0.0f);
}

TEST_F(AudioTest, OneShotsAreVoicesOfTheirOwn) {
    AudioSource& s = MakeSource();
    // 250 frames at 1000 per second are 0.25 s, so both voices are alive at 0.2 s and gone at 0.3
    // s.
    const std::unique_ptr<AudioClip> blip = AudioClip::Create("Blip", 250, 1, 1000);
    s.PlayOneShot(blip.get(), 0.5f);
    s.PlayOneShot(blip.get());
    // One-shots neither count as playing nor replace the source's clip.
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.oneShotCount(), 2);
    EXPECT_EQ(s.clip(), second_.get());
    RunSeconds(0.2f);
    EXPECT_EQ(s.oneShotCount(), 2);
    RunSeconds(0.1f);
    EXPECT_EQ(s.oneShotCount(), 0);

    s.Play();
    s.PlayOneShot(blip.get());
    // Stop ends the one-shots along with the main clip.
    s.Stop();
    EXPECT_EQ(s.oneShotCount(), 0);
    // A null clip is accepted and adds no voice.
    s.PlayOneShot(nullptr);
    EXPECT_EQ(s.oneShotCount(), 0);
}

TEST_F(AudioTest, WhatIsHeardFollowsMuteVolumeAndTheListener) {
    AudioSource& s = MakeSource();
    s.set_volume(0.8f);
    s.Play();
    EXPECT_FLOAT_EQ(s.audibleVolume(), 0.8f);

    s.mute = true;  // silent, but the clip goes on
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(s.audibleVolume(), 0.0f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.5f, 1e-3f);
    s.mute = false;

    AudioListener::set_volume(0.5f);
    // The source and listener volumes multiply: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(s.audibleVolume(), 0.4f);
    AudioListener::set_volume(1.0f);

    // The kill cam's hand-over: the main listener off, nothing heard until another is on.
    listener_->set_enabled(false);
    EXPECT_EQ(AudioListener::Active(world), nullptr);
    EXPECT_FLOAT_EQ(s.audibleVolume(), 0.0f);
    AudioListener& second = world.CreateGameObject("KillCam").AddComponent<AudioListener>();
    EXPECT_EQ(AudioListener::Active(world), &second);
    EXPECT_FLOAT_EQ(s.audibleVolume(), 0.8f);
    listener_->set_enabled(true);
    // With both enabled, the main listener is the active one again and the second gives way.
    EXPECT_EQ(AudioListener::Active(world), listener_);

    // A 3D source fades with the distance to the listener.
    s.spatialBlend = 1.0f;
    s.minDistance = 1.0f;
    s.maxDistance = 11.0f;
    s.transform().set_position({0, 0, 6});
    // The fade is linear between the two distances: at 6 it is (11 - 6) / (11 - 1) = 0.5, times
    // the volume of 0.8. Beyond maxDistance nothing is left.
    EXPECT_NEAR(s.audibleVolume(), 0.4f, 1e-5f);
    s.transform().set_position({0, 0, 20});
    EXPECT_FLOAT_EQ(s.audibleVolume(), 0.0f);
}

TEST_F(AudioTest, ValuesAreClampedAndClipChangesStopTheSource) {
    AudioSource& s = MakeSource();
    s.set_volume(3.0f);
    s.set_pitch(-1.0f);
    // Volume is cut to 1 at the top, and a negative pitch becomes 0, so a clip can't run
    // backwards.
    EXPECT_FLOAT_EQ(s.volume(), 1.0f);
    EXPECT_FLOAT_EQ(s.pitch(), 0.0f);
    s.Play();
    RunSeconds(1.0f);  // pitch 0 holds the sound where it is
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.time(), 0.0f);
    s.set_pitch(1.0f);
    s.set_time(5.0f);
    // A time past the end is cut to the clip's length. No frame runs after it, so the source still
    // counts as playing below.
    EXPECT_FLOAT_EQ(s.time(), 1.0f);
    s.set_clip(second_.get());  // the same clip: nothing changes
    EXPECT_TRUE(s.isPlaying());
    const std::unique_ptr<AudioClip> other = AudioClip::Create("Other", 10, 1, 1000);
    s.set_clip(other.get());
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, EnablingPlaysOnAwakeAndDisablingStops) {
    engine::GameObject& go = world.CreateGameObject("Radio");
    // Enabling is what triggers playOnAwake, so clip and loop have to be set while the object is
    // inactive.
    go.SetActive(false);
    AudioSource& s = go.AddComponent<AudioSource>();
    s.set_clip(second_.get());
    s.loop = true;
    go.SetActive(true);  // playOnAwake is on by default
    EXPECT_TRUE(s.isPlaying());
    RunSeconds(0.5f);
    go.SetActive(false);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.time(), 0.0f);

    engine::log::Capture capture;
    s.Play();  // on an inactive object: refused with a warning, once
    s.Play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
    // Activation plays the clip again, so playOnAwake acts on each enabling and not just on the
    // first.
    go.SetActive(true);
    EXPECT_TRUE(s.isPlaying());

    AudioSource& empty = world.CreateGameObject("Empty").AddComponent<AudioSource>();
    // Clears whatever was logged so far, so that the count below covers the two Play calls without
    // a clip.
    capture.Clear();
    empty.Play();
    empty.Play();
    EXPECT_FALSE(empty.isPlaying());
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
}

// Writes a mono 16-bit PCM WAV file of FRAMES frames at RATE.
void WriteWav(const std::string& path, int frames, int rate) {
    std::ofstream f(path, std::ios::binary);
    // These copy the number's bytes as they lie in memory, which matches WAV's little-endian
    // fields on a little-endian host.
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = static_cast<std::uint32_t>(frames) * 2;
    f.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus the
    // samples. For 4000 frames that is 8036.
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    // The format block follows: 16 bytes long, PCM, one channel, the rate, bytes per second, bytes
    // per frame and bits per sample. Mono 16-bit means 2 bytes per frame, hence rate * 2.
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(bytes);
    // Odd samples are 16384, half of the 16-bit full scale of 32768. A reader should return 0.5
    // for sample 1, and that is checked later.
    for (int i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>(i % 2 ? 16384 : 0));
}

struct ContentRoot {
    // The old root is stored before the switch and restored on scope exit, since other tests read
    // from the same global root.
    explicit ContentRoot(const std::string& root) : old(engine::Content::Root()) { engine::Content::SetRoot(root); }
    ~ContentRoot() { engine::Content::SetRoot(old); }
    std::string old;
};

TEST_F(AudioTest, ClipsByNameFromBuiltInsDefinitionsAndFiles) {
    const AudioClip* beep = engine::AudioClips::Get("beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_NEAR(beep->length(), 0.15f, 1e-4f);
    // Clips are cached by name, so the second lookup returns the same object.
    EXPECT_EQ(engine::AudioClips::Get("beep"), beep);

    engine::TempDir dir("hf-audio");
    std::filesystem::create_directories(dir.Sub("audio/Sfx"));
    std::ofstream(dir.Sub("audio/clips.synth")) << R"({"clips": {"Test/Click": {"synth": "beep", "length": 0.05, "tone": 1200}}})";
    WriteWav(dir.Sub("audio/Sfx/TestTick.wav"), 4000, 8000);
    // The files are written before the root switches, so the first lookup under the new root finds
    // them. The tick's 4000 frames at 8000 per second make 0.5 s.
    ContentRoot root(dir.path());

    const AudioClip* click = engine::AudioClips::Get("Test/Click");
    ASSERT_NE(click, nullptr);
    EXPECT_NEAR(click->length(), 0.05f, 1e-4f);
    const AudioClip* tick = engine::AudioClips::Get("Sfx/TestTick");
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->frequency, 8000);
    EXPECT_NEAR(tick->length(), 0.5f, 1e-4f);
    EXPECT_NEAR(tick->data[1], 0.5f, 1e-3f);

    // A miss is a warning, once per name.
    engine::log::Capture capture;
    EXPECT_EQ(engine::AudioClips::Get("Sfx/NoSuchSound"), nullptr);
    EXPECT_EQ(engine::AudioClips::Get("Sfx/NoSuchSound"), nullptr);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.Contains("Sfx/NoSuchSound"));

    // Template fields name clips as assets.
    AudioSource& s = MakeSource();
    std::string error;
    EXPECT_TRUE(engine::JsonUtility::FromJsonOverwrite(R"({"clip": {"asset": "Test/Click"}, "volume": 0.4})", s, &error))
        << error;
    EXPECT_EQ(s.clip(), click);
    // A name that can't be resolved makes the whole overwrite report failure instead of quietly
    // leaving the field alone.
    EXPECT_FALSE(engine::JsonUtility::FromJsonOverwrite(R"({"clip": "Sfx/AlsoMissing"})", s, &error));
}

TEST_F(AudioTest, BrokenClipDefinitionsAreReportedAndDefineNothing) {
    engine::TempDir dir("hf-audio");
    std::filesystem::create_directories(dir.Sub("audio"));
    std::ofstream(dir.Sub("audio/clips.synth")) << R"({"clips": {"Bad/One": {"synth": "beep", "lenght": 1}}})";
    ContentRoot root(dir.path());
    // Capturing has to begin before the lookup, because the definitions are read, and their errors
    // logged, when a clip is asked for.
    engine::log::Capture capture;
    EXPECT_EQ(engine::AudioClips::Find("Bad/One"), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "/clips/Bad/One/lenght"));
}

TEST_F(AudioTest, TheGameClipsInContentAllMake) {
    const std::string file = engine::Content::PathOf("audio/clips.synth");
    // Fatal, because without the file the scan below would have nothing to read.
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::log::Capture capture;
    // Every name in the file: the quoted keys followed by a definition object.
    std::size_t made = 0;
    for (std::size_t at = text.find("\": {\"synth\""); at != std::string::npos; at = text.find("\": {\"synth\"", at + 1)) {
        // The match starts at the closing quote of a key, so the search for the opening quote
        // begins one before it. In "Test/Click": {"synth" the quotes are at 0 and 11, which leaves
        // the 10 characters between them. The scan depends on this exact spacing and on synth
        // being the first field.
        const std::size_t open = text.rfind('"', at - 1);
        const std::string name = text.substr(open + 1, at - open - 1);
        const AudioClip* c = engine::AudioClips::Find(name);
        // Not fatal, so one bad clip doesn't hide the others; that is why the length check needs
        // its own null test.
        EXPECT_NE(c, nullptr) << name;
        if (c) {
            EXPECT_GT(c->length(), 0.0f) << name;
        }
        ++made;
    }
    // Guards against a change of layout in the file that would leave the scan without matches and
    // the test without checks.
    EXPECT_GT(made, 0u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

// The mixer path on SDL's dummy driver (a device that plays nothing): the same state as silent.
TEST_F(AudioTest, TheMixerPathKeepsTheSameState) {
    // The driver has to be chosen before Open, since SDL reads the variable when it starts its
    // audio.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::AudioOutput::ForceSilent(false);
    if (!engine::AudioOutput::Open()) {
        // The skip leaves the test at once, so the global silent setting is restored first.
        engine::AudioOutput::ForceSilent(true);
        GTEST_SKIP() << "no dummy audio driver in this SDL build";
    }
    const AudioClip* shot = engine::AudioClips::Get("shot");
    ASSERT_NE(shot, nullptr);
    AudioSource& s = MakeSource();
    s.set_clip(shot);
    s.set_pitch(1.5f);
    s.Play();
    s.PlayOneShot(engine::AudioClips::Get("beep"));
    RunSeconds(0.1f);
    // The pause lasts 0.1 s and must not use up clip time. Muting during it must not disturb the
    // state either.
    s.Pause();
    s.mute = true;
    RunSeconds(0.1f);
    s.UnPause();
    RunSeconds(0.2f);  // 0.3 s of unpaused play at pitch 1.5 runs through the 0.3 s shot
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.oneShotCount(), 0);
    // Returning to silent mode also takes the output out of use, which the last check confirms.
    engine::AudioOutput::ForceSilent(true);
    EXPECT_FALSE(engine::AudioOutput::active());
}

}  // namespace
