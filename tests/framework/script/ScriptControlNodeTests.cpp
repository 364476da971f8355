/*
 * Checks nodes with which one script begins, interrupts, resumes or waits for another. The fixture
 * loads a target script, and each test runs a calling script that acts on it, either directly, by
 * channel, or through a player in the spawned scene. Tests step a few frames, interrupt or stop
 * one side through the service or a player, and then compare execution states and the lines said.
 * Reading the lines also empties them, so each expectation covers only what was said since the
 * last one.
 */
#include "ScriptTest.h"
#include "framework/script/BrindleScriptPlayer.h"

namespace BrindleTools {
namespace {

using namespace Testing;

/// "Target.script" says "target", waits 10 frames unless it is interrupted, and says "target done".
class ScriptControlNodeTest : public ScriptTest {
protected:
    // Loaded anew for each test, before its callers name "Target.script".
    ScriptControlNodeTest() {
        target = Load(R"([{"node": "Say", "text": "target"}, {"node": "Pause", "frames": 10},
            {"node": "Say", "text": "target done"}])",
                      "Target");
    }

    static std::vector<BTID> TargetRuns() { return service().GetAllCurrentExecutions(*target); }
    // Looks at the first run only, so a test should have stopped earlier runs of the target.
    // Invalid stands for no run at all, the same state that the service gives for a run that has
    // ended.
    static ExecutionState TargetState() {
        const std::vector<BTID> runs = TargetRuns();
        return runs.empty() ? ExecutionState::Invalid : service().GetExecutionState(runs.front());
    }

    /// A player of `steps` whose slot "target" is a player of the target on the channel "Story".
    BrindleScriptPlayer& SpawnCaller(std::string_view steps) {
        // The caller's script must be loaded before the spawn, since the stage's player names it
        // as its asset.
        Load(steps, "Caller");
        return *Spawn(R"({"name": "Stage", "children": [{"name": "Target", "components": [
                {"type": "BrindleScriptPlayer", "_asset": "Target.script", "_triggerType": "Always",
                 "_channel": "Story"}]}],
            "components": [{"type": "BrindleScriptPlayer", "_asset": "Caller.script", "bindings": {"target": "./Target"}}]})")
                    .GetComponent<BrindleScriptPlayer>();
    }

    // Static because the static helpers above use it; it points to the script that the latest
    // fixture loaded.
    static inline BrindleScript* target = nullptr;
};

// A template for Format: doubled braces become single ones, {0} is the script and {1} the
// forwarding flag. A script name must bring its own quotes, while null goes in bare. "any" follows
// whichever branch was taken.
constexpr std::string_view kBeginV2 = R"([{{"node": "BeginBrindleScript_v2", "brindleScript": {0},
    "forwardInterruptAndStop": {1}, "Begin": {{"node": "Say", "text": "begin"}},
    "On Interrupt": {{"node": "Say", "text": "interrupt"}}, "On Stop": {{"node": "Say", "text": "stop"}},
    "On Complete": {{"node": "Say", "text": "complete"}}}}, {{"node": "Say", "text": "any"}}])";

TEST_F(ScriptControlNodeTest, ABeginBranchesOnHowTheBegunScriptEnded) {
    // Without a script there is nothing to wait for, so neither "complete" nor "stop" is said and
    // control passes straight on.
    Run(Format(kBeginV2, "null", "false"));
    EXPECT_EQ(Said(), "begin any");

    Run(Format(kBeginV2, R"("Target.script")", "false"));
    EXPECT_EQ(Said(), "begin");
    // Enough for the target's pause of 10 frames and the steps around it; "complete" must come
    // after the target's last line.
    Step(15);
    EXPECT_EQ(Said(), "target target done complete any");

    Run(Format(kBeginV2, R"("Target.script")", "false"));
    Step();
    service().InterruptAll(*target, true);
    Step(2);
    EXPECT_EQ(Said(), "begin target interrupt any");
    // An interrupted run is not gone: it is still listed and holds its state until it is stopped.
    EXPECT_EQ(TargetState(), ExecutionState::Interrupted);

    // Stopped before the next test: the stop wins.
    service().StopAll(*target, true);
    Run(Format(kBeginV2, R"("Target.script")", "false"));
    Step();
    service().InterruptAll(*target, true);
    service().StopAll(*target, true);
    Step(2);
    EXPECT_EQ(Said(), "begin target stop any");
}

