/*
 * Plays made-up tones, files and streams through audio sources and measures the samples that come
 * out. SourceOf gives a source its clip, the test starts it, and Audio::Advance mixes a number of
 * buffers without running a frame, while Step and StepSeconds run frames that mix as well. What is
 * mixed lands in the fixture's recording, where frame numbers count from the last Clear. Once a
 * device is open, the device drives the clock and the recording stays empty.
 */
#include "engine/animation/PlayableDirector.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioFilters.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/SoundFile.h"
#include "engine/platform/Files.h"
#include "support/TestSound.h"

#include <cstdlib>
#include <thread>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
// Leak checks can be called just where the address sanitizer is built in. The two conditions are
// nested because a preprocessor without __has_feature could not parse both on one line.
#define TARN_CHECKS_LEAKS 1
#endif
#endif

namespace {

using namespace Engine;
using namespace Testing;

class Sound : public EngineTest {
protected:
    // Wraps the tone in a clip of one channel. The source is handed a plain pointer, so the
    // fixture keeps the clip in _clips for as long as the test runs.
    AudioSource& SourceOf(const Tone& tone) {
        auto& source = SpawnComponent<AudioSource>();
        source.setClip(_clips.emplace_back(Make<AudioClip>(tone.Samples(), 1, tone.sampleRate)).Get());
        return source;
    }

    // Takes the clip from the assets, so the test must add or mount the content first. Unlike a
    // clip made from samples, it may still have to load once it is played.
    AudioSource& SourceOf(std::string_view key) {
        auto& source = SpawnComponent<AudioSource>();
        source.setClip(Assets::Load<AudioClip>(key));
        return source;
    }

    /// Plays a tone alone, through one filter.
    template <class Filter>
    void Record(const Tone& tone, const Filter::Settings& settings, int buffers = 20) {
        AudioSource& source = SourceOf(tone);
        source.sceneObject().AddComponent<Filter>().setSettings(settings);
        // Clearing first makes frame 0 the start of this tone, and the Stop below keeps it out of
        // the next call's recording. Tests that call Record several times depend on both.
        recording.Clear();
        source.Play();
        Audio::Advance(buffers);
        source.Stop();
    }

