/*
 * Runs scripts that bind characters to the tracks of a timeline, play it and wait for it, on a
 * stage object that carries both the director and the script player. The constructor spawns the
 * characters, Stage then loads the steps as a script and spawns the stage, and the test begins the
 * script through _player. What the script says shows whether it is still waiting, while the
 * director's bindings, time and playing state show what was done to the timeline. Times are chosen
 * just before and just after the 2-second length.
 */
#include "ScriptTest.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/animation/Timeline.h"
#include "framework/scene/CharacterInstanceManager.h"
#include "framework/script/BrindleScriptPlayer.h"
#include "support/TestLog.h"

namespace BrindleTools {
namespace {

using namespace Testing;

/// Ava and Bo stand in the scene; the timeline "Cut" lasts 2 seconds and has the tracks "ava" and "Crowd".
class DirectorNodeTest : public ScriptTest {
protected:
    // AnimatorOf looks objects up by their scene name, so that name is set in addition to the
    // character reference.
    DirectorNodeTest() : ScriptTest(Managers()) {
        for (const char* name : {"Ava", "Bo"}) {
            Spawn(Format(R"({{"components": [{{"type": "CharacterInstance", "_characterReference": "{0}"}},
                {{"type": "Animator"}}]}})",
                         name))
                .setName(name);
        }
        Step(2);
    }

    // Adds the content at once but only returns the manager registration, which the base fixture
    // receives as a callback.
    static std::function<void(TestGameInstance&)> Managers() {
        AddContent({{"SingletonAssets/SingletonCharacterDatabase",
                     R"({"type": "SingletonCharacterDatabase", "characters": {"Ava": {}, "Bo": {}}})"},
                    {"Cut.timeline", R"({"duration": 2, "tracks": [{"type": "AnimationTrack", "name": "ava"},
                        {"type": "ActivationTrack", "name": "Crowd"}]})"}});
        return [](TestGameInstance& game) { game.RegisterManager<CharacterInstanceManager>(); };
    }

    /// A director of "Cut" whose player runs these steps with it in the slot "director".
    PlayableDirector& Stage(std::string_view steps, std::string_view wrapMode = "Hold") {
        // The counter outlives the single test, so scripts are called "Cut1", "Cut2" and so on,
        // and no two calls load steps under the same name.
        static int count = 0;
        const std::string name = Format("Cut{0}", ++count);
        Load(steps, name);
        SceneObject& stage = Spawn(Format(R"({{"components": [
            {{"type": "PlayableDirector", "timeline": "Cut.timeline", "wrapMode": "{1}"}},
            {{"type": "BrindleScriptPlayer", "_asset": "{0}.script", "bindings": {{"director": "."}}}}]}})",
                                          name, wrapMode));
        Step();
        // Kept for the test, which must call Begin itself; Stage only prepares the script.
        _player = stage.GetComponent<BrindleScriptPlayer>();
        return *stage.GetComponent<PlayableDirector>();
    }

    // The comparison is exact, so tests must ask for "ava" in lower case although the character is
    // called "Ava". An unknown name throws, which ends the test at the lookup.
    static TimelineTrack& Track(PlayableDirector& director, std::string_view name) {
        for (const Own<TimelineTrack>& track : director.timeline()->tracks()) {
            if (track->name() == name)
                return *track;
        }
        throw InvalidArgument("no such track");
    }

    static Animator* AnimatorOf(std::string_view name) { return SceneObject::Find(name)->GetComponent<Animator>(); }

    Ref<BrindleScriptPlayer> _player;
};

// Names Bo although the timeline has no track for him, so scripts with these steps also log an
// error. The final "done" marks the moment when the script stops waiting.
constexpr std::string_view kPlay = R"([{"node": "AutoBindAndPlayDirector", "director": {"slot": "director"},
    "characters": ["Ava", "Bo"], "unbindWhenFinished": true, "startAt": 0}, {"node": "Say", "text": "done"}])";

TEST_F(DirectorNodeTest, BindsCharactersByNameAndHoldsTheLineForTheTimeline) {
    PlayableDirector& director = Stage(kPlay);
    _player->Begin();
    Step(2);
    // The missing track costs one error and does not keep the timeline from playing. Ava is bound
    // to the track "ava", so case does not matter to the node's match.
    EXPECT_EQ(TakeErrors("Timeline Cut does not contain a track called 'Bo'.").size(), 1U);
    EXPECT_TRUE(director.isPlaying());
    EXPECT_EQ(director.GetBinding(Track(director, "ava")), &AnimatorOf("Ava")->sceneObject());
    // Two frames and 1.8 seconds are still short of the 2-second length; the next 0.3 seconds pass
    // it and let the script go on.
    StepSeconds(1.8);
    EXPECT_EQ(Said(), "");
    StepSeconds(0.3);
    EXPECT_EQ(Said(), "done");
    // "unbindWhenFinished" has cleared the binding, while the wrap mode "Hold" keeps the time at
    // the end of the timeline.
    EXPECT_EQ(director.GetBinding(Track(director, "ava")), nullptr);
    EXPECT_DOUBLE_EQ(director.time(), 2);
}

TEST_F(DirectorNodeTest, WithoutHoldTheDirectorIsStoppedAtTheEnd) {
    PlayableDirector& director = Stage(kPlay, "None");
    _player->Begin();
    StepSeconds(2.5);
    // Bo's missing track is logged here as well; the errors are taken without a check because
    // another test covers them.
    TakeErrors();
    EXPECT_EQ(Said(), "done");
    EXPECT_FALSE(director.isPlaying());
}

TEST_F(DirectorNodeTest, AnImmediateInterruptionThatIgnoresTheScriptLeavesTheTimelinePlaying) {
    PlayableDirector& director = Stage(R"([{"node": "AutoBindAndPlayDirector", "director": {"slot": "director"},
        "characters": ["Ava"], "ignoreScriptState": true, "unbindWhenFinished": true},
        {"node": "Say", "text": "done"}])");
    const BTID id = _player->Begin();
    Step(2);
    // The second argument asks for an immediate interruption. With "ignoreScriptState" the
    // director plays on, but the track is unbound all the same and the script does not reach
    // "done".
    service().Interrupt(id, true);
    Step(2);
    EXPECT_EQ(service().GetExecutionState(id), ExecutionState::Interrupted);
    EXPECT_TRUE(director.isPlaying());
    EXPECT_EQ(director.GetBinding(Track(director, "ava")), nullptr);
    EXPECT_EQ(Said(), "");
}

TEST_F(DirectorNodeTest, StartingLaterInStillWaitsTheWholeLength) {
    PlayableDirector& director = Stage(R"([{"node": "AutoBindAndPlayDirector", "director": {"slot": "director"},
        "startAt": 1.5}, {"node": "Say", "text": "done"}, {"node": "StopDirector"}])");
    _player->Begin();
    Step(2);
    // Only 0.5 seconds of the timeline are left from here, yet the node waits the full 2 seconds:
    // nothing is said after 1.7, and "done" comes by 2.1.
    EXPECT_GE(director.time(), 1.5);
    StepSeconds(1.7);
    EXPECT_EQ(Said(), "");
    StepSeconds(0.4);
    EXPECT_EQ(Said(), "done");
}

} // namespace
} // namespace BrindleTools
