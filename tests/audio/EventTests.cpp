/*
 * Checks what starts, groups and ends voices: containers, events and their overrides, pickers,
 * parameter terms, players in the scene, and the managers for music and ambience. A test writes
 * its assets as JSON, usually starts the manager, plays something and steps the time, and then
 * looks at the voices in the pool or at the recorded output. Many of the waits are chosen against
 * the two seconds of the clips and the half second of the fade, so a change to either shifts what
 * is expected.
 */
#include "AudioTest.h"
#include "audio/content/AudioPicker.h"
#include "audio/content/GeneratorContainers.h"
#include "audio/mix/AmbienceManager.h"
#include "audio/mix/MusicManager.h"
#include "audio/runtime/AudioPlayer.h"
#include "engine/audio/AudioSource.h"

namespace Murmel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Events : public AudioTest {
protected:
    /// The cues of all voices that are not fading out.
    static std::vector<std::string> Sounding() {
        // The names keep the order of the pool's list, and the tests compare that order too.
        std::vector<std::string> names;
        for (const auto& voice : AudioManager::instance()->audioPool().playingControllers()) {
            if (!voice->isFadingOut())
                names.push_back(voice->currentCue()->name());
        }
        return names;
    }

    // The fade of half a second is what the tests of songs and ambiences wait for. Further members
    // need a comma before them here, while the shots below end with one.
    static inline const std::string kSong = R"("_loop": true, "_fadeOut": 0.5)";
    static inline const std::string kShots = R"("clips": ["steady.ogg"], "cue": {"_bus": "audio/SFX.bus"},
                                                "_minInterval": 0.5, "_maxInterval": 0.5, )";
};

TEST_F(Events, ARandomContainerBeginsWithItsFirstCueAndAddsItsOwnValues) {
    StartManager();
    // Equal minimum and maximum leave nothing to chance. The offsets add up to 0.1 + 0.4 = 0.5 and
    // the delays to 0.2 + 0.3 = 0.5, while the pitch of 4 is held to 3.
    auto* container = Author<AudioRandomContainer>("Steps.cues", R"(
        "clips": ["steady.ogg", "tone.ogg"], "cue": {"_bus": "audio/SFX.bus", "_offset": 0.1, "_delay": 0.2},
        "_offset": 0.4, "_delay": 0.3, "_minVolume": 0.5, "_maxVolume": 0.5, "_minPitch": 4, "_maxPitch": 4,
        "_voiceLimit": 1)");
    AudioSourceController& voice = *Play(container);
    EXPECT_EQ(voice.clip()->name(), "steady");
    EXPECT_FLOAT_EQ(voice.playHead(), 0.5F);
    // The sum belongs to the voice alone. The cue keeps its own 0.1, or the offset would grow with
    // each play.
    EXPECT_FLOAT_EQ(voice.currentCue()->offset(), 0.1F);
    EXPECT_EQ(voice.finalVolume(), 0.5F);
    EXPECT_EQ(voice.audioSource()->pitch(), 3);
    // The delay of 0.5 is not over yet. The waiting voice already counts towards the limit of 1,
    // so a second play is refused until it is stopped.
    StepSeconds(0.46);
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_FALSE(Play(container));
    voice.Stop();
    EXPECT_TRUE(Play(container));

    // An even choice between two clips would repeat about 160 times in 320. The bounds ask for
    // repeats that are rare but still happen.
    int repeats = 0;
    for (int i = 0; i < 320; ++i)
        repeats += container->GetCue() == container->nextCue;
    EXPECT_THAT(repeats, testing::AllOf(testing::Gt(0), testing::Lt(30)));
}

TEST_F(Events, OverridesReachPresentAndFutureVoices) {
    StartManager();
    // The first voice begins before the override is set and the second after it, and both must
    // have the new pitch.
    const auto event = AudioPlayHelper::CreateEventAndPlay(Cue("A"));
    event->setScriptable(&ScriptableValues::pitch, 1.5F);
    event->Play();
    ASSERT_EQ(event->playingControllers().size(), 2);
    for (const Ref<AudioSourceController>& voice : event->playingControllers())
        EXPECT_EQ(voice->audioSource()->pitch(), 1.5F);
    event->Stop();
    EXPECT_FALSE(event->isPlaying());
}

