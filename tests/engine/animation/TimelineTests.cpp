/*
 * Plays timelines on a PlayableDirector and checks the weights, the order of hooks and the effect
 * of each kind of track. Track text is wrapped into a timeline by Build and bound by track name.
 * The director makes a graph from it: a CueTrack gives a LevelMixer, each CueClip gives a Cue, and
 * the mixer writes the weighted sum of its cues to the bound dial, the lamp. Hooks and the
 * director's own events are noted on the other dial, beside the director, so one list shows how
 * they interleave.
 */
#include "Dial.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/animation/Timeline.h"
#include "engine/core/Strings.h"
#include "engine/render/Volume.h"
#include "support/TestEngine.h"

namespace Engine {
namespace {

/// What the graphs of a test have made, in order.
std::vector<std::string> made;

/// Notes its hooks on the director's dial, and may do something to the director as it begins to play.
class Cue final : public PlayableBehaviour {
    REFLECTED(Cue, PlayableBehaviour);

public:
    std::string name;
    float level = 0;
    std::string command;

private:
    void OnGraphStart() override { Note("start"); }
    void OnBehaviourPlay() override {
        // Noted first, because the command may destroy the director through which the note is
        // written.
        Note("play");
        if (command == "Destroy")
            DestroyNow(director());
        else if (!command.empty())
            TypeOf<PlayableDirector>().FindMember(command)->Invoke(director());
    }
    void OnBehaviourPause() override { Note("pause"); }
    void OnGraphStop() override { Note("stop"); }
    void OnGraphDestroy() override { Note("end"); }

    void Note(std::string_view hook) {
        if (!name.empty())
            director().GetComponent<Dial>()->heard.push_back(Format("{0}.{1}", name, hook));
    }
};

DESCRIBE(Cue) {
    type.PublicField("name", &Cue::name).PublicField("level", &Cue::level).PublicField("command", &Cue::command);
}

class CueClip final : public PlayableAsset {
    REFLECTED(CueClip, PlayableAsset);

public:
    Own<Cue> cue = Make<Cue>();

    Own<PlayableBehaviour> CreatePlayable(SceneObject&) override {
        made.push_back(cue->name);
        // The graph gets a copy, so a rebuilt graph starts with a fresh cue and the asset stays as
        // it was.
        return CopyOf(*cue);
    }
};

DESCRIBE(CueClip) {
    type.PublicField("cue", &CueClip::cue);
}

class LevelMixer final : public PlayableBehaviour {
    REFLECTED(LevelMixer, PlayableBehaviour);

    void OnFrame() override {
        float level = 0;
        // The sum is not divided by the total weight, so a lone clip that fades goes towards 0.
        // The cast relies on CueTrack, which takes no clips but CueClip.
        for (const Own<PlayableBehaviour>& input : inputs())
            level += input->weight() * input.As<Cue>()->level;
        if (Dial* dial = binding<Dial>())
            dial->level = level;
    }
};

DESCRIBE(LevelMixer) {}

class CueTrack final : public TimelineTrack {
    REFLECTED(CueTrack, TimelineTrack);

    Own<PlayableBehaviour> CreateTrackMixer(SceneObject&, int inputCount) override {
        made.push_back(Format("mixer of {0}", inputCount));
        return Make<LevelMixer>();
    }
};

DESCRIBE(CueTrack) {
    type.Attribute(TrackBinding{&TypeOf<Dial>()}).Attribute(TrackClips{&TypeOf<CueClip>()});
}

class TimelineTest : public Testing::EngineTest {
protected:
    void Build(const std::string& tracks) {
        Testing::AddContent({{"Test.timeline", R"({ "tracks": [)" + tracks + "] }"}});
        SceneObject& root = Spawn(R"({ "components": [ { "type": "Dial" },
            { "type": "PlayableDirector", "timeline": "Test.timeline", "bindings": { "Lamp": "./Lamp" } } ],
            "children": [ { "name": "Lamp", "components": [ { "type": "Dial" } ] } ] })");
        director = root.GetComponent<PlayableDirector>();
        dial = root.GetComponent<Dial>();
        lamp = root.transform().Find("Lamp")->GetComponent<Dial>();
        director->played.Add([this](PlayableDirector&) { dial->heard.emplace_back("played"); });
        director->stopped.Add([this](PlayableDirector&) { dial->heard.emplace_back("stopped"); });
    }

    void BuildCues(const std::string& clips) {
        Build(R"({ "type": "CueTrack", "name": "Lamp", "clips": [)" + clips + "] }");
    }

    // Evaluates one moment without playing.
    void Show(double seconds) const {
        director->setTime(seconds);
        director->Evaluate();
    }

    std::string TakeNotes() const { return Strings::Join(std::exchange(dial->heard, {}), " "); }

    Ref<PlayableDirector> director;
    Ref<Dial> dial;
    Ref<Dial> lamp;
};