    Recording recording;

private:
    std::vector<Own<AudioClip>> _clips;
};

// Time scale and listener pause would each stop a clock tied to the game. The clock moves by whole
// buffers, so after a second it can be a little off the mark.
TEST_F(Sound, ClockStartsAboveZeroAndIgnoresTimeScaleAndPause) {
    const double start = Audio::dspTime();
    EXPECT_GT(start, 0);
    Time::setTimeScale(0);
    AudioListener::setPaused(true);
    StepSeconds(1);
    EXPECT_NEAR(Audio::dspTime() - start, 1, 0.035);
    // A remainder of zero means that the clock stands at the edge of a buffer.
    EXPECT_NEAR(std::remainder(Audio::dspTime() * Audio::kSampleRate, Audio::kBufferFrames), 0, 1e-6);
}

TEST_F(Sound, StartsAndEndsAtTheScheduledSamples) {
    // A plain Tone sounds as a constant 1 in these tests, so a sample shows the gain directly.
    AudioSource& source = SourceOf(Tone{});
    source.PlayDelayed(0.25);
    source.SetScheduledEndTime(Audio::dspTime() + 0.5);
    Audio::Advance(10);
    // A source that waits for its start counts as playing, with its time held at 0.
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
    Audio::Advance(50);
    // At 48000 frames a second, 0.25 s is frame 12000. The end at 0.5 s is frame 24000, which is
    // itself silent, so 23999 is the last one heard. Both fall inside a buffer, not at its edge.
    EXPECT_EQ(recording.firstSoundingFrame(), 12000);
    EXPECT_EQ(recording.lastSoundingFrame(), 23999);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Sound, ResamplesAndLoopsWithoutASeam) {
    // The clip is 1323 frames long and holds 30 whole waves, so its end joins its start. At pitch
    // 1.5 it sounds at 1500 Hz, and a click or gap at the loop would take level away from that
    // frequency.
    AudioSource& source = SourceOf({.hertz = 1000, .seconds = 0.03F, .sampleRate = 44100});
    source.setPitch(1.5F);
    source.setLoops(true);
    source.Play();
    Audio::Advance(20);
    EXPECT_NEAR(recording.LevelAt(1500), 1, 0.002);
    EXPECT_LT(source.time(), 0.03F);

    source.setLoops(false);
    // What is left of the round is at most 0.03 / 1.5 = 0.02 s, or 960 frames, which fits in three
    // buffers.
    Audio::Advance(3);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Sound, RampsAChangeOfVolumeOverOneBuffer) {
    AudioSource& source = SourceOf(Tone{});
    source.Play();
    Audio::Advance(1);
    // The gain falls in a line from 1 to 0 across the second buffer, so half of it is left at one
    // and a half buffers, and the last sample is exactly 0. A sudden change would be heard as a
    // click.
    source.setIsMuted(true);
    Audio::Advance(1);
    EXPECT_EQ(recording.left[0], 1);
    EXPECT_NEAR(recording.left[Audio::kBufferFrames * 3 / 2], 0.5, 0.01);
    EXPECT_EQ(recording.left.back(), 0);
}

TEST_F(Sound, PansByPlaceButNotByDistance) {
    SpawnComponent<AudioListener>();
    AudioSource& source = SourceOf(Tone{});
    source.Play();
    struct Case {
        Vector3 position;
        float pan, blend, spread, left, right;
    };
    // With blend 0 the pan decides and the place is ignored; with blend 1 the place decides, even
    // against a pan to the left. 900 units away is as loud as near. A spread of 180 puts a sound
    // from the right equally on both sides, and 360 moves it over to the left. A position that is
    // not a number gives silence and a warning.
    for (const Case& c : std::vector<Case>{{{9, 0, 0}, -1, 0, 0, 1, 0},
                                           {{900, 0, 0}, -1, 1, 0, 0, 1},
                                           {{0, 0, 900}, 0, 1, 0, 1, 1},
                                           {{9, 0, 0}, 0, 1, 180, 1, 1},
                                           {{9, 0, 0}, 0, 1, 360, 1, 0},
                                           {{NAN, 0, 0}, 0, 1, 0, 0, 0}}) {
        source.transform().setPosition(c.position);
        source.setPan(c.pan);
        source.setSpatialBlend(c.blend);
        source.setSpread(c.spread);
        // A change of gain ramps over a buffer, so by the end of the second one the last sample is
        // settled.
        Audio::Advance(2);
        EXPECT_NEAR(recording.left.back(), c.left, 1e-4) << c.position.ToString();
        EXPECT_NEAR(recording.right.back(), c.right, 1e-4) << c.position.ToString();
    }
    ExpectWarning("no valid position");
}

TEST_F(Sound, ListenerPauseHoldsThoseThatDidNotIgnoreItWhenTheyBegan) {
    AudioSource& held = SourceOf({.level = 0.5F});
    AudioSource& speech = SourceOf({.level = 0.25F});
    held.Play();
    speech.setIgnoresListenerPause(true);
    speech.Play();
    // The flag is read when Play is called. Clearing it afterwards does not hold the speech, and
    // the last sample is 0.25, not the 0.75 of both sources.
    speech.setIgnoresListenerPause(false);
    AudioListener::setPaused(true);
    Audio::Advance(2);
    EXPECT_EQ(recording.left.back(), 0.25F);
    // A held source stands still but still counts as playing, so it can go on when the pause ends.
    EXPECT_EQ(held.time(), 0);
    EXPECT_TRUE(held.isPlaying());
}

TEST_F(Sound, TheLeastImportantOfTooManyGoUnheard) {
    AudioSource& least = SourceOf({.level = 0.5F});
    // A higher number means less important. With 64 others playing, this source is the one too
    // many.
    least.setPriority(200);
    least.Play();
    for (int i = 0; i < 64; ++i)
        SourceOf({.seconds = 0.1F, .level = 0.001F}).Play();
    Audio::Advance(1);
    // The 64 quiet tones add up to 64 * 0.001 = 0.064. Had the least important one been mixed, its
    // 0.5 would be on top.
    EXPECT_NEAR(recording.left.back(), 0.064, 1e-5);
    // An unheard source still moves through its clip, so it would come back at the right place.
    EXPECT_GT(least.time(), 0);
}

TEST_F(Sound, WaitsForItsClipToLoad) {
    AddContent({Tone{.seconds = 0.1F}.As("beep.ogg")});
    AudioSource& source = SourceOf("beep.ogg");
    EXPECT_EQ(source.clip()->loadState(), AudioLoadState::Unloaded);
    // Play starts the loading. Three buffers mixed without a frame leave the clip in Loading, and
    // the source counts as playing while it waits.
    source.Play();
    Audio::Advance(3);
    EXPECT_EQ(source.clip()->loadState(), AudioLoadState::Loading);
    EXPECT_TRUE(source.isPlaying());

    Step(2);
    // Unloading the clip must not cut short what is already playing: 0.1 s is 4800 frames, and the
    // whole of it is heard.
    source.clip()->UnloadData();
    StepSeconds(0.2);
    EXPECT_EQ(recording.lastSoundingFrame() - recording.firstSoundingFrame() + 1, 4800);
}

TEST_F(Sound, DamagedFilesAreOneErrorAndSilence) {
    const std::string real = Files::Read(SourcePath("content/sound/ui/confirm.ogg"));
    // One file is no sound at all; the other has a real beginning and breaks off after 200 bytes.
    AddContent({{"noise.ogg", "not a sound"}, {"cut.ogg", real.substr(0, 200)}});
    for (const char* key : {"noise.ogg", "cut.ogg"}) {
        AudioSource& source = SourceOf(key);
        source.Play();
        // A second Play on a clip that fails must not report the same file again.
        source.Play();
        Step(2);
        EXPECT_FALSE(source.isPlaying());
        EXPECT_EQ(source.clip()->loadState(), AudioLoadState::Failed);
        ExpectError(key);
    }
}

TEST_F(Sound, StreamsALongClipThroughASeekAndRoundItsLoop) {
    constexpr int kRate = 44100;
    MountContent("content");
    const std::string key = "sound/music/main_theme.ogg";
    AudioSource& streamed = SourceOf(key);
    ASSERT_TRUE(streamed.clip()->isStreamed());
    // The frames are stereo and interleaved, so the buffer needs two samples for each. The clip
    // made from it is the same music held in memory, which the stream is compared with.
    std::vector<float> samples(streamed.clip()->format().frames * 2);
    SoundFile(Assets::PathOf(key)).Read(samples);
    const Own<AudioClip> whole = Make<AudioClip>(std::move(samples), 2, kRate);
    auto& held = SpawnComponent<AudioSource>();
    held.setClip(whole.Get());

    const auto record = [&](AudioSource& source) {
        recording.Clear();
        source.setLoops(true);
        source.Play();
        Audio::Advance(5);
        // The seek goes to one second before the end, so the loop comes round early in the 400
        // buffers that follow.
        source.setTime(whole->length() - 1);
        Audio::Advance(400);
        source.Stop();
        // At a seek, a stream lacks the one frame before the play head.
        std::fill_n(recording.left.begin() + 5 * Audio::kBufferFrames, 2, 0);
        return recording.left;
    };
    // The two recordings must agree sample for sample, through the start, the seek and the loop.
    EXPECT_TRUE(record(streamed) == record(held));
    // Two silent recordings would be equal too, so this makes sure that music was heard.
    EXPECT_GT(recording.lastSoundingFrame(), 4 * kRate);
}

TEST_F(Sound, AStreamWaitsWhenItRunsDry) {
    const auto stream = std::make_shared<AudioStream>(1, Audio::kSampleRate);
    auto& source = SpawnComponent<AudioSource>();
    source.PlayStream(stream);
    for (int round = 0; round < 2; ++round) {
        recording.Clear();
        // The second round starts after the stream ran dry. Its 700 frames must sound from frame 0
        // of the new recording, which shows that the source waited and did not stop.
        EXPECT_EQ(stream->Write(std::vector(700, 0.5F)), 700);
        Audio::Advance(4);
        EXPECT_EQ(recording.firstSoundingFrame(), 0);
        EXPECT_EQ(recording.lastSoundingFrame(), 699);
        EXPECT_TRUE(source.isPlaying());
    }
    const int room = stream->freeFrames();
    // Write takes what fits and returns how much that was: of twice the room, half is accepted.
    EXPECT_EQ(stream->Write(std::vector(2 * room, 0.5F)), room);
    stream->Clear();
    EXPECT_EQ(stream->queuedFrames(), 0);
}

TEST_F(Sound, GroupsMultiplyAndSnapshotsGlide) {
    AddContent(
        {{"Mix.mixer", R"({"groups": {"Master": {"volume": -6.0206}, "SFX": {"parent": "Master", "echo": {"wet": 0}}},
                                  "snapshots": {"Quiet": {"SFX.Volume": -20, "EchoDry": 0}, "Usual": {}}})"},
         {"Bad.mixer", R"({"groups": {"SFX": {"parent": "Master"}}})"}});
    auto& mixer = *Assets::Load<AudioMixer>("Mix.mixer");
    AudioSource& source = SourceOf({.seconds = 5});
    source.setOutputGroup(mixer.FindMatchingGroups("SFX").at(0).Get());
    source.Play();
    Step(2);
    EXPECT_NEAR(recording.left.back(), 0.5, 1e-4);

