/*
 * Drives the script service directly: scripts written as inline JSON are begun on channels, then
 * interrupted, resumed, stopped or completed while frames are stepped by hand. What happened is
 * read from three sides: the words in Said(), the state that the service reports for an id, and
 * the logged warnings and errors. The rules between channels come from the registry that the base
 * fixture sets up, where beginning on one channel may interrupt or stop what runs on another or on
 * itself. A trailing "!" on an event word marks an immediate interruption or stop.
 */
#include "ScriptTest.h"
#include "engine/assets/Serialization.h"
#include "framework/script/BrindleScriptChannelConditions.h"
#include "framework/script/nodes/InternalNode.h"
#include "framework/state/GameData.h"

namespace BrindleTools {
namespace {

using namespace Testing;
using Channel = BrindleScriptChannelReference;

// Says "intro" and "middle" in its first frame and then idles long enough to be interrupted. Mark
// records the bookmark's name on the execution, and the Bookmark node of that name is where a
// resumption enters, so a resumed run says "middle" without "intro".
constexpr std::string_view kBookmarked = R"([{"node": "Say", "text": "intro"}, {"node": "Mark", "name": "middle"},
    {"node": "Bookmark", "BookmarkName": "middle"}, {"node": "Say", "text": "middle"}, {"node": "Pause", "frames": 100}])";
// Says its word after the pause, so "brief" in the text proves that the script was neither stopped
// nor held up.
constexpr std::string_view kBrief = R"([{"node": "Pause", "frames": 3}, {"node": "Say", "text": "brief"}])";

class ScriptServiceTest : public ScriptTest {
protected:
    // Discards what is said during the first frame, including "begin", so a test compares only
    // what follows.
    BTID RunWithEvents(std::string_view steps, std::string_view channel = "Default") {
        const BTID id = service().Begin(Load(steps), Channel(channel), {}, nullptr, SayEvents());
        Step();
        Said();
        return id;
    }

    // An id whose execution has ended gives Invalid, which is how the tests recognise an end.
    static ExecutionState StateOf(BTID id) { return service().GetExecutionState(id); }
};

TEST_F(ScriptServiceTest, TheStartAndTheEndEachTakeAFrame) {
    service().onChannelExecutionCountChanged.Add([](int, int count) { Say(ToText(count)); });
    const BTID id = service().Begin(Load(R"([{"node": "Say", "text": "work"}])"), {}, {}, nullptr, SayEvents());
    const Shared<Execution> execution = service().GetExecution(id);
    // The channel's count goes up before the begin is announced, and at the end "complete" comes
    // before the count drops to 0.
    EXPECT_EQ(Said(), "1 begin");
    EXPECT_EQ(service().brindleScripts(), "Test1.");
    Step();
    EXPECT_EQ(Said(), "work");
    Step();
    EXPECT_EQ(Said(), "complete 0");
    // The service forgets the id, while the execution kept alive by the shared pointer still
    // reports the state it had when it completed.
    EXPECT_EQ(StateOf(id), ExecutionState::Invalid);
    EXPECT_EQ(execution->executionState(), ExecutionState::Running);
}

TEST_F(ScriptServiceTest, ASecondScriptHaltsTheFirstWhichResumesAtItsBookmark) {
    const BTID first = RunWithEvents(kBookmarked, "Turns");
    // "Turns" interrupts itself, so this begin halts the first script at once, and the end of
    // "brief" resumes it under its old id.
    Run(kBrief, "Turns");
    EXPECT_EQ(StateOf(first), ExecutionState::Interrupted);
    Step(5);
    EXPECT_EQ(Said(), "interrupt! brief resume middle");
    EXPECT_EQ(service().GetAllExecutionIdsOnChannel(Channel("Turns").index()), std::vector{first});
}

TEST_F(ScriptServiceTest, WithoutABookmarkAChannelStopsItAndACallerMayStartItOver) {
    const BTID first =
        RunWithEvents(R"([{"node": "Say", "text": "intro"}, {"node": "Pause", "frames": 100}])", "Turns");
    service().Interrupt(first, false);
    Step();
    // Resumed by a caller with false, a script without a bookmark starts over and says "intro"
    // again. When its channel resumes it, as below, it is stopped with a warning instead.
    service().ResumeFromInterrupt(first, false);
    Step();
    EXPECT_EQ(Said(), "interrupt resume intro");

    Run(kBrief, "Turns");
    Step(5);
    EXPECT_EQ(Said(), "interrupt! brief stop! resume");
    ExpectWarning("No bookmark set");
}