TEST_F(Events, OutliveTheirCreatorAndSurviveBeingStoppedFromInside) {
    StartManager();
    // The reference does not keep the event alive: it is still set after two steps because the
    // event goes on playing, and is empty once the event has stopped. The function answers 0.25
    // for the speed, which the linear curve passes on as the volume.
    const Ref<AudioEvent> forgotten =
        AudioPlayHelper::CreateEventAndPlay(Cue("A", R"("_volumeRTPC": {"xAxis": "Speed", "curve": "Linear"})"), {}, {},
                                            nullptr, [](XAxisType) { return 0.25F; });
    Step(2);
    ASSERT_TRUE(forgotten);
    EXPECT_EQ(forgotten->firstVoice()->finalVolume(), 0.25F);

    forgotten->Play();
    // The last voice stops the whole event again while that is already stopping. This must neither
    // warn nor leave a voice behind.
    forgotten->playingControllers().back()->onStop.Add([forgotten](AudioSourceController&) { forgotten->Stop(); });
    forgotten->Stop();
    EXPECT_THAT(TakeLogged(LogLevel::Warning), IsEmpty());
    EXPECT_EQ(VoiceCount(), 0);
    EXPECT_FALSE(forgotten);
}

TEST_F(Events, LayersFollowTheIntensityAndEndWithTheirTail) {
    StartManager();
    Cue("Head");
    Cue("Tail");
    Cue("Low", kSong);
    Cue("High", kSong);
    AudioAsset* layers =
        Author("Storm", R"("type": "AudioLayerContainer", "_intensityDriven": true, "_maxIntensity": 10,
        "heads": [{"asset": "Head.cue"}], "tails": [{"asset": "Tail.cue"}],
        "loops": [{"asset": "Low.cue", "maxIntensity": 0.5},
                  {"asset": "High.cue", "minIntensity": 0.5, "intensityVolume": true, "intensityVolumeCurve": "Linear"}])");
    // Without a function for the intensity the layers cannot be chosen, so this first play is
    // expected to fail. The same event is then played again with one.
    const auto event = AudioPlayHelper::CreateEventAndPlay(layers);
    ExpectError("can't play AudioLayerContainer because no intensityFunc is defined!");

    // The intensity is divided by the maximum of 10. So 2 becomes 0.2, which lies in the range of
    // Low, and 6 becomes 0.6, which lies in that of High.
    float intensity = 2;
    event->Play({}, {.intensityFunc = [&intensity] { return intensity; }});
    EXPECT_THAT(Sounding(), ElementsAre("Head", "Low"));
    intensity = 6;
    Step();
    EXPECT_THAT(Sounding(), ElementsAre("Head", "High"));
    intensity = 8;
    // This outlasts the two seconds of the head and the fade of Low, so High is the first voice
    // left. Its volume follows the intensity, 8 / 10 = 0.8.
    StepSeconds(2.1);
    EXPECT_FLOAT_EQ(event->firstVoice()->finalVolume(), 0.8F);

    // The event no longer counts as playing, although its tail still sounds.
    event->Stop({.cancelTail = false});
    Step(2);
    EXPECT_THAT(Sounding(), ElementsAre("Tail"));
    EXPECT_FALSE(event->isPlaying());
}

