/*
 * Drives the components that tie songs, ambiences and sounds to flags, events, animations,
 * timelines and videos, and observes the result through the music, ambience and audio managers.
 * The tests spawn their objects from JSON on the island that SetUp prepares, then change a Hooks
 * variable, fire an event or call a component, and step time where the effect needs it. Songs are
 * awaited, because a change of song can take a while, whereas voices are counted at a chosen
 * moment. Those counts lean on the test tone lasting one second: a voice that should still sound
 * has to be counted before it runs out.
 */
#include "audio/content/SoundCue.h"
#include "audio/mix/AmbienceManager.h"
#include "audio/mix/MusicManager.h"
#include "audio/runtime/AudioManager.h"
#include "audio/runtime/AudioPool.h"
#include "audio/runtime/AudioSourceController.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/animation/Timeline.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/video/VideoPlayer.h"
#include "framework/scene/GameEventReference.h"
#include "framework/state/SharedVariableReference.h"
#include "game/flow/audio/AmbienceTrigger.h"
#include "game/flow/audio/AnimationTaggingHolders.h"
#include "game/flow/audio/MusicTrigger.h"
#include "game/flow/sprites/SpriteAnimator.h"
#include "support/TestLog.h"
#include "support/TestSound.h"
#include "support/game/TestIsland.h"

#include <gmock/gmock.h>

namespace Tarn {
namespace {

using namespace Testing;
using Murmel::AmbienceManager;
using Murmel::AudioAsset;
using Murmel::MusicManager;
using testing::HasSubstr;

// The numbers in the song variable are not positions in this list: 1 brings toward_the_artifact,
// which is at position 2, and 4 brings tarn_three, which is at position 3.
constexpr const char* kSongs[] = {"ui/menus/main_theme.cue", "sound/music/quimbles_dravik_b_EDEN_140bpm_88bar_cue.cue",
                                  "sound/music/toward_the_artifact_140bpm_208bar_cue.cue",
                                  "sound/music/tarn_three_84dot5bpm_58bar_cue.cue"};

/// The island with the game's songs loaded, two short sounds and the variables that the hooks follow.
class AudioHookTest : public IslandTest {
protected:
    void SetUp() override {
        // Both cues share one tone but have different names, so Voices can tell them apart. The
        // file Hooks.variables is what makes names such as Hooks.song resolve.
        BeginIsland(
            {.content = {Tone{.seconds = 1}.As("test/beep.ogg"),
                         {"test/click.cue", R"({ "_clip": "test/beep.ogg", "_bus": "audio/UI.bus" })"},
                         {"test/step.cue", R"({ "_clip": "test/beep.ogg", "_bus": "audio/SFX.bus" })"},
                         {"Hooks.variables", R"({ "variables": { "song": 1, "arrived": false, "birds": 0 } })"}}});
        // Hooks.cue, the event that a later test fires, is the registry's name joined to the
        // event's name.
        Spawn(R"({ "components": [ { "type": "LocalEventRegistry",
            "_eventRegistry": { "name": "Hooks", "events": ["cue"] } } ] })");
        // The songs are loaded before a test begins, since some tests ask for them by no more than
        // a part of their name, as in PlaySong("EDEN").
        for (const char* key : kSongs)
            music().LoadSong(Assets::Load<AudioAsset>(key));
        Step();
    }

    static void PlayAmbience() {
        ambience().PlayAmbience(Assets::Load<AudioAsset>("sound/ambience/green.layers"), [] { return 1.0F; });
    }
    static MusicManager& music() { return *MusicManager::instance(); }
    static AmbienceManager& ambience() { return *AmbienceManager::instance(); }

    /// The name of the song that is playing, or nothing.
    static std::string Song() {
        // The song is checked for null before its name is read. Silence gives an empty string, so
        // a test can compare with that to show that nothing plays.
        return music().musicIsPlaying() && music().songPlaying() ? music().songPlaying()->name() : "";
    }
    // The part must not be empty, because find reports an empty part at position 0 even when no
    // song plays.
    [[nodiscard]] static bool AwaitSong(std::string_view part) {
        return StepUntil([part] { return Song().find(part) != std::string::npos; }, 10);
    }

    /// How many voices of that cue play.
    static int Voices(std::string_view cue) {
        // A controller without a cue is skipped before its name is read. The name has to match in
        // full and has neither folder nor extension, so test/click.cue is counted as "click".
        int count = 0;
        for (const auto& voice : Murmel::AudioManager::instance()->audioPool().playingControllers())
            count += voice->currentCue() && voice->currentCue()->name() == cue ? 1 : 0;
        return count;
    }

    // Each call builds a new reference from the name, so a value that is set through one is seen
    // by the components and by the next reference.
    static SharedIntReference song() { return SharedIntReference("Hooks.song"); }
    static SharedBoolReference arrived() { return SharedBoolReference("Hooks.arrived"); }
};

