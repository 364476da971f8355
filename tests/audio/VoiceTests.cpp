/*
 * Follows voices from Play to their end: volume, delay, fades, pauses, hibernation, limits and the
 * inputs that steer them. A test writes its cues as JSON, starts the manager, plays, steps the
 * frames forward and then looks at the controller, the number of voices or the recorded sound. The
 * manager has to be running before Play, or the result is null. A voice and its audio source are
 * separate things: a voice can count on as playing while it has no source, and several tests turn
 * on that difference.
 */
#include "AudioTest.h"
#include "audio/content/SoundBank.h"
#include "audio/mix/VoltageControlledAmplifier.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Frame.h"

namespace Murmel {
namespace {

using Voice = AudioTest;

TEST_F(Voice, TheGamesConfigurationPlaysOurSounds) {
    AudioManager::Initialize(*Assets::Load<AudioConfig>("audio/Audio"));
    const Recording recording;
    Play(Cue("Tap", R"("_clip": "sound/ui/confirm.ogg", "_bus": "audio/UI.bus")"));
    // The voice has to finish and free itself without being stopped.
    EXPECT_TRUE(StepUntil([] { return VoiceCount() == 0; }));
    EXPECT_GT(std::ranges::max(recording.left), 0.05);

    // A second Initialize is answered with a warning only.
    AudioManager::Initialize(*Assets::Load<AudioConfig>("audio/Audio"));
    ExpectWarning("one already exists");
}

TEST_F(Voice, MultipliesItsVolumesUnlessOneIsScripted) {
    AudioManager& manager = StartManager();
    const Recording recording;
    AudioManager::ChangeAudioSettingsVolume(AudioSettingsGroupType::SFX, 0.5F);
    AudioSourceController& voice = *Play(Cue("A", R"("_volume": 0.8)"));
    // The cue's 0.8 times the group's 0.5 gives 0.4.
    Step(2);
    EXPECT_FLOAT_EQ(recording.left.back(), 0.4F);

    // The same volume added twice counts once, and the one with a foreign owner is refused with an
    // error. That leaves 0.4 * 0.5 * 0.5 = 0.1.
    const auto half = MakeShared<AudioVolume>(0.5F);
    voice.AddVolume(half, nullptr);
    voice.AddVolume(half, nullptr);
    voice.AddVolume(MakeShared<AudioVolumeStruct>(0.5F), nullptr);
    voice.AddVolume(half, &voice);
    ExpectError("can't add volume because the owner doesn't match");
    Step(2);
    EXPECT_FLOAT_EQ(recording.left.back(), 0.1F);

    // A scripted volume replaces the cue's own and even the master volume, which would otherwise
    // silence the voice. One factor of 0.5 still applies: 0.6 * 0.5 = 0.3.
    manager.masterVolume()->setValue(0);
    voice.setScriptable(&ScriptableValues::volume, 0.6F);
    Step(2);
    EXPECT_FLOAT_EQ(recording.left.back(), 0.3F);
}

TEST_F(Voice, ADelayIsExactAndStartsTheCooldown) {
    StartManager();
    const Recording recording;
    // The delay is exact to the sample: 0.25 s * 48000 = 12000 frames. The cooldown counts from
    // the call of Play, not from the first sound. So the cue is refused at 0.3 s but plays at 0.6
    // s, though 0.25 + 0.5 would be 0.75.
    SoundCue* cue = Cue("A", R"("_delay": 0.25, "_cooldown": 0.5)");
    const AudioSourceController& voice = *Play(cue);
    EXPECT_TRUE(voice.isScheduledToPlay());
    StepSeconds(0.3);
    EXPECT_EQ(recording.firstSoundingFrame(), 12000);
    EXPECT_TRUE(voice.isPlaying());
    EXPECT_FALSE(Play(cue));
    StepSeconds(0.3);
    EXPECT_TRUE(Play(cue));
}

TEST_F(Voice, RefusalsAreNullAndLeakNothing) {
    SoundCue* shot = Cue("Shot");
    EXPECT_FALSE(Play(shot));
    ExpectError("AudioManager.Play(Shot,null) cannot excute");

    AudioManager& manager = StartManager(R"("sourcePoolSize": 1, "controllerPoolSize": 1)");
    // The refused cue must give back what it had taken, because the pools hold just one of each
    // and the next Play needs it.
    EXPECT_FALSE(Play(Cue("NoBus", R"("_bus": null)")));
    ExpectError("can't set up");
    EXPECT_TRUE(Play(shot));
    EXPECT_FALSE(Play(shot));
    ExpectInfo("AudioManager.Play(Shot,Audio Manager) tried to play but couldn't.");
    // A loop is accepted even where a one-shot has just been refused for want of room.
    SoundCue* loop = Cue("Loop", R"("_loop": true)");
    EXPECT_TRUE(Play(loop));

    // Frames this short stall the clock for most of the time.
    AudioPlayHelper::StopAll();
    StepSeconds(0.9);
    // Steps until a frame comes in which the audio clock did not move, with a bound so that the
    // test ends in any case. In such a frame a one-shot is refused, while a loop may still start.
    for (int i = 0; i < 2000 && manager.dspTimeMoved(); ++i)
        Step(1, 0.0001);
    EXPECT_FALSE(Play(shot));
    EXPECT_TRUE(Play(loop));
}

// A lower number is more important. With two sources for four voices, Urgent (64) and Kept (100)
// hold them; Loser, with the default priority, and Least (200) go without.
TEST_F(Voice, AMoreImportantOneTakesASourceAndTheLoserResumesWhereItWouldBe) {
    StartManager(R"("sourcePoolSize": 2, "controllerPoolSize": 8)");
    const AudioSourceController& kept = *Play(Cue("Kept", R"("_priority": 100)"));
    const AudioSourceController& loser = *Play(Cue("Loser"));
    const double start = Audio::dspTime();
    StepSeconds(0.2);
    AudioSourceController& urgent = *Play(Cue("Urgent", R"("_priority": 64)"));
    const AudioSourceController& least = *Play(Cue("Least", R"("_priority": 200)"));
    StepSeconds(0.5);
    EXPECT_TRUE(kept.audioSource() && urgent.audioSource());
    // Losing the source does not end the voice; it plays on unheard.
    EXPECT_TRUE(loser.isPlaying() && !loser.audioSource() && !least.audioSource());

    urgent.Stop();
    Step();
    ASSERT_TRUE(loser.audioSource());
    // The freed source goes to Loser before Least, and at the position it would have reached had
    // it never lost its source.
    EXPECT_NEAR(loser.audioSource()->time(), Audio::dspTime() - start, 0.001);
    StepSeconds(2);
    EXPECT_EQ(VoiceCount(), 0);
}

TEST_F(Voice, FadesInAndBeforeItsEndAndWhenItsOwnerGoes) {
    StartManager();
    const AudioSourceController& shot = *Play(Cue("Shot", R"("_fadeIn": 0.4, "_fadeOut": 0.5)"));
    // The times add up to 0.2, 1.4 and 1.76 s. That is halfway up the fade-in, at full level, and
    // about halfway down the fade-out, which starts 0.5 s before the end of the two-second clip.
    for (const auto [seconds, level] : {std::pair(0.2, 0.5), {1.2, 1}, {0.36, 0.55}}) {
        StepSeconds(seconds);
        EXPECT_NEAR(shot.finalVolume(), level, 0.08);
    }

    SceneObject& owner = SceneObject::Create("Owner");
    Play(Cue("Loop", R"("_loop": true, "_fadeOut": 0.5)"), {}, {.owner = owner});
    // A loop whose owner goes fades out over its 0.5 s: it is still there after 0.4 s and gone
    // after 0.7 s. The shot has ended by then, so the one voice counted is the loop.
    Destroy(owner);
    StepSeconds(0.4);
    ExpectWarning("lost its owner");
    EXPECT_EQ(VoiceCount(), 1);
    StepSeconds(0.3);
    EXPECT_EQ(VoiceCount(), 0);
}

TEST_F(Voice, KeepsItsSourceThroughAPauseAndADeviceChange) {
    const AudioPool& pool = StartManager().audioPool();
    AudioSourceController& voice = *Play(Cue("A"));
    StepSeconds(0.5);
    voice.Pause(false);
    // The pause is longer than the clip, so a voice that went on counting would be over by now.
    StepSeconds(3);
    EXPECT_TRUE(voice.Play());
    Step();
    // After the device change the voice must be playing once, not twice, and at its old position.
    Audio::onConfigurationChanged().Fire(true);
    Step();
    EXPECT_EQ(pool.actuallyPlayingControllers().size(), 1);
    EXPECT_NEAR(voice.audioSource()->time(), 0.52, 0.05);

    // Without a source it goes on counting from where it was.
    voice.Hibernate(true);
    StepSeconds(0.5);
    EXPECT_TRUE(voice.WakeUp(true));
    EXPECT_NEAR(voice.audioSource()->time(), 1.02, 0.05);
}

TEST_F(Voice, PausesOutOfFocusAndKeepsWhatIsLeftOfADelay) {
    StartManager(R"("onApplicationFocusBehavior": "Pause")");
    const AudioSourceController& playing = *Play(Cue("A"));
    AudioSourceController& waiting = *Play(Cue("B", R"("_delay": 1)"));
    StepSeconds(0.4);
    // This voice has used 0.4 s of its delay of 1 s, so 0.6 s are left. It is therefore still
    // waiting 0.5 s after the resume and plays after 0.66 s.
    waiting.Pause(true);
    Frame::SetFocused(false);
    StepSeconds(3);
    EXPECT_FALSE(playing.audioSource());

    Frame::SetFocused(true);
    waiting.Play();
    StepSeconds(0.5);
    // 0.4 s before and 0.5 s after the loss of focus; the 3 s in between do not count.
    EXPECT_NEAR(playing.playHead(), 0.88, 0.05);
    EXPECT_FALSE(waiting.isPlaying());
    StepSeconds(0.16);
    EXPECT_TRUE(waiting.isPlaying());
}

TEST_F(Voice, SeeksAndFiresClipAlarmsOnlyWhileItPlays) {
    StartManager();
    AudioSourceController& voice = *Play(Cue("A", R"("_loop": true)"));
    std::vector<double> heard;
    for (const float clipTime : {1.9F, 1.5F, 9.0F})
        AudioClock::AddAlarm(voice, clipTime, [&heard](double playHead) { heard.push_back(playHead); });
    // In a loop of two seconds 3.4 lands at 1.4, so the alarm at 1.5 is soon reached. The end is
    // set for about 1.7, before 1.9 comes up, and 9 lies beyond the clip. Only one alarm is heard.
    voice.SeekTo(3.4F);
    StepSeconds(0.2);
    EXPECT_TRUE(voice.SetScheduledEndTime(Audio::dspTime() + 0.1, false));
    StepSeconds(3);
    EXPECT_THAT(heard, testing::ElementsAre(testing::DoubleNear(1.5, 0.03)));
    EXPECT_EQ(VoiceCount(), 0);
}

TEST_F(Voice, HibernatesOutOfEarshotAndWakesInTheSlowPass) {
    StartManager();
    AudioSourceController& voice = *Play(Cue("A", kFallsOff), {5, 0, 0});
    Step();
    EXPECT_FLOAT_EQ(voice.finalVolume(), 0.5F);
    // Out of earshot the voice hibernates within a few frames. Waking takes longer, as it waits
    // for the slow pass; hence the limit of three seconds below.
    MoveListener({-50, 0, 0});
    StepSeconds(0.1);
    EXPECT_TRUE(voice.isHibernating());

    MoveListener({5, 0, 0});
    EXPECT_TRUE(StepUntil([&] { return voice.finalVolume() == 1; }, 3));
    // With false the voice stays asleep even though the listener stands beside it, until WakeUp is
    // called.
    voice.Hibernate(false);
    StepSeconds(4);
    EXPECT_TRUE(voice.isHibernating());
    EXPECT_TRUE(voice.WakeUp(true));
}

TEST_F(Voice, LimitsRefuseOrEvict) {
    struct Case {
        std::string behavior;
        float distance;
        bool plays, evictsNear, evictsFar;
    };
    StartManager();
    // Each cue allows two voices, and a third is tried at the given distance. At 5 it is louder
    // than the far one at 7 and evicts it; at 7 it is no louder and is refused. StopOldest ignores
    // loudness and takes the near one, which was played first. An evicted voice fades out instead
    // of vanishing.
    for (const Case& c : std::vector<Case>{{"RejectNew", 0, false, false, false},
                                           {"StopMostAttenuated", 5, true, false, true},
                                           {"StopMostAttenuated", 7, false, false, false},
                                           {"StopOldest", 9, true, true, false}}) {
        // The distance is part of the name, so that the two StopMostAttenuated cases get separate
        // cues.
        SoundCue* cue = Cue(Format("{0}{1}", c.behavior, c.distance),
                            kFallsOff + R"(, "_voiceLimit": 2, "_voiceLimitBehavior": ")" + c.behavior + '"');
        const AudioSourceController& near = *Play(cue, {2, 0, 0});
        Step();
        const AudioSourceController& far = *Play(cue, {7, 0, 0});
        EXPECT_EQ(Play(cue, {c.distance, 0, 0}) != nullptr, c.plays) << cue->name();
        EXPECT_EQ(near.isFadingOut(), c.evictsNear) << cue->name();
        EXPECT_EQ(far.isFadingOut(), c.evictsFar) << cue->name();
        AudioPlayHelper::StopAll();
    }
}

TEST_F(Voice, OnlyTheLoudestOfAVirtualizingCueIsAwake) {
    StartManager();
    SoundCue* cue = Cue("A", kFallsOff + R"(, "_voiceLimit": 1, "_voiceLimitBehavior": "VirtualizeMostAttenuated")");
    const AudioSourceController& first = *Play(cue, {1, 0, 0});
    const AudioSourceController& second = *Play(cue, {5, 0, 0});
    StepSeconds(3);
    EXPECT_TRUE(first.audioSource() && !second.audioSource() && second.hibernatedVoiceLimiting());
    // Now the second voice is 1 away and the first 5, so the two have to change places.
    MoveListener({6, 0, 0});
    StepSeconds(3.5);
    EXPECT_TRUE(!first.audioSource() && second.audioSource());
}

TEST_F(Voice, AnAmplifierLimitsAndNormalizesSeveralCues) {
    AudioManager& manager = StartManager();
    const auto* vca = Author<VoltageControlledAmplifier>(
        "Crowd", R"("type": "VoltageControlledAmplifier", "_normalizeAgainstSum": 0.8, "_voiceLimit": 3)");
    SoundCue* a = Cue("A", kFallsOff + R"(, "_vcas": ["Crowd"])");
    SoundCue* b = Cue("B", kFallsOff + R"(, "_vcas": ["Crowd"])");
    const AudioSourceController& loudest = *Play(a);
    Play(a, {5, 0, 0});
    Play(b, {5, 0, 0});
    // The limit of 3 holds for both cues together, so this fourth voice is refused.
    EXPECT_FALSE(Play(b));
    StepSeconds(2);
    // The volumes are 1, 0.5 and 0.5, a sum of 2. Bringing that down to 0.8 multiplies each by
    // 0.4.
    EXPECT_NEAR(loudest.finalVolume(), 0.4, 0.001);
    AudioPlayHelper::StopAll();
    Step();
    EXPECT_FALSE(manager.updateSet(AudioUpdateType::LateUpdate).Contains(*vca));
}

TEST_F(Voice, AsksItsCallerThenItselfThenTheDefaultProviderForInputs) {
    AudioManager& manager = StartManager(R"("defaultRTPCXProvider": "audio/Inputs")");
    Step(2);
    // Answers for Speed alone; an empty result passes the question on to the next provider.
    const XFunction speed = [](XAxisType axis) {
        return axis == XAxisType::Speed ? std::optional(7.0F) : std::nullopt;
    };
    AudioSourceController& voice =
        *Play(Cue("A", R"("_pitchRTPC": {"xAxis": "ZoomLevel", "curve": [[0, 1], [1, 2]]}, "_pitchRTPCLerp": 10)"),
              {100, 0, 0}, {.getXFunc = speed});
    EXPECT_TRUE(manager.defaultRTPCXProvider()->SetX(XAxisType::ZoomLevel, 1));
    Step();
    // ZoomLevel 1 asks for a pitch of 2. The lerp of 10 covers a fifth of the way from 1 in one
    // frame of 0.02 s, which gives 1.2.
    EXPECT_FLOAT_EQ(voice.audioSource()->pitch(), 1.2F);
    EXPECT_EQ(voice.GetX(XAxisType::Speed), 7);
    EXPECT_FALSE(voice.GetX(XAxisType::CameraDistance));
    ExpectError("is trying to get CameraDistance but no ActiveCamera is set in AudioManager.");

    auto& camera = SpawnComponent<Camera>();
    // Ten up, ten back and tilted down by 45 degrees, the camera looks exactly at the origin. The
    // voice at x = 100 is thus 100 from that point, vertically in the middle of the screen and far
    // off its side, where the distance stops at 1.
    camera.transform().SetPose({0, 10, -10}, Quaternion::Euler(45, 0, 0));
    manager.setActiveCamera(&camera);
    Step();
    EXPECT_NEAR(*voice.GetX(XAxisType::IntersectDistance), 100, 0.01);
    EXPECT_EQ(voice.GetX(XAxisType::ScreenDistanceX), 1);
    EXPECT_NEAR(*voice.GetX(XAxisType::ScreenDistanceY), 0.5, 0.01);
}

TEST_F(Voice, IdleClipsAreUnloadedUnlessABankHoldsThem) {
    SoundCue* banked = Cue("Banked", R"("_clip": "tone.ogg")");
    SoundCue* loose = Cue("Loose");
    Author("Bank", R"("type": "SoundBank", "entries": [{"name": "tone", "asset": "Banked.cue"}])");
    EXPECT_EQ(StartManager(R"("globalSoundBank": "Bank")").globalSoundBank()->FindAsset("tone"), banked);
    AudioReferenceManager::ChangeUnloadTimerThreshold(1);
    Play(banked)->Stop();
    Play(loose)->Stop();
    // The unload timer follows scaled time, so two seconds at scale 0 do not bring it forward.
    Time::setTimeScale(0);
    StepSeconds(2);
    EXPECT_EQ(loose->clip()->loadState(), AudioLoadState::Loaded);
    Time::setTimeScale(1);
    StepSeconds(1);
    EXPECT_EQ(loose->clip()->loadState(), AudioLoadState::Unloaded);
    EXPECT_EQ(banked->clip()->loadState(), AudioLoadState::Loaded);
}

// Notes the frame of each slow update in one list shared by all instances, so that the test can
// see how the calls are spread.
class SlowMember final : public Object, public IAudioBehaviour {
    REFLECTED(SlowMember, Object, IAudioBehaviour);

public:
    static inline std::vector<int> framesServed;

    bool initialized() const override { return true; }
    void AudioSlowUpdate(float /*deltaTime*/) override { framesServed.push_back(Time::frameCount()); }
};

DESCRIBE(SlowMember) {}

TEST_F(Voice, TheSlowPassKeepsItsMembersAndSpreadsThemOverFrames) {
    StartManager();
    // Nobody else holds these members, so the registration itself must keep them alive for all 100
    // to be served.
    for (int i = 0; i < 100; ++i)
        AudioManager::RegisterBehaviour(AudioUpdateType::SlowUpdate, *MakeShared<SlowMember>());
    Step(50, 0.05);
    ASSERT_EQ(SlowMember::framesServed.size(), 100);
    // From the first call to the last it takes 25 frames, an average of four members each.
    EXPECT_EQ(SlowMember::framesServed.back() - SlowMember::framesServed.front() + 1, 25);
}

} // namespace
} // namespace Murmel