TEST_F(Events, AScatterShootsWhileItPlaysAndTheListenerIsNear) {
    AudioManager& manager = StartManager();
    Transform& center = SceneObject::Create("Center").transform();
    // The center is 12 units from the listener, beyond the hibernation distance of 10. The event
    // is then playing but without a voice, until the listener moves to 4 and the distance is 8.
    center.setPosition({12, 0, 0});
    const auto event = AudioPlayHelper::CreateEventAndPlay(
        Author("Birds.cues", kShots + R"("type": "AudioScatterContainer", "_hibernationDistance": 10,
                                         "_shape": "RoundPlane", "_minDistance": 5, "_maxDistance": 5)"),
        {}, {.followTransform = center});
    StepSeconds(2);
    EXPECT_TRUE(event->isPlaying() && event->hibernating() && VoiceCount() == 0);

    MoveListener({4, 0, 0});
    // A shot comes every half second and its clip lasts two, so voices overlap and a second one
    // must turn up.
    ASSERT_TRUE(StepUntil([] { return VoiceCount() == 2; }, 4));
    // Both distances are 5, which fixes how far from the center a shot lands but not in which
    // direction. The flat shape keeps it at the center's height.
    const Vector3 offset = event->playingControllers()[1]->transform().position() - center.position();
    EXPECT_NEAR(offset.magnitude(), 5, 1e-4);
    EXPECT_EQ(offset.y, 0);

    // The event keeps its updates through this stop, and is resumed after it. Only the loss of the
    // transform that it follows ends it for good and takes it out of the update set.
    event->Stop({.stopUpdating = false});
    StepSeconds(1);
    EXPECT_EQ(VoiceCount(), 0);
    event->Resume();
    Destroy(center);
    Step(3);
    EXPECT_FALSE(event->isPlaying() || manager.updateSet(AudioUpdateType::LateUpdate).Contains(*event));
}

TEST_F(Events, AMinigunWithoutARadiusShootsStraightAhead) {
    StartManager();
    const auto event = AudioPlayHelper::CreateEventAndPlay(
        Author("Gun.cues", kShots + R"("type": "AudioMinigunContainer", "_maxSourceRadius": 0, "_targetDistance": 10,
                                       "_duration": 0.4, "_lerpSpeed": 100, "_stopOnHit": true)"),
        {}, {.followTransform = SceneObject::Create("Center").transform()});
    // The voice flies 10 units along z in 0.4 seconds. It is about halfway, at 5, after nine more
    // steps, and a further ten bring it to the target, where it stops long before its clip is
    // over.
    ASSERT_TRUE(StepUntil([] { return VoiceCount() == 1; }));
    Step(9);
    EXPECT_LT(Vector3::Distance(event->firstVoice()->transform().position(), {0, 0, 5}), 0.01);
    Step(10);
    EXPECT_EQ(VoiceCount(), 0);
}

TEST_F(Events, APickerPicksButCannotBePlayed) {
    const SoundCue* a = Cue("A");
    const SoundCue* b = Cue("B");
    // A and B meet at 1, where B is expected. The third item is the picker itself, so collecting
    // all cues must not go round in circles, and finds two.
    auto* picker = Author<AudioPicker>("Picker", R"("type": "AudioPicker", "inputType": "Float", "items": [
        {"asset": "A.cue", "floatMax": 1}, {"asset": "B.cue", "floatMin": 1, "floatMax": 2},
        {"asset": "Picker", "floatMin": 0.5, "floatMax": 0.5}])");
    const auto picks = [&] {
        return std::vector{picker->Pick(-1.0F), picker->Pick(1.0F), picker->Pick(2.0F), picker->Pick(3.0F)};
    };
    // Values of -1 and 3 lie outside all ranges and pick nothing. Clamped, they move to the
    // nearest end, and so pick A and B.
    EXPECT_THAT(picks(), ElementsAre(nullptr, b, b, nullptr));
    picker->clampInput = true;
    EXPECT_THAT(picks(), ElementsAre(a, b, b, b));
    EXPECT_EQ(picker->TryGetAllCues().size(), 2);

    EXPECT_FALSE(AudioPlayHelper::CreateEventAndPlay(picker)->initialized());
    ExpectError("not a playable asset");
}