// A flip of the flag in either direction starts the song that the number stands for at that
// moment. The number is therefore set before each flip, as with 4 before the flag falls and 0
// before it rises again.
TEST_F(AudioHookTest, AChapterSongPlaysAtEveryChangeOfItsFlagAndAStopperEndsIt) {
    Spawn(R"({ "components": [ { "type": "MusicTrigger", "_musicProgress": "Hooks.song",
        "_chapterTransition": "Hooks.arrived" } ] })");
    // A full second passes with the flag down, so a trigger that started by itself would have been
    // heard by now.
    StepSeconds(1);
    EXPECT_EQ(Song(), "") << "it waits for its flag";

    arrived().setValue(true);
    EXPECT_TRUE(AwaitSong("toward_the_artifact"));
    song().setValue(4);
    arrived().setValue(false);
    EXPECT_TRUE(AwaitSong("tarn_three")) << "a change back to false plays too";

    song().setValue(0);
    arrived().setValue(true);
    EXPECT_TRUE(AwaitSong("EDEN"));

    // A trigger whose flag is already up plays at once; one that stops the music only stops it.
    song().setValue(1);
    // The first trigger is still there, but the flag does not change here. Only the start of the
    // new trigger can turn EDEN into the song for number 1.
    Spawn(R"({ "components": [ { "type": "MusicTrigger", "_musicProgress": "Hooks.song",
        "_chapterTransition": "Hooks.arrived" } ] })");
    EXPECT_TRUE(AwaitSong("toward_the_artifact"));
    Spawn(R"({ "components": [ { "type": "MusicTrigger", "_musicProgress": "Hooks.song",
        "_chapterTransition": "Hooks.arrived", "stopMusic": true } ] })");
    Step(3);
    EXPECT_FALSE(music().musicIsPlaying());
}

// None of the three triggers plays on its own, so each result comes from the call just before it.
// They cover a trigger with a variable to write to, one without, and one that has no song at all.
TEST_F(AudioHookTest, ASongThatSetsTheProgressNeedsItsVariable) {
    SceneObject& triggers = Spawn(R"({ "children": [
        { "name": "Set", "components": [ { "type": "MusicTrigger", "playOnStart": false, "updateMusicReg": true,
            "musicProgressIndex": 3, "_musicProgress": "Hooks.song",
            "_music": "sound/music/quimbles_dravik_b_EDEN_140bpm_88bar_cue.cue" } ] },
        { "name": "Unset", "components": [ { "type": "MusicTrigger", "playOnStart": false, "updateMusicReg": true,
            "_music": "sound/music/tarn_three_84dot5bpm_58bar_cue.cue", "_chapterTransition": "Hooks.arrived" } ] },
        { "name": "Silent", "components": [ { "type": "MusicTrigger", "playOnStart": false } ] } ] })");
    const auto trigger = [&](std::string_view name) {
        return triggers.transform().Find(name)->sceneObject().GetComponent<MusicTrigger>();
    };
    Step(3);

    trigger("Silent")->PlaySong();
    EXPECT_FALSE(trigger("Silent")->songTriggered) << "without a song it does nothing";
    // The variable held 1 from SetUp, so reading 3 proves that the trigger wrote its index. The
    // song that follows is the one in its own _music field.
    trigger("Set")->PlaySong();
    EXPECT_TRUE(trigger("Set")->songTriggered);
    EXPECT_EQ(song().value(), 3);
    EXPECT_TRUE(AwaitSong("EDEN"));

    // Writing and reading the number each log an error of their own when the variable is absent.
    // Neither keeps the trigger's song from coming on.
    trigger("Unset")->PlaySong();
    ExpectError("cannot update _musicProgress, variable not set");
    trigger("Unset")->PlayAutomatic(true);
    ExpectError("cannot get _musicProgress value, variable not set");
    EXPECT_TRUE(AwaitSong("tarn_three"));
}