// The interrupted caller says nothing more in either pass. Only the flag decides whether the
// target is interrupted with it or runs on.
TEST_F(ScriptControlNodeTest, AnInterruptedCallerForwardsTheInterruptionOnlyWhenAsked) {
    for (const bool forward : {false, true}) {
        const BTID caller = Run(Format(kBeginV2, R"("Target.script")", forward ? "true" : "false"));
        Step();
        EXPECT_EQ(Said(), "begin target");
        service().Interrupt(caller, true);
        Step(2);
        EXPECT_EQ(Said(), "");
        EXPECT_EQ(service().GetExecutionState(caller), ExecutionState::Interrupted);
        EXPECT_EQ(TargetState(), forward ? ExecutionState::Interrupted : ExecutionState::Running);
        // Clears both runs, so that the next pass finds no earlier target run at the front of the
        // list. The 12 steps outlast the target's pause, and the final Said() discards any lines
        // left over.
        service().StopAll(*target, true);
        service().Stop(caller, true);
        Step(12);
        Said();
    }
}

// Here the begun script is stopped, not interrupted: no run of it is left, and neither its last
// line nor the caller's "complete" is said.
TEST_F(ScriptControlNodeTest, AnIdleBeginStopsItsScriptWhenItsCallerIsInterrupted) {
    const BTID caller = Run(R"([{"node": "BeginBrindleScriptAsIdle", "brindleScript": "Target.script"},
        {"node": "Say", "text": "complete"}])");
    Step();
    ASSERT_EQ(TargetState(), ExecutionState::Running);
    Execution& execution = *service().GetExecution(caller);
    execution.InterruptExecutionFromPoint(execution.currentNodes(), false, true, {});
    Step(2);
    EXPECT_TRUE(TargetRuns().empty());
    ExpectWarning("will always peform an immediate interrupt");
    EXPECT_EQ(Said(), "target");
}

TEST_F(ScriptControlNodeTest, AWaitingBeginOutlastsAnInterruptionOfItsScript) {
    Run(R"([{"node": "BeginBrindleScriptAndWait", "brindleScript": "Target.script"},
        {"node": "Say", "text": "complete"}])");
    Step();
    const BTID begun = TargetRuns().front();
    service().Interrupt(begun, true);
    // Twice the target's pause, so a caller that took the interruption for an end would have said
    // "complete" by now.
    Step(20);
    EXPECT_EQ(Said(), "target");
    // The same run goes on under its old id, and it says "target" again, so it restarts at its
    // first step and not inside the pause. The caller is still waiting and completes after it.
    service().ResumeFromInterrupt(begun, false);
    Step(15);
    EXPECT_EQ(Said(), "target target done complete");
}

// Interrupting the caller also interrupts the target that it began through the player, so neither
// says another line.
TEST_F(ScriptControlNodeTest, APlayerBegunAsIdleLetsItsCallerBeInterrupted) {
    BrindleScriptPlayer& caller = SpawnCaller(R"([{"node": "BeginBrindleScriptPlayerAsIdle",
        "brindleScriptPlayer": {"slot": "target"}}, {"node": "Say", "text": "complete"}])");
    const BTID id = caller.Begin();
    Step(2);
    EXPECT_EQ(Said(), "target");
    service().Interrupt(id, true);
    Step(2);
    EXPECT_EQ(service().GetExecutionState(id), ExecutionState::Interrupted);
    EXPECT_EQ(TargetState(), ExecutionState::Interrupted);
    EXPECT_EQ(Said(), "");
}

TEST_F(ScriptControlNodeTest, ABeginThroughAPlayerHearsItsEventsAndForwardsThroughIt) {
    BrindleScriptPlayer& caller = SpawnCaller(R"([{"node": "BeginBrindleScriptPlayer_v2",
        "brindleScriptPlayer": {"slot": "target"}, "forwardInterruptAndStop": true,
        "On Interrupt": {"node": "Say", "text": "interrupt"}, "On Complete": {"node": "Say", "text": "complete"}},
        {"node": "Say", "text": "any"}])");
    BrindleScriptPlayer& player = *SceneObject::Find("Target")->GetComponent<BrindleScriptPlayer>();
    caller.Begin();
    Step(15);
    EXPECT_EQ(Said(), "target target done complete any");

    // In the second run the caller itself is interrupted, so its "On Interrupt" branch stays
    // silent. The count shows that the forwarded interruption went through the target's player and
    // raised its event once.
    int interruptions = 0;
    player.onInterrupt.Add([&interruptions](BTID) { ++interruptions; });
    const BTID id = caller.Begin();
    Step(2);
    caller.Interrupt(id, true);
    Step(2);
    EXPECT_EQ(Said(), "target");
    EXPECT_EQ(interruptions, 1);
    EXPECT_EQ(TargetState(), ExecutionState::Interrupted);
}