TEST_F(ScriptServiceTest, OtherChannelsResumeOnlyWhenTheLastScriptCompletes) {
    const BTID ambient = Run(kBookmarked, "Ambient");
    Run(kBrief, "Story");
    const BTID longer = Run(kBookmarked, "Story");
    // Six frames are enough for "brief" to complete, but the second script still holds "Story", so
    // "Ambient" stays halted.
    Step(6);
    EXPECT_EQ(StateOf(ambient), ExecutionState::Interrupted);
    // A stop empties "Story" without resuming "Ambient". It takes a completion, which the empty
    // script below supplies with one frame to start and one to end.
    service().Stop(longer, true);
    Step(2);
    EXPECT_EQ(StateOf(ambient), ExecutionState::Interrupted);

    Run("[]", "Story");
    Step();
    EXPECT_EQ(StateOf(ambient), ExecutionState::Running);
}

TEST_F(ScriptServiceTest, AChannelThatStopsItselfSparesTheNewcomer) {
    const BTID first = Run(kBookmarked, "Solo");
    // "Solo" stops what runs on it when a script begins. The newcomer is on that channel as well
    // and must not be caught by its own begin.
    const BTID second = Run(kBookmarked, "Solo");
    EXPECT_EQ(StateOf(first), ExecutionState::Invalid);
    EXPECT_EQ(StateOf(second), ExecutionState::Running);
}

TEST_F(ScriptServiceTest, AStopWaitsForSlowNodesAndWarnsOfThem) {
    const BTID id = RunWithEvents(R"([{"node": "Dawdle", "frames": 1250}, {"node": "Say", "text": "next"}])");
    EXPECT_TRUE(service().Stop(id, false));
    // The 1250 frames must outlast these 21 seconds and be over within 26, so a stepped second has
    // to hold roughly 48 to 59 frames. Changing either figure or the frame rate can make the
    // warnings miss.
    StepSeconds(21);
    ExpectWarning("waiting for an interruption to complete for more than 20 seconds");
    ExpectWarning("Dawdle, ");
    StepSeconds(5);
    ExpectWarning("but continued successfully after");
    // The node runs to its end but control goes no further, so "next" is never said.
    EXPECT_EQ(Said(), "dawdled stop");
}

TEST_F(ScriptServiceTest, AnInterruptionDoesNotReviveWhatEndedWhileItWasPending) {
    const BTID stopped = RunWithEvents(kBrief);
    service().Interrupt(stopped, true);
    // The stop arrives before the interruption has been carried out. Neither "interrupt!" nor
    // "brief" may follow in the next frames, and the same holds for the completion below.
    service().Stop(stopped, true);
    Step(3);
    EXPECT_EQ(Said(), "stop!");

    const BTID completed = RunWithEvents(kBrief);
    service().Interrupt(completed, true);
    service().Complete(completed);
    Step(3);
    EXPECT_EQ(Said(), "complete");
}

TEST_F(ScriptServiceTest, ControlIsHeldBackWhileAPartIsInterrupted) {
    BrindleScript& script = *Load(R"([{"split": [{"node": "Dawdle", "label": "part", "frames": 4},
        {"node": "Pause", "frames": 1}]}, {"node": "Say", "text": "next", "then": []}])");
    const Shared<Execution> execution = service().GetExecution(Begin(&script));
    Step();
    // The other branch pauses for a single frame and is done long before "part". "next" still has
    // to wait until the slow node has finished and the callback has said "left".
    execution->InterruptExecutionFromPoint({NodeOf(script, "part")}, true, true, [] { Say("left"); });
    Step(6);
    EXPECT_EQ(Said(), "dawdled left next");
}

TEST_F(ScriptServiceTest, NoExecutionSurvivesItsGameInstance) {
    // With 0 frames this node never finishes by itself, so the end of the game cannot wait for it
    // and has to stop it at once.
    RunWithEvents(R"([{"node": "Dawdle", "frames": 0}])", "Story");
    // Such as a script that waits for the channel to clear: what the stop sets off begins nothing.
    BrindleScript* next = Load(R"([{"node": "Say", "text": "next"}, {"node": "Pause", "frames": 100}])");
    service().onChannelExecutionCountChanged.Add([next](int, int count) {
        if (count == 0)
            service().Begin(next, Channel("Story"));
    });
    EndGame();
    EXPECT_EQ(Said(), "stop!");
    EXPECT_TRUE(service().scriptExecutions().empty());
    EXPECT_EQ(service().GetExecutionCountOnChannel(Channel("Story")), 0);

    // The refusal lasts only for the shutdown: a later begin works again.
    service().Begin(Load(R"([{"node": "Say", "text": "again"}])"));
    Step();
    EXPECT_EQ(Said(), "again");
}