TEST_F(AudioHookTest, TheMainMenuSongComesBackUntilItHasPlayed) {
    MusicTrigger& menu = *Spawn(R"({ "components": [ { "type": "MusicTrigger", "isMainMenu": true,
        "_music": "ui/menus/main_theme.cue", "_chapterTransition": "Hooks.arrived" } ] })")
                              .GetComponent<MusicTrigger>();
    Step();
    EXPECT_TRUE(menu.songTriggered);
    EXPECT_TRUE(AwaitSong("main_theme"));

    // Its watch looks once more: music that has stopped by then starts again.
    StepSeconds(0.1);
    music().Stop(-1);
    StepSeconds(0.3);
    EXPECT_TRUE(music().musicIsPlaying());
    // The number is still 1, so a trigger that followed the flag would head for
    // toward_the_artifact here.
    arrived().setValue(true);
    Step(2);
    EXPECT_THAT(music().songPlaying()->name(), HasSubstr("main_theme")) << "the menu does not follow the chapters";
}

TEST_F(AudioHookTest, AnAmbienceStartsWithItsChapterAndFollowsItsIntensity) {
    SceneObject& hooks = Spawn(R"({ "components": [
        { "type": "AmbienceTrigger", "_ambience": "sound/ambience/green.layers", "_ambienceIntensity": "Hooks.birds",
          "_chapterTransition": "Hooks.arrived" },
        { "type": "AmbienceIntensityUpdate", "_newIntensityValue": 7, "_ambienceIntensity": "Hooks.birds" } ] })");
    Step(3);
    EXPECT_FALSE(ambience().ambienceIsPlaying());
    // The ambience is checked without a step in between, so the trigger has to react within
    // setValue.
    arrived().setValue(true);
    EXPECT_TRUE(ambience().ambienceIsPlaying());

    const AmbienceTrigger& trigger = *hooks.GetComponent<AmbienceTrigger>();
    EXPECT_EQ(trigger.LayerContainerFunction(), 0);
    hooks.GetComponent<AmbienceIntensityUpdate>()->UpdateAmbienceIntensity();
    EXPECT_EQ(SharedIntReference("Hooks.birds").value(), 7);
    // The level is a tenth of the intensity, held between 0 and 1: 7 gives 0.7, -3 would give -0.3
    // and becomes 0, and 15 would give 1.5 and becomes 1. The first entry is spelled out as a pair
    // because the type of the list is deduced from it.
    for (const auto [intensity, level] : {std::pair(7, 0.7F), {-3, 0.0F}, {15, 1.0F}}) {
        SharedIntReference("Hooks.birds").setValue(intensity);
        EXPECT_FLOAT_EQ(trigger.LayerContainerFunction(), level) << intensity;
    }
}

TEST_F(AudioHookTest, AGameEventStartsASongAndASoundAndEndsTheAmbience) {
    PlayAmbience();
    // The listener finds its song on the child and its player on its own object. The child has
    // playOnStart off, so its song can come only from the event.
    SceneObject& listener = Spawn(R"({ "components": [
        { "type": "AudioGameEventListener", "gameEvent": "Hooks.cue", "musicTrigger": "./Song", "audioPlayer": ".",
          "stopAmbience": true },
        { "type": "AudioPlayer", "asset": "test/click.cue" },
        { "type": "AudioSourceAutoPlay", "_audioAsset": "test/step.cue" } ],
        "children": [ { "name": "Song", "components": [ { "type": "MusicTrigger", "playOnStart": false,
            "_music": "sound/music/toward_the_artifact_140bpm_208bar_cue.cue" } ] } ] })");
    Step(3);
    EXPECT_EQ(Voices("step"), 1) << "the sound of its enabling";
    EXPECT_EQ(Voices("click"), 0);

    // The click and the end of the ambience are checked before any step, so the listener has to do
    // both while the event is being fired. The song may take longer and is awaited further down.
    GameEventReference("Hooks.cue").FireEvent();
    EXPECT_EQ(Voices("click"), 1);
    EXPECT_FALSE(ambience().ambienceIsPlaying());
    listener.SetActive(false);
    listener.SetActive(true);
    // The count is 2 because the first voice is still within its one second; switching the object
    // off does not cut it short.
    EXPECT_EQ(Voices("step"), 2) << "each enabling plays it";
    EXPECT_TRUE(AwaitSong("toward_the_artifact"));

    DestroyNow(listener);
    // Clicks from before may still be sounding, so the count is compared with itself and not with
    // 0.
    const int clicks = Voices("click");
    GameEventReference("Hooks.cue").FireEvent();
    EXPECT_EQ(Voices("click"), clicks) << "it stops listening when it is destroyed";
}