TEST_F(ScriptControlNodeTest, ABeginThatThePlayerRefusesStillPassesOn) {
    BrindleScriptPlayer& caller = SpawnCaller(R"([{"node": "BeginBrindleScriptPlayer",
        "brindleScriptPlayer": {"slot": "target"}}, {"node": "BeginBrindleScriptPlayerAndWait",
        "brindleScriptPlayer": {"slot": "target"}}, {"node": "Say", "text": "passed"}])");
    // The inactive target makes its player refuse both begins. The waiting node must not wait for
    // a run that never started, or "passed" would not be said.
    SceneObject::Find("Target")->SetActive(false);
    caller.Begin();
    Step(2);
    EXPECT_EQ(Said(), "passed");
    TakeErrors();
}

// The script interrupts itself, by name or by the channel that it runs on, and would then wait for
// its own end. It must come to rest as Interrupted within three steps, without "complete".
TEST_F(ScriptControlNodeTest, InterruptingItsOwnScriptAndWaitingDoesNotHang) {
    for (const std::string_view node :
         {R"({"node": "InterruptBrindleScriptWithCallback", "brindleScript": "Self.script", "immediate": true})",
          R"({"node": "InterruptChannelWithCallback", "channel": "Ambient", "immediate": true})"}) {
        // `node` is an argument and not part of the template, so its braces are single while those
        // of the Say are doubled.
        BrindleScript* self = Load(Format(R"([{0}, {{"node": "Say", "text": "complete"}}])", node), "Self");
        const BTID id = Begin(self, "Ambient");
        Step(3);
        EXPECT_EQ(service().GetExecutionState(id), ExecutionState::Interrupted);
        EXPECT_EQ(Said(), "");
        // Ends the interrupted run before the next pass loads "Self" again and uses the same
        // channel.
        service().Stop(id, true);
        Step();
    }
}

// The slot is bound to ".", the player's own object, so the node interrupts the player that is
// running it.
TEST_F(ScriptControlNodeTest, InterruptingItsOwnPlayerAndWaitingDoesNotHang) {
    Load(R"([{"node": "InterruptBrindleScriptPlayerWithCallback", "brindleScriptPlayer": {"slot": "self"},
        "immediate": true}, {"node": "Say", "text": "complete"}])",
         "Self");
    BrindleScriptPlayer& player =
        *Spawn(
             R"({"components": [{"type": "BrindleScriptPlayer", "_asset": "Self.script", "bindings": {"self": "."}}]})")
             .GetComponent<BrindleScriptPlayer>();
    const BTID id = player.Begin();
    Step(3);
    EXPECT_EQ(service().GetExecutionState(id), ExecutionState::Interrupted);
    EXPECT_EQ(Said(), "");
}

TEST_F(ScriptControlNodeTest, AChannelStaysBusyUntilItsInterruptedScriptsStop) {
    const BTID other = Begin(target, "Ambient");
    Step();
    Run(R"([{"node": "InterruptChannelWithCallback", "channel": "Ambient", "immediate": false},
        {"node": "Branch", "Condition": {"node": "IsChannelClear", "channel": "Ambient"},
         "True": {"node": "Say", "text": "clear"}}])");
    // The other run is already Interrupted, yet the caller still waits at its first node. The
    // Branch is evaluated once, so "clear" after the stop shows that it was not reached before.
    Step(3);
    EXPECT_EQ(service().GetExecutionState(other), ExecutionState::Interrupted);
    EXPECT_EQ(Said(), "target");
    service().Stop(other, true);
    Step(2);
    EXPECT_EQ(Said(), "clear");
}

TEST_F(ScriptControlNodeTest, AResumeWithoutABookmarkStopsTheScript) {
    const BTID other = Begin(target, "Ambient");
    Step();
    Run(R"([{"node": "InterruptChannels", "channels": ["Ambient"], "immediate": true},
        {"node": "Pause", "frames": 2}, {"node": "ResumeBrindleScriptFromInterrupt", "brindleScript": "Target.script"},
        {"node": "Pause", "frames": 2}, {"node": "Say", "text": "done"}])");
    Step(6);
    EXPECT_EQ(service().GetExecutionState(other), ExecutionState::Invalid);
    // Two lines, not the target's own "target done": "target" was said before the interruption,
    // and "done" comes from the caller after the resume stopped the target.
    EXPECT_EQ(Said(), "target done");
    ExpectWarning("No bookmark set - stopping BrindleScript.");
}

// The target's player was never begun, so there is no run to wait for and both lines come within
// one step.
TEST_F(ScriptControlNodeTest, APlayerThatRunsNothingIsInterruptedAtOnce) {
    BrindleScriptPlayer& caller = SpawnCaller(R"([{"node": "InterruptBrindleScriptPlayerWithCallback",
        "brindleScriptPlayer": {"slot": "target"}, "immediate": true, "Begin": {"node": "Say", "text": "begin"}},
        {"node": "Say", "text": "complete"}])");
    caller.Begin();
    Step();
    EXPECT_EQ(Said(), "begin complete");
}

} // namespace
} // namespace BrindleTools