    // Once set from code, EchoDry no longer follows snapshots. Were it to glide to the 0 that
    // Quiet asks for, nothing would be heard at the end of the transition.
    EXPECT_TRUE(mixer.SetFloat("EchoDry", 1));
    EXPECT_FALSE(mixer.SetFloat("Room", 0));
    Assets::Load<AudioMixerSnapshot>("Mix.mixer#Quiet")->TransitionTo(1);
    StepSeconds(0.5);
    // The glide is even in decibels: halfway from 0 to -20 is -10.
    EXPECT_NEAR(*mixer.GetFloat("SFX.Volume"), -10, 0.5);
    StepSeconds(0.6);
    // 1.1 s have passed, so the glide of one second is over. -20 dB is a factor of 0.1, and with
    // Master's 0.5 that makes 0.05.
    EXPECT_NEAR(recording.left.back(), 0.05, 1e-4);
    Assets::Load<AudioMixerSnapshot>("Mix.mixer#Usual")->TransitionTo(0);
    // A transition of no length takes effect at once, without a frame, and what a snapshot leaves
    // out returns to the value in the file.
    EXPECT_EQ(mixer.GetFloat("SFX.Volume"), 0);

    // A parent must be listed before its children, so a mixer whose first group names Master fails
    // to load.
    EXPECT_FALSE(Assets::Load<AudioMixer>("Bad.mixer"));
    ExpectError("is no group before it");
}