TEST_F(AudioHookTest, AnAnimationSoundsTheEntriesOfItsNameInAnyCase) {
    // Two frames at 10 per second make a loop of 0.2 seconds. The wait of 0.25 seconds below thus
    // passes one loop end, at 0.2, and stays short of the next, at 0.4.
    AddContent({{"Test.sprites", R"({ "animations": {
        "Loop": { "FPS": 10, "Frames": ["art/world/items.sheet#egg", "art/world/items.sheet#apple"] } },
        "sheet": "art/creature/quimble.sheet" })"}});
    // LOOP and loop both match the animation Loop, so its start makes two clicks. The entry for
    // Other must stay silent, and the last one names no sound and has to be passed over.
    SpriteAnimator& animator = *Spawn(R"({ "components": [ { "type": "SpriteRenderer" },
        { "type": "SpriteAnimator", "_spriteAnimationObject": "Test.sprites" },
        { "type": "SpriteAnimationAudio", "_animationSounds": [
            { "animationName": "LOOP", "sound": "test/click.cue", "playOnStart": true },
            { "animationName": "loop", "sound": "test/click.cue", "playOnStart": true },
            { "animationName": "Loop", "sound": "test/step.cue", "playOnLoop": true },
            { "animationName": "Other", "sound": "test/step.cue", "playOnStart": true, "playOnLoop": true },
            { "animationName": "Loop", "playOnStart": true } ] } ] })")
                                    .GetComponent<SpriteAnimator>();
    Step();
    animator.Play("Loop");
    EXPECT_EQ(Voices("click"), 2) << "both entries for its start";
    EXPECT_EQ(Voices("step"), 0);
    StepSeconds(0.25);
    EXPECT_EQ(Voices("step"), 1) << "one loop";
    EXPECT_EQ(Voices("click"), 2);

    animator.sceneObject().SetActive(false);
    animator.sceneObject().SetActive(true);
    animator.Play("Loop");
    // Two clicks still sound from the first start and two are new. Had the component subscribed a
    // second time when it was enabled again, there would be 2 + 4 = 6.
    EXPECT_EQ(Voices("click"), 4) << "listening again after a disable, once";
}

TEST_F(AudioHookTest, AWindowSongInterruptsOnlyItsSongAndGivesItBackWhenClosedForAWhile) {
    MusicAssetAnimationTaggingHolder& window = *Spawn(R"({ "components": [ { "type": "MusicAssetAnimationTaggingHolder",
        "musicAssets": ["sound/music/tarn_three_84dot5bpm_58bar_cue.cue"],
        "songToInterrupt": "sound/music/quimbles_dravik_b_EDEN_140bpm_88bar_cue.cue",
        "songToReturnTo": "sound/music/quimbles_dravik_b_EDEN_140bpm_88bar_cue.cue" } ] })")
                                                    .GetComponent<MusicAssetAnimationTaggingHolder>();
    music().PlaySong("toward_the_artifact");
    ASSERT_TRUE(AwaitSong("toward_the_artifact"));
    // The list has one song, so 0 is its only valid index, and 1 and -1 must be ignored. Even 0
    // does nothing here, because the song that plays is not the songToInterrupt.
    window.PlayMusic(0);
    window.PlayMusic(1);
    window.PlayMusic(-1);
    StepSeconds(3);
    EXPECT_THAT(Song(), HasSubstr("toward_the_artifact")) << "another song goes on";

    music().PlaySong("EDEN");
    ASSERT_TRUE(AwaitSong("EDEN"));
    window.PlayMusic(0);
    ASSERT_TRUE(AwaitSong("tarn_three"));

    // Opened again within two seconds, it keeps its song.
    window.StopMusic(0);
    StepSeconds(1);
    window.PlayMusic(0);
    StepSeconds(3);
    EXPECT_THAT(Song(), HasSubstr("tarn_three"));

    window.StopMusic(0);
    // After 1.5 seconds the window's song must still play, as the two seconds are not over; only
    // then may EDEN come back.
    StepSeconds(1.5);
    EXPECT_THAT(Song(), HasSubstr("tarn_three"));
    EXPECT_TRUE(AwaitSong("EDEN"));
}