TEST_F(ScriptServiceTest, BeginsAtABookmarkOrAtANode) {
    BrindleScript* script = Load(kBookmarked);
    service().BeginFromBookmark(script, "middle");
    // A missing bookmark is logged and the script begins from its start, which adds "intro middle"
    // to the "middle" of the first call.
    service().BeginFromBookmark(script, "nowhere");
    ExpectError("Cannot find a bookmark with name nowhere");
    Step();
    EXPECT_EQ(Said(), "middle intro middle");

    script = Load(R"([{"node": "Say", "text": "skipped"}, {"node": "Say", "label": "it", "text": "entered"}])");
    service().Begin(script, {}, {}, &NodeOf(*script, "it").internalNode());
    // Nothing is stepped here: a begin at a given node runs that node within the call, unlike an
    // ordinary start, which takes a frame.
    EXPECT_EQ(Said(), "entered");
}

TEST_F(ScriptServiceTest, ABookmarkIsSavedUntilTheGraphIsReset) {
    // Reads the bookmark from the save data under the script's file name, and gives an empty
    // string when none is stored.
    const auto saved = [] {
        std::string name;
        gameInstance().saveData()->TryGetData(name, {"brindle_script_bookmarks", "Tale.script"});
        return name;
    };
    BrindleScript& script = *Load(kBookmarked, "Tale");
    Begin(&script);
    Step();
    // Each execution adds its bookmark name and a space, so a lone space means one execution
    // without a bookmark.
    EXPECT_EQ(service().GetCurrentBookmarkNames(script), "middle ");
    // Clears the bookmark of the running execution and leaves the saved one alone. ResetGraph()
    // below removes the saved one and ends the executions.
    service().ClearBookmarksOnChannel({});
    EXPECT_EQ(service().GetCurrentBookmarkNames(script), " ");
    EXPECT_EQ(saved(), "middle");

    service().ResetGraph(script);
    Step();
    EXPECT_EQ(saved(), "");
    EXPECT_TRUE(service().scriptExecutions().empty());
}

TEST_F(ScriptServiceTest, AScriptThatIsDestroyedUnderItsNodesStillStopsItsExecutions) {
    const Ref<BrindleScript> copy = Assets::Copy(*Load(R"([{"node": "Dawdle", "frames": 6}])"));
    const BTID brief = Begin(copy.Get());
    Step(3);
    const Shared<Execution> other = service().GetExecution(Begin(copy.Get()));
    // The first execution began 3 frames earlier and ends first. The copy is gone with it, while
    // the second is still inside its node.
    ASSERT_TRUE(StepUntil([&] { return StateOf(brief) == ExecutionState::Invalid; }));
    EXPECT_FALSE(copy);
    ExpectWarning("was unloaded while script was running");
    EXPECT_EQ(other->brindleScriptName(), "[brindle script unloaded]");
    // Long enough for the rest of the second execution's 6 frames, after which it must end as
    // Stopped although its script no longer exists.
    Step(6);
    EXPECT_EQ(other->executionState(), ExecutionState::Stopped);
    EXPECT_TRUE(service().scriptExecutions().empty());
}

TEST_F(ScriptServiceTest, RefusesWhatDoesNotExist) {
    EXPECT_FALSE(service().Begin(nullptr).isValid());
    ExpectWarning("Tried to play a null BrindleScript.");
    EXPECT_FALSE(service().Stop(BTID(1), true));
    EXPECT_FALSE(service().Interrupt(BTID(1), true));
    EXPECT_FALSE(service().ResumeFromInterrupt(BTID(1), true));
    service().Complete(BTID(1));
    ExpectError("It has no execution info", 3);

    EXPECT_EQ(Channel("lost").index(), -1);
    ExpectWarning("channel with name LOST.");
    // Index 1 is the registry's second entry, which has no name. Names are compared and given back
    // in capitals, so "story" finds "Story" and reads "STORY".
    EXPECT_EQ(Channel(1).channelName(), std::nullopt);
    EXPECT_EQ(Channel("story").channelName(), "STORY");
}

TEST_F(ScriptServiceTest, ChannelConditionsFollowTheChannels) {
    const Shared<Condition> condition = MakeShared<BrindleScriptChannelConditionCollection>();
    // A collection without conditions holds.
    EXPECT_TRUE(condition->Evaluate());
    Serialization::FromJson(
        Json::Parse(R"({"_channelConditions": [{"channelOccupied": "Story"}, {"channelClear": "Solo"}]})"), *condition);
    condition->Setup([](bool value) { Say(ToText(value)); });
    const BTID id = Begin(Load(R"([{"node": "Pause", "frames": 9}])"), "Story");
    EXPECT_EQ(Said(), "True");
    // The move clears "Story" and occupies "Solo", so both conditions turn false, yet the listener
    // hears a single change.
    service().ChangeExecutionChannel(id, Channel("Solo"));
    EXPECT_EQ(Said(), "False");
}

} // namespace
} // namespace BrindleTools