TEST_F(TimelineTest, OverlapsAndFadesSetTheWeights) {
    BuildCues(R"({ "start": 1, "duration": 3, "fadeOut": 1, "cue": { "level": 100 } },
                 { "start": 0, "duration": 2, "fadeIn": 0.5, "cue": { "level": 4 } })");
    // At 0.25 the fade in is half done: 0.5 * 4 = 2. From 1 to 2 the clips overlap and cross-fade
    // without a fade of their own, so 1.75 gives a quarter of one and three quarters of the other.
    // At 3.5 half of the fade out is left, and past the end nothing remains.
    const std::pair<double, float> levels[]{{0.25, 2}, {1, 4},    {1.75, 0.25 * 4 + 0.75 * 100},
                                            {2, 100},  {3.5, 50}, {9, 0}};
    for (const auto& [seconds, level] : levels) {
        Show(seconds);
        EXPECT_EQ(lamp->level, level) << seconds;
    }
    EXPECT_EQ(director->duration(), 4);
}

TEST_F(TimelineTest, CallsTheHooksInOrderUpToTheNaturalEnd) {
    BuildCues(
        R"({ "duration": 0.04, "cue": { "name": "a" } }, { "start": 0.045, "duration": 0.01, "cue": { "name": "b" } },
                 { "start": 0.06, "duration": 0.04, "cue": { "name": "c" } })");
    director->Play();
    EXPECT_EQ(Strings::Join(made, " "), "mixer of 3 a b c");
    EXPECT_EQ(TakeNotes(), "a.start b.start c.start played");
    // The first step shows time 0 and the next ones 0.02, 0.04 and so on. A clip's end is outside
    // it, so a pauses at 0.04. b lies wholly between 0.04 and 0.06 and still gets both of its
    // calls.
    for (const char* expected : {"a.play", "", "a.pause", "b.play b.pause c.play", ""}) {
        Step();
        EXPECT_EQ(TakeNotes(), expected);
    }
    Step();
    EXPECT_EQ(TakeNotes(), "c.pause a.stop b.stop c.stop a.end b.end c.end stopped");
    EXPECT_FALSE(director->isPlaying());
    director->Stop();
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(TimelineTest, PausesResumesAndRebuilds) {
    BuildCues(R"({ "duration": 0.5, "cue": {} }, { "start": 0.5, "duration": 1, "cue": { "name": "a" } })");
    director->setInitialTime(1);
    director->Evaluate();
    EXPECT_EQ(TakeNotes(), "");

    director->Play();
    Step(2);
    director->Pause();
    // Pausing stops the graph without destroying it, hence no "a.end", and the time stands still
    // at 1.02.
    Step(5);
    EXPECT_NEAR(director->time(), 1.02, 1e-4);
    EXPECT_EQ(TakeNotes(), "a.start played a.play a.pause a.stop");

    director->Play();
    // After resuming, a has not played again yet, so the rebuild stops and ends it without a
    // pause.
    director->RebuildGraph();
    Step();
    EXPECT_NEAR(director->time(), 1.04, 1e-4);
    EXPECT_EQ(TakeNotes(), "a.start played a.stop a.end a.start a.play");

    director->setEnabled(false);
    EXPECT_EQ(TakeNotes(), "a.pause a.stop a.end");
    // Disabling puts the time back to the initial time, not to 0.
    EXPECT_EQ(director->time(), 1);
}

TEST_F(TimelineTest, LoopsAndHoldsInUnscaledTime) {
    BuildCues(R"({ "duration": 0.05, "cue": { "name": "a" } })");
    Time::setTimeScale(0);
    director->setUsesUnscaledTime(true);
    director->setWrapMode(DirectorWrapMode::Loop);
    director->Play();
    // The steps show 0, 0.02, 0.04 and 0.06, which the loop folds to 0.01, so the clip pauses and
    // plays again.
    Step(4);
    EXPECT_NEAR(director->time(), 0.01, 1e-4);
    EXPECT_EQ(TakeNotes(), "a.start played a.play a.pause a.play");

    director->setWrapMode(DirectorWrapMode::Hold);
    Step(10);
    EXPECT_TRUE(director->isPlaying());
    EXPECT_EQ(director->time(), 0.05);
    // Held at its end, the clip still counts as playing and gets no pause.
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(TimelineTest, AClipMayStopOrDestroyItsDirector) {
    BuildCues(
        R"({ "duration": 1, "cue": { "name": "a", "command": "Stop" } }, { "duration": 2, "cue": { "name": "b" } },
                 { "start": 3, "cue": { "command": "Destroy" } })");
    director->Play();
    Step(2);
    // a stops the director as it begins to play, so b is started, stopped and ended but never
    // plays.
    EXPECT_EQ(TakeNotes(), "a.start b.start played a.play a.pause a.stop b.stop a.end b.end stopped");

    director->setTime(3);
    director->Play();
    Step(2);
    // The command destroys the component alone, so the dial beside it can still be read.
    EXPECT_FALSE(director);
    EXPECT_EQ(TakeNotes(), "a.start b.start played a.stop b.stop a.end b.end");
}

TEST_F(TimelineTest, TracksAndBindingsCanBeMadeInCode) {
    Build("");
    Timeline& timeline = *director->timeline();
    auto& track = timeline.CreateTrack<CueTrack>("Lamp");
    // Set before a graph is made, since the graph plays copies of the cue.
    track.CreateClip<CueClip>(1).cue->level = 7;
    EXPECT_EQ(timeline.duration(), 1 + PlayableAsset::kDefaultDuration);
    EXPECT_EQ(director->GetBinding(track), lamp.Get());

    // The track wants a Dial but is given the director, and finds the dial on the same object.
    director->SetBinding(track, director.Get());
    Show(2);
    EXPECT_EQ(dial->level, 7);
    director->ClearBinding(track);
    EXPECT_EQ(director->GetBinding(track), nullptr);

    timeline.DeleteTracks();
    Step();
    Show(2);
}

TEST_F(TimelineTest, AnAnimationTrackBlendsHoldsAndSendsEvents) {
    Build(R"({ "type": "AnimationTrack", "clips": [
        { "clip": { "curves": { "Dial.glow": [[0, 0], [0.03, 3]] }, "events": [ { "method": "Say", "argument": "first" },
                    { "time": 0.03, "method": "Say", "argument": "last" } ] } },
        { "start": 1, "duration": 2, "clip": { "curves": { "Dial.level": 4 } } },
        { "start": 2, "duration": 2, "fadeOut": 0.5, "clip": { "curves": { "Dial.level": 8 } } } ] })");
    // The clips overlap from 2 to 3, so level is 0.25 * 4 + 0.75 * 8 = 7.
    Show(2.75);
    EXPECT_EQ(dial->level, 7);
    Show(4);
    // The last clip has faded out entirely, and what shows is the 4 held by the clip before it,
    // not the dial's own 0.
    EXPECT_EQ(dial->level, 4);
    Show(0);
    EXPECT_EQ(dial->glow, 0);

    director->Play();
    // The steps go from 0.02 to 0.04 and jump over the clip's end at 0.03, yet its last event is
    // sent and its last value stays. The moments shown earlier without playing sent no events.
    Step(5);
    EXPECT_EQ(dial->glow, 3);
    EXPECT_EQ(TakeNotes(), "played first last");
}