TEST_F(AudioHookTest, AnAnimationEventSoundStopsWithItsTail) {
    AudioAssetAnimationTaggingHolder& holder = *Spawn(R"({ "components": [ { "type": "AudioAssetAnimationTaggingHolder",
            "audioAssets": ["test/click.cue", null] } ] })")
                                                    .GetComponent<AudioAssetAnimationTaggingHolder>();
    // Stopping before anything has played must do no harm. After that, index 1 holds null and
    // index 2 lies past the end, and both leave the event empty.
    holder.Stop();
    holder.Play(1);
    holder.Play(2);
    EXPECT_FALSE(holder.audioEvent) << "no sound there";

    holder.Play(0);
    // Holding on to the first event keeps its memory in use, so the second one cannot get the same
    // address and the comparison means something.
    const Shared<Murmel::AudioEvent> first = holder.audioEvent;
    holder.Play(0);
    EXPECT_NE(holder.audioEvent, first);
    EXPECT_EQ(Voices("click"), 2) << "the first goes on";
    // Stop reaches only the event that is held now, the second one. Half a second later its tail
    // is over, while the first voice is still within its one second, which leaves 1.
    holder.Stop();
    StepSeconds(0.5);
    EXPECT_EQ(Voices("click"), 1);
}

TEST_F(AudioHookTest, ATimelineClipSoundsWhileItPlaysAndStopsWithIt) {
    // The clip covers 0.5 to 1.5 seconds, and the checks fall at about 0.4, 0.9 and 1.9: before
    // it, inside it and after it. The timeline lasts 3 seconds, so the silence at 1.9 comes from
    // the clip's end and not from the timeline's.
    AddContent({{"test/Sounds.timeline", R"({ "duration": 3, "tracks": [ { "type": "Timeline_AudioAssetPlayableTrack",
        "name": "Sound", "clips": [ { "start": 0.5, "duration": 1, "audioAsset": "test/step.cue" } ] } ] })"}});
    const PlayableDirector& director =
        *Spawn(R"({ "components": [ { "type": "PlayableDirector", "timeline": "test/Sounds.timeline",
            "playsOnEnable": true, "bindings": { "Sound": "./Speaker" } } ],
            "children": [ { "name": "Speaker", "position": [2, 0, 0] } ] })")
             .GetComponent<PlayableDirector>();
    // The binding "./Speaker" resolves to the transform of the child, which gives the clip a
    // position to sound from.
    EXPECT_TRUE(dynamic_cast<Transform*>(director.GetBinding(*director.timeline()->tracks().front())))
        << "it starts where its speaker is";
    StepSeconds(0.4);
    EXPECT_EQ(Voices("step"), 0);
    StepSeconds(0.5);
    EXPECT_GE(Voices("step"), 1);
    StepSeconds(1);
    EXPECT_EQ(Voices("step"), 0) << "its end stops the sound, tail and all";
}

TEST_F(AudioHookTest, AVideoFadesTheMusicOutAndStartsItsOwnSoundsOncePrepared) {
    PlayAmbience();
    music().PlaySong("EDEN");
    ASSERT_TRUE(AwaitSong("EDEN"));
    SceneObject& screen = Spawn(R"({ "components": [
        { "type": "VideoPlayer", "clip": "video/chorus.webm", "audioOutput": "None" },
        { "type": "SoundToVideoSyncPlayer", "_headSFX": "test/click.cue", "_stopAmbience": true },
        { "type": "AudioPlayer", "asset": "test/step.cue" } ] })");
    Step();
    EXPECT_FALSE(ambience().ambienceIsPlaying());
    // The ambience goes as soon as the object has started, but the music has to wait for the
    // video. Otherwise there would be a gap of silence while the video is being prepared.
    EXPECT_TRUE(music().musicIsPlaying()) << "until the video is ready";

    VideoPlayer& video = *screen.GetComponent<VideoPlayer>();
    video.Play();
    bool prepared = false;
    video.onPrepared.Add([&](VideoPlayer&) { prepared = true; });
    ASSERT_TRUE(StepUntil([&] { return prepared; }, 5));
    EXPECT_FALSE(music().musicIsPlaying());
    EXPECT_EQ(Voices("click"), 1);
    // The AudioPlayer on the same object is started along with the head sound, so each of the two
    // cues has one voice.
    EXPECT_EQ(Voices("step"), 1);
}

} // namespace
} // namespace Tarn