TEST_F(Events, TermsFollowTheirArithmetic) {
    auto* inputs = Author<AudioRTPCXProvider>(
        "Inputs", R"("type": "AudioRTPCXProvider", "xValues": [{"xType": "Speed", "value": 0.25}])");
    Author("Fast.rtpc", R"("rtpc": {"xAxis": "Speed", "curve": "Linear"})");
    // Speed is 0.25 throughout, so the third case is 0.5 * (1 - 0.25) = 0.375. The last three
    // depend on the axis: Panning gives 0 and not -0.2, Spread gives 0 and not 6, and Pitch is
    // raised from 0.01 to 0.1.
    const std::vector<std::pair<std::string, float>> cases{
        {R"("rtpc": {"curve": 0.5})", 1},
        {R"("rtpc": {"Sum": [0.7, 0.6]})", 1.3F},
        {R"("rtpc": {"Multiply": [0.5, {"Subtraction": [1, "Fast.rtpc"]}]})", 0.375F},
        {R"("rtpc": {"Min": [0.7, "Fast.rtpc"]})", 0.25F},
        {R"("_yAxis": "Panning", "rtpc": {"Max": [-0.5, -0.2]})", 0},
        {R"("_yAxis": "Spread", "rtpc": {"Multiply": [2, 3]})", 0},
        {R"("_yAxis": "Pitch", "rtpc": 0.01)", 0.1F},
    };
    for (int i = 0; const auto& [members, expected] : cases) {
        const auto* asset = Author<AudioRTPCAsset>(Format("Term{0}.rtpc", ++i), members);
        EXPECT_FLOAT_EQ(asset->GetValue(*inputs).value, expected) << members;
        // A clone of the term must come to the same value as the asset that it was taken from.
        EXPECT_FLOAT_EQ(AudioRTPCTerm::Clone(asset->rtpc, asset->yAxis()).GetValue(*inputs).value, expected);
    }

    // A term that refers to its own asset must end with an error and the value 1, and not call
    // itself forever.
    EXPECT_EQ(Author<AudioRTPCAsset>("Self.rtpc", R"("rtpc": "Self.rtpc")")->GetValue(*inputs).value, 1);
    ExpectError("Can't assign the same RTPC Asset to itself!");
    Cue("Bare", R"("_attenuation": null)");
    ExpectError("SoundCue Bare has null RTPC asset reference in Attenuation!");
}

TEST_F(Events, APlayerWaitsForTheManagerOnlyWhileItIsWanted) {
    Cue("A", R"("_loop": true)");
    const auto spawn = []() -> SceneObject& {
        return Spawn(R"({"components": [{"type": "AudioPlayer", "asset": "A.cue", "playOnEnable": true}]})");
    };
    // All three players are enabled before there is a manager. The first is switched off and on
    // again and must still play just once, while the one switched off and the one destroyed must
    // not play at all.
    SceneObject& wanted = spawn();
    wanted.SetActive(false);
    wanted.SetActive(true);
    spawn().SetActive(false);
    DestroyNow(spawn());
    StartManager();
    EXPECT_THAT(Sounding(), ElementsAre("A"));

    auto& player = *wanted.GetComponent<AudioPlayer>();
    // The new cue takes the place of the old loop and does not sound beside it.
    player.asset = Cue("B");
    player.Play();
    EXPECT_THAT(Sounding(), ElementsAre("B"));
}

TEST_F(Events, StaticPlayersPlayOnlyNearTheListener) {
    Cue("A", R"("_loop": true)");
    std::vector<Ref<AudioPlayer>> players;
    for (const int x : {0, 50, 100}) {
        players.emplace_back(Spawn(Format(R"({{"position": [{0}, 0, 0], "components": [{{"type": "AudioPlayer",
            "asset": "A.cue", "playOnEnable": true, "isStatic": true}}]}})",
                                          x))
                                 .GetComponent<AudioPlayer>());
    }
    // Only the player at 0 is within 10 units of the listener.
    StartManager(R"("audioPlayerCullingDistance": 10, "audioPlayerCullingSize": 3)");
    EXPECT_EQ(VoiceCount(), 1);
    // With the first player gone, the other two must still be judged by their own places: from 95,
    // the one at 100 is 5 away and the one at 50 is 45.
    DestroyNow(players[0]);
    MoveListener({95, 0, 0});
    Step();
    EXPECT_TRUE(!players[1]->audioEvent()->isPlaying() && players[2]->audioEvent()->isPlaying());
}