TEST_F(TimelineTest, AnAnimationTrackLiesOverTheBoundAnimatorUntilItStops) {
    Testing::AddContent({{"Idle.animator", R"({ "states": { "Idle": { "curves": { "Dial.level": 2 } } } })"}});
    Build(R"({ "type": "AnimationTrack", "name": "Actor", "clips": [
        { "duration": 1, "fadeIn": 0.2, "clip": { "curves": { "Dial.level": 10 } } } ] })");
    SceneObject& actor =
        Spawn(R"({ "components": [ { "type": "Animator", "controller": "Idle.animator" }, { "type": "Dial" } ] })");
    director->SetBinding(*director->timeline()->tracks().front(), actor.GetComponent<Animator>());
    director->Play();
    // Six steps show times from 0 to 0.1, half of the fade in, so level is 2 + 0.5 * (10 - 2) = 6.
    Step(6);
    EXPECT_NEAR(actor.GetComponent<Dial>()->level, 6, 1e-3);
    director->Stop();
    Step();
    EXPECT_EQ(actor.GetComponent<Dial>()->level, 2);
}

TEST_F(TimelineTest, AnActivationTrackShowsItsObjectDuringClips) {
    Build(
        R"({ "type": "ActivationTrack", "name": "Lamp", "clips": [ { "start": 1, "duration": 1 }, { "start": 3 } ] })");
    // At 2 the first clip is already over, as its end does not belong to it.
    for (const auto& [seconds, isActive] : {std::pair{0, false}, {1, true}, {2, false}, {8, true}}) {
        Show(seconds);
        EXPECT_EQ(lamp->sceneObject().activeSelf(), isActive) << seconds;
    }
}

TEST_F(TimelineTest, AVolumeTrackWeighsAVolumeOfItsOwn) {
    Testing::AddContent({{"Dim.profile", "{}"}});
    Build(
        R"({ "type": "VolumeTrack", "clips": [ { "start": 1, "duration": 4, "fadeIn": 2, "profile": "Dim.profile" } ] })");
    Show(2);
    // The scene was spawned without a volume, so the one found was made by the track. It stays at
    // weight 0 outside the clip and goes once the director has stopped.
    const Ref<Volume> volume = FindInScenes<Volume>();
    EXPECT_EQ(volume->profile->name(), "Dim");
    EXPECT_EQ(volume->weight, 0.5);
    Show(0);
    EXPECT_EQ(volume->weight, 0);
    director->Stop();
    Step();
    EXPECT_FALSE(volume);
}

} // namespace
} // namespace Engine