TEST_F(Sound, PassFiltersKeepTheirSide) {
    // Each row is a frequency, then the gain expected of the low pass and of the high pass. Ten
    // times beyond the cutoff of 1000 the gain is 0.01, while at the cutoff itself both filters
    // keep the full level.
    for (const auto [hertz, low, high] : {std::array{100.0F, 1.0F, 0.01F}, {1000, 1, 1}, {10000, 0.01F, 1}}) {
        Record<LowPassFilter>({.hertz = hertz, .level = 0.5F}, {.cutoff = 1000});
        // The tone has level 0.5, so doubling what is measured gives the gain.
        EXPECT_NEAR(recording.LevelAt(hertz) * 2, low, 0.01) << hertz;
        Record<HighPassFilter>({.hertz = hertz, .level = 0.5F}, {.cutoff = 1000});
        EXPECT_NEAR(recording.LevelAt(hertz) * 2, high, 0.01) << hertz;
    }
}

TEST_F(Sound, EchoChorusAndDistortionHaveTheirResponses) {
    Record<EchoFilter>({.level = 0.25F}, {.delay = 50, .decay = 0.5F, .dry = 0});
    // 50 ms is 2400 frames, and with no dry part nothing sounds before the first echo.
    EXPECT_EQ(recording.firstSoundingFrame(), 2400);
    // By frame 5000 the second echo, from 4800 on, lies over the first: 0.25 + 0.25 * 0.5 = 0.375.
    EXPECT_NEAR(recording.left[5000], 0.375, 1e-5);

    Record<ChorusFilter>({.level = 0.25F}, {.dry = 0, .delay = 40, .depth = 0.1F});
    // 40 ms is 1920 frames, but the chorus sways its delay, so the first sound may come somewhat
    // earlier or later.
    EXPECT_NEAR(recording.firstSoundingFrame(), 1920, 100);
    EXPECT_NEAR(recording.left.back(), 0.375, 1e-5);

    Record<DistortionFilter>({.hertz = 1000, .level = 0.5F}, {.level = 0.9F});
    // A pure tone of 1000 Hz has nothing at 3000; what is found there was added by bending the
    // wave.
    EXPECT_GT(recording.LevelAt(3000), 0.1);
}