TEST_F(Events, TheNextSongSoundsOnlyAfterTheLastHasFaded) {
    MusicManager& music = *StartManager().musicManager();
    const Recording recording;
    // The songs are panned to opposite sides, so that the recording tells the end of one from the
    // start of the other.
    music.PlaySong(Cue("Left", kSong + R"(, "_pan": -1)"));
    StepSeconds(0.2);
    music.PlaySong(Cue("Right", kSong + R"(, "_pan": 1)"));
    music.PlaySong(Cue("Dropped"));
    StepSeconds(1);
    const auto rightBegins = std::ranges::find(recording.right, 1.0F) - recording.right.begin();
    // Left is asked to go at 0.2 seconds and fades for 0.5, which makes 0.7. Right may begin only
    // after that, and the song asked for during the fade is dropped.
    EXPECT_NEAR(recording.lastSoundingFrame(), 0.7 * Audio::kSampleRate, 2500);
    EXPECT_GT(rightBegins, recording.lastSoundingFrame());
    EXPECT_THAT(Sounding(), ElementsAre("Right"));

    // Part of a name is enough to find a song, here the one that already plays.
    music.PlaySong("ight");
    ExpectInfo("already playing");
    music.PlayAutomatic(10);
    music.Stop(-1);
    StepSeconds(1);
    EXPECT_EQ(VoiceCount(), 0);
    music.PlaySong("Left");
    ExpectWarning("already loaded", 0);
    EXPECT_TRUE(music.musicIsPlaying());
    music.PlayAutomatic(0);
    ExpectError("Song name string not matching");
}

TEST_F(Events, ASongThatWasRefusedOrHasEndedDoesNotBlockTheMusic) {
    MusicManager& music = *StartManager().musicManager();
    SoundCue* jingle = Cue("Jingle", R"("_cooldown": 1)");
    // Playing the jingle starts its cooldown of one second, so the music manager is refused it
    // just after. That refusal must not leave the music marked as playing.
    Play(jingle)->Stop();
    music.PlaySong(jingle);
    EXPECT_FALSE(music.musicIsPlaying());
    StepSeconds(1.1);
    music.PlaySong(jingle);
    // The jingle lasts two seconds and has ended by now, yet the music still counts as playing.
    // The next song must begin at once all the same.
    StepSeconds(2.2);
    EXPECT_TRUE(music.musicIsPlaying());
    music.PlaySong(Cue("Next"));
    EXPECT_THAT(Sounding(), ElementsAre("Next"));
}

TEST_F(Events, AmbiencesSwitchInTurnAndRestartAfterOneHasEnded) {
    AmbienceManager& ambience = *StartManager().ambienceManager();
    SoundCue* wind = Cue("Wind", kSong);
    SoundCue* gust = Cue("Gust");
    ambience.PlayAmbience(wind);
    ambience.PlayAmbience(gust);
    // Wind is fading out and Gust waits for the end of that, so for half a second neither is
    // listed.
    EXPECT_THAT(Sounding(), IsEmpty());
    StepSeconds(0.6);
    EXPECT_THAT(Sounding(), ElementsAre("Gust"));

    // Gust does not loop and has run out, so there is nothing to fade and Wind begins at once.
    StepSeconds(2.2);
    ambience.PlayAmbience(wind);
    EXPECT_THAT(Sounding(), ElementsAre("Wind"));
    ambience.PlayAmbience(gust);
    // This comes while Gust is waiting for Wind to fade, and must cancel the waiting one too.
    ambience.Stop();
    StepSeconds(0.6);
    EXPECT_TRUE(VoiceCount() == 0 && !ambience.ambienceIsPlaying());
}

TEST_F(Events, APreviewNeedsNoManager) {
    const Recording recording;
    // The volumes of the cue and of the request multiply to 0.5 * 0.5 = 0.25, which the recording
    // shows directly because the clip is at full level.
    const AudioSource* source = AudioPlayHelper::PlayInEditor(Cue("A", R"("_volume": 0.5)"), {.vol = 0.5F});
    Step();
    EXPECT_EQ(recording.left.back(), 0.25F);
    AudioPlayHelper::StopAll();
    EXPECT_FALSE(source->isPlaying());
}

} // namespace
} // namespace Murmel
