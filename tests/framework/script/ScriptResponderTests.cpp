/*
 * Checks the components that react to a script player on their own object, by playing other
 * scripts, firing global events, setting a shared variable or advancing a progress map. The
 * content they refer to is put in place before the game boots, and the fixture then listens to the
 * events and spawns a player with its responders. Fired events and played scripts both end up as
 * words in Said(), so one string shows what was heard and in which order. An event is heard at
 * once, whereas a played script needs a frame to say its word.
 */
#include "ScriptTest.h"
#include "framework/scene/GameEvent.h"
#include "framework/scene/GameEventReference.h"
#include "framework/script/BrindleScriptPlayer.h"
#include "framework/state/ProgressStateReference.h"
#include "framework/state/SharedVariableReference.h"

namespace BrindleTools {
namespace {

using namespace Testing;

// This is a base class listed ahead of ScriptTest because bases are constructed in the order of
// their declaration. The variables and the event registry therefore exist before ScriptTest's
// constructor boots the game.
struct WithStory {
    WithStory() {
        AddContent({{"variables/Story.variables", R"({"variables": {"playing": false}})"},
                    {"SingletonAssets/GlobalEventRegistry", R"({"type": "GlobalEventRegistry",
                        "_eventRegistries": [{"name": "Story", "events": ["began", "ended", "paused"]}]})"},
                    {"Long.script", R"({"steps": [{"node": "Pause", "frames": 5}]})"}});
        // For "begin" this adds "Say_begin.script", whose single step says "begin".
        for (const char* word : {"begin", "complete", "stop", "interrupt", "resume"})
            AddContent(
                {{Format("Say_{0}.script", word), Format(R"({{"steps": [{{"node": "Say", "text": "{0}"}}]}})", word)}});
    }
};

/// A player of "Long.script" with responders that say what they hear, set "Story.playing" and fire events.
class ScriptResponderTest : private WithStory, public ScriptTest {
protected:
    ScriptResponderTest() {
        for (const char* event : {"began", "ended", "paused"}) {
            // The pointer is captured by value and points to a string literal, so it stays valid
            // for as long as the listener does.
            GameEventReference(Format("Story.{0}", event)).StartListening([event](Object*, const GameEventArgs&) {
                Say(std::string(event));
            });
        }
    }

    static BrindleScriptPlayer& SpawnPlayer(std::string_view channel = "Default") {
        // Builds the action list for one responder field: "stop" gives [{"play":
        // "Say_stop.script"}], which is pasted unquoted as a JSON array.
        const auto say = [](std::string_view word) { return Format(R"([{{"play": "Say_{0}.script"}}])", word); };
        SceneObject& object =
            Spawn(Format(R"({{"components": [
            {{"type": "BrindleScriptPlayer", "_asset": "Long.script", "_channel": "{0}"}},
            {{"type": "BrindleScriptActionResponder", "_onBegin": {1}, "_onComplete": {2}, "_onStopped": {3},
              "_onInterrupted": {4}, "_onResume": {5}}},
            {{"type": "BrindleScriptEventResponder", "_onBegin": "Story.began", "_onComplete": "Story.ended",
              "_onInterrupted": "Story.paused"}},
            {{"type": "SetVariableBrindleScriptResponder", "_flag": "Story.playing"}}]}})",
                         channel, say("begin"), say("complete"), say("stop"), say("interrupt"), say("resume")));
        // Gives the new object a frame before a test begins the player.
        Step();
        return *object.GetComponent<BrindleScriptPlayer>();
    }
};

TEST_F(ScriptResponderTest, ABeginAndACompletionAreHeard) {
    BrindleScriptPlayer& player = SpawnPlayer();
    player.Begin();
    // The flag is already set when Begin() returns, before any frame is stepped.
    EXPECT_TRUE(SharedBoolReference("Story.playing").value());
    // Ten frames cover the pause of 5, the frames that the start and the end take, and those of
    // the script played on completion.
    Step(10);
    EXPECT_EQ(Said(), "began begin ended complete");
}

TEST_F(ScriptResponderTest, AStopThroughThePlayerIsHeardTwice) {
    BrindleScriptPlayer& player = SpawnPlayer();
    const BTID id = player.Begin();
    Step(2);
    // Drops the words of the begin, so that the next comparison holds just the reaction to the
    // stop.
    Said();
    player.Stop(id, true);
    Step(3);
    // The event responder names "ended" for completion and has no field for a stop, yet a stop
    // fires it too. Both reactions come twice, as the player announces its stop twice.
    EXPECT_EQ(Said(), "ended ended stop stop");
}

TEST_F(ScriptResponderTest, AnInterruptionAndAResumptionThroughThePlayerAreHeard) {
    BrindleScriptPlayer& player = SpawnPlayer();
    const BTID id = player.Begin();
    Step(2);
    Said();
    player.Interrupt(id, false);
    Step(2);
    EXPECT_EQ(Said(), "paused interrupt");
    player.ResumeFromInterrupt(id);
    Step(2);
    // The match is loose because other words may accompany the resumption.
    EXPECT_THAT(Said(), testing::HasSubstr("resume"));
}

TEST_F(ScriptResponderTest, AResponderWithoutAPlayerNeverHears) {
    Spawn(R"({"components": [{"type": "SetVariableBrindleScriptResponder", "_flag": "Story.playing"}]})");
    Step();
    // This script runs through the service and not through a player, so the responder has nothing
    // on its object to listen to and the flag keeps its initial false.
    Run(R"([{"node": "Say", "text": "alone"}])");
    EXPECT_EQ(Said(), "alone");
    EXPECT_FALSE(SharedBoolReference("Story.playing").value());
}

TEST_F(ScriptResponderTest, TheObsoleteResponderAdvancesAMapOnceWhenItIsACondition) {
    SceneObject& object = Spawn(R"({"components": [{"type": "BrindleScriptPlayer", "_asset": "Long.script"},
        {"type": "AdvanceProgressBrindleScriptResponder", "_progressStateOnStart": "Tale.progress#Late",
         "_addAsCondition": true}]})");
    Step();
    BrindleScriptPlayer& player = *object.GetComponent<BrindleScriptPlayer>();
    // Acting as a condition, the responder lets the player run until the map is in "Late". The
    // begin moves the map there, so the same condition then refuses another run.
    ASSERT_TRUE(player.areConditionsSatisfied());
    player.Begin();
    EXPECT_TRUE(ProgressStateReference("Tale.progress", BTID::FromHashString("Late")).IsInState());
    EXPECT_FALSE(player.areConditionsSatisfied());
}

} // namespace
} // namespace BrindleTools