TEST(Reverb, FallsBySixtyDecibelsInItsDecayTime) {
    ReverbEffect reverb;
    reverb.Configure({.dryLevel = -10000, .room = 0, .decayTime = 1, .decayHFRatio = 1});
    std::vector<float> samples(2 * Audio::kSampleRate * Audio::kChannels);
    // One loud frame on both channels, then silence: whatever follows is the tail of the reverb.
    samples[0] = samples[1] = 1;
    reverb.Process(samples);

    const auto decibelsFrom = [&](double seconds) {
        const auto first = samples.begin() + static_cast<int>(seconds * Audio::kSampleRate) * Audio::kChannels;
        // Sums the squares over a stretch of the tail, so single peaks matter little. Starting
        // from 1e-30 keeps the logarithm finite in full silence and makes the sum a double.
        return 10 * std::log10(std::inner_product(first, first + Audio::kSampleRate / 2, first, 1e-30));
    };
    // The two stretches begin one second apart, which is the decay time, so the tail must have
    // fallen by 60 dB between them.
    EXPECT_NEAR(decibelsFrom(0.3) - decibelsFrom(1.3), 60, 6);
}

TEST_F(Sound, ATimelinePlaysItsClipLikeTheBoundSource) {
    AddContent(
        {Tone{}.As("hum.ogg"), {"Scene.timeline", R"({"duration": 2, "tracks": [{"type": "AudioTrack", "name": "Sound",
                                       "clips": [{"start": 0.2, "duration": 0.5, "clip": "hum.ogg"}]}]})"}});
    Spawn(R"({"components": [{"type": "AudioSource", "volume": 0.5},
              {"type": "PlayableDirector", "timeline": "Scene.timeline", "bindings": {"Sound": ".:AudioSource"}}]})")
        .GetComponent<PlayableDirector>()
        ->Play();
    StepSeconds(1);
    // The clip should sound from 0.2 to 0.7 s. The margin of 3000 frames, about 0.06 s, leaves
    // room for a timeline that starts and stops its clips at frames of the game.
    EXPECT_NEAR(recording.firstSoundingFrame(), 0.2 * Audio::kSampleRate, 3000);
    EXPECT_NEAR(recording.lastSoundingFrame(), 0.7 * Audio::kSampleRate, 3000);
    // Half a second in, the middle of the clip has the 0.5 volume of the bound source.
    EXPECT_EQ(recording.left[Audio::kSampleRate / 2], 0.5F);
}

TEST_F(Sound, GoesOnWithoutADevice) {
    // The variable stays set for the process, so each test that opens a device names its driver
    // first.
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    EXPECT_FALSE(Audio::OpenDevice());
    ExpectWarning("no audio device");
    const double before = Audio::dspTime();
    Step();
    EXPECT_GT(Audio::dspTime(), before);
}

/// On a display without a session bus, as under a bare X server, the system's libraries keep memory for good.
TEST_F(Sound, ADeviceOnADisplayWithoutAMessageBusLeavesNoLeakToReport) {
#ifdef TARN_CHECKS_LEAKS
    setenv("DISPLAY", ":7357", 1);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::OpenDevice());
    // This form of the check returns nonzero on a leak and lets the process go on, so a leak fails
    // this test instead of ending the run.
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#else
    GTEST_SKIP() << "Only a sanitizer build checks for leaks.";
#endif
}

TEST_F(Sound, ADeviceDrivesTheClockWhileFiltersComeAndGo) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::OpenDevice());
    AudioSource& source = SourceOf({.seconds = 0.1F});
    source.Play();
    // The count bounds the wait: if the clock stood still, the loop would end after 20000 passes
    // of at least a millisecond, and the test would fail instead of hanging.
    for (int i = 0; i < 20000 && source.isPlaying(); ++i) {
        // The filter is added and destroyed in the same frame, so the chain of filters changes
        // again and again while the device is running.
        Destroy(source.sceneObject().AddComponent<LowPassFilter>());
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(recording.left.empty());
}

} // namespace
